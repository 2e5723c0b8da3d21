// Builds the menu's mood: the flashing portrait, the music, the voice line of the stored night, the glitch.
#pragma once

struct MenuParts;

class MenuAtmosphereBuilder {
 public:
  // The glitch effects exist after this (the glitching buttons drive them), and so does the music that
  // the cut scene silences.
  static void Build(MenuParts& parts);

 private:
  static void GlitchEffects(MenuParts& parts);
  static void Portrait(MenuParts& parts);
  static void Music(MenuParts& parts);
  static void Voice(MenuParts& parts);
};

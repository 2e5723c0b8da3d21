// Text drawing with SDL_ttf: a DejaVu font per pixel size and a cache of rendered lines.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace desktop {

class FontCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;  // white text: colour it with SDL_SetTextureColorMod
    int width = 0, height = 0;
  };

  explicit FontCache(SDL_Renderer* renderer);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  bool Ready() const { return !path_.empty(); }
  // `wrapWidth` > 0 breaks the text into lines no wider than that many pixels.
  Line Get(const std::string& text, int pixelSize, bool mono = false, int wrapWidth = 0);
  // The path of the font in use: env NIGHTDESK_FONT, else the DejaVu fonts of fonts-dejavu-core.
  static std::string FindFont(bool mono);

 private:
  TTF_Font* Font(int pixelSize, bool mono);

  SDL_Renderer* renderer_;
  std::string path_, monoPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  struct Entry {
    Line line;
    std::list<std::string>::iterator age;
  };
  std::unordered_map<std::string, Entry> lines_;
  std::list<std::string> ages_;  // most recently used first
  bool ownsTtf_ = false;
};

}  // namespace desktop

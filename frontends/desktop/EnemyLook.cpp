// The looks of the nine enemies and the random event, and a stable look for any other name.
#include "frontends/desktop/EnemyLook.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace desktop {
namespace {

// Turns a free-form name into an EnemyLook, returned as a copy the caller may change. LookFor
// lowercases the name, tries the plain wall picture, then walks Table in order and takes the first
// entry with a word found anywhere in the name. When nothing matches, it derives colours, width
// and eye count from Hash, with no random source, so a name keeps its look between runs. The table
// is built on first use and only read after that.
std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Entry {
  std::vector<std::string_view> words;  // any of them in the name picks the look
  EnemyLook look;
};

// ThinBrutan and ScaryBrutan are the same pale figure under two names.
EnemyLook PaleFigure(std::string name) {
  return {std::move(name),
          {0.92f, 0.92f, 0.9f},
          {0.05f, 0.0f, 0.0f},
          {0.8f, 0.8f, 0.78f},
          0.6f,
          1.25f,
          2,
          0.15f,
          0.35f,
          0.45f,
          false,
          false,
          false,
          false};
}

// Order decides when a name holds several words, since LookFor stops at the first hit. Words must
// be lowercase to match, and they match inside longer words too: "Something" contains "thin" and
// gets the ThinBrutan look. The looks are filled by position, so a field added to or moved in
// EnemyLook shifts these values; hollowEyes is left out and starts false.
const std::vector<Entry>& Table() {
  static const std::vector<Entry> table{
      {{"varnok"},
       {"Varnok",
        {0.34f, 0.37f, 0.32f},
        {1.0f, 0.35f, 0.05f},
        {0.2f, 0.22f, 0.2f},
        1.05f,
        1.12f,
        2,
        0.12f,
        0.6f,
        0.12f,
        true,
        false,
        false,
        false}},
      {{"dominik"},
       {"Dominik",
        {0.86f, 0.83f, 0.76f},
        {0.9f, 0.9f, 1.0f},
        {0.25f, 0.2f, 0.18f},
        0.9f,
        1.0f,
        2,
        0.16f,
        0.18f,
        0.2f,
        false,
        false,
        false,
        false}},
      {{"john"},
       {"John",
        {0.16f, 0.19f, 0.3f},
        {0.3f, 1.0f, 0.4f},
        {0.1f, 0.12f, 0.2f},
        1.0f,
        1.02f,
        1,
        0.2f,
        0.0f,
        0.0f,
        false,
        true,
        false,
        false}},
      {{"fat"},
       {"FatBrutan",
        {0.62f, 0.5f, 0.3f},
        {1.0f, 0.15f, 0.1f},
        {0.4f, 0.3f, 0.18f},
        1.7f,
        0.95f,
        2,
        0.07f,
        0.7f,
        0.06f,
        false,
        false,
        false,
        false}},
      {{"quor", "vexlo"},
       {"Quorrin",
        {0.45f, 0.2f, 0.56f},
        {1.0f, 0.9f, 0.2f},
        {0.25f, 0.1f, 0.3f},
        1.0f,
        1.05f,
        4,
        0.09f,
        0.5f,
        0.15f,
        false,
        false,
        false,
        false}},
      {{"entity", "god"},
       {"Entity",
        {0.03f, 0.03f, 0.04f},
        {1.0f, 1.0f, 1.0f},
        {0.02f, 0.02f, 0.03f},
        1.2f,
        1.2f,
        2,
        0.22f,
        0.3f,
        0.3f,
        false,
        false,
        false,
        false}},
      {{"thin"}, PaleFigure("ThinBrutan")},
      {{"scary"}, PaleFigure("ScaryBrutan")},
      {{"important"},
       {"ImportantBrutan",
        {0.5f, 0.5f, 0.52f},
        {1.0f, 0.1f, 0.1f},
        {0.08f, 0.08f, 0.1f},
        1.1f,
        1.05f,
        2,
        0.06f,
        0.3f,
        0.03f,
        false,
        false,
        true,
        false}},
      {{"picture"},
       {"PictureBrutan",
        {0.55f, 0.45f, 0.3f},
        {1.0f, 1.0f, 0.9f},
        {0.3f, 0.2f, 0.1f},
        1.0f,
        1.0f,
        2,
        0.1f,
        0.3f,
        0.05f,
        false,
        false,
        false,
        true}},
  };
  return table;
}

// FNV-1a over the bytes, wrapping in 32 bits. Unlike std::hash, its result does not depend on the
// standard library, which keeps the looks stable.
std::uint32_t Hash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

EnemyLook LookFor(std::string_view who) {
  const std::string lower = Lower(who);
  // This must come before the table, whose "picture" entry would match too. Only the whole name
  // counts here: "PictureBrutan" or "Kill/Picture" falls through to the entry with eyes.
  if (lower == "picture" || lower.starts_with("plain")) {
    EnemyLook plain;
    plain.name = "Picture";
    plain.skin = {0.35f, 0.42f, 0.38f};
    plain.body = {0.3f, 0.2f, 0.1f};
    plain.eyeCount = 0;
    plain.frame = true;
    return plain;
  }
  for (const Entry& e : Table()) {
    const auto named = [&](std::string_view word) { return lower.find(word) != std::string::npos; };
    if (std::none_of(e.words.begin(), e.words.end(), named)) continue;
    EnemyLook look = e.look;
    // Set on the copy by its table name, so "Face/Dominik" and "dominik" both get it.
    look.hollowEyes = look.name == "Dominik";
    return look;
  }
  // Hashes the spelling as given, not the lowercase copy, so a change of case changes the hash.
  const std::uint32_t h = Hash(who);
  EnemyLook look;
  look.name = std::string(who);
  // One hash byte per channel, giving 0.25 to 0.675: a byte of 120 gives 0.25 + 0.2 = 0.45.
  look.skin = {0.25f + (h & 0xff) / 600.0f, 0.25f + ((h >> 8) & 0xff) / 600.0f,
               0.25f + ((h >> 16) & 0xff) / 600.0f};
  look.eyes = {1.0f, 0.95f, 0.7f};
  look.body = {look.skin.r * 0.6f, look.skin.g * 0.6f, look.skin.b * 0.6f};
  // Five widths from 0.85 to 1.25 in steps of 0.1.
  look.width = 0.85f + ((h >> 4) % 5) * 0.1f;
  // One to three eyes, so an unknown name stays below the four that make the painters stack eyes
  // in rows.
  look.eyeCount = 1 + static_cast<int>((h >> 12) % 3);
  return look;
}

}  // namespace desktop

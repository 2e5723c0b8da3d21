// Finds the font, opens sizes on demand and keeps the most recently drawn text lines as textures.
#include "frontends/desktop/FontCache.h"

#include <SDL_log.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

namespace desktop {
namespace {

// Renders lines of text into textures for one SDL renderer and reuses them. The constructor starts
// SDL_ttf and finds the font paths; Get looks a line up by size, face, wrap width and text, and on
// a miss opens the font through Font, renders and stores the result. The list ages_ mirrors lines_
// in order of use, and once this limit is reached the line unused for longest is destroyed. The
// textures stay the cache's own, so a Line should not be held across later calls to Get, and the
// cache must go before its renderer.
constexpr std::size_t kMaxLines = 400;

bool Exists(const std::string& path) {
  return std::ifstream(path).good();
}

}  // namespace

// A readable NIGHTDESK_FONT wins for both faces. Without a monospaced font the search runs again
// for the normal one, and an empty path means none was found.
std::string FontCache::FindFont(bool mono) {
  if (const char* env = std::getenv("NIGHTDESK_FONT"); env && *env && Exists(env)) return env;
  const std::array<const char*, 3> sans{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                        "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                        "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
  const std::array<const char*, 3> monos{"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                                         "/usr/share/fonts/TTF/DejaVuSansMono.ttf",
                                         "/usr/share/fonts/dejavu/DejaVuSansMono.ttf"};
  for (const char* p : mono ? monos : sans)
    if (Exists(p)) return p;
  if (mono) return FindFont(false);
  return {};
}

FontCache::FontCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // SDL_ttf counts its users: every cache starts it and stops it once.
  if (TTF_Init() != 0) {
    SDL_Log("Night Desk: text is off, SDL_ttf did not start: %s", TTF_GetError());
    return;
  }
  // Set only after a successful start, so the destructor never stops a library this cache did not
  // start. After a failure path_ stays empty and Get returns empty lines.
  ownsTtf_ = true;
  path_ = FindFont(false);
  monoPath_ = FindFont(true);
  if (path_.empty()) SDL_Log("Night Desk: text is off, no DejaVu font found (install fonts-dejavu-core)");
}

FontCache::~FontCache() {
  for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.line.texture);
  // Fonts have to be closed while SDL_ttf is still running.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ownsTtf_) TTF_Quit();
}

TTF_Font* FontCache::Font(int pixelSize, bool mono) {
  const auto key = std::make_pair(pixelSize, mono);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((mono ? monoPath_ : path_).c_str(), pixelSize);
  if (!font) SDL_Log("Night Desk: font size %d did not open: %s", pixelSize, TTF_GetError());
  // A failed open is stored as null too, so it is logged once and not tried again for every line.
  fonts_[key] = font;
  return font;
}

FontCache::Line FontCache::Get(const std::string& text, int pixelSize, bool mono, int wrapWidth) {
  if (!Ready() || text.empty()) return {};
  // Clamped before the key is made, so sizes 2 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 300);
  // For example "44m0|REC". The text comes last, so a "|" inside it cannot be mistaken for the
  // separator.
  std::string key = std::to_string(pixelSize) + (mono ? "m" : "s") + std::to_string(wrapWidth) + "|" + text;
  if (auto it = lines_.find(key); it != lines_.end()) {
    // Splicing moves the node to the front without copying it, and the iterator stored in the
    // entry stays valid.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.line;
  }
  TTF_Font* font = Font(pixelSize, mono);
  if (!font) return {};
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrapWidth)
                                       : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!surface) return {};
  Line line{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!line.texture) return {};
  SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
  if (lines_.size() >= kMaxLines) {
    // This refers to the string inside ages_, so pop_back has to come after both uses.
    const std::string& oldest = ages_.back();
    SDL_DestroyTexture(lines_[oldest].line.texture);
    lines_.erase(oldest);
    ages_.pop_back();
  }
  // The list needs its own copy of the key before the next line moves it into the map.
  ages_.push_front(key);
  lines_[std::move(key)] = {line, ages_.begin()};
  return line;
}

}  // namespace desktop

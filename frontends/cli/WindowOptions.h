// What the game's drawing side is asked to do: play in a window, or draw one frame into a picture.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct WindowOptions {
  std::string scene;       // empty: where the game starts
  std::uint64_t seed = 0;  // 0: a new seed every start
  std::string dataDir;     // empty: the game's own data folder
  bool fullScreen = false;
  bool captions = false;
  bool reduceFlashing = false;
  bool mute = false;
  std::optional<int> quality;  // overrides the saved quality level
};

struct ScreenshotOptions {
  std::string scene;
  std::string out;
  std::string actions;  // the action list of `nightdesk run`
  std::uint64_t seed = 1;
  std::string dataDir;         // empty: a throwaway folder
  std::optional<int> quality;  // empty: the highest
  bool reduceFlashing = false;
};

// The part of the command that draws. The headless executable draws screenshots itself, without a
// display; it has none of the window's libraries and hands a game in a window on to the window's
// executable beside it.
struct WindowSide {
  std::function<int(const WindowOptions&)> play;
  std::function<int(const ScreenshotOptions&)> screenshot;
  // The highest quality level the renderer draws; known (and checked) only where the renderer is.
  std::optional<int> highestQuality;
};

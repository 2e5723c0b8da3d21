// Presents the monitor's screen: what it shows (a feed, lost signal, the lag's static, the cameras down)
// and the figures at the place of the feed it shows.
#pragma once

#include <vector>

#include "scenes/present/Frame.h"

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine

class GeneratorTrigger;

namespace present {

class FeedMark;
class FigureMark;
class MonitorMark;

class MonitorPresenter {
 public:
  // Finds the monitor, its feeds and the figures of the camera places (once per scene).
  void Bind(engine::Scene& scene);
  void Present(Frame& frame) const;
  // Camera `place`'s picture with its figures, whatever camera is chosen and whatever its signal: a
  // killer comes out of its own feed.
  void PresentPlace(Frame& frame, int place) const;

 private:
  struct FeedEntry {
    const engine::GameObject* object;
    const FeedMark* mark;
    const engine::Image* picture;
  };
  struct FigureEntry {
    const engine::GameObject* object;
    const FigureMark* mark;
  };

  const FeedEntry* ShownFeed() const;
  void PresentFeed(Frame& frame, const FeedEntry& feed) const;
  void PresentFigures(Frame& frame, int place) const;

  const engine::GameObject* object_ = nullptr;
  const MonitorMark* monitor_ = nullptr;
  const GeneratorTrigger* generator_ = nullptr;
  std::vector<FeedEntry> feeds_;
  std::vector<FigureEntry> figures_;
  int cameras_ = 0;
};

}  // namespace present

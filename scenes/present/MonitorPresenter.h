// Presents the monitor's screen: what it shows (a feed, lost signal, the lag's static, the cameras down)
// and the figures at the place of the feed it shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/present/FigureArrivals.h"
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
  // Finds the monitor, its feeds and the figures of the camera places, and reads the screen's words in
  // the language of the moment (once per scene).
  void Bind(engine::Scene& scene);
  void Present(Frame& frame);
  // Camera `place`'s picture with its figures, whatever camera is chosen and whatever its signal: a
  // killer comes out of its own feed.
  void PresentPlace(Frame& frame, int place);

 private:
  struct FeedEntry {
    const engine::GameObject* object;
    const FeedMark* mark;
    const engine::Image* picture;
    std::string label;  // in the corner of the picture: "CAM 3" in the player's words
  };

  // What the screen says where it shows no picture, in the player's language.
  struct Words {
    std::string cameraSystem, noSignal, camerasDown, choose, generatorOff;
  };

  const FeedEntry* ShownFeed() const;
  void PresentFeed(Frame& frame, const FeedEntry& feed) const;
  // Times every feed figure's arrival, whichever feed is shown: one that came to a camera while the
  // player watched another is already standing there when the player switches to it.
  void NoteArrivals(const Frame& frame);
  void PresentFigures(Frame& frame, int place) const;

  const engine::GameObject* object_ = nullptr;
  const MonitorMark* monitor_ = nullptr;
  const GeneratorTrigger* generator_ = nullptr;
  std::vector<FeedEntry> feeds_;
  std::vector<const FigureMark*> figures_;
  FigureArrivals arrivals_;                 // of figures_, by index
  std::vector<std::optional<Figure>> seen_;  // of figures_ in this frame: in sight, or none
  int cameras_ = 0;
  Words words_;
};

}  // namespace present

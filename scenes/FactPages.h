// The pages of facts about who is out there, one per enemy (and the random event), turned with next
// and previous: the extras gallery shows them with portraits, the night's how-to page without.
#pragma once

#include <string>
#include <vector>

#include "scenes/present/EnemyKind.h"
#include "scenes/present/Frame.h"

namespace engine {
class GameObject;
}  // namespace engine

class SceneControls;
struct NightConfig;

class FactPages {
 public:
  struct Entry {
    const char* key;  // the terms "Extras/<key>/Name", ".../Nights", ".../Shows", ".../Does", ".../Counter"
    present::EnemyKind kind;  // whose portrait a page shows
    bool onFeeds = false;     // seen on the cameras' feeds, not only in the office
  };
  // The sprite of its portrait, face and shoulders in a warm light.
  static std::string PortraitOf(const Entry& entry);
  // The sprite of its picture as the player will meet it: one seen on the feeds whole, as a feed shows
  // it in the camera's night vision; one met in the office, its portrait.
  static std::string AsSeen(const Entry& entry);
  // Everyone, in the order the gallery shows them.
  static const std::vector<Entry>& Entries();
  // Those a night brings.
  static std::vector<Entry> Of(const NightConfig& night);

  // The pages of `entries` under `parent` (which fills the screen), each marked as `screen` with its
  // enemy, and the page number between the previous and next buttons at the bottom middle. `layer` is
  // the buttons' layer.
  static void Build(engine::GameObject& parent, const std::vector<Entry>& entries, bool portraits,
                    present::Screen screen, SceneControls& controls, int layer);

 private:
  static engine::GameObject& Page(engine::GameObject& parent, const Entry& entry, bool portrait,
                                  present::Screen screen);
};

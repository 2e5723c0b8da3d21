// The camera rooms as their cameras see them (`room-1.glb` .. `room-6.glb`), each read from the art folder
// the first time its feed is shown: the static room lit by its baked night, seen through the room's
// `FeedCamera`, and where each figure of the feed stands: at the room's `Spot.<Kind>`, or on its
// `SpotArea` where the figure's spot says (x from left to right, y from far to near). A room without its
// file is drawn flat (FeedScenery), and the log says so once.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <string>

#include "frontends/render/BakedModel.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/LightmapShading.h"
#include "frontends/render/SceneLights.h"
#include "scenes/present/Frame.h"

namespace render {

class FeedRooms {
 public:
  static constexpr int kRooms = 6;
  // The camera's infrared lamp, a little above the lens: strong near it, gone at its range (metres).
  static constexpr float kLampRange = 9.0f;
  static constexpr engine::Color kLampColor{0.95f, 0.95f, 0.95f, 1};
  // How strongly a figure's outline catches that lamp: enough to read its shape against a dark room,
  // not so much that it glows.
  static constexpr float kFigureRim = 0.6f;

  explicit FeedRooms(std::string artFolder);
  ~FeedRooms();

  // A camera room seen through its camera, for a picture `aspect` wide to its height.
  struct Seen {
    const BakedModel* room = nullptr;
    glm::mat4 camera{1.0f};  // the camera's placement in the room, unscaled: it looks along its +Z
    present::View view;      // the camera's eye, with the feed's fog
    glm::mat4 viewProjection{1.0f};
    SceneLights lights;  // the room's baked night as ambient, and the camera's own infrared lamp
  };
  // Camera `place`'s room; none when it has no model (reading and uploading it the first time).
  std::optional<Seen> See(Gpu& gpu, int place, float aspect);
  // Draws the room's static part into the bound target.
  void DrawRoom(Gpu& gpu, const Seen& seen);

  // Where `figure` stands in `room`, into the room's world (feet at the origin, facing +Z): its own spot,
  // else on the spot area (at its middle, the room's origin, in a room with neither); a lunge carries it
  // from there to face the camera. `camera` is Seen::camera.
  static glm::mat4 FigurePlacement(const BakedModel& room, const present::Figure& figure, const glm::mat4& camera);
  // The name of a kind's spot in a room: "Spot.Varnok"; empty for None.
  static std::string SpotOf(present::EnemyKind kind);

 private:
  std::string folder_;
  std::array<std::unique_ptr<BakedModel>, kRooms> rooms_;
  std::array<bool, kRooms> tried_{};
  std::array<int, kRooms> cameras_{};  // each room's FeedCamera node, found once when it loads
  LightmapShading shading_;
};

}  // namespace render

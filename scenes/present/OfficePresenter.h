// Presents the office as the player's eye meets it: the view, the shapes, props and lights, the figures that
// stand in the office while it is in sight, and the boxes a tap reaches.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "scenes/present/FigureArrivals.h"
#include "scenes/present/Frame.h"

namespace engine {
class BoxCollider;
class GameObject;
class Jitter;
class Material;
class MeshShape;
class PointLight;
class Scene;
class ViewCamera;
}  // namespace engine

namespace present {

class FigureMark;
class PropMark;

class OfficePresenter {
 public:
  // Finds the scene's view, shapes, lights, office figures and colliders (once per scene).
  void Bind(engine::Scene& scene);
  enum class Parts : std::uint8_t {
    All,
    // What is in sight: the view, the figures and the lights that shine (by kind: not placed); no
    // shapes, props or tap boxes.
    Sight,
  };
  // `officeInSight`: the player faces the office, so its figures and tap boxes go into the frame. The
  // frame's screens are presented first: one over the whole picture hides the tap hints.
  void Present(Frame& frame, bool officeInSight, Parts parts = Parts::All);

 private:
  // A material's glow, read again only when the material changes.
  struct Glow {
    const engine::Material* material = nullptr;
    std::uint64_t changes = ~0ull;
    engine::Color color{0, 0, 0, 0};

    engine::Color Read();
  };
  struct ShapeEntry {
    const engine::GameObject* object;
    const engine::MeshShape* shape;
    ShapeRole role;
    Glow glow;
  };
  struct PropEntry {
    const engine::GameObject* object;
    const PropMark* mark;
    Glow glow;
    // When its sound last started, on the animation clock: a looping bark has no time of its own.
    std::uint64_t plays = 0;
    double began = 0;
  };
  static void PresentProp(Frame& frame, PropEntry& entry);
  struct LightEntry {
    const engine::GameObject* object;
    const engine::PointLight* light;
    LightKind kind;
    Glow glow;
  };
  struct TapEntry {
    engine::Handle<engine::GameObject> target;
    const engine::BoxCollider* collider;
    const engine::MeshShape* shape;  // gives the box when the collider has no size of its own
    bool hinted;                     // a TapHintMark's object
  };

  void PresentView(Frame& frame) const;

  const engine::GameObject* eye_ = nullptr;
  const engine::ViewCamera* camera_ = nullptr;
  std::vector<const engine::Jitter*> shakes_;  // on the eye and its parents
  std::vector<ShapeEntry> shapes_;
  std::vector<PropEntry> props_;
  std::vector<LightEntry> lights_;
  std::vector<const FigureMark*> figures_;
  FigureArrivals arrivals_;  // of figures_, by index
  std::vector<TapEntry> taps_;
};

}  // namespace present

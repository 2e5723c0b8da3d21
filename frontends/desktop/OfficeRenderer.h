// Draws the office in perspective: lit, fogged, flat-shaded shapes in painter's order.
#pragma once

#include "frontends/desktop/DrawList.h"
#include "frontends/desktop/SceneVisuals.h"

namespace desktop {

struct OfficeQuality {
  float cellSize = 0.5f;  // metres: large faces are cut into cells this size so light and fog can vary
  int maxCells = 12;      // per face side
};

class OfficeRenderer {
 public:
  // Clears the target to the view's background and draws every shape; `monitorPicture` is shown on the
  // monitor's screen quad (an invalid buffer leaves the screen dark).
  void Draw(PixelBuffer target, const SceneVisuals& visuals, const PixelBuffer& monitorPicture,
            const OfficeQuality& quality);
  std::size_t LastPolygonCount() const { return list_.Size(); }

 private:
  struct Lighting;
  void AddShape(const ViewProjector& view, const ShapeInstance& shape, const Lighting& lighting,
                const OfficeQuality& quality);
  void AddFace(const ViewProjector& view, engine::Vec3 center, engine::Vec3 u, engine::Vec3 v,
               engine::Vec3 normal, const ShapeInstance& shape, const Lighting& lighting,
               const OfficeQuality& quality);

  DrawList list_;
  std::vector<ViewVertex> grid_;
};

}  // namespace desktop

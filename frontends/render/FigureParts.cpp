// A blocky figure per look, proportioned from its height and width.
#include "frontends/render/FigureParts.h"

#include <algorithm>

namespace render {
namespace {

// How far a lunging figure comes at the player, as a share of the way to the eye.
constexpr float kLungeReach = 0.65f;

// Only `height` sets the size here; the look's own width and height are not used. At 1.8 m the
// frame is 0.6 by 0.8 m, centred 1.26 m up.
void AddPicture(const EnemyLook& look, float height, std::vector<FigurePart>& out) {
  // A picture hanging on the wall: frame, canvas, and eyes if the picture is alive.
  const float w = 0.6f * height / 1.8f, h = 0.8f * height / 1.8f, y = height * 0.7f;
  out.push_back({{0, y, 0}, {w, h, 0.04f}, look.body});
  // The layers touch without sharing a front face: the frame ends at z = 0.02, the canvas at 0.03
  // and the eyes at 0.04, so none flickers through another.
  out.push_back({{0, y, 0.025f}, {w * 0.82f, h * 0.84f, 0.01f}, look.skin});
  for (int i = 0; i < look.eyeCount; ++i) {
    const float x = look.eyeCount == 1 ? 0.0f : (i / (look.eyeCount - 1.0f) - 0.5f) * w * 0.35f;
    out.push_back({{x, y + h * 0.12f, 0.035f}, {w * 0.08f, w * 0.06f, 0.01f}, look.eyes, true});
  }
}

engine::Color Shade(engine::Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, 1};
}

}  // namespace

void AddFigureParts(const EnemyLook& look, float height, std::vector<FigurePart>& out) {
  if (look.frame) {
    AddPicture(look, height, out);
    return;
  }
  const float h = std::max(0.1f, height * look.height);
  const float w = 0.46f * look.width * h / 1.8f;
  // Looks of width 1 or less share one depth, about 0.21 m at 1.8 m tall, so a thin figure does
  // not become a sheet seen from the side.
  const float depth = 0.26f * std::max(0.8f, look.width * 0.8f) * h / 1.8f;
  // These shares add up to 0.98, and the gap of 0.01 under the head brings its top to 0.99 of h.
  const float legH = h * 0.45f, torsoH = h * 0.33f, headH = h * 0.2f;
  for (float side : {-1.0f, 1.0f}) {
    out.push_back({{side * w * 0.25f, legH * 0.5f, 0}, {w * 0.38f, legH, depth * 0.8f}, look.body});
    // The arm spans 0.51 to 0.73 of w from the middle, just clear of the torso, and its top is
    // level with the shoulders.
    out.push_back({{side * (w * 0.5f + w * 0.12f), legH + torsoH * 0.45f, 0},
                   {w * 0.22f, torsoH * 1.1f, depth * 0.7f},
                   look.skin});
  }
  out.push_back({{0, legH + torsoH * 0.5f, 0}, {w, torsoH, depth}, look.body});
  // Dividing by look.width takes out the factor already in w, so the head follows only the clamped
  // width; the width must not be 0. For 1.7 this gives 0.41 of w, and the box below is widened to
  // 0.45.
  const float headW = (look.squareHead ? 0.62f : 0.5f) * std::clamp(look.width, 0.7f, 1.4f) * w / look.width;
  const float headY = legH + torsoH + headH * 0.5f + h * 0.01f;
  out.push_back({{0, headY, 0},
                 {std::max(headW, w * 0.45f), headH, depth * 1.1f},
                 look.hood ? Shade(look.skin, 0.7f) : look.skin});
  if (look.horns)
    for (float side : {-1.0f, 1.0f})
      out.push_back({{side * headW * 0.4f, headY + headH * 0.6f, 0},
                     {headW * 0.14f, headH * 0.5f, 0.05f},
                     Shade(look.skin, 0.5f)});
  const float eyeSize = std::max(0.025f, headW * look.eyeSize * 1.2f);
  for (int i = 0; i < look.eyeCount; ++i) {
    const EyeSpot spot = EyeSpotOf(look, i);
    const float x = spot.across * headW * 0.55f;
    // Further rows go downwards, 1.8 eye sizes apart.
    const float y = headY + headH * 0.12f - spot.row * eyeSize * 1.8f;
    // The head's front is at 0.55 of depth, so the eyes sit just proud of it.
    out.push_back({{x, y, depth * 0.56f}, {eyeSize, eyeSize * 0.8f, 0.01f}, look.eyes, true});
  }
}

present::Placement FigurePlacement(const present::Figure& figure, engine::Vec3 eye) {
  present::Placement placement = figure.placement;
  if (figure.pose != present::Pose::Lunge) return placement;
  engine::Vec3 toEye = eye - placement.position;
  // Dropping the height difference keeps the feet on the floor. From 4 m away, the lunge ends 2.6
  // m closer.
  toEye.y = 0;
  placement.position += toEye * (kLungeReach * std::clamp(figure.poseTime, 0.0f, 1.0f));
  return placement;
}

}  // namespace render

// Builds a blocky figure per look: legs, body, arms, head, glowing eyes, horns, or a framed picture.
#include "frontends/desktop/FigureParts.h"

#include <algorithm>

namespace desktop {
namespace {

// Turns a look into a list of coloured boxes with the feet at y = 0 and the front towards +z.
// BuildFigure passes framed looks to BuildPicture; for the others it stacks legs, torso and head
// as shares of the height and adds arms, horns and eyes. In both, only the eyes are marked as
// glowing, and they sit slightly in front of the surface behind them. Nothing is kept between
// calls.
engine::Color ToColor(Rgba c) {
  return {c.r, c.g, c.b, 1.0f};
}

// Takes its size from `height` only and ignores the look's own width and height: at 1.8 the frame
// is 0.6 by 0.8 with its centre at 1.26.
std::vector<FigurePart> BuildPicture(const EnemyLook& look, float height) {
  // A picture hanging on the wall: frame, canvas, and eyes if the picture is alive.
  const float w = 0.6f * height / 1.8f, h = 0.8f * height / 1.8f, y = height * 0.7f;
  // The layers are stacked in z: the frame's front is at 0.02, the canvas fills 0.02 to 0.03 and
  // the eyes start at 0.03, so none is buried in another.
  std::vector<FigurePart> parts{{{0, y, 0}, {w, h, 0.04f}, ToColor(look.body)},
                                {{0, y, 0.025f}, {w * 0.82f, h * 0.84f, 0.01f}, ToColor(look.skin)}};
  for (int i = 0; i < look.eyeCount; ++i) {
    // A single eye is handled apart because the spread divides by eyeCount - 1.
    const float x = (look.eyeCount == 1 ? 0.0f : (i / (look.eyeCount - 1.0f) - 0.5f) * w * 0.35f);
    parts.push_back({{x, y + h * 0.12f, 0.035f}, {w * 0.08f, w * 0.06f, 0.01f}, ToColor(look.eyes), true});
  }
  return parts;
}

}  // namespace

std::vector<FigurePart> BuildFigure(const EnemyLook& look, float height) {
  if (look.frame) return BuildPicture(look, height);
  // The lower limit keeps the boxes from getting zero or negative sizes.
  const float h = std::max(0.1f, height * look.height);
  const float w = 0.46f * look.width * h / 1.8f;
  // Narrow looks keep at least 0.8 of the normal depth, so they do not become flat from the side.
  const float depth = 0.26f * std::max(0.8f, look.width * 0.8f) * h / 1.8f;
  const engine::Color body = ToColor(look.body), skin = ToColor(look.skin);
  std::vector<FigurePart> parts;
  // The shares add up to 0.98; with the gap of 0.01 under the head, its top is at 0.99 of h.
  const float legH = h * 0.45f, torsoH = h * 0.33f, headH = h * 0.2f;
  for (float side : {-1.0f, 1.0f}) {
    parts.push_back({{side * w * 0.25f, legH * 0.5f, 0}, {w * 0.38f, legH, depth * 0.8f}, body});
    // Arms are centred 0.62 w out and are 0.22 w wide, so their inner side at 0.51 w just clears
    // the torso at 0.5 w.
    parts.push_back({{side * (w * 0.5f + w * 0.12f), legH + torsoH * 0.45f, 0},
                     {w * 0.22f, torsoH * 1.1f, depth * 0.7f},
                     skin});
  }
  parts.push_back({{0, legH + torsoH * 0.5f, 0}, {w, torsoH, depth}, body});
  // Dividing by look.width takes the body's width out again and puts a limited one in, so
  // look.width must not be zero. For width 1.7 this gives 0.5 * 1.4 / 1.7, about 0.41 w, and the
  // head box below is then raised to 0.45 w.
  const float headW = (look.squareHead ? 0.62f : 0.5f) * std::clamp(look.width, 0.7f, 1.4f) * w / look.width;
  const float headY = legH + torsoH + headH * 0.5f + h * 0.01f;
  const engine::Color headColor =
      look.hood ? engine::Color{skin.r * 0.7f, skin.g * 0.7f, skin.b * 0.7f, 1} : skin;
  parts.push_back({{0, headY, 0}, {std::max(headW, w * 0.45f), headH, depth * 1.1f}, headColor});
  if (look.horns) {
    for (float side : {-1.0f, 1.0f})
      parts.push_back({{side * headW * 0.4f, headY + headH * 0.6f, 0},
                       {headW * 0.14f, headH * 0.5f, 0.05f},
                       {skin.r * 0.5f, skin.g * 0.5f, skin.b * 0.5f, 1}});
  }
  const float eyeSize = std::max(0.025f, headW * look.eyeSize * 1.2f);
  for (int i = 0; i < look.eyeCount; ++i) {
    // Four eyes make two rows of two; up to three share one row.
    const int row = look.eyeCount > 3 ? i / 2 : 0;
    const int perRow = look.eyeCount > 3 ? 2 : look.eyeCount;
    const int col = look.eyeCount > 3 ? i % 2 : i;
    const float x = perRow == 1 ? 0.0f : (col / (perRow - 1.0f) - 0.5f) * headW * 0.55f;
    const float y = headY + headH * 0.12f - row * eyeSize * 1.8f;
    parts.push_back({{x, y, depth * 0.56f}, {eyeSize, eyeSize * 0.8f, 0.01f}, ToColor(look.eyes), true});
  }
  return parts;
}

}  // namespace desktop

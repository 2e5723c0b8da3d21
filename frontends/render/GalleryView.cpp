// The camera stands before the figure at chest height and takes in all of it, feet to crown, with a
// little room over the head; the lights stand still while the figure turns in them, so each side of it
// comes into the warm key light in turn.
#include "frontends/render/GalleryView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "frontends/render/ArtPainter.h"

namespace render {
namespace {

using present::ArtKind;
using present::EnemyKind;

constexpr float kFieldOfView = 30.0f;
// Room round the whole figure, as a share of what it needs.
constexpr float kMargin = 1.06f;

}  // namespace

GalleryView::GalleryView(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs,
                         FigureModels& models)
    : models_(models), back_(program, font, glyphs), over_(program, font, glyphs) {}

glm::mat4 GalleryView::Turned(float degrees) {
  return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 1, 0));
}

bool GalleryView::IsPicture(const present::Frame& frame, const present::Widget& widget) {
  return frame.Shows(present::Screen::Extras) && widget.hasImage && widget.art.kind == ArtKind::Portrait &&
         widget.art.enemy == frame.page && frame.page != EnemyKind::None;
}

const GalleryView::Framing& GalleryView::FramingOf(Gpu& gpu, const present::Figure& figure) {
  auto& framing = framings_[static_cast<std::size_t>(figure.kind)];
  if (!framing) {
    // At rest, so its Idle sways inside a picture that keeps still; turned about the middle of its
    // footprint, so one that stands off its origin (in a picture frame) turns where it stands.
    const FigureModels::Extent e = models_.ExtentOf(gpu, figure, 0.0)
                                       .value_or(FigureModels::Extent{{-0.3f, 0, -0.3f}, {0.3f, 1.8f, 0.3f}});
    const glm::vec3 size = glm::max(e.high - e.low, glm::vec3(0.1f));
    framing = Framing{{(e.low.x + e.high.x) / 2, 0, (e.low.z + e.high.z) / 2},
                      std::hypot(size.x, size.z) / 2,
                      e.low.y,
                      e.low.y + size.y};
  }
  return *framing;
}

void GalleryView::Prepare(Gpu& gpu, const present::Frame& frame, int width, int height) {
  drawn_ = false;
  if (!frame.Shows(present::Screen::Extras)) return;
  // Every page's model now, as the gallery opens, rather than one upload per page turned.
  for (int kind = 1; kind < present::kEnemyKindCount; ++kind) models_.Has(gpu, static_cast<EnemyKind>(kind));
  const auto box = std::find_if(frame.widgets.begin(), frame.widgets.end(),
                                [&](const present::Widget& w) { return IsPicture(frame, w); });
  if (box == frame.widgets.end() || !models_.Has(gpu, frame.page)) return;

  present::Figure figure;
  figure.kind = frame.page;
  figure.place = FigureModels::kStill;
  const Framing& framing = FramingOf(gpu, figure);
  const int w = std::max(
      1, static_cast<int>(std::lround(box->rect.w * static_cast<float>(width) / present::kCanvasWidth)));
  const int h = std::max(
      1, static_cast<int>(std::lround(box->rect.h * static_cast<float>(height) / present::kCanvasHeight)));
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const float slope = std::tan(glm::radians(kFieldOfView) / 2);
  // Far enough that the whole height fits, and the whole breadth at every turn; from the middle of the
  // figure, which its nearest side stands out of by up to its radius.
  const float tall = framing.high - framing.low;
  const float distance =
      framing.radius + kMargin * std::max(tall / 2 / slope, framing.radius / (slope * aspect));
  const glm::vec3 middle(0, (framing.low + framing.high) / 2, 0);
  const glm::vec3 eye = middle + glm::vec3(0, tall * 0.05f, distance);
  const glm::mat4 viewProjection = glm::perspectiveLH_NO(2 * std::atan(slope), aspect, 0.05f, distance * 3) *
                                   glm::lookAtLH(eye, middle, glm::vec3(0, 1, 0));
  const present::View view = FigureModels::PictureView(eye);
  // A warm key from the front left above, a low amber fill from the right, and a glow from behind that
  // finds the outline.
  using present::LightKind;
  const std::vector<present::Light> lights{
      {LightKind::Lamp, {-0.9f * tall, tall * 1.05f, 0.9f * tall}, {1.7f, 1.15f, 0.7f, 1}, 4.0f * tall},
      {LightKind::Lamp, {1.0f * tall, tall * 0.35f, 0.6f * tall}, {0.5f, 0.3f, 0.16f, 1}, 3.0f * tall},
      {LightKind::MonitorGlow,
       {0.3f * tall, tall * 0.9f, -0.9f * tall},
       {0.6f, 0.4f, 0.25f, 1},
       3.0f * tall}};
  const SceneLights lit = SceneLights::Pack(lights, nullptr, {0.09f, 0.07f, 0.06f, 1});

  // The portrait's own backdrop and vignette, with the live figure between them.
  ArtPainter::Paint(back_, box->art, &over_);
  picture_.Resize(gpu, w, h, true);
  picture_.Bind();
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  back_.Flush(gpu, 0);
  models_.Draw(gpu, figure, frame.animationSeconds,
               Turned(frame.pageTurn) * glm::translate(glm::mat4(1.0f), -framing.centre), view,
               viewProjection, lit, 0.6f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  over_.Flush(gpu, 0);
  drawn_ = true;
}

GLuint GalleryView::PictureOf(const present::Frame& frame, const present::Widget& widget) const {
  return drawn_ && IsPicture(frame, widget) ? picture_.Texture() : 0;
}

}  // namespace render

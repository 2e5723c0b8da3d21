// Two textures: what the camera shows, drawn with the 2D batch, and the picture after the grade pass
// (tint, grain, scan lines or snow), with the corner label and the blinking REC drawn over it.
#include "frontends/render/FeedPass.h"

#include <array>
#include <cmath>
#include <glm/vec2.hpp>

#include "frontends/render/EnemyLooks.h"
#include "frontends/render/FeedScenery.h"
#include "frontends/render/Glsl.h"

namespace render {
namespace {

using engine::Color;
using present::MonitorState;

// Builds the monitor's picture in two stages and hands back its texture. DrawContent queues 2D
// shapes in `batch_` for the monitor's state and returns the Look to grade them with; Draw then
// paints the room and figure models into `content_`, with the batch over them. GradeInto redraws
// `content_` into `picture_` with tint, grain, scan lines or snow. A feed's label and REC come
// last, straight onto `picture_`, so the grade does not touch them. Shapes are placed in W x H
// units whatever the texture's size.
constexpr float W = FeedScenery::kWidth, H = FeedScenery::kHeight;
// A figure of a man's height in a room, metres.
constexpr float kManHeight = 1.8f;

// The values of uMode follow the order of FeedPass::Grade, which GradeInto casts to an int. Snow
// returns before it reads uContent, uGrain or uScanKeep, so it needs no content drawn. The noise
// is keyed by a frame number that steps 60 times per second of uTime, and scan lines fall on rows
// 0, 4, 8 and so on.
constexpr std::string_view kGrade = R"(
in vec2 vUv;
uniform sampler2D uContent;
uniform int uMode;        // 0 as drawn, 1 night vision, 2 snow
uniform float uGrain;
uniform float uScanKeep;
uniform float uTime;
uniform float uContrast;  // of the snow
layout(location = 0) out vec4 oColor;
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  uint frame = uint(floor(uTime * 60.0));
  if (uMode == 2) {
    // Snow rolls in bands: each row has a brightness of its own too.
    float band = Random(0u, uint(texel.y), frame + 3u) * 0.16 - 0.08;
    float v = 0.5 + (Random(texel, frame) - 0.5) * uContrast + band;
    oColor = vec4(vec3(clamp(v, 0.0, 1.0)), 1.0);
    return;
  }
  vec3 c = texture(uContent, vUv).rgb;
  if (uMode == 1) c = NightVision(c);
  c += (Random(texel, frame + 11u) - 0.5) * uGrain * 0.75;
  if (texel.y % 4 == 0) c *= uScanKeep;
  oColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// The brightness goes whole into green and in part into red and blue: 0.8 gives (0.44, 0.8,
// 0.496).
Color NightVision(float brightness) {
  return {brightness * 0.55f, brightness, brightness * 0.62f, 1};
}

// A blink that is on for the first half of every `period` seconds.
bool BlinkOn(float seconds, float period) {
  // With a period of 1, second 2.3 leaves 0.3 and is on; 2.7 leaves 0.7 and is off.
  return std::fmod(seconds, period) < period * 0.5f;
}

}  // namespace

// `figures` is kept by reference, so it must outlive this pass.
FeedPass::FeedPass(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs, std::string artFolder,
                   FigureModels& figures)
    : batch_(program, font, glyphs),
      overlay_(program, font, glyphs),
      grade_({glsl::kPrecision, glsl::kFullScreenVertex}, {glsl::kPrecision, glsl::kHash, glsl::kNightVision, kGrade}),
      mode_(grade_.Uniform("uMode")),
      grain_(grade_.Uniform("uGrain")),
      scanKeep_(grade_.Uniform("uScanKeep")),
      time_(grade_.Uniform("uTime")),
      contrast_(grade_.Uniform("uContrast")),
      empty_(GlVertexArray::Make()),
      rooms_(std::move(artFolder)),
      figures_(figures) {
  // Unit 0 is the one GradeInto binds the content's texture to.
  grade_.BindSampler("uContent", 0);
}

void FeedPass::DrawIdle(const present::Frame& frame, float seconds) {
  // The camera system waiting for a choice. Its words only: the cameras are chosen on the map beside the
  // screen, and nothing here may look like a button that is not one.
  batch_.Rect({0, 0, W, H}, {0.02f, 0.05f, 0.05f, 1});
  batch_.Text(frame.Text(frame.monitor.heading), {0, H * 0.5f - 120, W, 100}, NightVision(0.8f), 64,
              present::TextAlign::Center, false);
  // The heading stays steady while the hint is shown for two thirds of a second and hidden for as
  // long.
  if (BlinkOn(seconds, 4.0f / 3.0f))
    batch_.Text(frame.Text(frame.monitor.hint), {0, H * 0.5f + 20, W, 80}, NightVision(0.7f), 40,
                present::TextAlign::Center, false);
}

void FeedPass::DrawLostSignal(const present::Frame& frame) {
  batch_.Rect({0, 0, W, H}, {0.0f, 0.02f, 0.1f, 1});
  // Colour bars across the top, as a camera without signal shows.
  static constexpr std::array<Color, 6> kBars{{{0.6f, 0.6f, 0.6f, 1},
                                               {0.6f, 0.6f, 0.1f, 1},
                                               {0.1f, 0.6f, 0.6f, 1},
                                               {0.1f, 0.6f, 0.1f, 1},
                                               {0.6f, 0.1f, 0.6f, 1},
                                               {0.6f, 0.1f, 0.1f, 1}}};
  // Each bar is one unit wider than its sixth, so rounding leaves no gap; the next bar is drawn
  // over the excess.
  for (std::size_t i = 0; i < kBars.size(); ++i)
    batch_.Rect({W / 6 * static_cast<float>(i), 0, W / 6 + 1, 90}, kBars[i]);
  batch_.Text(frame.Text(frame.monitor.heading), {0, H * 0.5f - 60, W, 120}, {0.9f, 0.9f, 1.0f, 1}, 92,
              present::TextAlign::Center, false);
  // The camera it is, or why there is none ("The generator is off"): the frame has words for one of them.
  const present::TextRef below = frame.monitor.label.empty() ? frame.monitor.hint : frame.monitor.label;
  batch_.Text(frame.Text(below), {0, H * 0.5f + 60, W, 80}, {0.6f, 0.6f, 0.8f, 1}, 40,
              present::TextAlign::Center, false);
}

// Needs `overlay_` begun beforehand and flushed afterwards, which Draw does once the grade is
// finished.
void FeedPass::DrawOverlay(const present::Frame& frame, float seconds) {
  overlay_.Text(frame.Text(frame.monitor.label), {40, 30, 400, 60}, NightVision(0.9f), 44,
                present::TextAlign::Left, false);
  if (BlinkOn(seconds, 1.0f)) {
    overlay_.Ellipse(W - 150, 60, 14, 14, {0.9f, 0.1f, 0.1f, 1});
    overlay_.Text("REC", {W - 130, 30, 120, 60}, {0.9f, 0.9f, 0.9f, 1}, 36, present::TextAlign::Left, false);
  }
}

// Only queues shapes in `batch_`; nothing reaches a texture until Draw flushes it. With a room
// model the batch gets silhouettes alone, and stays empty if there are none to draw.
FeedPass::Look FeedPass::DrawContent(const present::Frame& frame, const RenderQuality& quality, float seconds,
                                     const std::optional<FeedRooms::Seen>& room, const KindSet& modelled) {
  const float scan = quality.scanLines ? 0.6f : 1.0f;
  switch (frame.monitor.state) {
    case MonitorState::Feed:
      if (room)
        DrawSilhouettes(frame, *room, modelled);
      else {
        FeedScenery::DrawRoom(batch_, frame.monitor.feed);
        FeedScenery::DrawFigures(batch_, frame.monitor.feed, frame.figures);
      }
      return {Grade::NightVision, quality.grain, scan};
    case MonitorState::Idle:
      DrawIdle(frame, seconds);
      return {Grade::NightVision, 0.0f, quality.scanLines ? 0.7f : 1.0f};
    case MonitorState::NoSignal:
    case MonitorState::CamerasDown:
      DrawLostSignal(frame);
      return {Grade::Plain, 0.1f, 1.0f};
    case MonitorState::Lag:
    case MonitorState::None:
      break;
  }
  // Lag ends here with nothing queued, as the snow is made wholly in the shader. Draw has already
  // returned for None.
  return {Grade::Snow, 0.0f, 1.0f};
}

// The triangle covers the whole target with blending off, so `picture_` needs no clear. It is left
// bound, and the overlay's flush relies on that.
void FeedPass::GradeInto(Gpu& gpu, const Look& look, const present::Frame& frame, float seconds) {
  picture_.Bind();
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  grade_.Use();
  glUniform1i(mode_, static_cast<int>(look.grade));
  glUniform1f(grain_, look.grain);
  glUniform1f(scanKeep_, look.scanKeep);
  glUniform1f(time_, seconds);
  // Less contrast keeps the snow nearer mid grey: a random value of 1 gives 0.5 + 0.5 * 0.35 =
  // 0.675 before the band is added, instead of 1.
  glUniform1f(contrast_, frame.effects.reduceFlashing ? 0.35f : 1.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, content_.Texture());
  glBindVertexArray(empty_.Name());
  gpu.DrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void FeedPass::DrawRoom(Gpu& gpu, const FeedRooms::Seen& room) {
  rooms_.DrawRoom(gpu, room);
}

// Takes the figures on this feed whose kind is in `modelled`; DrawSilhouettes takes the others by
// the opposite test, so no figure is drawn both ways.
void FeedPass::DrawModels(Gpu& gpu, const present::Frame& frame, const FeedRooms::Seen& room, const KindSet& modelled) {
  for (const present::Figure& figure : frame.figures)
    if (figure.place == frame.monitor.feed && Holds(modelled, figure.kind))
      figures_.Draw(gpu, figure, frame.animationSeconds, FeedRooms::FigurePlacement(*room.room, figure, room.camera),
                    room.view, room.viewProjection, room.lights, FeedRooms::kFigureRim);
  // The 2D batch and the grade's triangle come next and must not be dropped for their winding.
  glDisable(GL_CULL_FACE);
}

void FeedPass::DrawSilhouettes(const present::Frame& frame, const FeedRooms::Seen& room, const KindSet& modelled) {
  // Where a point of the room lands in the picture, in feed units; none behind the lens.
  const auto onPicture = [&](const glm::vec4& world) -> std::optional<glm::vec2> {
    const glm::vec4 clip = room.viewProjection * world;
    // Dividing by a w near zero or below it would throw the point far off or mirror it.
    if (clip.w < 0.05f) return std::nullopt;
    // Clip space runs from -1 to 1 with y up, the canvas from 0 with y down: (0.5, 0.5) after the
    // division lands at (0.75 W, 0.25 H).
    return glm::vec2((clip.x / clip.w * 0.5f + 0.5f) * W, (0.5f - clip.y / clip.w * 0.5f) * H);
  };
  for (const present::Figure& figure : frame.figures) {
    if (figure.place != frame.monitor.feed || Holds(modelled, figure.kind)) continue;
    const glm::mat4 placed = FeedRooms::FigurePlacement(*room.room, figure, room.camera);
    const auto feet = onPicture(placed * glm::vec4(0, 0, 0, 1));
    const auto head = onPicture(placed * glm::vec4(0, kManHeight * LookOf(figure.kind).height, 0, 1));
    // The drawn height is the gap between the two points, so a figure with either one behind the
    // lens is skipped.
    if (!feet || !head) continue;
    FeedScenery::DrawSilhouette(batch_, figure, {feet->x, feet->y, feet->y - head->y, feet->y});
  }
}

GLuint FeedPass::Draw(Gpu& gpu, const present::Frame& frame, const RenderQuality& quality) {
  if (frame.monitor.state == MonitorState::None) return 0;
  // Wrapped every hour so that a float still resolves single noise frames; a clock running for
  // days would lose them.
  const float seconds = static_cast<float>(std::fmod(frame.animationSeconds, 3600.0));
  const bool feed = frame.monitor.state == MonitorState::Feed;
  // The lens needs the texture's own aspect, or the room would look stretched. With no room,
  // DrawContent falls back to the flat scenery.
  const std::optional<FeedRooms::Seen> room =
      feed ? rooms_.See(gpu, frame.monitor.feed, static_cast<float>(quality.feedWidth) / static_cast<float>(quality.feedHeight))
           : std::nullopt;
  content_.Resize(gpu, quality.feedWidth, quality.feedHeight, true);
  picture_.Resize(gpu, quality.feedWidth, quality.feedHeight, false);
  batch_.Begin(W, H);
  // Without a room the flat scenery draws the figures, so no kind is marked as modelled.
  const KindSet modelled = room ? figures_.Modelled(gpu, frame) : KindSet{};
  const Look look = DrawContent(frame, quality, seconds, room, modelled);
  // Lag skips this and leaves old content in place, which does no harm because the snow never
  // reads it.
  if (room || !batch_.Empty()) {
    content_.Bind();
    glClearColor(0, 0, 0, 1);
    // A depth clear has no effect while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (room) {
      DrawRoom(gpu, *room);
      DrawModels(gpu, frame, *room, modelled);
    }
    // Flushed after the models, so silhouettes lie over the room.
    batch_.Flush(gpu, seconds);
  }
  GradeInto(gpu, look, frame, seconds);
  if (frame.monitor.state == MonitorState::Feed) {
    overlay_.Begin(W, H);
    DrawOverlay(frame, seconds);
    overlay_.Flush(gpu, seconds);
  }
  // The texture still belongs to `picture_`, and the next Draw paints over it.
  return picture_.Texture();
}

}  // namespace render

// A frame, pass by pass: the monitor's feed into its texture, the lamp's shadows, the pictures shown for
// the first time, then the office and the widgets into the scene (straight into the target when no
// effect and no resolution scale needs a texture between), then the effects into the target, or only a
// scaled copy when the picture was drawn smaller and nothing else is asked of it.
#include "frontends/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frontends/render/ArtLibrary.h"
#include "frontends/render/Batch2D.h"
#include "frontends/render/FeedPass.h"
#include "frontends/render/GlyphAtlas.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/OfficePass.h"
#include "frontends/render/PostPass.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/RenderTexture.h"
#include "frontends/render/UiPass.h"

namespace render {
namespace {

// What the menu and other scenes without an office are drawn on.
constexpr engine::Color kNoView{0.01f, 0.01f, 0.02f, 1};

// Draws into the target's rectangle only, clears included.
void BindTarget(const Target& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.x, target.y, target.width, target.height);
  glScissor(target.x, target.y, target.width, target.height);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::Passes {
  explicit Passes(std::vector<unsigned char> font)
      : atlas(std::move(font)),
        glyphs(atlas.Upload(gpu)),
        art(batch, atlas, glyphs.Name()),
        feed(batch, atlas, glyphs.Name()),
        ui(batch, atlas, glyphs.Name(), art) {}

  Gpu gpu;
  GlyphAtlas atlas;
  GlTexture glyphs;
  Batch2DProgram batch;
  ArtLibrary art;
  FeedPass feed;
  OfficePass office;
  UiPass ui;
  PostPass post;
  RenderTexture scene;
  present::Frame last;
  bool drawn = false;
};

std::unique_ptr<Renderer> Renderer::Create(std::vector<unsigned char> font, std::string& error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    error = "no current OpenGL ES context";
    return nullptr;
  }
  int major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  if (major < 3) {
    error = std::string("OpenGL ES 3.0 is needed, the context is ") + version;
    return nullptr;
  }
  try {
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Passes>(std::move(font))));
  } catch (const std::runtime_error& e) {
    error = e.what();
    return nullptr;
  }
}

Renderer::Renderer(std::unique_ptr<Passes> passes) : passes_(std::move(passes)) {}

Renderer::~Renderer() = default;

const FrameStats& Renderer::Stats() const {
  return passes_->gpu.Stats();
}

bool Renderer::LooksLikeLast(const present::Frame& frame) const {
  return passes_->drawn && frame.LooksLike(passes_->last);
}

void Renderer::Draw(const present::Frame& frame, const Target& target) {
  Passes& p = *passes_;
  p.gpu.BeginFrame();
  const RenderQuality quality = RenderQuality::For(frame.quality);
  GLuint feed = 0;
  if (frame.view.present) {
    p.office.Prepare(p.gpu, frame, quality);
    if (p.office.HasScreens()) feed = p.feed.Draw(p.gpu, frame, quality);
  }
  p.ui.Build(p.gpu, frame);

  const int width = std::max(1, static_cast<int>(std::lround(target.width * quality.resolutionScale)));
  const int height = std::max(1, static_cast<int>(std::lround(target.height * quality.resolutionScale)));
  const bool effects = PostPass::Needed(frame.effects);
  const bool post = effects || width != target.width || height != target.height;
  if (post) {
    p.scene.Resize(p.gpu, width, height, true);
    p.scene.Bind();
  } else {
    BindTarget(target);
  }
  const engine::Color background = frame.view.present ? frame.view.background : kNoView;
  glClearColor(background.r, background.g, background.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (frame.view.present) p.office.Draw(p.gpu, frame, width, height, feed);
  p.ui.Draw(p.gpu, frame);
  if (effects) {
    BindTarget(target);
    p.post.Draw(p.gpu, p.scene.Texture(), frame, quality);
  } else if (post) {
    // Only scaled up: a plain filtered copy, no effect pass.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.scene.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    p.gpu.BlitColor(width, height, target.x, target.y, target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  }
  glDisable(GL_SCISSOR_TEST);
  p.last = frame;
  p.drawn = true;
}

}  // namespace render

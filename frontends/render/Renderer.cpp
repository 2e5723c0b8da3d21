// A frame, pass by pass: the monitor's feed into its texture, the lamp's shadows, the gallery's live
// figure into its own, the pictures shown for the first time, the room into a smaller texture where the
// quality asks for fewer lines, then the room (or its stretched copy) and the widgets into the target,
// or into a texture of the target's size that the effects then read into the target.
#include "frontends/render/Renderer.h"

#include <stdexcept>

#include "engine/services/Platform.h"

#include "frontends/render/ArtLibrary.h"
#include "frontends/render/Batch2D.h"
#include "frontends/render/FeedPass.h"
#include "frontends/render/FigureModels.h"
#include "frontends/render/GalleryView.h"
#include "frontends/render/GlyphAtlas.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/LungeFraming.h"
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

void Clear(engine::Color background) {
  glClearColor(background.r, background.g, background.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct Renderer::Passes {
  Passes(std::vector<unsigned char> font, std::string artFolder)
      : figures(artFolder),
        atlas(std::move(font)),
        glyphs(atlas.Upload(gpu)),
        stills(figures),
        art(batch, atlas, glyphs.Name(), &stills),
        feed(batch, atlas, glyphs.Name(), artFolder, figures),
        office(artFolder, figures),
        gallery(batch, atlas, glyphs.Name(), figures),
        ui(batch, atlas, glyphs.Name(), art, gallery) {}

  Gpu gpu;
  FigureModels figures;
  LungeFraming lunge;
  GlyphAtlas atlas;
  GlTexture glyphs;
  Batch2DProgram batch;
  FigureStills stills;
  ArtLibrary art;
  FeedPass feed;
  OfficePass office;
  GalleryView gallery;
  UiPass ui;
  PostPass post;
  RenderTexture scene;    // the room, where it is drawn smaller than the target
  RenderTexture picture;  // the whole frame at the target's size, where the effects read it
  present::Frame last;
  bool drawn = false;
};

std::unique_ptr<Renderer> Renderer::Create(std::vector<unsigned char> font, std::string& error) {
  return Create(std::move(font), engine::Platform().GameDataPath() + "/art", error);
}

std::unique_ptr<Renderer> Renderer::Create(std::vector<unsigned char> font, std::string artFolder,
                                           std::string& error) {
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
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Passes>(std::move(font), std::move(artFolder))));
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

std::size_t Renderer::TextureMemory() const {
  return passes_->gpu.TextureMemory();
}

bool Renderer::LooksLikeLast(const present::Frame& frame) const {
  return passes_->drawn && frame.LooksLike(passes_->last);
}

void Renderer::Draw(const present::Frame& frame, const Target& target) {
  Passes& p = *passes_;
  p.gpu.BeginFrame();
  const RenderQuality quality = RenderQuality::For(frame.quality);
  p.figures.UseTextureSide(quality.figureTextureSide);
  // A killer drawn from its model lunges at the eye as its face leads it.
  const present::Frame& office = p.lunge.Framed(p.gpu, p.figures, frame);
  // The room at the quality's own resolution, the widgets always at the target's: a smaller room is
  // drawn apart and stretched over the target before the widgets go on top of it.
  const RenderQuality::Size room = quality.SceneSize(target.width, target.height);
  GLuint feed = 0;
  if (frame.view.present) {
    p.office.Prepare(p.gpu, office, quality);
    if (p.office.HasScreens()) feed = p.feed.Draw(p.gpu, frame, quality);
    p.office.PrepareGlow(p.gpu, frame, feed, room.width, room.height);
  }
  p.gallery.Prepare(p.gpu, frame, target.width, target.height);
  p.ui.Build(p.gpu, frame);

  const bool scaled = frame.view.present && room != RenderQuality::Size{target.width, target.height};
  const engine::Color background = frame.view.present ? frame.view.background : kNoView;
  if (scaled) {
    p.scene.Resize(p.gpu, room.width, room.height, true);
    p.scene.Bind();
    Clear(background);
    p.office.Draw(p.gpu, office, room.width, room.height, feed);
  }
  // The whole picture goes straight into the target, unless the effects have to read it back.
  const bool effects = PostPass::Needed(frame.effects);
  if (effects) {
    p.picture.Resize(p.gpu, target.width, target.height, frame.view.present && !scaled);
    p.picture.Bind();
  } else {
    BindTarget(target);
  }
  if (scaled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.scene.Framebuffer());
    if (effects)
      p.gpu.BlitColor(room.width, room.height, 0, 0, target.width, target.height);
    else
      p.gpu.BlitColor(room.width, room.height, target.x, target.y, target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, effects ? p.picture.Framebuffer() : target.framebuffer);
  } else {
    Clear(background);
    if (frame.view.present) p.office.Draw(p.gpu, office, target.width, target.height, feed);
  }
  p.ui.Draw(p.gpu, frame);
  if (effects) {
    BindTarget(target);
    p.post.Draw(p.gpu, p.picture.Texture(), frame, quality);
  }
  glDisable(GL_SCISSOR_TEST);
  p.last = frame;
  p.drawn = true;
  p.gpu.Stats().modelTextureBytes = p.figures.TextureBytes();
}

}  // namespace render

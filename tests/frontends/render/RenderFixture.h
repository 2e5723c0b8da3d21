// One headless GL context for the whole test program, and a fresh renderer and target per test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "frontends/render/FontFile.h"
#include "frontends/render/Renderer.h"
#include "frontends/render/headless/HeadlessGl.h"
#include "frontends/render/headless/OffscreenTarget.h"
#include "frontends/render/headless/Picture.h"
#include "scenes/present/Frame.h"

namespace render_test {

class RenderFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    if (!gl_) gl_ = render::HeadlessGl::Open(error);
    ASSERT_NE(gl_, nullptr) << error;
  }
  void SetUp() override {
    ASSERT_NE(gl_, nullptr);
    std::string error;
    const std::optional<std::string> models = ModelFolder();
    renderer = models ? render::Renderer::Create(render::FontFile::Read(render::FontFile::Find()), *models, error)
                      : render::Renderer::Create(render::FontFile::Read(render::FontFile::Find()), error);
    ASSERT_NE(renderer, nullptr) << error;
    target = std::make_unique<render::OffscreenTarget>();
  }
  void TearDown() override {
    target.reset();
    renderer.reset();
  }

  // Where the renderer reads its models from, when a test gives its own; the game's art otherwise.
  virtual std::optional<std::string> ModelFolder() const { return std::nullopt; }

  render::Picture Draw(const present::Frame& frame) {
    // Every call draws into the same target, so the picture is read back before the next frame
    // replaces it.
    renderer->Draw(frame, target->Of());
    return target->Read();
  }

  static inline std::unique_ptr<render::HeadlessGl> gl_;
  std::unique_ptr<render::Renderer> renderer;
  std::unique_ptr<render::OffscreenTarget> target;
};

}  // namespace render_test

// Frames drawn by the GL renderer through the headless context: what the player sees changes as it should.
#include "frontends/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/frontends/render/HandMadeFrames.h"
#include "tests/frontends/render/RenderFixture.h"

namespace {

using namespace render_test;

class RendererTest : public RenderFixture {};

TEST_F(RendererTest, OfficeDrawsADarkRoomThatIsNotEmpty) {
  const render::Picture office = Draw(Office());
  const double mean = office.Brightness(0, 0, 1280, 720);
  EXPECT_GT(mean, 3.0);
  EXPECT_LT(mean, 110.0);
  const char* dir = std::getenv("NIGHTDESK_TEST_TMP");
  std::filesystem::create_directories(dir ? dir : "/tmp");
  office.SavePng(std::string(dir ? dir : "/tmp") + "/render_office.png");
}

}  // namespace

// A scene of bare widgets and office boxes with a presenter over it: tests make the widgets, present the
// frame the player sees, and press on it.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "scenes/present/FramePresenter.h"

namespace present_test {

class WidgetScene : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register("Widgets", [](engine::Scene&) {});
    scene = world.scenes().LoadNow("Widgets");
  }
  engine::GameObject& Rect(const std::string& name, engine::Vec2 position, engine::Vec2 size, int layer = 0,
                           engine::GameObject* parent = nullptr) {
    engine::GameObject& o = parent ? parent->CreateChild(name) : scene->CreateObject(name);
    auto& rect = o.AddComponent<engine::UiRect>();
    rect.position = position;
    rect.size = size;
    rect.layer = layer;
    return o;
  }
  engine::Button& CountingButton(engine::GameObject& o, int& clicks) {
    auto& button = o.AddComponent<engine::Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  const present::Frame& Present() {
    presenter.Present(frame);
    return frame;
  }
  // A press on the frame as it stands now.
  bool Press(float x, float y, bool finger = false) { return Input().Press(Present(), x, y, finger); }
  present::TapInput& Input() { return presenter.Input(); }

  engine::World world{1};
  engine::Scene* scene = nullptr;
  present::FramePresenter presenter{world};
  present::Frame frame;
};

}  // namespace present_test

// A night with every enemy in it and none of them on the move, presented frame by frame: tests set the
// moment up (figures shown, screens hidden, devices switched) and read the frame the player would meet.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/JumpScarePresenter.h"
#include "tests/scenes/NightWorld.h"

namespace present_test {

// Long enough for a killer's lunge to be over and its kill screen up.
inline constexpr double kPastTheLunge = present::JumpScarePresenter::kLungeSeconds + 0.1;

using Placed = std::vector<std::pair<present::EnemyKind, int>>;

// Night 5 holds every enemy and the random event; here they all wait out the night unseen.
inline NightConfig StillNight() {
  NightConfig config = NightWorld::Shipped("Night5");
  for (const auto& entry : NightConfig::Enemies()) {
    EnemyConfig& e = config.*entry.config;
    e.MinSpawningTime = e.MaxSpawningTime = 3000;
  }
  config.godBrutanPresent = false;
  // Two continues, whatever the shipped night grants: the kill screen's tests count them down.
  config.CountContinueMax = 2;
  return config;
}

struct StillNightScene {
  StillNightScene() {
    night.LoadConfig(StillNight());
    night.Advance(0.2);
  }
  const present::Frame& Present() {
    presenter.Present(frame);
    return frame;
  }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = night.world.scenes().Active()->Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Turns to the monitor and waits out the turn.
  void AtMonitor() {
    EXPECT_TRUE(night.actions.Monitor());
    night.Advance(0.5);
  }
  // A visitor of the office, shown as its enemy shows it: John grows to his width, Dominik rises.
  void ShowInOffice(present::EnemyKind who) {
    engine::GameObject& figure = Object(std::string(present::NameOf(who)) + "@0");
    figure.SetActive(true);
    if (who == present::EnemyKind::John) figure.transform().SetLocalScale({0.16f, 1, 1});
    if (who == present::EnemyKind::Dominik) {
      engine::Vec3 p = figure.transform().position();
      p.y = -0.243f;
      figure.transform().SetPosition(p);
    }
  }
  // Who is in the frame, and where: sorted, so a test can say the whole list.
  static Placed Figures(const present::Frame& frame) {
    Placed out;
    for (const present::Figure& f : frame.figures) out.emplace_back(f.kind, f.place);
    std::sort(out.begin(), out.end());
    return out;
  }

  NightWorld night{3};
  present::FramePresenter presenter{night.world};
  present::Frame frame;
};

}  // namespace present_test

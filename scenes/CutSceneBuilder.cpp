// The cut scene's screen, its animator with the story's events, and the skip button.
#include "scenes/CutSceneBuilder.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Multicast.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menu/PlayNight.h"
#include "scenes/MenuParts.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/present/ScreenMark.h"

namespace {

constexpr int kCutSceneLayer = 60;

// The story's lines, as localization terms.
constexpr std::array<const char*, 3> kStory{"Story/Line1", "Story/Line2", "Story/Line3"};

}  // namespace

void CutSceneBuilder::Build(MenuParts& parts) {
  engine::GameObject& cut =
      UiKit::Panel(*parts.canvas, "CutScene", {}, "", {0.02f, 0.015f, 0.015f, 1}, kCutSceneLayer);
  // Hidden before its animator exists: an animator given its default state on an active object starts
  // it there and then, even in a scene still being built, and the story would run unseen.
  cut.SetActive(false);
  cut.AddComponent<present::ScreenMark>(present::Screen::CutScene);
  engine::Text& text =
      UiKit::Label(cut, "StoryLine", kStory[0], {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 160}}, 34);
  engine::LocalizedText& line = *text.gameObject().GetComponent<engine::LocalizedText>();

  // Each third of the story shows its line; the end launches the night.
  auto& animator = cut.AddComponent<engine::Animator>();
  animator.AddState("Story", kSeconds);
  const float third = kSeconds / 3.0f;
  animator.AddEvent("Story", third, "ShowSecondLine");
  animator.AddEvent("Story", 2 * third, "ShowThirdLine");
  animator.AddEvent("Story", kSeconds, "OnCutSceneOver");
  animator.SetDefaultState("Story");
  animator.BindEvent("ShowSecondLine", engine::Callback<>::Weak(&line, [&line] { line.SetTerm(kStory[1]); }));
  animator.BindEvent("ShowThirdLine", engine::Callback<>::Weak(&line, [&line] { line.SetTerm(kStory[2]); }));
  animator.BindEvent("OnCutSceneOver", engine::Callback<>::Bind(parts.playNight, &PlayNight::OnPlayNight));

  // Skipping ends the story where it is, so its last event cannot launch the night a second time.
  engine::Button& skip = UiKit::MakeButton(cut, "SkipButton", "Story/Skip",
                                           {{1, 1}, {1, 1}, {-30, -30}, {200, 96}}, kCutSceneLayer + 1);
  PlayNight* launch = parts.playNight;
  skip.onClick.AddListener(animator, [&animator, &skip, launch] {
    animator.SetEnabled(false);
    skip.interactable = false;
    launch->OnPlayNight();
  });
  parts.controls->AddOverlayButton("skip", skip);
  parts.controls->AddOverlay(cut);
  parts.playNight->CutScene = &cut;
}

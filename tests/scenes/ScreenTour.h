// Every screen of the game as a player meets it, in each shipped language and with either hand: the
// menu and its panels, a night from the armchair and at the monitor with its tips, the kill, win, pause
// and how-to screens, the gallery. A test walks the tour and checks each frame the player would see.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/menu/SupplyDrop.h"
#include "game/night/KillerManager.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/GameBoot.h"
#include "scenes/Languages.h"
#include "scenes/NightConfig.h"
#include "scenes/NightScene.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/CaptionBoard.h"
#include "scenes/present/ClipCues.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/PlayerOptions.h"

namespace screen_tour {

// One screen of the tour being looked at.
struct Visit {
  // All four are references to locals of `Walk`, so a visit owns nothing and must not outlive its
  // stop.
  engine::World& world;
  PlayerActions& actions;
  present::FramePresenter& presenter;
  present::Frame& frame;

  // Steps the world in sixtieths of a second instead of one jump, so the scene runs frame by frame
  // as in play: 1.5 seconds are 90 steps. A remainder shorter than one step is dropped.
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  // Draws into the one shared frame. The reference returned shows whatever was presented last, so
  // a later call changes what an earlier caller holds.
  const present::Frame& Present() {
    presenter.Present(frame);
    return frame;
  }
  void Show(const std::string& object) {
    // A name the scene does not have is passed over silently, and the stop then shows the screen
    // without that object.
    if (engine::GameObject* found = world.scenes().Active()->Find(object)) found->SetActive(true);
  }
  // Shows `panel` with its text `line` saying `term` (an hour of 3 where it takes one), as its script would.
  void Say(const std::string& panel, const std::string& line, const char* term) {
    Show(panel);
    engine::GameObject* text = world.scenes().Active()->Find(line);
    auto* localized = text ? text->GetComponent<engine::LocalizedText>() : nullptr;
    // A missing object and an object without the text component both end up here as null. The
    // assertion leaves this method but not the steps of the stop, which carry on.
    ASSERT_NE(localized, nullptr) << line;
    // Set ahead of the term, so the hour is already there when the new line is put together.
    localized->params["Hour"] = "3";
    localized->SetTerm(term);
  }
  // Opens the dropdown the player sees at the top of the screen (the first one drawn).
  void OpenFirstDropdown() {
    // The widgets must be those of the present moment, since the press goes to a position taken
    // from this frame.
    Present();
    for (const present::Widget& w : frame.widgets)
      if (w.kind == present::WidgetKind::Dropdown) {
        // Presses the middle of the control through the presenter's input, as a finger would, and
        // stops at the first one. Without a dropdown on the screen nothing is pressed.
        presenter.Input().Press(frame, w.rect.x + w.rect.w / 2, w.rect.y + w.rect.h / 2, false);
        return;
      }
  }
  // Sounds of the scene that get captions, started together: the captions of the frame that follows.
  void Hear() {
    // Holds the kinds already started, so two sources with the same kind of sound take one caption
    // between them.
    std::set<present::CueKind> heard;
    auto& cues = present::ClipCues::Of(world);
    for (engine::AudioSource* source : world.scenes().Active()->FindComponents<engine::AudioSource>()) {
      if (!source->clip) continue;
      const present::CueKind kind = cues.Find(source->clip->name).kind;
      // The order of the conditions matters: inserting comes last, so a kind without a caption
      // term never uses up one of the places the board can show.
      if (heard.size() == present::CaptionBoard::kMaxShown || present::CaptionBoard::TermOf(kind).empty() ||
          !heard.insert(kind).second)
        continue;
      // No time passes between the sounds, so they all begin at the same moment and are there for
      // the next presented frame.
      source->Play();
    }
  }
};

struct Stop {
  std::string name;
  std::string scene;
  // Runs once the scene is loaded, and leaves the game on the screen to be checked.
  std::function<void(Visit&)> steps;
  // Changes to the shipped night before it is built (a night with one enemy alone, say).
  std::function<void(NightConfig&)> night = {};
  // Preferences the save holds when the game starts.
  std::function<void()> save = {};
};

// Works on its own copy of the night and returns it. Equal shortest and longest spawn times leave
// no chance in when the enemy comes. A name that matches no entry gives a night with none of the
// listed enemies.
inline NightConfig AloneWith(const char* enemy, int spawnSeconds, NightConfig night) {
  for (const auto& entry : NightConfig::Enemies())
    (night.*entry.config).present = entry.name == std::string(enemy);
  // This one has a flag of its own on the night, which the loop over the entries does not clear.
  night.godBrutanPresent = false;
  for (const auto& entry : NightConfig::Enemies())
    if (entry.name == std::string(enemy)) {
      (night.*entry.config).MinSpawningTime = spawnSeconds;
      (night.*entry.config).MaxSpawningTime = spawnSeconds;
    }
  return night;
}

inline std::vector<Stop> Stops() {
  // Shared by the stops that need a save with the game won. It is handed over as their `save`
  // step, so it takes effect before the menu is loaded.
  const auto won = [] {
    PlayerPrefsSafe::SetInt("GameWin", 1);
    PlayerPrefsSafe::SetInt("currentNight", 3);
  };
  // The enemy is due at two seconds and the stops using this wait four, so there is time left for
  // it to show itself.
  const auto thin = [](NightConfig& n) { n = AloneWith("ThinBrutan", 2, n); };
  std::vector<Stop> stops{
      {"menu", "BaseMenu", [](Visit& v) { v.Wait(1); }},
      {"menu, supplies on the way",
       "BaseMenu",
       [](Visit& v) {
         v.actions.Supplies();
         v.Wait(3);
       },
       {},
       won},
      {"menu, supplies arrived",
       "BaseMenu",
       [](Visit& v) { v.Wait(1); },
       {},
       [won] {
         won();
         // Added on top of the won game, so the menu starts with the drop already there and nobody
         // has to order it and wait.
         PlayerPrefsSafe::SetInt(SupplyDrop::kReady, 1);
       }},
      {"menu, a spare waits",
       "BaseMenu",
       [](Visit& v) { v.Wait(1); },
       {},
       [won] {
         won();
         PlayerPrefsSafe::SetInt(SupplyDrop::kSpare, 1);
       }},
      {"settings", "BaseMenu",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Settings();
       }},
      {"settings, a list open", "BaseMenu",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Settings();
         v.OpenFirstDropdown();
       }},
      {"start over?",
       "BaseMenu",
       [](Visit& v) {
         v.Wait(1);
         v.actions.StartOver();
         v.Wait(1);
       },
       {},
       won},
      {"menu paused", "BaseMenu",
       [](Visit& v) {
         v.Wait(1);
         v.world.SendApplicationPause(true);
       }},
      {"cut scene", "BaseMenu",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Play();
         v.Wait(1);
       }},
      {"office, first tip", "Night1", [](Visit& v) { v.Wait(1); }},
      {"office, generator off", "Night1",
       [](Visit& v) {
         v.Wait(1);
         // The tip is put away first, so that the stop shows the office itself with the power off.
         v.actions.Dismiss();
         v.actions.Generator();
         v.Wait(3);
       }},
      {"monitor, cameras' tip", "Night1",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Monitor();
         v.Wait(1.5);
       }},
      {"monitor, a feed", "Night1",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Monitor();
         v.Wait(1.5);
         v.actions.Camera(6);
         v.Wait(0.5);
       }},
      {"monitor, lost signal", "Night3",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Monitor();
         v.Wait(1.5);
         // The picture is switched off before its camera is chosen, so choosing camera 3 finds no
         // picture to show.
         v.world.scenes().Active()->Find("Feed3")->GetComponent<engine::Image>()->SetEnabled(false);
         v.actions.Camera(3);
         v.Wait(0.5);
       }},
      {"monitor, no power", "Night3",
       [](Visit& v) {
         v.Wait(1);
         // The power goes while the player still sits in the armchair, because the generator is
         // out of reach at the monitor.
         v.actions.Generator();
         v.actions.Monitor();
         v.Wait(1.5);
       }},
      {"monitor, a sound behind", "Night1",
       [](Visit& v) {
         // The turn comes at once, so the player already faces away when the enemy is due at two
         // seconds.
         v.actions.Monitor();
         v.Wait(4);
       },
       thin},
      {"office, someone in the dark", "Night1", [](Visit& v) { v.Wait(4); }, thin},
      {"office, night 5", "Night5", [](Visit& v) { v.Wait(1); }},
      {"kill", "Night3",
       [](Visit& v) {
         v.Wait(1), KillerManager::singleton()->Kill(Enemies::Enemy::Dominik);
         v.Wait(1);
       }},
      {"kill, no continue left", "Night3",
       [](Visit& v) {
         v.Wait(1), KillerManager::singleton()->Kill(Enemies::Enemy::John);
         v.Wait(1);
       },
       [](NightConfig& n) {
         // With both allowances at zero the very first kill already comes without a continue, so
         // no earlier kills have to be played through.
         n.CountContinueMax = 0;
         n.LuckyContinueMax = 0;
       }},
      {"kill, the coin tossed", "Night3",
       [](Visit& v) {
         v.Wait(1);
         KillerManager::singleton()->Kill(Enemies::Enemy::Dominik);
         v.Wait(1);
         v.actions.Lucky();
         v.Wait(2);
       }},
      {"win", "Night3",
       [](Visit& v) {
         v.Wait(1), KillerManager::singleton()->Win();
         v.Wait(1);
       }},
      {"paused", "Night3",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Pause();
       }},
      {"how to survive", "Night5",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Pause();
         v.actions.HowTo();
         v.actions.Next();
       }},
      {"scream", "Night3",
       [](Visit& v) {
         v.Wait(1);
         // Switched on by the name of its object, so the stop does not depend on when the night
         // itself would bring it up.
         v.Show("Scrimak");
       }},
      {"random event", "Night3",
       [](Visit& v) {
         v.Wait(1);
         v.Show("GodPanel");
       }},
      {"save notice", "Night3",
       [](Visit& v) {
         v.Wait(1);
         v.Show("SaveNoticePanel");
       }},
      {"gallery", "Test",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Next();
       }},
      {"custom night",
       "BaseMenu",
       [](Visit& v) {
         v.Wait(1);
         v.actions.Custom();
         v.Wait(0.5);
       },
       {},
       won},
      {"office, custom night", "CustomNight", [](Visit& v) { v.Wait(1); }},
  };
  // Every page of the gallery and of the how-to page (night 5 brings everyone), every line of the story,
  // every word of the random event's panel and of the save notice.
  for (int page = 0; page < 10; ++page) {
    // Page 1 needs no turn and page 10 needs nine. The number is captured by value, because the
    // steps run long after this loop has ended.
    const auto turn = [page](Visit& v) {
      for (int i = 0; i < page; ++i) v.actions.Next();
    };
    stops.push_back({"gallery page " + std::to_string(page + 1), "Test", [turn](Visit& v) {
                       v.Wait(1);
                       turn(v);
                     }});
    stops.push_back({"how to survive page " + std::to_string(page + 1), "Night5", [turn](Visit& v) {
                       v.Wait(1);
                       v.actions.Pause();
                       v.actions.HowTo();
                       turn(v);
                     }});
  }
  // Two later moments of the story, beside the stop above that looks one second after the start.
  for (double at : {3.0, 5.5})
    stops.push_back({"cut scene at " + std::to_string(at), "BaseMenu", [at](Visit& v) {
                       v.Wait(1);
                       v.actions.Play();
                       v.Wait(at);
                     }});
  // The terms are string literals, so the pointer captured by the steps stays valid after the
  // loop.
  for (const char* term : {"GodBrut/PlusTime", "GodBrut/MinusTime", "GodBrut/YouKill", "GodBrut/YouWin"})
    stops.push_back({std::string("random event: ") + term, "Night3", [term](Visit& v) {
                       v.Wait(1);
                       v.Say("GodPanel", "EventText", term);
                     }});
  for (const char* term : {"Save/WriteFailed", "Save/FileUnreadable"})
    stops.push_back({std::string("save notice: ") + term, "Night3", [term](Visit& v) {
                       v.Wait(1);
                       v.Say("SaveNoticePanel", "SaveNoticeLine", term);
                     }});
  return stops;
}

// What a check is told of the screen it looks at.
struct Seen {
  std::string language;
  bool leftHanded = false;
  std::string stop;

  // For a stop called "kill" and a language code "en" this gives "kill (en)", or "kill (en,
  // left-handed)", so a failure tells which of the many rounds it came from.
  std::string Name() const { return stop + " (" + language + (leftHanded ? ", left-handed)" : ")"); }
};

// Walks every stop in each language, with each hand, and calls `check` on the frame the player sees,
// captions of the scene's sounds included. `dataDir` is emptied for each visit.
inline void Walk(const std::filesystem::path& dataDir,
                 const std::function<void(const Seen&, engine::World&, const present::Frame&)>& check) {
  for (const Languages::Language& language : Languages::All())
    for (bool left : {false, true})
      for (const Stop& stop : Stops()) {
        const Seen seen{language.code, left, stop.name};
        SCOPED_TRACE(seen.Name());
        // Deletes the whole folder with all it holds, so `dataDir` must be one the tests can
        // spare. Without this, a won game from one stop would still be in the save at the next.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // Made anew for each round, and declared before the actions and the presenter that refer
        // to it, so it is destroyed after them.
        engine::World world(7);
        world.log().SetKeepLines(false);
        // Must come before the preferences are written and the scene is loaded, so that both use
        // the emptied folder.
        world.platform().SetPersistentDataPath(dataDir.string());
        world.platform().SetSystemLanguage(language.code);
        auto& options = engine::WorldLocal<present::PlayerOptions>();
        options.leftHanded = left;
        options.captions = true;
        GameBoot::Register(world.scenes());
        if (stop.night) {
          NightConfigResult shipped = LoadNightConfig(NIGHTDESK_GAME_DATA_DIR, stop.scene);
          // A failed assertion returns from `Walk` itself, so one night that cannot be loaded ends
          // the tour and the later stops are not visited.
          ASSERT_TRUE(shipped.config);
          NightConfig night = *shipped.config;
          stop.night(night);
          // Registered after the game's own scenes and under the same name, so that loading the
          // stop builds the changed night. The builder keeps its own copy of the config, as
          // `night` ends with this block.
          world.scenes().Register(stop.scene,
                                  [night](engine::Scene& scene) { NightScene::Build(scene, night); });
        }
        // The last moment for it: the data path is set and the scene, which starts from these
        // preferences, is not loaded yet.
        if (stop.save) stop.save();
        Languages::Load(Languages::FromSystem(language.code), world);
        PlayerActions actions(world);
        present::FramePresenter presenter(world);
        present::Frame frame;
        ASSERT_NE(world.scenes().LoadNow(stop.scene), nullptr);
        Visit visit{world, actions, presenter, frame};
        stop.steps(visit);
        // The order is present, start the sounds, present again: the screen is drawn once as the
        // steps left it, and the second frame adds the captions of the sounds just started.
        visit.Present();
        visit.Hear();
        check(seen, world, visit.Present());
      }
}

}  // namespace screen_tour

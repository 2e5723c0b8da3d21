// The random event's roll, its announcement and the clock jumps, kill and win it can bring.
#include "game/enemies/GodBrutan.h"

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/ui/LocalizedText.h"
#include "game/enemies/Enemies.h"
#include "game/night/KillerManager.h"
#include "game/night/NightTime.h"

namespace {

// The last event (the win) is never drawn: a free night from a coin toss would undo the whole night.
constexpr int kFirstEvent = 1;
constexpr int kLastDrawnEvent = 3;
constexpr float kAnnounceSeconds = 3.0f;
constexpr float kWindowMinutes = 240.0f;

}  // namespace

void GodBrutan::Start() {
  const float roll = world().random().Range(0.0f, 100.0f);
  if (roll <= PercentChance) StartCoroutine(GodSpawn());
}

void GodBrutan::GodEventActivate() {
  if (!Event) {
    log().Info("GodEventActivate: no event drawn yet");
    return;
  }
  Event();
}

engine::Routine GodBrutan::GodSpawn() {
  // The clock may start after this script in the scene; its tick period sets the window.
  co_await engine::WaitUntil{[] { return static_cast<bool>(NightTime::singleton()); }};
  const float window = kWindowMinutes * NightTime::singleton()->TimeToSecond;
  co_await engine::WaitForSeconds{world().random().Range(0.0f, window)};
  if (GodPanel) GodPanel->SetActive(true);
  GetRandomEvent(world().random().Range(kFirstEvent, kLastDrawnEvent + 1));
  co_await engine::WaitForSeconds{kAnnounceSeconds};
  if (Event) Event();
  if (GodPanel) GodPanel->SetActive(false);
}

void GodBrutan::GetRandomEvent(int num) {
  const int h = world().random().Range(1, 4);
  if (EventText) EventText->SetParameter("Hour", std::to_string(h));
  Event = nullptr;
  const char* term = nullptr;
  switch (num) {
    case 1:
      term = "GodBrut/PlusTime";
      Event = [this, h] { MoveClock(h); };
      break;
    case 2:
      term = "GodBrut/MinusTime";
      Event = [this, h] { MoveClock(-h); };
      break;
    case 3:
      term = "GodBrut/YouKill";
      Event = [] {
        if (KillerManager* killer = KillerManager::singleton().Get()) killer->Kill(Enemies::Enemy::Entity);
      };
      break;
    case 4:
      term = "GodBrut/YouWin";
      Event = [] {
        if (KillerManager* killer = KillerManager::singleton().Get()) killer->Win();
      };
      break;
    default:
      log().Info(fmt::format("GodBrutan: no event number {}", num));
      return;
  }
  if (EventText) EventText->SetTerm(term);
}

// The clock cannot go back past midnight, where the night began: a longer jump back stops there.
void GodBrutan::MoveClock(int hours) {
  NightTime* clock = NightTime::singleton().Get();
  if (!clock) return;
  const engine::Duration shift = std::chrono::hours(hours);
  if ((clock->_time - engine::DateTime::MinValue()) + shift < engine::Duration{0}) {
    log().Info(fmt::format("GodBrut/MinusTime: {} h back from {:02}:{:02} stops at midnight", -hours,
                           clock->_time.Hour(), clock->_time.Minute()));
    clock->_time = engine::DateTime::MinValue();
    return;
  }
  clock->_time += shift;
}

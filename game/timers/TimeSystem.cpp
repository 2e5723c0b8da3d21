// A named countdown of hours, minutes and seconds, ticked by the heartbeat, optionally kept across runs.
#include "game/timers/TimeSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/core/WorldLocal.h"
#include "engine/object/Handle.h"
#include "engine/services/Log.h"
#include "engine/services/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/timers/TimeSystemManager.h"

namespace {

constexpr long long kSecondsPerDay = 86'400;
constexpr const char* kLastSaveStamp = "LastSessionTimeSystem";

// Hours, minutes and seconds of a duration: whole days and fractions of a second are dropped.
long long SecondsOfDay(engine::Duration d) {
  if (d < engine::Duration{0}) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(d).count() % kSecondsPerDay;
}

long long SecondsOfDay(const engine::DateTime& t) {
  return SecondsOfDay(t.TimeOfDay());
}

engine::DateTime DayOneAt(long long seconds) {
  return engine::DateTime::MinValue() + engine::Seconds(static_cast<double>(seconds));
}

}  // namespace

// The countdown's entry in the heartbeat. While the object lives, a tick runs its SecondsTimer. A kept
// (SafeTime) countdown whose object goes while it is counting hands its state to the ticker, which goes
// on counting and storing the remaining time, with no events, until it reaches zero or a countdown of
// the same name takes the stored state over. Without SafeTime a countdown leaves the heartbeat with its
// object, since nothing could see it count. The heartbeat holds the ticker weakly; the object, or the
// world's list of orphans, keeps it alive.
class TimeSystem::Ticker : public std::enable_shared_from_this<Ticker> {
 public:
  static std::shared_ptr<Ticker> Make(TimeSystem& owner) {
    auto ticker = std::make_shared<Ticker>(owner);
    std::weak_ptr<Ticker> weak = ticker;
    ticker->entry_ = engine::Callback<>::Shared([weak] {
      if (auto live = weak.lock()) live->Tick();
    });
    return ticker;
  }

  explicit Ticker(TimeSystem& owner) : owner_(&owner) {}

  void Subscribe() { TimeSystemManager::Timers().Add(entry_); }
  void Unsubscribe() { TimeSystemManager::Timers().Remove(entry_); }

  void Orphan(const TimeSystem& owner) {
    owner_.Reset();
    orphaned_ = true;
    timeName_ = owner.TimeName();
    flagName_ = owner.FlagName();
    time_ = owner._time;
    Orphans().push_back(shared_from_this());
  }

  static void Retire(const std::string& timeName) {
    auto& orphans = Orphans();
    std::vector<std::shared_ptr<Ticker>> retired;
    for (auto& t : orphans)
      if (t->timeName_ == timeName) retired.push_back(t);
    std::erase_if(orphans, [&](const std::shared_ptr<Ticker>& t) { return t->timeName_ == timeName; });
    for (auto& t : retired) t->Unsubscribe();
  }

 private:
  struct OrphanList {
    std::vector<std::shared_ptr<Ticker>> tickers;
  };
  static std::vector<std::shared_ptr<Ticker>>& Orphans() { return engine::WorldLocal<OrphanList>().tickers; }

  void Tick() {
    if (TimeSystem* owner = owner_.Get()) {
      owner->SecondsTimer();
      return;
    }
    if (!orphaned_) return;
    time_ -= engine::Seconds(1.0);
    PlayerPrefsSafe::SetString(timeName_, time_.ToText());
    if (time_ != engine::DateTime::MinValue()) return;
    Unsubscribe();
    PlayerPrefsSafe::SetInt(flagName_, 0);
    std::erase_if(Orphans(), [this](const std::shared_ptr<Ticker>& t) { return t.get() == this; });
  }

  engine::Handle<TimeSystem> owner_;
  engine::Callback<> entry_;
  bool orphaned_ = false;
  std::string timeName_;
  std::string flagName_;
  engine::DateTime time_;
};

TimeSystem::TimeSystem() = default;
TimeSystem::~TimeSystem() = default;

void TimeSystem::Start() {
  if (SetStartTime) TimeOriginal = ConfiguredDuration(0);
  if (SafeTime) TurnOn = PlayerPrefsSafe::GetInt(FlagName(), 0) != 0;
  if (TurnOn) Active();
}

void TimeSystem::OnDestroy() {
  if (!TurnOn_Now || !ticker_) return;
  TurnOn_Now = false;
  if (SafeTime) {
    ticker_->Orphan(*this);
  } else {
    ticker_->Unsubscribe();
  }
}

void TimeSystem::Active() {
  if (TurnOn_Now) return;
  if (CheckOffline && TurnOn) {
    CheckOffline_Method();
  } else if (SafeTime && TurnOn) {
    const auto stored = StoredTime();
    _time = stored ? *stored : TimeOriginal;
  } else {
    _time = TimeOriginal;
  }

  if (_time != engine::DateTime::MinValue()) {
    onTimeStart.Invoke();
    if (!StatusBars.empty()) StatusBar();
    Report();
    if (!ticker_) ticker_ = Ticker::Make(*this);
    if (SafeTime) Ticker::Retire(TimeName());
    ticker_->Subscribe();
    TurnOn_Now = true;
    PlayerPrefsSafe::SetInt(FlagName(), 1);
    return;
  }
  TurnOn = false;
  PlayerPrefsSafe::SetInt(FlagName(), 0);
  onTimeEnd.Invoke();
}

void TimeSystem::AddTime(int seconds) {
  TimeOriginal = ConfiguredDuration(seconds);
}

void TimeSystem::ResetSecondTimer() {
  _time = engine::DateTime::MinValue();
  if (SafeTime) {
    PlayerPrefsSafe::SetString(TimeName(), engine::DateTime::MinValue().ToText());
    PlayerPrefsSafe::SetString(ResetStampName(), world().wallClock().NowLocal().ToText());
    Ticker::Retire(TimeName());
  }
  onTimeEnd.Invoke();
  if (ticker_) ticker_->Unsubscribe();
  TurnOn = false;
  TurnOn_Now = false;
  if (SafeTime) PlayerPrefsSafe::SetInt(FlagName(), 0);
}

void TimeSystem::SecondsTimer() {
  _time -= engine::Seconds(1.0);
  Report();
  if (SafeTime) PlayerPrefsSafe::SetString(TimeName(), _time.ToText());
  if (_time != engine::DateTime::MinValue()) return;
  if (ticker_) ticker_->Unsubscribe();
  onTimeEnd.Invoke();
  TurnOn_Now = false;
  if (SafeTime) PlayerPrefsSafe::SetInt(FlagName(), 0);
}

void TimeSystem::CheckOffline_Method() {
  if (!Core::JsonSafe::HasKey(PlayerPrefsSafe::StringHash(kLastSaveStamp))) {
    _time = TimeOriginal;
    return;
  }
  TimeOffline += engine::Seconds(static_cast<double>(SecondsOfDay(TimeSystemManager::offline_time())));
  const auto stored = StoredTime();
  if (!stored) {
    _time = TimeOriginal;
    return;
  }
  if (*stored < TimeOffline) return;
  _time = DayOneAt(SecondsOfDay(*stored - TimeOffline));
}

// The bars show the elapsed share of the full duration, rising to full at zero. Without a full
// duration there is no share to show, so they are full at once.
void TimeSystem::StatusBar() {
  const double remaining = static_cast<double>(SecondsOfDay(_time));
  const double full = static_cast<double>(SecondsOfDay(TimeOriginal));
  if (full <= 0) {
    SetValue_StatusBar(1.0f);
    return;
  }
  const float from = static_cast<float>(std::clamp((full - remaining) / full, 0.0, 1.0));
  world().tweens().Float(*this, from, 1.0f, static_cast<float>(remaining),
                         [this](float value) { SetValue_StatusBar(value); });
}

void TimeSystem::SetValue_StatusBar(float value) {
  for (engine::Image* bar : StatusBars)
    if (bar) bar->fillAmount = value;
}

engine::DateTime TimeSystem::ConfiguredDuration(long long extraSeconds) const {
  if (Hours < 0 || Hours > 23 || Minutes < 0 || Minutes > 59 || Seconds < 0 || Seconds > 59) {
    log().Info(fmt::format("TimeSystem {}: {}:{}:{} is not a time of day; the parts are added up", Name,
                           Hours, Minutes, Seconds));
  }
  const long long total = Hours * 3600LL + Minutes * 60LL + Seconds + extraSeconds;
  const long long kept = std::clamp(total, 0LL, kSecondsPerDay - 1);
  if (kept != total) {
    log().Info(
        fmt::format("TimeSystem {}: a duration of {} s is outside one day; {} s is used", Name, total, kept));
  }
  return DayOneAt(kept);
}

std::optional<engine::DateTime> TimeSystem::StoredTime() const {
  const std::string text = PlayerPrefsSafe::GetString(TimeName());
  const auto parsed = engine::DateTime::Parse(text);
  if (parsed && *parsed < DayOneAt(kSecondsPerDay)) return parsed;
  log().Info(
      fmt::format("TimeSystem {}: the stored remaining time \"{}\" is not a time on day one; starting afresh",
                  Name, text));
  return std::nullopt;
}

void TimeSystem::Report() {
  Dto::TimeNumbersDto dto;
  dto.time = _time;
  dto.TimeOriginal = TimeOriginal;
  onTimeChanged.Invoke(dto);
}

// A named countdown of hours, minutes and seconds, ticked by the heartbeat, optionally kept across runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/EventList.h"
#include "engine/object/Component.h"
#include "game/timers/dto/TimeNumbersDto.h"

namespace engine {
class Image;
}

// Times are held as date-times on 1 January of year 1 whose time of day is the duration; the minimum
// date-time is "nothing left". With SafeTime the countdown keeps its remaining time and its on/off
// state in the preferences under names ending in Name, so that a countdown that was running when the
// game closed runs on at the next start, with CheckOffline less the time the game spent closed.
class TimeSystem : public engine::Component {
 public:
  std::string Name;
  // The configured duration. Fields outside a time of day are carried over (90 minutes is 1 h 30) and
  // the total is kept under one day, with a log line.
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  bool SetStartTime = false;
  bool SafeTime = false;
  bool CheckOffline = false;
  std::vector<engine::Image*> StatusBars;
  engine::EventList<> onTimeStart;
  engine::EventList<Dto::TimeNumbersDto> onTimeChanged;
  engine::EventList<> onTimeEnd;

  TimeSystem();
  ~TimeSystem() override;

  void Start() override;
  void OnDestroy() override;

  // Starts the countdown, or lets a kept one run on; a running countdown is left alone.
  void Active();
  // The full duration becomes the configured one plus `seconds`; calls do not add up.
  void AddTime(int seconds);
  // Stops and clears the countdown; onTimeEnd runs even when it was idle.
  void ResetSecondTimer();

 private:
  class Ticker;
  friend class Ticker;

  void SecondsTimer();
  void CheckOffline_Method();
  void StatusBar();
  void SetValue_StatusBar(float value);

  engine::DateTime ConfiguredDuration(long long extraSeconds) const;
  // The stored remaining time, or nothing when it is missing or not a time on day one.
  std::optional<engine::DateTime> StoredTime() const;
  void Report();
  std::string FlagName() const { return "TurnOnTimeSystem" + Name; }
  std::string TimeName() const { return "_timeSystemTime" + Name; }
  std::string ResetStampName() const { return "LastSessionTimeSystem" + Name; }

  bool TurnOn = false;
  bool TurnOn_Now = false;
  engine::DateTime TimeOriginal;
  engine::DateTime TimeOffline;
  engine::DateTime _time;
  // This countdown's entry in the heartbeat; it may outlive the object (see TimeSystem.cpp).
  std::shared_ptr<Ticker> ticker_;
};

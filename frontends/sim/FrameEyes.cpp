// Reads one frame into the bot's view: figures by kind, the monitor, the screens, the lights, the sounds.
#include "frontends/sim/FrameEyes.h"

#include "game/night/MonitorTurn.h"

void FrameEyes::Listen(BotView& view) {
  for (const present::Cue& cue : frame_.cues) {
    switch (cue.event) {
      case present::CueEvent::Start:
        playing_[cue.source] = cue;
        if (cue.kind != present::CueKind::None) view.began.set(static_cast<std::size_t>(cue.kind));
        break;
      case present::CueEvent::Stop:
        playing_.erase(cue.source);
        break;
      case present::CueEvent::Volume:
        if (auto found = playing_.find(cue.source); found != playing_.end())
          found->second.volume = cue.volume;
        break;
      case present::CueEvent::Move:
        break;  // the bots hear what plays, not where
    }
  }
}

void FrameEyes::Look(BotView& view) {
  presenter_.Present(frame_, present::Detail::Glance);
  view = BotView{};
  Listen(view);
  const present::Monitor& monitor = frame_.monitor;
  view.night = monitor.cameras > 0;
  // The frame shows the office or fills the view with the monitor; which way the player faces is what
  // decides it.
  view.atMonitor = MonitorTurn::MonitorActive();
  view.monitor = view.atMonitor ? monitor.state : present::MonitorState::None;
  view.feed = monitor.feed;
  view.cameras = monitor.cameras;
  for (const present::Figure& figure : frame_.figures) {
    // The monitor's picture stands in the office too; only what fills the view counts.
    if ((figure.place == 0) != view.atMonitor) view.figures.push_back({figure.kind, figure.place});
  }
  view.screens = frame_.screens;
  view.killer = frame_.killer;
  for (const auto& [source, cue] : playing_) {
    if (cue.volume > 0 && cue.kind != present::CueKind::None)
      view.hearing.set(static_cast<std::size_t>(cue.kind));
  }
  // The monitor has power while the generator runs (its buttons and its hum say so in the office).
  view.generatorRunning = monitor.powered;
  for (const present::Light& light : frame_.lights) {
    if (light.kind == present::LightKind::Lamp) view.lampLit = true;
  }
}

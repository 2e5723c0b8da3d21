// Cues from the audio sources' playing state, play count and volume, followed from frame to frame.
#include "scenes/present/SoundPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "scenes/VolumeSettings.h"
#include "scenes/present/FeedMark.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/MonitorMark.h"
#include "scenes/present/Placed.h"
#include "scenes/present/SoundMark.h"

namespace present {

// Follows each audio source of the bound scene through a record of what was last reported, and
// writes a cue into the frame when the source's state differs from it. Since cues are differences,
// a frontend has to take in the cues of each frame to stay in step. Unbind moves the numbers of
// the sources still heard to silenced_, and the next Present sends their stops ahead of its other
// cues. Bind calls Unbind itself, so a change of scene needs no separate call.
void SoundPresenter::Unbind() {
  // Numbers are added to silenced_ without clearing it, so two changes of scene between frames
  // still stop everything that was heard.
  for (const Source& s : sources_)
    if (s.heard) silenced_.push_back(s.id);
  sources_.clear();
  rooms_.clear();
  monitor_ = {};
  mixer_ = nullptr;
  mixerChanges_ = ~0ull;
  groups_ = {1.0f, 1.0f};
}

namespace {

// The mark on the object or the nearest one above it.
const SoundMark* MarkOver(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (const auto* mark = o->GetComponent<SoundMark>()) return mark;
  return nullptr;
}

}  // namespace

void SoundPresenter::Bind(engine::Scene& scene) {
  Unbind();
  scene.ForEachObject([&](engine::GameObject& object) {
    for (const engine::AudioSource* source : object.GetComponents<engine::AudioSource>()) {
      Source& s = sources_.emplace_back();
      s.source = source;
      s.id = nextId_++;
      s.ownGroup = source->outputGroup == NameOf(AudioGroup::Music) ? AudioGroup::Music : AudioGroup::Sounds;
      s.mark = MarkOver(object);
    }
    if (auto* mixer = object.GetComponent<engine::AudioMixer>(); mixer && !mixer_) mixer_ = mixer;
    if (const auto* feed = object.GetComponent<FeedMark>(); feed && feed->place >= 0) {
      // Places may come in any order and with gaps: place 4 met first makes five entries, and 0 to
      // 3 hold a default position until their own marks are met.
      if (rooms_.size() <= static_cast<std::size_t>(feed->place)) rooms_.resize(feed->place + 1);
      rooms_[feed->place] = feed->heardFrom;
    }
    if (object.GetComponent<MonitorMark>()) monitor_ = PlacementOf(object.transform()).position;
  });
}

Hearing SoundPresenter::HeardAtPlace(const Frame& frame, int place) const {
  // Reads the monitor's state from the frame, so that must be filled in before the sounds are
  // presented.
  const bool shown = frame.monitor.state == MonitorState::Feed && frame.monitor.feed == place;
  if (shown) return {SoundPlace::Monitor, monitor_, place};
  const std::size_t i = static_cast<std::size_t>(place);
  return {SoundPlace::Room, i < rooms_.size() ? rooms_[i] : engine::Vec3{}, place};
}

Hearing SoundPresenter::HearingOf(const Frame& frame, const Source& s) const {
  if (!s.mark) return {};
  // The first active figure with a FigureMark decides, even if a later one is active too.
  for (const engine::GameObject* figure : s.mark->figures) {
    if (!figure || !figure->activeInHierarchy()) continue;
    const auto* look = figure->GetComponent<FigureMark>();
    if (!look) continue;
    if (look->place > 0) return HeardAtPlace(frame, look->place);
    return {SoundPlace::Office, PlacementOf(figure->transform()).position, 0};
  }
  // The walker gone from sight (a visitor hidden while its sound fades): heard where it was last.
  if (!s.mark->figures.empty() && s.heard) return s.hearing;
  // A walker not heard so far, with no figure showing, also ends here and takes the mark's own
  // place.
  Hearing hearing{s.mark->place, PlacementOf(s.mark->gameObject().transform()).position, 0};
  if (hearing.place == SoundPlace::Monitor) hearing.position = monitor_;
  return hearing;
}

void SoundPresenter::Follow(Frame& frame, Source& s, bool hushed) {
  const engine::AudioSource& source = *s.source;
  if (source.clip.get() != s.clip) {
    s.clip = source.clip.get();
    s.cue = s.clip ? ClipCues::Of(world_).Find(s.clip->name) : ClipCue{};
    if (s.cue.kind == CueKind::None) s.cue.group = s.ownGroup;
  }
  const bool playing = source.isPlaying() && s.clip;
  const bool restarted = playing && source.PlayCount() != s.playCount;
  const bool own = IsScreenSound(s.cue.kind);
  if (restarted) s.cut = false;
  // A one-shot that plays under a hushing screen stays cut after the screen goes, until a new play
  // count clears the flag above. This comes after that reset, so one started under the screen is
  // cut at once. Loops are not cut, so they get a new Start when the hush ends.
  if (hushed && playing && !own && !source.loop) s.cut = true;
  const bool audible = playing && !s.cut && (own || !hushed);
  Cue cue{CueEvent::Start, s.id, s.cue.kind, s.cue.group, source.volume};
  const Hearing hearing = audible ? HearingOf(frame, s) : s.hearing;
  cue.hearing = hearing;
  if (audible && (restarted || !s.heard)) {
    cue.length = static_cast<float>(engine::ToSeconds(s.clip->length));
    cue.loop = source.loop;
    cue.variant = s.cue.variant;
    if (!s.cue.caption.empty()) cue.caption = frame.AddText(s.cue.caption);
    // A sound restarted while heard gets a second Start under the same number, with no Stop
    // between.
    frame.cues.push_back(cue);
    s.volume = source.volume;
  } else if (!audible && s.heard) {
    cue.event = CueEvent::Stop;
    frame.cues.push_back(cue);
  } else if (audible && std::fabs(source.volume - s.volume) > 1e-4f) {
    // The comparison is with the volume last sent, not the last frame's, so a slow fade is not
    // lost: with steps of 0.00004 the third brings the difference to 0.00012 and sends a cue.
    cue.event = CueEvent::Volume;
    frame.cues.push_back(cue);
    s.volume = source.volume;
  }
  // Stands apart from the chain above, so a volume change and a move can both go out in one frame.
  // A Start already carries the position.
  if (audible && s.heard && !restarted && hearing != s.hearing) {
    cue.event = CueEvent::Move;
    frame.cues.push_back(cue);
  }
  // Stored last, because the tests above need the values of the previous frame.
  s.hearing = hearing;
  s.playCount = source.PlayCount();
  s.heard = audible;
}

void SoundPresenter::ReadVolumes(Frame& frame) {
  if (mixer_ && mixer_->Changes() != mixerChanges_) {
    mixerChanges_ = mixer_->Changes();
    const float master = mixer_->Gain(VolumeSettings::kMaster);
    // Capped at full volume: a master of 0.8 and a group gain of 1.5 make 1.2, which becomes 1.
    const auto gain = [&](const char* group) { return std::min(1.0f, master * mixer_->Gain(group)); };
    groups_[static_cast<std::size_t>(AudioGroup::Music)] = gain(VolumeSettings::kMusic);
    groups_[static_cast<std::size_t>(AudioGroup::Sounds)] = gain(VolumeSettings::kEffects);
  }
  frame.groupVolume = groups_;
  frame.audioPaused = world_.platform().AudioPaused();
  frame.language = frame.AddText(world_.localization().Language());
}

void SoundPresenter::Present(Frame& frame) {
  for (std::uint32_t id : silenced_) frame.cues.push_back({CueEvent::Stop, id});
  silenced_.clear();
  for (Source& s : sources_) Follow(frame, s, frame.WorldHushed());
  ReadVolumes(frame);
}

}  // namespace present

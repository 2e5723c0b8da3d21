// A button that answers a press with a delayed full-screen glitch rising and falling back.
#include "game/menu/ButtomScreenWait.h"

#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "engine/services/Log.h"
#include "engine/tween/Tweens.h"

// Start builds one paused tween that serves every press, and its callbacks carry the sequence on
// after the coroutine has ended. Click sets load and runs Activate, which waits and plays the
// tween forward; OnPeak turns it round, and the rewind callback clears load. Write sends each
// tween value to the effect that Mode selects.
void ButtomScreenWait::Start() {
  if (Mode != LoadMode::Off) {
    if (analogGlitch) {
      // Read once, before the tween first writes to these fields, so what is put back after each
      // press is the scene's own look.
      GetAnalogOrig();
    } else {
      log().Info("ButtomScreenWait: no analog glitch is linked; the glitch shows only what is linked");
    }
  }
  mode = GetMode();
  mode.Pause();
  mode.OnComplete([this] { OnPeak(); });
  // The tween must outlive its completion: OnPeak plays it backwards, and the next press restarts
  // it.
  mode.SetAutoKill(false);
}

void ButtomScreenWait::OnEnable() {
  // Both must be idle: the coroutine covers the WaitActivate delay, the tween the glitch itself. A
  // tween still playing keeps load set until its own rewind clears it.
  if (load && !IsRunning(sequence_) && !mode.IsPlaying()) load = false;
}

engine::Tween ButtomScreenWait::GetMode() {
  const float start = Mode == LoadMode::DigitalGlitch ? 0.01f : 0.0f;
  // One direction takes half of WaitLoad: with WaitLoad 4 the rise lasts 2 seconds and the fall
  // another 2.
  return world().tweens().Float(*this, start, 1.0f, WaitLoad * 0.5f, [this](float x) { Write(x); });
}

void ButtomScreenWait::Write(float x) {
  switch (Mode) {
    case LoadMode::Off:
      // Nothing changes on screen, but the tween still has to run, since OnClick hangs on its
      // completion.
      blank = x;
      return;
    case LoadMode::DigitalGlitch:
      if (digitalGlitch) digitalGlitch->intensity = x;
      return;
    case LoadMode::FullAnalogGlitch:
      if (!analogGlitch) return;
      analogGlitch->scanLineJitter = x;
      analogGlitch->verticalJump = x;
      analogGlitch->horizontalShake = x;
      analogGlitch->colorDrift = x;
      return;
    case LoadMode::ScanColor:
      if (!analogGlitch) return;
      analogGlitch->scanLineJitter = x;
      analogGlitch->colorDrift = x;
      return;
    case LoadMode::ScanHorizontalColor:
      if (!analogGlitch) return;
      analogGlitch->scanLineJitter = x;
      analogGlitch->horizontalShake = x;
      analogGlitch->colorDrift = x;
      return;
  }
}

// Marked running before the sequence starts, so a press made from OnClickInstantly is ignored too.
void ButtomScreenWait::Click() {
  if (load) return;
  load = true;
  sequence_ = StartCoroutine(Activate());
}

engine::Routine ButtomScreenWait::Activate() {
  OnClickInstantly.Invoke();
  co_await engine::WaitForSeconds{WaitActivate};
  mode.Restart(true);
  mode.PlayForward();
}

void ButtomScreenWait::OnPeak() {
  OnClick.Invoke();
  mode.PlayBackwards();
  mode.OnRewind([this] {
    // Cleared only when the fall is over, so a press during the fall is ignored as well.
    load = false;
    if (analogGlitch) SetAnalogOrig();
  });
}

void ButtomScreenWait::SetAnalogOrig() {
  if (NewAnalogSettings) {
    analogGlitch->scanLineJitter = NewAnalogSettingsV.x;
    analogGlitch->verticalJump = NewAnalogSettingsV.y;
    analogGlitch->horizontalShake = NewAnalogSettingsV.z;
    analogGlitch->colorDrift = NewAnalogSettingsV.w;
    return;
  }
  analogGlitch->scanLineJitter = scanLineJitter;
  analogGlitch->verticalJump = verticalJump;
  analogGlitch->horizontalShake = horizontalShake;
  analogGlitch->colorDrift = colorDrift;
}

void ButtomScreenWait::GetAnalogOrig() {
  scanLineJitter = analogGlitch->scanLineJitter;
  verticalJump = analogGlitch->verticalJump;
  horizontalShake = analogGlitch->horizontalShake;
  colorDrift = analogGlitch->colorDrift;
}

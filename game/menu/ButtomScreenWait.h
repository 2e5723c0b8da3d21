// A button that answers a press with a delayed full-screen glitch rising and falling back.
#pragma once

#include <cstdint>

#include "engine/core/EventList.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec4.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AnalogGlitch;
class DigitalGlitch;
}  // namespace engine

// A press runs OnClickInstantly at once; after WaitActivate seconds the glitch rises for half of
// WaitLoad, OnClick runs at its peak, and it falls back for the other half. Presses while a sequence
// runs are ignored. At the end the analog glitch gets its values from before (or NewAnalogSettingsV).
class ButtomScreenWait : public engine::Component {
 public:
  enum class LoadMode : std::int32_t {
    Off = 0,                  // the tween only measures time
    DigitalGlitch = 1,        // the digital intensity, from 0.01
    FullAnalogGlitch = 2,     // all four analog values
    ScanColor = 3,            // scan-line jitter and colour drift
    ScanHorizontalColor = 4,  // scan-line jitter, horizontal shake and colour drift
  };

  float WaitActivate = 0;
  float WaitLoad = 0;
  engine::DigitalGlitch* digitalGlitch = nullptr;
  engine::AnalogGlitch* analogGlitch = nullptr;
  LoadMode Mode = LoadMode::Off;
  engine::EventList<> OnClickInstantly;
  engine::EventList<> OnClick;
  bool NewAnalogSettings = false;
  // x scan-line jitter, y vertical jump, z horizontal shake, w colour drift.
  engine::Vec4 NewAnalogSettingsV{};

  void Start() override;
  // A sequence cut off by its object's deactivation before the glitch began would never end; the
  // button answers presses again once it is back.
  void OnEnable() override;

  void Click();
  // A new glitch tween for the current Mode.
  engine::Tween GetMode();

 private:
  engine::Routine Activate();
  void OnPeak();
  void Write(float x);
  void SetAnalogOrig();
  void GetAnalogOrig();

  engine::Tween mode;
  engine::RoutineId sequence_ = 0;
  float blank = 0;
  bool load = false;
  float scanLineJitter = 0;
  float verticalJump = 0;
  float horizontalShake = 0;
  float colorDrift = 0;
};

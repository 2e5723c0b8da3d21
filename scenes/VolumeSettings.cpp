// Builds the volume rows: a slider, its Sounds_And_Music and the bindings between them.
#include "scenes/VolumeSettings.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/menu/ActionsForStart.h"
#include "game/menu/Sounds_And_Music.h"
#include "scenes/UiKit.h"
#include "scenes/WidgetControls.h"
#include "scenes/present/Frame.h"

namespace {

// Each row of the table becomes a slider with a Sounds_And_Music on the slider's own object.
// Moving the slider calls SetVolume, and the scene's OnStart calls Activate, so the stored volumes
// arrive only when that event runs. The same slider is listed in WidgetControls, which lets a
// player action work it as a drag would.
struct VolumeRow {
  const char* parameter;
  const char* caption;
  const char* action;
};

// The order here is the order of the rows down the screen.
constexpr VolumeRow kRows[] = {
    {VolumeSettings::kMaster, "Settings/Master", "volume master"},
    {VolumeSettings::kMusic, "Settings/Music", "volume music"},
    {VolumeSettings::kEffects, "Settings/Effects", "volume effects"},
};

}  // namespace

void VolumeSettings::Build(engine::GameObject& parent, engine::Vec2 at, float width, int layer,
                           engine::AudioMixer& mixer, WidgetControls& widgets, ActionsForStart& onStart) {
  float y = at.y;
  for (const VolumeRow& row : kRows) {
    engine::Slider& slider =
        UiKit::MakeSlider(parent, std::string(row.parameter) + "Slider", row.caption,
                          {{0, 0}, {0, 0}, {at.x, y}, {width, present::kTouchTarget}}, layer, 200);
    auto& volume = slider.gameObject().AddComponent<Sounds_And_Music>();
    volume.AudioMixer = &mixer;
    volume.AudioName = row.parameter;
    // One mark per parameter, such as "MasterVolume set"; a shared mark would let the first row's
    // default keep the others from getting theirs.
    volume.First_Time_Name = FirstRunMark(row.parameter);
    volume.Slider = &slider.gameObject();
    slider.onValueChanged.AddListener(&volume, &Sounds_And_Music::SetVolume);
    onStart.OnStart.AddListener(&volume, &Sounds_And_Music::Activate);
    widgets.AddSlider(row.action, slider);
    // The second row starts one touch target and one gap below `at.y`, the third two of each.
    y += present::kTouchTarget + present::kControlGap;
  }
}

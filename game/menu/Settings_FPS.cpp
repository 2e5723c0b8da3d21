// The frame-rate setting: option i of its dropdown is 30 x (i + 1) frames per second, read from the caption.
#include "game/menu/Settings_FPS.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Dropdown.h"
#include "game/menu/DropdownChoice.h"
#include "game/save/PlayerPrefsSafe.h"

Settings_FPS::Settings_FPS() : kept_(std::make_shared<KeptSetting<int>>()) {}

void Settings_FPS::Activate() {
  SetValue(PlayerPrefsSafe::GetInt(Value_Name, 60));
  if (Dropdown) {
    DropdownChoice::Select(*Dropdown, Value / 30 - 1, "Settings_FPS", log());
    // The applied rate is the selected option's; Value keeps what was stored until the player chooses.
    if (auto rate = CaptionRate()) world().platform().SetTargetFrameRate(*rate);
  } else {
    log().Info("Settings_FPS: no dropdown; the frame rate is left as it is");
  }
  kept_->name = Value_Name;
  KeptSetting<int>::Keep(kept_, &PlayerPrefsSafe::SetInt);
}

void Settings_FPS::SetFPS() {
  auto rate = CaptionRate();
  if (!rate) return;
  SetValue(*rate);
  world().platform().SetTargetFrameRate(Value);
}

std::optional<int> Settings_FPS::CaptionRate() {
  if (!Dropdown) return std::nullopt;
  const std::string caption = Dropdown->CaptionText();
  int rate = 0;
  const char* end = caption.data() + caption.size();
  const auto [last, error] = std::from_chars(caption.data(), end, rate);
  if (error == std::errc{} && last == end && rate > 0) return rate;
  log().Info(fmt::format("Settings_FPS: the option \"{}\" is not a frame rate; the rate stays {}", caption,
                         world().platform().TargetFrameRate()));
  return std::nullopt;
}

void Settings_FPS::SetValue(int value) {
  Value = value;
  kept_->value = value;
}

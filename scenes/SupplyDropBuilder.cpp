// The supply panel's widgets, the countdown behind them and the presenters that draw its numbers.
#include "scenes/SupplyDropBuilder.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/SupplyDrop.h"
#include "game/timers/TimePresenter.h"
#include "game/timers/TimeSystem.h"
#include "game/timers/presenters/ImagePresenter.h"
#include "scenes/MenuParts.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"

void SupplyDropBuilder::Build(MenuParts& parts) {
  engine::GameObject& panel = UiKit::Panel(
      *parts.mainScreen, "SupplyPanel", {{0, 1}, {0, 1}, {60, -30}, {480, 170}}, "", UiKit::kPanelColor, 1);
  UiKit::Label(panel, "SupplyTitle", "Supply drop", {{0, 0}, {0, 0}, {16, 8}, {300, 36}}, 26,
               engine::UiRect::Align::Left);

  engine::Button& order =
      UiKit::MakeButton(panel, "OrderSuppliesButton", fmt::format("Order supplies ({} min)", kMinutes),
                        {{0, 0}, {0, 0}, {16, 52}, {448, 60}}, 2);
  parts.controls->AddButton("supplies", order);

  engine::GameObject& counting = UiKit::Group(panel, "SupplyCountdown", false);
  engine::Text& clock = UiKit::Label(counting, "SupplyClock", "00 : 00 : 00",
                                     {{0, 0}, {0, 0}, {16, 52}, {300, 40}}, 30, engine::UiRect::Align::Left);
  UiKit::Panel(counting, "SupplyBarTrack", {{0, 0}, {0, 0}, {16, 98}, {448, 14}}, "", {0.2f, 0.2f, 0.22f, 1},
               2);
  engine::GameObject& bar = UiKit::Panel(counting, "SupplyBar", {{0, 0}, {0, 0}, {16, 98}, {448, 14}},
                                         "Gradient", {0.8f, 0.25f, 0.1f, 1}, 3);

  engine::Button& collect = UiKit::MakeButton(panel, "CollectSuppliesButton", "Collect: a spare continue",
                                              {{0, 0}, {0, 0}, {16, 52}, {448, 60}}, 2);
  parts.controls->AddButton("collect", collect);
  engine::Text& spare = UiKit::Label(panel, "SpareLabel", "A spare continue waits for your next night",
                                     {{0, 1}, {0, 1}, {16, -8}, {448, 36}}, 20, engine::UiRect::Align::Left);
  spare.color = UiKit::kDimTextColor;

  // The countdown first, so that it has started (or run on) when the panel decides what to show.
  engine::GameObject& timer = parts.scene.CreateObject("SupplyCountdownTimer");
  auto& countdown = timer.AddComponent<TimeSystem>();
  countdown.Name = kCountdownName;
  countdown.Minutes = kMinutes;
  countdown.SetStartTime = true;
  countdown.SafeTime = true;
  countdown.CheckOffline = true;
  auto& time = clock.gameObject().AddComponent<TimePresenter>();
  time.uiText = &clock;
  auto& drain = bar.AddComponent<Presenters::ImagePresenter>();
  drain.image = bar.GetComponent<engine::Image>();
  countdown.onTimeChanged.AddListener(&time, &TimePresenter::Draw_time);
  countdown.onTimeChanged.AddListener(&drain, &Presenters::ImagePresenter::Draw);

  auto& supply = parts.scene.CreateObject("SupplyDrop").AddComponent<SupplyDrop>();
  supply.countdown = &countdown;
  supply.orderButton = &order.gameObject();
  supply.counting = &counting;
  supply.collectButton = &collect.gameObject();
  supply.spareLabel = &spare.gameObject();
  countdown.onTimeStart.AddListener(&supply, &SupplyDrop::OnCountdownStart);
  countdown.onTimeEnd.AddListener(&supply, &SupplyDrop::OnCountdownEnd);
  order.onClick.AddListener(&supply, &SupplyDrop::Order);
  collect.onClick.AddListener(&supply, &SupplyDrop::Collect);
  collect.gameObject().SetActive(false);
  spare.gameObject().SetActive(false);
}

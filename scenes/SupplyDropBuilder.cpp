// The supply panel's widgets, the countdown behind them and the presenters that draw its numbers.
#include "scenes/SupplyDropBuilder.h"

#include <string>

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
  // Bottom middle: right of the column of buttons (Extras included), left of the portrait.
  engine::GameObject& panel = UiKit::Panel(
      *parts.mainScreen, "SupplyPanel", {{0, 1}, {0, 1}, {440, -20}, {480, 220}}, "", UiKit::kPanelColor, 1);
  UiKit::Label(panel, "SupplyTitle", "Supply/Title", {{0, 0}, {0, 0}, {16, 8}, {448, 36}}, 26,
               engine::UiRect::Align::Left);
  // What an order brings is told before it is made, and while it is on its way.
  engine::Text& gives = UiKit::Label(panel, "SupplyGivesLabel", "Supply/Gives",
                                     {{0, 0}, {0, 0}, {16, 44}, {448, 52}}, 20, engine::UiRect::Align::Left);
  gives.color = UiKit::kDimTextColor;
  engine::Text& spare = UiKit::Label(panel, "SpareLabel", "Supply/SpareWaits",
                                     {{0, 0}, {0, 0}, {16, 44}, {448, 52}}, 20, engine::UiRect::Align::Left);
  spare.color = UiKit::kDimTextColor;

  const UiKit::Rect action{{0, 0}, {0, 0}, {16, 108}, {448, 96}};
  engine::Button& order = UiKit::MakeButton(panel, "OrderSuppliesButton", "", action, 2);
  UiKit::Localize(*order.gameObject().GetComponent<engine::Text>(), "Supply/Order",
                  {{"Minutes", std::to_string(kMinutes)}});
  parts.controls->AddButton("supplies", order);

  engine::GameObject& counting = UiKit::Group(panel, "SupplyCountdown", false);
  engine::Text& clock = UiKit::Label(counting, "SupplyClock", "", {{0, 0}, {0, 0}, {16, 108}, {300, 44}}, 30,
                                     engine::UiRect::Align::Left);
  clock.text = "00 : 00 : 00";
  // A plain bar: its filled share is its width, which every renderer draws.
  UiKit::Backdrop(counting, "SupplyBarTrack", {{0, 0}, {0, 0}, {16, 164}, {448, 24}}, "",
                  {0.2f, 0.2f, 0.22f, 1}, 2);
  engine::GameObject& bar = UiKit::Backdrop(counting, "SupplyBar", {{0, 0}, {0, 0}, {16, 164}, {448, 24}}, "",
                                            {0.8f, 0.25f, 0.1f, 1}, 3);

  engine::Button& collect = UiKit::MakeButton(panel, "CollectSuppliesButton", "Supply/Collect", action, 2);
  parts.controls->AddButton("collect", collect);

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
  supply.givesLabel = &gives.gameObject();
  countdown.onTimeStart.AddListener(&supply, &SupplyDrop::OnCountdownStart);
  countdown.onTimeEnd.AddListener(&supply, &SupplyDrop::OnCountdownEnd);
  order.onClick.AddListener(&supply, &SupplyDrop::Order);
  collect.onClick.AddListener(&supply, &SupplyDrop::Collect);
  collect.gameObject().SetActive(false);
  spare.gameObject().SetActive(false);
}

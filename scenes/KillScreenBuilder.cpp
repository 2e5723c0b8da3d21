// The kill screens' words, their count of continues and the coin toss, placed around the killer's face.
#include "scenes/KillScreenBuilder.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/RandomOfferButton.h"
#include "scenes/ActivationEvents.h"
#include "scenes/CoinToss.h"
#include "scenes/ContinueAllowance.h"
#include "scenes/UiKit.h"

using engine::GameObject;

// Places the kill screens' texts and wires the coin. The killer's name becomes part of the term
// keys, so an enemy passed to Words needs its own Who and Hint terms in the locale. ContinuesLeft
// writes its count once and again whenever its controls come up. Coin joins its parts by events: a
// press of the button reaches Toss, and the outcome comes back as Won from the offer's Activate or
// Lost from the draw's Default.
void KillScreenBuilder::Words(GameObject& panel, present::EnemyKind who) {
  const std::string name(present::NameOf(who));
  UiKit::Label(panel, "KillWho", "Kill/" + name + "/Who", {{0.5f, 0}, {0.5f, 0}, {0, 28}, {900, 60}}, 44);
  UiKit::Label(panel, "KillHint", "Kill/" + name + "/Hint", {{0.5f, 1}, {0.5f, 1}, {0, -28}, {1180, 44}}, 24);
}

void KillScreenBuilder::ContinuesLeft(GameObject& controls, const ContinueAllowance& allowance) {
  engine::Text& left =
      UiKit::Label(controls, "ContinuesLeft", "", {{1, 0.5f}, {1, 0.5f}, {-20, 132}, {260, 36}}, 22);
  engine::LocalizedText& text = UiKit::Localize(left, "Kill/ContinuesLeft");
  // Kept as a listener and holding references, so the allowance has to outlive these controls.
  const auto show = [&allowance, &text] { text.SetParameter("Count", std::to_string(allowance.Left())); };
  // Fills in the number at once; the listener below takes care of later activations.
  show();
  controls.AddComponent<ActivationEvents>().onEnable.AddListener(text, show);
}

void KillScreenBuilder::Coin(GameObject& canvas, engine::Button& lucky, RandomOfferButton& draw,
                             ContinueOffer& luck, int layer) {
  GameObject& coin = UiKit::Group(canvas, "Coin", false);
  GameObject& face = UiKit::Panel(coin, "CoinFace", {{1, 0.5f}, {0.5f, 0.5f}, {-145, -170}, {120, 120}}, "",
                                  {0.85f, 0.68f, 0.25f, 1}, layer);
  face.GetComponent<engine::UiRect>()->blocksTaps = false;
  auto& sideText = face.AddComponent<engine::Text>("");
  sideText.fontSize = 26;
  sideText.color = {0.15f, 0.1f, 0.02f, 1};
  engine::Text& result = UiKit::Label(coin, "CoinResult", "Kill/Coin/Won",
                                      {{1, 0.5f}, {0.5f, 0.5f}, {-145, -260}, {320, 36}}, 22);
  result.gameObject().GetComponent<engine::UiRect>()->layer = layer;

  auto& toss = coin.AddComponent<CoinToss>();
  toss.draw = &draw;
  toss.button = &lucky.gameObject();
  toss.face = face.GetComponent<engine::UiRect>();
  toss.side = &UiKit::Localize(sideText, "Kill/Coin/Heads");
  // The label was given its term when it was made, so its LocalizedText is fetched, while the
  // face's bare text gets one from Localize above.
  toss.result = result.gameObject().GetComponent<engine::LocalizedText>();
  luck.Activate.AddListener(&toss, &CoinToss::Won);
  draw.Default.AddListener(&toss, &CoinToss::Lost);
  lucky.onClick.AddListener(&toss, &CoinToss::Toss);
}

// Builds a scene's save notice: the strip at the top that tells the player the game cannot save.
#include "scenes/SaveNoticeBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/save/SaveNotice.h"
#include "scenes/UiKit.h"
#include "scenes/present/ScreenMark.h"

// Puts the SaveNotice script on a holder and the visible strip beneath it, then hands the script
// the strip and its text line. That way the strip can be hidden while the script's own object
// stays active.
engine::GameObject& SaveNoticeBuilder::Build(engine::GameObject& canvas) {
  engine::GameObject& holder = UiKit::Group(canvas, "SaveNotice");
  engine::GameObject& strip =
      UiKit::Panel(holder, "SaveNoticePanel", {{0.5f, 0}, {0.5f, 0}, {0, 8}, {980, 72}}, "",
                   {0.35f, 0.05f, 0.04f, 1}, kLayer);
  strip.GetComponent<engine::UiRect>()->blocksTaps = false;
  strip.AddComponent<present::ScreenMark>(present::Screen::SaveNotice);
  engine::Text& line = UiKit::Label(strip, "SaveNoticeLine", "", {}, 22);
  auto& notice = holder.AddComponent<SaveNotice>();
  notice.Panel = &strip;
  // The label is built with an empty term, so its LocalizedText is added here for the notice to
  // hold.
  notice.Line = &line.gameObject().AddComponent<engine::LocalizedText>();
  return holder;
}

// Fact pages: a name, the nights, and how each shows itself, what it does and what drives it off.
#include "scenes/FactPages.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/GalleryPages.h"
#include "scenes/NightConfig.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;
using present::EnemyKind;

engine::Text& Term(GameObject& parent, const std::string& name, const std::string& term,
                   const UiKit::Rect& rect, int size) {
  return UiKit::Label(parent, name, term, rect, size, engine::UiRect::Align::Left);
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Each key does two jobs: it forms the page's terms, and Of matches it against the names in
// NightConfig::Enemies(), so it must be spelled the same in both places. Entries that leave out
// the last value are not on the feeds.
const std::vector<FactPages::Entry>& FactPages::Entries() {
  static const std::vector<Entry> entries{
      {"Varnok", EnemyKind::Varnok, true},
      {"ThinBrutan", EnemyKind::ThinBrutan},
      {"Dominik", EnemyKind::Dominik, true},
      {"FatBrutan", EnemyKind::FatBrutan, true},
      {"PictureBrutan", EnemyKind::PictureBrutan, true},
      {"John", EnemyKind::John, true},
      {"ScaryBrutan", EnemyKind::ScaryBrutan, true},
      {"ImportantBrutan", EnemyKind::ImportantBrutan},
      {"Quorrin", EnemyKind::Quorrin},
      {"GodBrutan", EnemyKind::Entity},
  };
  return entries;
}

std::string FactPages::PortraitOf(const Entry& entry) {
  return "Portrait/" + std::string(present::NameOf(entry.kind));
}

// With onFeeds set the sprite is "OnFeed/" plus the kind's name; otherwise it falls back to the
// same sprite as PortraitOf.
std::string FactPages::AsSeen(const Entry& entry) {
  return entry.onFeeds ? "OnFeed/" + std::string(present::NameOf(entry.kind)) : PortraitOf(entry);
}

std::vector<FactPages::Entry> FactPages::Of(const NightConfig& night) {
  std::vector<Entry> brought;
  for (const Entry& entry : Entries()) {
    // The random event's presence is a flag of its own in the night, so it is settled here;
    // everyone else starts as absent until the loop below finds a matching name.
    bool present = entry.kind == EnemyKind::Entity && night.godBrutanPresent;
    // Comparing through string_view compares the text, not the pointers. An entry that matches no
    // name and is not the event stays out of the result.
    for (const auto& enemy : NightConfig::Enemies())
      if (std::string_view(enemy.name) == entry.key) present = (night.*enemy.config).present;
    if (present) brought.push_back(entry);
  }
  return brought;
}

GameObject& FactPages::Page(GameObject& parent, const Entry& entry, bool portrait, present::Screen screen) {
  const std::string key = std::string("Extras/") + entry.key;
  GameObject& page = UiKit::Group(parent, std::string("Page") + entry.key, false);
  page.AddComponent<present::ScreenMark>(screen, entry.kind);
  // With a portrait on the left the facts take the rest of the width; without, nearly all of it.
  const float left = portrait ? 420 : 100;
  // The picture spans x 60 to 380, so facts starting at 420 clear it by 40.
  const float width = portrait ? 800 : 1080;
  // The extras show its portrait; the night's how-to page shows it as the player will see it.
  if (portrait)
    UiKit::Panel(page, "Picture", {{0, 0}, {0, 0}, {60, 140}, {320, 420}},
                 screen == present::Screen::HowTo ? AsSeen(entry) : PortraitOf(entry), engine::Color::White(),
                 1);
  Term(page, "Name", key + "/Name", {{0, 0}, {0, 0}, {left, 120}, {width, 56}}, 44);
  Term(page, "Nights", key + "/Nights", {{0, 0}, {0, 0}, {left, 176}, {width, 36}}, 24).color =
      UiKit::kDimTextColor;
  // Each fact has room for three lines, which the longest take.
  const struct {
    const char* heading;
    // Serves as both the label's object name and the last part of its term: "Shows" on Varnok's
    // page reads "Extras/Varnok/Shows". The headings' terms are shared by all pages.
    const char* field;
    // Rows are 116 apart, a heading of 30 plus a fact of 86: the first runs from 216 to 332, where
    // the second begins. Changing either height means moving the rows too.
    float y;
  } rows[] = {{"Extras/ShowsHeading", "Shows", 216},
              {"Extras/DoesHeading", "Does", 332},
              {"Extras/CounterHeading", "Counter", 448}};
  for (const auto& row : rows) {
    Term(page, std::string(row.field) + "Heading", row.heading, {{0, 0}, {0, 0}, {left, row.y}, {width, 30}},
         22)
        .color = UiKit::kAccentTextColor;
    Term(page, row.field, key + "/" + row.field, {{0, 0}, {0, 0}, {left, row.y + 30}, {width, 86}}, 24);
  }
  return page;
}

void FactPages::Build(GameObject& parent, const std::vector<Entry>& entries, bool portraits,
                      present::Screen screen, SceneControls& controls, int layer) {
  auto& gallery = parent.AddComponent<GalleryPages>();
  GameObject& pages = UiKit::Group(parent, "Pages");
  // Pages are added in the order of `entries`, which is thus the order of the gallery's list.
  for (const Entry& entry : entries) gallery.pages.push_back(&Page(pages, entry, portraits, screen));
  gallery.pageNumber =
      &UiKit::Label(parent, "PageNumber", "", {{0.5f, 1}, {0.5f, 1}, {0, -20}, {200, 96}}, 28);
  // Its right edge sits 112 left of the middle, 12 clear of the page number's half width of 100;
  // the next button mirrors it.
  engine::Button& previous = UiKit::MakeButton(parent, "PreviousButton", "Pages/Previous",
                                               {{0.5f, 1}, {1, 1}, {-112, -20}, {120, 96}}, layer);
  previous.onClick.AddListener(&gallery, &GalleryPages::Previous);
  controls.AddOverlayButton("previous", previous);
  engine::Button& next = UiKit::MakeButton(parent, "NextButton", "Pages/Next",
                                           {{0.5f, 1}, {0, 1}, {112, -20}, {120, 96}}, layer);
  next.onClick.AddListener(&gallery, &GalleryPages::Next);
  controls.AddOverlayButton("next", next);
}

// Turns the gallery's pages: one active at a time.
#include "scenes/GalleryPages.h"

#include <string>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

// Opening and both ways of turning meet in Show, which wraps the index, activates that page alone
// and rewrites the label.
void GalleryPages::OnEnable() {
  Show(current_);
}

void GalleryPages::Next() {
  Show(current_ + 1);
}

void GalleryPages::Previous() {
  Show(current_ - 1);
}

void GalleryPages::Show(int page) {
  const int count = static_cast<int>(pages.size());
  if (count == 0) return;
  // A remainder keeps its sign, hence the added count: with 10 pages, -1 stays -1, then 9, then 9.
  current_ = ((page % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* p = pages[static_cast<std::size_t>(i)]) p->SetActive(i == current_);
  }
  if (pageNumber)
    pageNumber->text = world().localization().Format(
        "Pages/Number", {{"Page", std::to_string(current_ + 1)}, {"Pages", std::to_string(count)}});
}

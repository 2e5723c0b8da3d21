// Shows one page of a gallery at a time, with the page number, and turns the pages both ways.
#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GalleryPages : public engine::Component {
 public:
  std::vector<engine::GameObject*> pages;
  engine::Text* pageNumber = nullptr;  // "3 / 10", in the words of the term "Pages/Number"

  // Shows the page it was left on (the first, the first time), the moment the gallery comes up.
  void OnEnable() override;

  // Past the last page comes the first again, and before the first the last.
  void Next();
  void Previous();
  int Current() const { return current_; }

 private:
  void Show(int page);

  int current_ = 0;
};

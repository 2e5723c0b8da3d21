// An audio clip chosen by a localization term, put into the AudioSource beside it.
#pragma once

#include <string>

#include "engine/object/Component.h"

namespace engine {

// The term's text in the current language names the clip in the world's AudioClipLibrary (so each
// language can have its own recordings); a term with no text names the clip itself.
class LocalizedClip : public Component {
 public:
  // Sets the term and puts its clip into the AudioSource on this object. A clip that cannot be found
  // leaves the source as it was and logs a line.
  void SetTerm(std::string newTerm);
  // The clip name the term stands for now.
  std::string ClipName() const;

  std::string term;
};

}  // namespace engine

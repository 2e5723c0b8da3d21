// Localized clip: from term to clip to audio source.
#include "engine/audio/LocalizedClip.h"

#include <fmt/format.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"

namespace engine {

std::string LocalizedClip::ClipName() const {
  Localization& localization = world().localization();
  // A term with no localized text serves as the clip name itself.
  return localization.Has(term) ? localization.Text(term) : term;
}

// The term is stored before the lookups, since ClipName reads it; it stays changed even when a
// lookup fails, while the source then keeps its earlier clip.
void LocalizedClip::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  const std::string name = ClipName();
  auto clip = AudioClipLibrary::Current().Find(name);
  if (!clip) {
    log().Warning(fmt::format("LocalizedClip: no clip \"{}\" for the term \"{}\"", name, term));
    return;
  }
  AudioSource* source = gameObject().GetComponent<AudioSource>();
  if (!source) {
    log().Warning(
        fmt::format("LocalizedClip: no audio source on {} for the term \"{}\"", gameObject().name, term));
    return;
  }
  // Starts nothing: a different clip stops the source until its next Play, the same one plays on.
  source->SetClip(std::move(clip));
}

}  // namespace engine

// The shipped languages and the switch between them.
#include "scenes/Languages.h"

#include <array>
#include <cctype>

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "engine/ui/LocalizedText.h"
#include "game/save/PlayerPrefsSafe.h"

namespace {

// Holds the table of shipped languages and settles on one of them. The chosen codes come from this
// static table, so the views returned stay valid even when the argument was a temporary. The first
// entry is the fallback. Use goes through Load and rewrites a scene's texts when that has loaded
// something.
constexpr std::array<Languages::Language, 2> kShipped{{
    {"en", "Language/English"},
    {"de", "Language/German"},
}};

}  // namespace

std::span<const Languages::Language> Languages::All() {
  return kShipped;
}

int Languages::IndexOf(std::string_view code) {
  for (std::size_t i = 0; i < kShipped.size(); ++i)
    if (code == kShipped[i].code) return static_cast<int>(i);
  return -1;
}

std::string_view Languages::FromSystem(std::string_view locale) {
  // A third letter rules the prefix out: "de-AT" is read as "de", but "deu" falls back to the
  // first language.
  if (locale.size() >= 2 && (locale.size() == 2 || !std::isalpha(static_cast<unsigned char>(locale[2])))) {
    const char code[] = {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
                         static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
    if (const int at = IndexOf(std::string_view(code, 2)); at >= 0)
      return kShipped[static_cast<std::size_t>(at)].code;
  }
  return kShipped.front().code;
}

std::string_view Languages::AtStart(engine::World& world) {
  const std::string stored = PlayerPrefsSafe::GetString(kPreference, "");
  // A stored code that is not in the table gives -1, and the system's language decides instead.
  if (const int at = IndexOf(stored); at >= 0) return kShipped[static_cast<std::size_t>(at)].code;
  return FromSystem(world.platform().SystemLanguage());
}

bool Languages::Load(std::string_view code, engine::World& world) {
  engine::Localization& terms = world.localization();
  // A matching code is not enough: a term must be present too, or the load goes ahead.
  if (terms.Language() == code && terms.Has(kShipped.front().nameTerm)) return false;
  terms.Load(code);
  return true;
}

bool Languages::Use(std::string_view code, engine::Scene& scene) {
  if (!Load(code, scene.world())) return false;
  scene.ForEachObject([](engine::GameObject& object) {
    for (engine::LocalizedText* text : object.GetComponents<engine::LocalizedText>()) text->Apply();
  });
  return true;
}

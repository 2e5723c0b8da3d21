// Opens an address in the system's browser.
#include "game/menu/OpenLinks.h"

#include "engine/services/Log.h"
#include "engine/services/Platform.h"

void OpenLinks::OpenLink() {
  if (world().platform().OpenUrl(Link)) return;
  log().Info("OpenLinks: the address \"" + Link + "\" was not opened");
}

// Opens an address in the system's browser.
#pragma once

#include <string>

#include "engine/object/Component.h"

class OpenLinks : public engine::Component {
 public:
  std::string Link;

  // Only http and https addresses are opened; anything else is refused with a log line.
  void OpenLink();
};

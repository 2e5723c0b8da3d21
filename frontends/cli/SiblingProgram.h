// Finds a program installed beside the running one (nightdesk-window, nightdesk-plot), never on the PATH.
#pragma once

#include <string>

class SiblingProgram {
 public:
  // The path of `name` in the running program's own folder; empty, with `error` saying why, when the
  // running program cannot be found.
  static std::string Path(const std::string& name, std::string& error);
};

// Where the save code writes its lines: the current world's log, or nowhere when no world exists.
#pragma once

#include <string_view>

namespace Core {

class SaveLog {
 public:
  static void Info(std::string_view text);
  static void Error(std::string_view text);
};

}  // namespace Core

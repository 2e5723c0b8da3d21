// The files nightdesk-plot draws into, told by the name's end: the simulator checks a name before it
// plays a single night, and the plotter draws by it.
#pragma once

#include <string_view>

class PlotFile {
 public:
  enum class Kind { Svg, Png, Neither };

  static Kind Of(std::string_view path) {
    if (path.ends_with(".svg")) return Kind::Svg;
    if (path.ends_with(".png")) return Kind::Png;
    return Kind::Neither;
  }
};

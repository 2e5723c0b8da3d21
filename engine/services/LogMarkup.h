// The rich-text markup of log lines ("(<color=red>Error</color>)"): colour on a terminal, taken out
// everywhere else. A line keeps its markup in the log; only what a sink writes out changes.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class LogMarkup {
 public:
  enum class Style {
    Plain,     // the markup taken out: files, pipes, the browser's console
    Terminal,  // <color=...>, <b> and <i> as the terminal's own escape codes
  };

  // Terminal when `stream` is a terminal and the user has not asked for no colour (NO_COLOR).
  static Style StyleFor(std::FILE* stream);
  // The text as that style shows it. Tags the log does not use (and a '<' that opens no tag) stay as
  // they are written; a tag left open ends with the line.
  static std::string Render(std::string_view text, Style style);
};

}  // namespace engine

// The font the text is drawn in, found at run time: the file named by NIGHTDESK_FONT, else DejaVuSans
// from fonts-dejavu-core where the system keeps its fonts. The browser build ships its own copy and
// reads that instead.
#pragma once

#include <string>
#include <vector>

namespace render {

class FontFile {
 public:
  // The path of the font to use; empty when none is there.
  static std::string Find();
  // The whole file; empty when it cannot be read.
  static std::vector<unsigned char> Read(const std::string& path);
};

}  // namespace render

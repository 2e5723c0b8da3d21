// Looks in the usual font folders of Debian and other Linux systems, in that order.
#include "frontends/render/FontFile.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace render {

// Chooses a font path and loads its bytes: an override that is unset, empty or not a regular file
// falls through to the folders, and an empty path from Find makes Read return no bytes.
std::string FontFile::Find() {
  std::error_code error;
  if (const char* own = std::getenv("NIGHTDESK_FONT");
      own && *own && std::filesystem::is_regular_file(own, error))
    return own;
  constexpr std::array<const char*, 3> kFolders{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                                "/usr/share/fonts/dejavu"};
  for (const char* folder : kFolders) {
    const std::filesystem::path path = std::filesystem::path(folder) / "DejaVuSans.ttf";
    // With an error code passed in, a missing folder gives false instead of throwing, and the
    // search goes on.
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return {};
}

std::vector<unsigned char> FontFile::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace render

// Writes the page's icons at build time: `nightdesk_icon FOLDER SIZE...` makes FOLDER/icon-SIZE.png for
// each size (run under node, as every program of the browser build is).
#include <cstdio>
#include <cstdlib>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "frontends/web/icon/IconPainter.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: nightdesk_icon FOLDER SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "nightdesk_icon: a size from 16 to 1024, not %s\n", argv[i]);
      return 2;
    }
    const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!stbi_write_png(path.c_str(), size, size, 4, web::IconPainter::Paint(size).data(), size * 4)) {
      std::fprintf(stderr, "nightdesk_icon: could not write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

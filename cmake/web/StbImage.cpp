// stb_image's code for the browser build, which has no packaged libstb: the host's header (libstb-dev)
// compiled once, as the native build's library is. tinygltf decodes the models' JPEG and PNG images with it.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

// tinygltf's code, compiled once. The renderer hands it whole files from memory; it decodes their images
// with stb_image (the system's libstb natively, cmake/web/StbImage.cpp in the browser), parses with
// nlohmann-json, and never writes an image (the build's definitions leave that out).
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>

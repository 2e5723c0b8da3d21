// stb_truetype's code for the browser build, which has no packaged libstb: the host's header (libstb-dev)
// compiled once, as the native build's library is.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

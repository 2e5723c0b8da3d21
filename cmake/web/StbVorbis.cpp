// stb_vorbis's code for the browser build, which has no packaged libstb: the host's header (libstb-dev)
// compiled once, as the native build's library is.
#include <stb_vorbis.h>

// OpenAL's headers as both builds have them: OpenAL Soft's (Debian) natively, Emscripten's own over
// WebAudio in the browser, which lacks the extension header; the few extension values both implement are
// named here where it is missing.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// ALC_SOFT_HRTF and AL_SOFT_source_spatialize, which Emscripten's OpenAL implements on WebAudio's
// PannerNode (its HRTF panning model).
#define ALC_HRTF_SOFT 0x1992
#define ALC_HRTF_STATUS_SOFT 0x1993
#define AL_SOURCE_SPATIALIZE_SOFT 0x1214
#endif

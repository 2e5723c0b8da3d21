// The page's sound player, and its audio context handed to PageAudio.js.
#include "frontends/web/PageAudio.h"

namespace web {
namespace {

extern "C" {
void nightdesk_audio_opened();
int nightdesk_audio_state();
}

}  // namespace

PageAudio::PageAudio(const std::string& dataFolder) : out_(dataFolder, sound::SoundOut::Output::Device) {
  if (out_.Open()) nightdesk_audio_opened();
}

int PageAudio::State() {
  return nightdesk_audio_state();
}

}  // namespace web

// Sheets read whole; each sound decoded by seeking to its first sample (stb_vorbis seeks sample-exact).
#include "frontends/sound/SoundSheets.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "frontends/sound/SoundSynth.h"

// The decoder's declarations; its code is the system's libstb natively and cmake/web/StbVorbis.cpp in
// the browser build.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace sound {
namespace {

// The decoder reads from `bytes` itself and keeps no copy, so the string must stay alive and
// unmoved until the decoder is closed. Returns null when the bytes cannot be opened; otherwise the
// caller closes it.
stb_vorbis* Open(const std::string& bytes) {
  int error = 0;
  return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                &error, nullptr);
}

// "SOUND=<name>:<first>:<count>".
bool ReadEntry(std::string_view comment, std::string& name, std::uint32_t& first, std::uint32_t& count) {
  constexpr std::string_view kKey = "SOUND=";
  if (comment.substr(0, kKey.size()) != kKey) return false;
  comment.remove_prefix(kKey.size());
  // The first and last colon bound the numbers: "SOUND=door:48000:9600" gives "door", 48000 and
  // 9600. With a single colon both searches find the same one, and the line is refused.
  const std::size_t a = comment.find(':'), b = comment.rfind(':');
  if (a == std::string_view::npos || b == a) return false;
  name = std::string(comment.substr(0, a));
  try {
    first = static_cast<std::uint32_t>(std::stoul(std::string(comment.substr(a + 1, b - a - 1))));
    count = static_cast<std::uint32_t>(std::stoul(std::string(comment.substr(b + 1))));
  } catch (const std::exception&) {
    // Text without digits, or a number too large for stoul, ends here. The outputs may already be
    // partly written, so they count only when the result is true.
    return false;
  }
  return !name.empty();
}

}  // namespace

// `samples` has its full size from the start and `made` counts how many are filled from the front.
// The state owns the decoder and closes it.
struct SoundSheets::Decoding::State {
  stb_vorbis* decoder = nullptr;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
  std::size_t made = 0;
  bool done = false;

  ~State() {
    if (decoder) stb_vorbis_close(decoder);
  }
};

SoundSheets::Decoding::Decoding(std::unique_ptr<State> state) : state_(std::move(state)) {}
// The moves and the destructor are defaulted here, not in the header, because unique_ptr needs the
// complete State to delete it.
SoundSheets::Decoding::Decoding(Decoding&&) noexcept = default;
SoundSheets::Decoding& SoundSheets::Decoding::operator=(Decoding&&) noexcept = default;
SoundSheets::Decoding::~Decoding() = default;

std::size_t SoundSheets::Decoding::Total() const {
  return state_->samples.size();
}

std::size_t SoundSheets::Decoding::Made() const {
  return state_->made;
}

bool SoundSheets::Decoding::Continue(std::size_t count) {
  State& s = *state_;
  if (s.done) return true;
  while (count > 0 && s.made < s.samples.size()) {
    const int want = static_cast<int>(std::min(count, s.samples.size() - s.made));
    // One output channel is asked for, so `&out` serves as the decoder's array of channel pointers
    // and the sound comes out mono.
    short* out = s.samples.data() + s.made;
    // Without a decoder nothing is got, so the sound ends up empty but still counts as done.
    const int got = s.decoder ? stb_vorbis_get_samples_short(s.decoder, 1, &out, want) : 0;
    if (got <= 0) {
      // Shrinking makes Total equal Made: if 9600 samples were expected and 8000 came, the sound
      // is 8000 long.
      s.samples.resize(s.made);  // the sheet ended early: the sound is what there was
      break;
    }
    s.made += static_cast<std::size_t>(got);
    count -= static_cast<std::size_t>(got);
  }
  // An entry of zero samples is done on its first call too.
  s.done = s.made >= s.samples.size();
  return s.done;
}

Pcm SoundSheets::Decoding::Take() {
  return {state_->sampleRate, std::move(state_->samples)};
}

std::vector<std::string> SoundSheets::CommentsOf(const std::string& bytes) {
  std::vector<std::string> comments;
  stb_vorbis* decoder = Open(bytes);
  if (!decoder) return comments;
  // sox writes a sheet's lines as one comment, a line each; other encoders write one comment a line.
  const stb_vorbis_comment found = stb_vorbis_get_comment(decoder);
  for (int i = 0; i < found.comment_list_length; ++i) {
    // This view points into the decoder's memory, so the lines are copied out before the decoder
    // is closed.
    std::string_view lines(found.comment_list[i]);
    while (!lines.empty()) {
      // The last line may have no line break; the cap at size() then takes the rest, and the one
      // below keeps remove_prefix from going past the end.
      const std::size_t end = std::min(lines.find('\n'), lines.size());
      if (end > 0) comments.emplace_back(lines.substr(0, end));
      lines.remove_prefix(std::min(end + 1, lines.size()));
    }
  }
  stb_vorbis_close(decoder);
  return comments;
}

SoundSheets::SoundSheets(const std::string& folder) {
  for (std::string_view name : kSheets) {
    const std::string path = folder + "/sound/" + std::string(name) + ".ogg";
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    Sheet sheet{std::string(name), {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, 0};
    stb_vorbis* decoder = Open(sheet.bytes);
    if (!decoder) {
      std::fprintf(stderr, "Night Desk: %s is no Ogg Vorbis file; its sounds are synthesized instead\n", path.c_str());
      continue;
    }
    sheet.sampleRate = static_cast<int>(stb_vorbis_get_info(decoder).sample_rate);
    const unsigned length = stb_vorbis_stream_length_in_samples(decoder);
    stb_vorbis_close(decoder);
    // The place the sheet takes when it is pushed below; nothing in between may skip that push, or
    // the entries would point at the wrong sheet.
    const std::size_t index = sheets_.size();
    for (const std::string& comment : CommentsOf(sheet.bytes)) {
      std::string sound;
      std::uint32_t first = 0, count = 0;
      if (!ReadEntry(comment, sound, first, count)) continue;
      if (first >= length) continue;
      // A run past the sheet's end is cut: with length 100000, first 90000 and count 20000, 10000
      // remain. When a name appears twice the later entry wins, also across sheets.
      sounds_.insert_or_assign(sound, Entry{index, first, std::min<std::uint32_t>(count, length - first)});
    }
    sheets_.push_back(std::move(sheet));
  }
}

SoundSheets::~SoundSheets() = default;

std::optional<SoundSheets::Entry> SoundSheets::Find(std::string_view sound) const {
  const auto it = sounds_.find(sound);
  if (it == sounds_.end()) return std::nullopt;
  return it->second;
}

// The entry must come from this object's Find, since its sheet index is used unchecked.
SoundSheets::Decoding SoundSheets::Begin(const Entry& entry) const {
  auto state = std::make_unique<Decoding::State>();
  const Sheet& sheet = sheets_[entry.sheet];
  state->sampleRate = sheet.sampleRate;
  // The decoder reads the sheet's bytes in place, so a Decoding must not outlive this object.
  // SoundLibrary declares sheets_ before making_, so its unfinished sounds are destroyed first.
  state->decoder = Open(sheet.bytes);
  // After the seek, the first sample Continue gets is the entry's first.
  if (state->decoder) stb_vorbis_seek(state->decoder, entry.first);
  state->samples.resize(entry.count);
  return Decoding(std::move(state));
}

}  // namespace sound

// The designed sounds: the Ogg Vorbis sheets the sound scripts of art/sound/ write into data/sound/, each
// a run of sounds one after the other whose Vorbis comments say where each one is. A sound is found by
// its name and decoded (stb_vorbis) from its place in its sheet, a piece at a time if need be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct Pcm;

class SoundSheets {
 public:
  // The sheets the scripts write, by file name without ".ogg".
  static constexpr std::string_view kSheets[] = {"office", "enemies", "scares", "night", "voices-en", "voices-de"};

  // Where a sound is: its sheet, its first sample and how many.
  struct Entry {
    std::size_t sheet = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  // A sound being decoded, a piece at a time; the pieces together are the whole sound.
  class Decoding {
   public:
    Decoding(Decoding&&) noexcept;
    Decoding& operator=(Decoding&&) noexcept;
    ~Decoding();
    // Decodes up to `count` more samples; true once the sound is whole (or the sheet ran out).
    bool Continue(std::size_t count);
    std::size_t Total() const;
    std::size_t Made() const;
    // The sound, once whole (its samples at the sheet's rate).
    Pcm Take();

   private:
    friend class SoundSheets;
    struct State;
    explicit Decoding(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
  };

  // Reads every sheet in `folder` (missing ones are skipped: their sounds fall back on the synthesizer);
  // a sheet that does not decode is reported on stderr once and skipped.
  explicit SoundSheets(const std::string& folder);
  ~SoundSheets();
  SoundSheets(const SoundSheets&) = delete;
  SoundSheets& operator=(const SoundSheets&) = delete;

  std::optional<Entry> Find(std::string_view sound) const;
  Decoding Begin(const Entry& entry) const;
  // The Vorbis comments of a sheet's file, a line each (for the tests of the sources that made it).
  static std::vector<std::string> CommentsOf(const std::string& bytes);

 private:
  struct Sheet {
    std::string name;
    std::string bytes;
    int sampleRate = 0;
  };

  std::vector<Sheet> sheets_;
  std::map<std::string, Entry, std::less<>> sounds_;
};

}  // namespace sound

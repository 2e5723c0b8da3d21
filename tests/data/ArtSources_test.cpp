// The built art matches the scripts that made it: every asset in data/art/ and every sound sheet in
// data/sound/ names the files under art/ that built it with their SHA-256, and each must still read the
// same; every script has built something.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "frontends/sound/SoundSheets.h"
#include "game/save/Sha256.h"

namespace {

namespace fs = std::filesystem;

// Reads the source paths and hashes recorded inside each built model and sound sheet, and compares
// them with the files on disk now. The checks run both ways: from a built file to its sources,
// which catches an edited or deleted source, and from a script to the built files, which catches a
// script that none of them names. Recorded paths are relative to kRoot, the parent of the data
// directory, so the same strings open files and serve as set keys. The tests share no changing
// state.
const fs::path kRoot = fs::path(NIGHTDESK_GAME_DATA_DIR) / "..";

// A file that cannot be opened reads as an empty string, not as an error.
std::string Bytes(const fs::path& path) {
  // Text mode could translate line endings, and the hash must cover the exact bytes.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string HexSha256(const std::string& bytes) {
  std::string hex;
  for (std::uint8_t b : Sha256::Of(bytes)) hex += fmt::format("{:02x}", b);
  return hex;
}

// The JSON chunk of a glTF binary file; empty when the file is not one.
std::string JsonChunkOf(const std::string& glb) {
  // The file header takes 12 bytes and the chunk header 8, so the JSON starts at byte 20.
  if (glb.size() < 20 || glb.compare(0, 4, "glTF") != 0) return {};
  std::uint32_t length = 0, kind = 0;
  std::memcpy(&length, glb.data() + 12, 4);
  std::memcpy(&kind, glb.data() + 16, 4);
  // Subtracting from the size cannot wrap after the check above, while adding 20 to a huge length
  // could. A 100-byte file may claim at most 80 bytes of JSON.
  if (kind != 0x4E4F534Au || length > glb.size() - 20) return {};
  return glb.substr(20, length);
}

// Does not descend into subfolders; a missing folder gives an empty list.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  return files;
}

TEST(ArtSources, EveryModelStillMatchesTheFilesThatBuiltIt) {
  for (const fs::path& model : FilesIn(kRoot / "data" / "art", ".glb")) {
    SCOPED_TRACE(model.filename().string());
    // With exceptions off, empty or broken JSON comes back as a discarded value.
    const auto doc = nlohmann::json::parse(JsonChunkOf(Bytes(model)), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "not a glTF binary file";
    const auto& sources = doc["asset"]["extras"]["sources"];
    ASSERT_TRUE(sources.is_object() && !sources.empty()) << "names no sources";
    for (const auto& [file, hash] : sources.items()) {
      // Without this a missing file would hash as empty and be reported as changed. The hash check
      // below is an EXPECT, so one run lists several changed sources.
      ASSERT_TRUE(fs::is_regular_file(kRoot / file)) << file << " is gone";
      EXPECT_EQ(HexSha256(Bytes(kRoot / file)), hash.get<std::string>())
          << file << " changed since the model was built: run scripts/art.sh";
    }
  }
}

TEST(ArtSources, EveryScriptHasBuiltAModel) {
  std::set<std::string> named;
  for (const fs::path& model : FilesIn(kRoot / "data" / "art", ".glb")) {
    const auto doc = nlohmann::json::parse(JsonChunkOf(Bytes(model)), nullptr, false);
    // The test above already fails for such a model.
    if (doc.is_discarded()) continue;
    for (const auto& [file, hash] : doc["asset"]["extras"]["sources"].items()) named.insert(file);
  }
  // Scripts in art/sound/ are not listed here; the last test covers them.
  for (const fs::path& script : FilesIn(kRoot / "art", ".py"))
    EXPECT_TRUE(named.contains("art/" + script.filename().string()))
        << script.filename() << " has built nothing in data/art/: run scripts/art.sh";
}

// A sound sheet's sources: its Vorbis comments "SOURCE=<path>:<sha256>".
std::map<std::string, std::string> SoundSourcesOf(const fs::path& sheet) {
  std::map<std::string, std::string> sources;
  for (const std::string& comment : sound::SoundSheets::CommentsOf(Bytes(sheet))) {
    constexpr std::string_view kKey = "SOURCE=";
    if (comment.rfind(kKey, 0) != 0) continue;
    // Splits at the last colon, since a path may hold one and a hex hash cannot. In
    // "SOURCE=art/a.py:9f" the colon is at 15 and the key is 7 long, so the path is the 8
    // characters between.
    const std::size_t colon = comment.rfind(':');
    if (colon == std::string::npos || colon < kKey.size()) continue;
    sources[comment.substr(kKey.size(), colon - kKey.size())] = comment.substr(colon + 1);
  }
  return sources;
}

TEST(ArtSources, EverySoundSheetStillMatchesTheFilesThatMadeIt) {
  const std::vector<fs::path> sheets = FilesIn(kRoot / "data" / "sound", ".ogg");
  EXPECT_FALSE(sheets.empty());
  for (const fs::path& sheet : sheets) {
    SCOPED_TRACE(sheet.filename().string());
    const auto sources = SoundSourcesOf(sheet);
    ASSERT_FALSE(sources.empty()) << "names no sources";
    for (const auto& [file, hash] : sources) {
      ASSERT_TRUE(fs::is_regular_file(kRoot / file)) << file << " is gone";
      EXPECT_EQ(HexSha256(Bytes(kRoot / file)), hash)
          << file << " changed since the sounds were made: run scripts/art.sh";
    }
  }
}

// A voice sheet ("voices-<language>") speaks the words of its language's locale: each line's record
// "WORDS=<term>:<sha256>" must still be the term's words.
TEST(ArtSources, EveryVoiceSheetStillSpeaksTheLocalesWords) {
  for (const fs::path& sheet : FilesIn(kRoot / "data" / "sound", ".ogg")) {
    const std::string name = sheet.stem().string();
    if (name.rfind("voices-", 0) != 0) continue;
    SCOPED_TRACE(name);
    // Skips the 7 characters of "voices-": "voices-en" reads en.json. A missing or broken locale
    // throws here, which fails the test.
    const auto locale = nlohmann::json::parse(Bytes(kRoot / "data" / "locale" / (name.substr(7) + ".json")));
    int lines = 0;
    for (const std::string& comment : sound::SoundSheets::CommentsOf(Bytes(sheet))) {
      constexpr std::string_view kKey = "WORDS=";
      if (comment.rfind(kKey, 0) != 0) continue;
      const std::size_t colon = comment.rfind(':');
      ASSERT_NE(colon, std::string::npos);
      const std::string term = comment.substr(kKey.size(), colon - kKey.size());
      // Must come before the lookup: operator[] on a const object needs the key to exist.
      ASSERT_TRUE(locale.contains(term)) << term << " is gone from the locale";
      EXPECT_EQ(HexSha256(locale[term].get<std::string>()), comment.substr(colon + 1))
          << term << " changed since its line was spoken: run scripts/art.sh sound/voices";
      ++lines;
    }
    // A sheet with no WORDS record would otherwise get through the loop unchecked.
    EXPECT_GT(lines, 0) << "records no words";
  }
}

TEST(ArtSources, EverySoundScriptHasMadeASheet) {
  std::set<std::string> named;
  for (const fs::path& sheet : FilesIn(kRoot / "data" / "sound", ".ogg"))
    for (const auto& [file, hash] : SoundSourcesOf(sheet)) named.insert(file);
  for (const fs::path& script : FilesIn(kRoot / "art" / "sound", ".py"))
    EXPECT_TRUE(named.contains("art/sound/" + script.filename().string()))
        << script.filename() << " has made nothing in data/sound/: run scripts/art.sh";
}

}  // namespace

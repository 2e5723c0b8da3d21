// The built art matches the scripts that made it: every asset in data/art/ names the files under art/
// that built it with their SHA-256, and each must still read the same; every script has built something.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/save/Sha256.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(NIGHTDESK_GAME_DATA_DIR) / "..";

std::string Bytes(const fs::path& path) {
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
  if (glb.size() < 20 || glb.compare(0, 4, "glTF") != 0) return {};
  std::uint32_t length = 0, kind = 0;
  std::memcpy(&length, glb.data() + 12, 4);
  std::memcpy(&kind, glb.data() + 16, 4);
  if (kind != 0x4E4F534Au || length > glb.size() - 20) return {};
  return glb.substr(20, length);
}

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
    const auto doc = nlohmann::json::parse(JsonChunkOf(Bytes(model)), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "not a glTF binary file";
    const auto& sources = doc["asset"]["extras"]["sources"];
    ASSERT_TRUE(sources.is_object() && !sources.empty()) << "names no sources";
    for (const auto& [file, hash] : sources.items()) {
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
    if (doc.is_discarded()) continue;
    for (const auto& [file, hash] : doc["asset"]["extras"]["sources"].items()) named.insert(file);
  }
  for (const fs::path& script : FilesIn(kRoot / "art", ".py"))
    EXPECT_TRUE(named.contains("art/" + script.filename().string()))
        << script.filename() << " has built nothing in data/art/: run scripts/art.sh";
}

}  // namespace

// The page ships a cut of the font with only the glyphs of frontends/web/page-font-ranges.txt: every
// character of every language's texts must lie in it, or a phone would show it as a question mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(NIGHTDESK_GAME_DATA_DIR) / "..";

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "U+0020-007E,U+20AC" as inclusive ranges.
std::vector<std::pair<char32_t, char32_t>> Ranges(const std::string& text) {
  std::vector<std::pair<char32_t, char32_t>> ranges;
  std::stringstream list(text);
  for (std::string item; std::getline(list, item, ',');) {
    const auto start = item.find("U+");
    if (start == std::string::npos) continue;
    const std::string span = item.substr(start + 2);
    const auto dash = span.find('-');
    const auto first = static_cast<char32_t>(std::stoul(span.substr(0, dash), nullptr, 16));
    const auto last = dash == std::string::npos ? first : static_cast<char32_t>(std::stoul(span.substr(dash + 1), nullptr, 16));
    ranges.emplace_back(first, last);
  }
  return ranges;
}

// The code points of UTF-8 `text`; a byte that begins no sequence is taken as itself.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += 1 + extra;
  }
  return points;
}

TEST(PageFont, HoldsEveryCharacterOfEveryLanguage) {
  const auto ranges = Ranges(Bytes(kRoot / "frontends/web/page-font-ranges.txt"));
  ASSERT_FALSE(ranges.empty());
  std::vector<fs::path> locales;
  for (const auto& entry : fs::directory_iterator(kRoot / "data/locale"))
    if (entry.path().extension() == ".json") locales.push_back(entry.path());
  ASSERT_FALSE(locales.empty());
  for (const fs::path& locale : locales) {
    for (const char32_t point : CodePoints(Bytes(locale))) {
      if (point < 0x20) continue;  // the file's own line breaks
      bool held = false;
      for (const auto& [first, last] : ranges) held = held || (point >= first && point <= last);
      EXPECT_TRUE(held) << locale.filename().string() << " has U+" << std::hex << static_cast<std::uint32_t>(point);
    }
  }
  // The menu's stars, which the code draws itself.
  for (const char32_t star : {U'\u2605', U'\u2606'}) {
    bool held = false;
    for (const auto& [first, last] : ranges) held = held || (star >= first && star <= last);
    EXPECT_TRUE(held) << std::hex << static_cast<std::uint32_t>(star);
  }
}

}  // namespace

// The levels a player chose for a custom night: one per enemy and one for the random event, 0 to 20.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct CustomLevels {
  static constexpr int kMaxLevel = 20;
  // The nine enemies in the order the night creates them, then the random event.
  static constexpr int kCount = 10;
  static constexpr std::array<const char*, kCount> kNames = {
      "Varnok", "Dominik", "John", "FatBrutan", "PictureBrutan", "ScaryBrutan", "ThinBrutan", "ImportantBrutan",
      "Quorrin", "GodBrutan"};

  std::array<int, kCount> level{};

  // Every level the same: 5, 10 or 20 for the presets.
  static CustomLevels All(int level);
  // The "four at ten" preset: the four enemies that walk the cameras at 10, the rest left out.
  static CustomLevels FourAtTen();
  // "Varnok=20,Quorrin=5": names as the game names them, each at most once, levels 0 to 20; a name not
  // given is left out (0). Null, with the reason in `why`, for anything else.
  static std::optional<CustomLevels> Parse(std::string_view text, std::string* why = nullptr);

  // The best-score measure of a night: the sum of its levels.
  int Score() const;
  // How many are at `level` or above.
  int AtLeast(int level) const;
  // "Varnok=20,Dominik=0,...": every name, in order; Parse reads it back.
  std::string Text() const;
  int& operator[](std::string_view name);

  bool operator==(const CustomLevels&) const = default;
};

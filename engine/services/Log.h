// The world's log: lines kept in memory with their real and game times, passed on to an optional sink.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class World;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  Duration realTime{};
  Duration gameTime{};
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  // A log with no world stamps every line with zero times (tools and tests without a world).
  Log() = default;
  explicit Log(const World& world) : world_(&world) {}

  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  const std::vector<LogLine>& Lines() const { return lines_; }
  void ClearLines() { lines_.clear(); }
  // Long headless runs may keep no lines at all; the sink still sees every one.
  void SetKeepLines(bool keep) { keepLines_ = keep; }
  bool Contains(std::string_view text) const;
  std::size_t Count(std::string_view text) const;

  void SetSink(Sink sink) { sink_ = std::move(sink); }

  static std::string_view LevelName(LogLevel level);
  // "[real 12.345 | game 3.000] INFO text": one line as a frontend writes it.
  static std::string FormatLine(const LogLine& line);
  // Markup in a line shows as colour where stderr is a terminal; a file gets the text without it.
  static Sink StderrSink();
  // Appends to the file; a file that cannot be opened turns the sink into stderr.
  static Sink FileSink(const std::string& path);

 private:
  const World* world_ = nullptr;
  std::vector<LogLine> lines_;
  Sink sink_;
  bool keepLines_ = true;
};

// Shortcuts for code that has no world at hand: they write to World::Current()'s log.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace engine

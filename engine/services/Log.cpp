// Log lines: stamping, keeping, passing to the sink, and the stock sinks.
#include "engine/services/Log.h"

#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/services/LogMarkup.h"

namespace engine {

// Stamps a message with the world's real and game time, passes it to the sink and then keeps it,
// in that order because keeping moves the line away. The stock sinks format and render a line only
// on output, so kept text still has its markup. The free functions take the same path through the
// current world and drop the message when there is none.
void Log::Write(LogLevel level, std::string_view text) {
  LogLine line{Duration{}, Duration{}, level, std::string(text)};
  if (world_) {
    line.realTime = world_->RealTime();
    line.gameTime = world_->GameTime();
  }
  if (sink_) sink_(line);
  if (keepLines_) lines_.push_back(std::move(line));
}

bool Log::Contains(std::string_view text) const {
  return Count(text) > 0;
}

// Compares whole texts, markup included: "disk" does not count a line reading "disk full". Lines
// written while keeping is off are not found.
std::size_t Log::Count(std::string_view text) const {
  std::size_t count = 0;
  for (const LogLine& line : lines_) count += line.text == text ? 1 : 0;
  return count;
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARN";
    case LogLevel::Error:
      return "ERROR";
  }
  return "INFO";
}

std::string Log::FormatLine(const LogLine& line) {
  return fmt::format("[real {:.3f} | game {:.3f}] {} {}", ToSeconds(line.realTime), ToSeconds(line.gameTime),
                     LevelName(line.level), line.text);
}

Log::Sink Log::StderrSink() {
  const LogMarkup::Style style = LogMarkup::StyleFor(stderr);
  return [style](const LogLine& line) {
    fmt::print(stderr, "{}\n", LogMarkup::Render(FormatLine(line), style));
  };
}

Log::Sink Log::FileSink(const std::string& path) {
  // Copies of the sink share this handle, and the last one gone closes it. The deleter also runs
  // after a failed open, hence its null test.
  std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "a"), [](std::FILE* f) {
    if (f) std::fclose(f);
  });
  if (!file) {
    fmt::print(stderr, "Log: cannot open {}; writing to stderr instead\n", path);
    return StderrSink();
  }
  return [file](const LogLine& line) {
    fmt::print(file.get(), "{}\n", LogMarkup::Render(FormatLine(line), LogMarkup::Style::Plain));
    // Flushed per line, so a later crash does not lose lines still in the stream's buffer.
    std::fflush(file.get());
  };
}

namespace {
void WriteToCurrent(LogLevel level, std::string_view text) {
  if (World* world = World::CurrentOrNull()) world->log().Write(level, text);
}
}  // namespace

void LogInfo(std::string_view text) {
  WriteToCurrent(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
  WriteToCurrent(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
  WriteToCurrent(LogLevel::Error, text);
}

}  // namespace engine

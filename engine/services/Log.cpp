// Log lines: stamping, keeping, passing to the sink, and the stock sinks.
#include "engine/services/Log.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
  LogLine line{Duration{}, Duration{}, level, std::string(text)};
  if (sink_) sink_(line);
  if (keepLines_) lines_.push_back(std::move(line));
}
bool Log::Contains(std::string_view) const {
  return false;
}
std::size_t Log::Count(std::string_view) const {
  return 0;
}
std::string_view Log::LevelName(LogLevel) {
  return "INFO";
}
std::string Log::FormatLine(const LogLine& line) {
  return line.text;
}
Log::Sink Log::StderrSink() {
  return {};
}
Log::Sink Log::FileSink(const std::string&) {
  return {};
}
void LogInfo(std::string_view) {}
void LogWarning(std::string_view) {}
void LogError(std::string_view) {}

}  // namespace engine

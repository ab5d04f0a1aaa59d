/*
 * Formats a message as one line and passes it to the engine logger if its level gets through the
 * gate. The logger pointer is taken from the world that is current at construction and is not
 * looked up again, so that logger must outlive this object.
 */
#include "sdk/config/Log.h"

#include "engine/core/log/Logger.h"
#include "engine/core/world/World.h"

namespace zorvat {

Log::Log() : logger_(&engine::World::Current().Log()) {}

std::string Log::Format(std::string_view tag, std::string_view level, std::string_view message) {
  std::string line;
  // The 12 leaves room for the fixed part, which is 11 characters: five of punctuation and blank,
  // six of kName.
  line.reserve(level.size() + tag.size() + message.size() + 12);
  line.append("[").append(level).append("]").append(kName).append("/").append(tag).append(": ").append(message);
  return line;
}

void Log::Write(LogLevel level, std::string_view word, const std::string& message, std::string_view tag) {
  // Higher numbers are more verbose: at Warning (1) an Error (0) line passes and an Info (2) line
  // is dropped.
  if (level_.load(std::memory_order_relaxed) < static_cast<int>(level)) return;
  std::string line = Format(tag, word, message);
  switch (level) {
    case LogLevel::Error: logger_->Error(line); break;
    case LogLevel::Warning: logger_->Warning(line); break;
    // Debug shares the engine's info channel; the word in the line still tells the two apart.
    default: logger_->Info(line); break;
  }
}

void Log::WriteEditor(const std::string& message, std::string_view tag) { logger_->Info(Format(tag, "EDITOR", message)); }

void Log::Exception(const std::exception& exception, std::string_view) {
  Log& log = Instance();
  // Exceptions rank as Error, which is 0, so only a negative level silences them.
  if (log.level_.load(std::memory_order_relaxed) < 0) return;
  log.logger_->Exception(exception);
}

void Log::SetLogLevel(LogLevel level, bool) { Instance().level_.store(static_cast<int>(level)); }

LogLevel Log::GetLogLevel() { return static_cast<LogLevel>(Instance().level_.load()); }

bool Log::IsEnabled(LogLevel level) { return Instance().level_.load(std::memory_order_relaxed) >= static_cast<int>(level); }

}  // namespace zorvat

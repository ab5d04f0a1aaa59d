/*
 * Sends each message to up to three places: stderr, an in-memory capture list and the registered
 * sinks. The level methods all funnel into Write, which does the first two under the mutex and
 * calls the sinks after releasing it. Separately, an atomic pointer names the installed logger,
 * through which the Log facade finds its target on each call. That pointer does not own the
 * logger.
 */
#include "engine/core/log/Logger.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::atomic<Logger*> Logger::installed_{nullptr};

// There is no default case, so compilers can warn when a new level lacks a name; "unknown" is left
// for values outside the enum.
const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "unknown";
}

Logger::~Logger() {
  // A dangling Current() would crash the next deep-code log call.
  Logger* self = this;
  // Swaps in nullptr only if this logger is the installed one, so destroying another logger leaves
  // the installation alone.
  installed_.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void Logger::Write(LogLevel level, std::string_view message) {
  // Sinks are called from this copy without the lock, so a sink may call back into the logger
  // without deadlocking, and the shared_ptr keeps it alive if it is removed meanwhile.
  std::vector<std::shared_ptr<const Sink>> sinks;
  {
    std::lock_guard lock(mutex_);
    if (echo_) {
      std::string line;
      // Brackets, space and newline take 4 characters and the longest level name 9, so 16 covers
      // the decoration.
      line.reserve(message.size() + 16);
      line += '[';
      line += LogLevelName(level);
      line += "] ";
      line += message;
      line += '\n';
      // One write of the finished line, under the lock, keeps lines from this logger's threads
      // from mixing.
      std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (capturing_) {
      captured_.push_back({level, std::string(message)});
    }
    sinks.reserve(sinks_.size());
    for (const SinkEntry& entry : sinks_) {
      sinks.push_back(entry.sink);
    }
  }
  if (sinks.empty()) {
    return;
  }
  const LogEntry entry{level, std::string(message)};
  for (const auto& sink : sinks) {
    (*sink)(entry);
  }
}

void Logger::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Logger::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Logger::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Logger::Exception(const std::exception& exception, std::string_view context) {
  std::string message;
  if (!context.empty()) {
    message += context;
    message += ": ";
  }
  message += exception.what();
  Write(LogLevel::Exception, message);
}

void Logger::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

int Logger::AddSink(Sink sink) {
  if (!sink) {
    return 0;
  }
  std::lock_guard lock(mutex_);
  // Ids start at 1, which leaves 0 free to mean that an empty sink was not added.
  const int id = nextSinkId_++;
  sinks_.push_back({id, std::make_shared<const Sink>(std::move(sink))});
  return id;
}

void Logger::RemoveSink(int id) {
  std::lock_guard lock(mutex_);
  // An unknown id erases nothing. A Write that has already copied its list may still call the
  // removed sink.
  std::erase_if(sinks_, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Logger::StartCapture() {
  std::lock_guard lock(mutex_);
  // Entries from an earlier capture stay; new ones are appended after them.
  capturing_ = true;
  // Room up front, so lines logged in play add no list growth to a measured frame.
  if (captured_.capacity() < 256) captured_.reserve(256);
}

void Logger::StopCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = false;
}

void Logger::ClearCaptured() {
  std::lock_guard lock(mutex_);
  captured_.clear();
}

std::vector<LogEntry> Logger::Captured() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, as other threads may append once the lock is released.
  return captured_;
}

bool Logger::Contains(LogLevel level, std::string_view substring) const {
  std::lock_guard lock(mutex_);
  return std::any_of(captured_.begin(), captured_.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.message.find(substring) != std::string::npos;
  });
}

size_t Logger::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(captured_.begin(), captured_.end(),
                                           [level](const LogEntry& entry) { return entry.level == level; }));
}

Logger& Logger::Current() {
  // Pairs with the release store in Install, so a thread that sees the pointer also sees the
  // logger's setup done before it.
  if (Logger* logger = installed_.load(std::memory_order_acquire)) {
    return *logger;
  }
  // Never destroyed, so logging from other static destructors stays safe.
  static Logger* const fallback = new Logger();
  return *fallback;
}

void Logger::Install(Logger* logger) { installed_.store(logger, std::memory_order_release); }

void Log::Info(std::string_view message) { Logger::Current().Info(message); }
void Log::Warning(std::string_view message) { Logger::Current().Warning(message); }
void Log::Error(std::string_view message) { Logger::Current().Error(message); }
void Log::Exception(const std::exception& exception, std::string_view context) {
  Logger::Current().Exception(exception, context);
}

}  // namespace engine

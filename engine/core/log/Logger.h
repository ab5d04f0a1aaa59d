#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// Thread-safe log with an optional stderr echo, user sinks and an in-memory capture for tests.
class Logger {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  Logger() = default;
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void Write(LogLevel level, std::string_view message);
  void Info(std::string_view message);
  void Warning(std::string_view message);
  void Error(std::string_view message);
  // Logs "<context>: <what()>", or just what() when there is no context.
  void Exception(const std::exception& exception, std::string_view context = {});

  void SetEcho(bool echo);
  // Sinks run on the writing thread, outside the logger's lock.
  int AddSink(Sink sink);
  void RemoveSink(int id);

  void StartCapture();
  void StopCapture();
  void ClearCaptured();
  std::vector<LogEntry> Captured() const;
  bool Contains(LogLevel level, std::string_view substring) const;
  size_t Count(LogLevel level) const;

  // The installed logger, or a process-wide fallback when none is installed.
  static Logger& Current();
  // nullptr uninstalls. A logger destroyed while installed uninstalls itself.
  static void Install(Logger* logger);

 private:
  struct SinkEntry {
    int id;
    std::shared_ptr<const Sink> sink;
  };

  mutable std::mutex mutex_;
  bool echo_ = true;
  bool capturing_ = false;
  int nextSinkId_ = 1;
  std::vector<SinkEntry> sinks_;
  std::vector<LogEntry> captured_;

  static std::atomic<Logger*> installed_;
};

const char* LogLevelName(LogLevel level);

// For code that has no World at hand: writes to Logger::Current().
struct Log {
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(const std::exception& exception, std::string_view context = {});
};

}  // namespace engine

#pragma once
#include <atomic>
#include <charconv>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/config/AutoSingleton.h"
#include "sdk/config/LogLevel.h"

namespace engine {
class Logger;
}

namespace zorvat {

// The text form of a log message: texts as they are, bools as "True"/"False", numbers in the
// invariant culture, exceptions by their message.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
  } else if constexpr (std::is_base_of_v<std::exception, T>) {
    return value.what();
  } else {
    static_assert(sizeof(T) == 0, "no text form for this message type");
  }
}

// The SDK's level-gated log. Lines read "[LEVEL]Zorvat/tag: message". Safe from any thread: the
// level is atomic and the lines go to the engine logger of the world that made this log.
class Log : public AutoSingleton<Log> {
 public:
  static constexpr const char* kName = "Zorvat";

  template <class M>
  static void Debug(const M& message, std::string_view tag = {}) {
    Instance().Write(LogLevel::Debug, "DEBUG", ToText(message), tag);
  }
  template <class M>
  static void Info(const M& message, std::string_view tag = {}) {
    Instance().Write(LogLevel::Info, "INFO", ToText(message), tag);
  }
  template <class M>
  static void Warn(const M& message, std::string_view tag = {}) {
    Instance().Write(LogLevel::Warning, "WARN", ToText(message), tag);
  }
  template <class M>
  static void Error(const M& message, std::string_view tag = {}) {
    Instance().Write(LogLevel::Error, "ERROR", ToText(message), tag);
  }
  // Always written, whatever the level.
  template <class M>
  static void Editor(const M& message, std::string_view tag = {}) {
    Instance().WriteEditor(ToText(message), tag);
  }
  // The exception itself goes to the engine's exception log (no line format; the tag is unused).
  static void Exception(const std::exception& exception, std::string_view tag = {});

  static std::string Format(std::string_view tag, std::string_view level, std::string_view message);

  // The second argument has no effect.
  static void SetLogLevel(LogLevel level, bool force = false);
  static LogLevel GetLogLevel();
  // Whether a line of this level would be written now.
  static bool IsEnabled(LogLevel level);

 private:
  friend class AutoSingleton<Log>;
  Log();
  void Write(LogLevel level, std::string_view word, const std::string& message, std::string_view tag);
  void WriteEditor(const std::string& message, std::string_view tag);

  std::atomic<int> level_{static_cast<int>(LogLevel::Error)};
  engine::Logger* logger_;
};

}  // namespace zorvat

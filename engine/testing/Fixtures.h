#pragma once
#include <string>
#include <string_view>

#include "engine/core/log/Logger.h"

namespace engine::testing {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "brisko-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string Join(std::string_view name) const;

 private:
  std::string path_;
};

// A logger installed as the current one for the scope: quiet, capturing.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  Logger& Get() { return logger_; }
  bool Contains(LogLevel level, std::string_view text) const { return logger_.Contains(level, text); }
  size_t Count(LogLevel level) const { return logger_.Count(level); }

 private:
  Logger logger_;
  Logger* previous_;
};

}  // namespace engine::testing

/*
 * Sets up a temporary folder or a capturing logger in the constructor and undoes it in the
 * destructor.
 */
#include "engine/testing/Fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine::testing {

TempDir::TempDir(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  // mkdtemp has replaced the X characters in place, so pattern now holds the real name.
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps remove_all from throwing filesystem errors out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Join(std::string_view name) const { return (std::filesystem::path(path_) / name).string(); }

CapturedLog::CapturedLog() : previous_(&Logger::Current()) {
  logger_.SetEcho(false);
  logger_.StartCapture();
  Logger::Install(&logger_);
}

CapturedLog::~CapturedLog() { Logger::Install(previous_); }

}  // namespace engine::testing

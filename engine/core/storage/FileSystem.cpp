#include "engine/core/storage/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/log/Logger.h"

namespace engine::FileSystem {
namespace {

void LogFailure(std::string_view action, const std::string& path, int error) {
  std::string message = "FileSystem: cannot ";
  message += action;
  message += " '";
  message += path;
  message += "': ";
  message += std::generic_category().message(error);
  Log::Error(message);
}

// Closes on scope exit unless released.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Returns 0 or the errno of close, which can report a deferred write error.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Returns 0 or errno.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    written += static_cast<size_t>(n);
  }
  return 0;
}

std::string ParentDirectory(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    return ".";
  }
  if (slash == 0) {
    return "/";
  }
  return path.substr(0, slash);
}

// Writes and flushes the whole file at tempPath. Returns 0 or errno.
int WriteDurable(const std::string& tempPath, std::span<const uint8_t> bytes) {
  FileDescriptor file(OpenRetrying(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
  if (!file.IsOpen()) {
    return errno;
  }
  if (const int error = WriteAll(file.Get(), bytes)) {
    return error;
  }
  if (::fsync(file.Get()) != 0) {
    return errno;
  }
  return file.Close();
}

}  // namespace

std::string PathJoin(std::string_view a, std::string_view b) {
  if (b.empty()) {
    return std::string(a);
  }
  if (a.empty() || b.front() == '/') {
    return std::string(b);
  }
  const size_t aEnd = a.find_last_not_of('/');
  std::string result = aEnd == std::string_view::npos ? std::string() : std::string(a.substr(0, aEnd + 1));
  result += '/';
  result += b;
  return result;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
  FileDescriptor file(OpenRetrying(path.c_str(), O_RDONLY));
  if (!file.IsOpen()) {
    LogFailure("open", path, errno);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  struct stat info;
  if (::fstat(file.Get(), &info) == 0 && info.st_size > 0) {
    bytes.reserve(static_cast<size_t>(info.st_size));
  }
  uint8_t buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    if (n == 0) {
      break;
    }
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      LogFailure("read", path, errno);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

std::optional<std::string> ReadText(const std::string& path) {
  std::optional<std::vector<uint8_t>> bytes = ReadBytes(path);
  if (!bytes) {
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
  FileDescriptor file(OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
  if (!file.IsOpen()) {
    LogFailure("open for writing", path, errno);
    return false;
  }
  int error = WriteAll(file.Get(), bytes);
  if (error == 0) {
    error = file.Close();
  }
  if (error != 0) {
    LogFailure("write", path, error);
    return false;
  }
  return true;
}

bool WriteBytesAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  // The sequence number keeps two threads saving the same file from sharing one temporary.
  static std::atomic<uint64_t> sequence{0};
  const std::string tempPath = path + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(sequence.fetch_add(1, std::memory_order_relaxed));

  if (const int error = WriteDurable(tempPath, bytes)) {
    ::unlink(tempPath.c_str());
    LogFailure("write", tempPath, error);
    return false;
  }
  if (::rename(tempPath.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    LogFailure("replace", path, error);
    return false;
  }
  // The rename itself only survives a power loss once the directory entry is on disk.
  const std::string directory = ParentDirectory(path);
  FileDescriptor dir(OpenRetrying(directory.c_str(), O_RDONLY | O_DIRECTORY));
  if (!dir.IsOpen() || ::fsync(dir.Get()) != 0) {
    LogFailure("flush directory", directory, errno);
    return false;
  }
  return true;
}

bool WriteTextAtomic(const std::string& path, std::string_view text) {
  return WriteBytesAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    LogFailure("rename to '" + to + "'", from, errno);
    return false;
  }
  return true;
}

bool Delete(const std::string& path) {
  if (::unlink(path.c_str()) == 0) {
    return true;
  }
  int error = errno;
  if (error == ENOENT) {
    return true;
  }
  if (error == EISDIR || (error == EPERM && IsDirectory(path))) {
    if (::rmdir(path.c_str()) == 0) {
      return true;
    }
    error = errno;
  }
  LogFailure("delete", path, error);
  return false;
}

bool CreateDirectories(const std::string& path) {
  if (path.empty()) {
    LogFailure("create directory", path, ENOENT);
    return false;
  }
  // Walk each prefix so an existing part of the path is not an error.
  for (size_t pos = path.find('/', 1);; pos = path.find('/', pos + 1)) {
    const std::string prefix = path.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0777) != 0) {
      const int error = errno;
      if (error != EEXIST || !IsDirectory(prefix)) {
        LogFailure("create directory", prefix, error == EEXIST ? ENOTDIR : error);
        return false;
      }
    }
    if (pos == std::string::npos) {
      return true;
    }
  }
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) {
    LogFailure("list directory", path, errno);
    return names;
  }
  int error = 0;
  for (;;) {
    errno = 0;  // readdir signals an error only through errno
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      names.emplace_back(name);
    }
  }
  ::closedir(dir);
  if (error != 0) {
    LogFailure("list directory", path, error);
    return {};
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine::FileSystem

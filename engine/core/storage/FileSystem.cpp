/*
 * Wraps POSIX calls for reading, writing, listing and removing files, and reports failures through
 * return values, mostly with a log line. Descriptors are opened through one retrying helper and
 * held by an owner that closes them, so early returns leak none. An atomic save goes through a
 * temporary file, fsync, rename and a directory fsync. The temporary's name carries the process id
 * and a counter, and the stale-file sweep parses that same name to learn whether its writer still
 * runs, so the name format must change in both places together.
 */
#include "engine/core/storage/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <ctime>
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
    // The descriptor is forgotten before it is closed, so the destructor cannot close the same
    // number again after it may have been reused for another file.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Retries an open interrupted by a signal. O_CLOEXEC is added for every caller so that a program
// started by this process does not inherit the descriptor. The mode matters only with O_CREAT, and
// the umask still reduces it.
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
    // write may take fewer bytes than asked, so each round resumes where the last one stopped:
    // with 60 of 100 bytes taken, the next call asks for 40 from offset 60.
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

// "saves/a.dat" gives "saves", "/a.dat" gives "/" and a bare "a.dat" gives ".", so the result can
// always be opened as a path.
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
  // The data must be on disk before the caller renames the file; otherwise a power loss could keep
  // the new name but lose the contents.
  if (::fsync(file.Get()) != 0) {
    return errno;
  }
  // Closed explicitly because the destructor discards the result of close, and a late write error
  // would then pass as success.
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
  // Trailing slashes of a are dropped before one is added: "a//" and "b" give "a/b". When a is all
  // slashes nothing is left of it, so "/" and "b" give "/b".
  const size_t aEnd = a.find_last_not_of('/');
  std::string result = aEnd == std::string_view::npos ? std::string() : std::string(a.substr(0, aEnd + 1));
  result += '/';
  result += b;
  return result;
}

// False for any failing stat, not just a missing file. stat follows symbolic links, so a link
// whose target is gone counts as absent.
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
  // The size is only a hint for the reservation. The loop below reads until end of file, so a file
  // that reports size 0 or changes meanwhile is still read to its end.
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

std::string DataFileRead::Reason() const {
  switch (status) {
    case Status::Ok: return "read";
    case Status::Missing: return "missing";
    case Status::NotRegular: return "not a regular file";
    case Status::TooLarge: return "larger than " + std::to_string(maxBytes) + " bytes";
    case Status::Unreadable: return std::generic_category().message(error);
  }
  return {};
}

DataFileRead ReadDataFile(const std::string& path, size_t maxBytes) {
  DataFileRead result;
  result.maxBytes = maxBytes;
  // O_NONBLOCK lets the open of a FIFO return without waiting for a writer, and O_NOCTTY keeps a
  // terminal from becoming the controlling one. Both matter because the type is only checked after
  // opening.
  FileDescriptor file(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (!file.IsOpen()) {
    result.error = errno;
    result.status = result.error == ENOENT ? DataFileRead::Status::Missing : DataFileRead::Status::Unreadable;
    return result;
  }
  struct stat info;
  // Checks the open descriptor rather than the path, so the type and size belong to the very file
  // that is read, even if the path is replaced meanwhile.
  if (::fstat(file.Get(), &info) != 0) {
    result.error = errno;
    result.status = DataFileRead::Status::Unreadable;
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = DataFileRead::Status::NotRegular;
    return result;
  }
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    result.status = DataFileRead::Status::TooLarge;
    return result;
  }
  result.bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[64 * 1024];
  for (;;) {
    // One byte past the bound tells a file that grew after the size check.
    const size_t room = maxBytes + 1 - result.bytes.size();
    const ssize_t n = ::read(file.Get(), buffer, std::min(room, sizeof buffer));
    if (n == 0) {
      break;
    }
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      result.error = errno;
      // Bytes read so far are dropped, so a result that is not Ok never carries partial contents.
      result.bytes.clear();
      result.status = DataFileRead::Status::Unreadable;
      return result;
    }
    result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    // With maxBytes 100, a file that has grown still gets one more read of up to 1 byte after the
    // first 100; reaching 101 means too large. The size is at most maxBytes when a round starts,
    // so room is at least 1.
    if (result.bytes.size() > maxBytes) {
      result.bytes.clear();
      result.status = DataFileRead::Status::TooLarge;
      return result;
    }
  }
  result.status = DataFileRead::Status::Ok;
  return result;
}

namespace {
// Close enough to this process's start: the storage code is initialised before any save.
const std::time_t kProcessStart = std::time(nullptr);

// The writer's process id of "<file>.tmp-<pid>-<n>", or 0.
pid_t TemporaryWriter(std::string_view name) {
  // The last ".tmp-" counts, since the target's own name may contain one too. For
  // "save.dat.tmp-4321-7" the rest is "4321-7", which gives process id 4321 and sequence 7.
  const size_t mark = name.rfind(".tmp-");
  if (mark == std::string_view::npos || mark == 0) {
    return 0;
  }
  const std::string_view rest = name.substr(mark + 5);
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) {
    return 0;
  }
  long pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  // Zero and negative ids are refused: 0 is the "no match" result here, and kill treats such
  // values as process groups rather than one process.
  if (error != std::errc() || end != rest.data() + dash || pid <= 0) {
    return 0;
  }
  // The sequence value is not used, but it must be a whole number, so that a file that merely
  // resembles a temporary is not deleted.
  uint64_t sequence = 0;
  const auto [seqEnd, seqError] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), sequence);
  if (seqError != std::errc() || seqEnd != rest.data() + rest.size()) {
    return 0;
  }
  return static_cast<pid_t>(pid);
}
}  // namespace

int RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    return 0;
  }
  // Paths are collected first and unlinked after the directory is closed, so the folder does not
  // change under readdir.
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t writer = TemporaryWriter(entry->d_name);
    if (writer == 0) {
      continue;
    }
    const std::string path = PathJoin(folder, entry->d_name);
    struct stat info;
    // lstat does not follow links, so a symbolic link with a matching name is skipped, as is a
    // directory.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      continue;
    }
    // Signal 0 sends nothing and only tests for the process. Only ESRCH proves it gone; EPERM
    // means it exists under another user, so its file stays. A file bearing our own id may come
    // from an earlier process with the same id, which its age tells.
    const bool gone = writer == ::getpid() ? info.st_mtime < kProcessStart
                                           : ::kill(writer, 0) != 0 && errno == ESRCH;
    if (gone) {
      stale.push_back(path);
    }
  }
  ::closedir(dir);
  int removed = 0;
  for (const std::string& path : stale) {
    if (::unlink(path.c_str()) == 0) {
      ++removed;
    }
  }
  if (removed > 0) {
    Log::Info("FileSystem: removed " + std::to_string(removed) + " temporary files left by an interrupted save in '" +
              folder + "'");
  }
  return removed;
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
  // The temporary sits in the target's folder because rename cannot move a file across file
  // systems.
  const std::string tempPath = path + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(sequence.fetch_add(1, std::memory_order_relaxed));

  if (const int error = WriteDurable(tempPath, bytes)) {
    ::unlink(tempPath.c_str());
    LogFailure("write", tempPath, error);
    return false;
  }
  if (::rename(tempPath.c_str(), path.c_str()) != 0) {
    // errno is saved first, as the unlink below may overwrite it before it is logged.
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
  // Kept in a local because IsDirectory calls stat, which may change errno.
  int error = errno;
  if (error == ENOENT) {
    return true;
  }
  // unlink on a directory fails with EISDIR on Linux and with EPERM on other POSIX systems. EPERM
  // can also mean a refused file, hence the extra check. rmdir removes only an empty directory.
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
    // "a/b/c" tries "a", "a/b" and "a/b/c"; in the last round pos is npos and substr returns the
    // whole path. The search starts at 1 so that a leading slash yields no empty prefix.
    const std::string prefix = path.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0777) != 0) {
      const int error = errno;
      // EEXIST is also reported when a plain file has the name. That case fails and is logged as
      // ENOTDIR, which says more than "exists".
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
      // Saved before closedir, which may set errno itself.
      error = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      names.emplace_back(name);
    }
  }
  ::closedir(dir);
  // A listing cut short by an error is dropped whole, so the caller does not take a part for the
  // full folder.
  if (error != 0) {
    LogFailure("list directory", path, error);
    return {};
  }
  // readdir gives no defined order; sorting by bytes makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine::FileSystem

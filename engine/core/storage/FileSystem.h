#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// File access that never throws: failures return false / nullopt / empty and log one error line
// naming the path and the system's reason.
namespace engine::FileSystem {

// Joins with exactly one '/'. An absolute b replaces a; an empty side yields the other.
std::string PathJoin(std::string_view a, std::string_view b);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
std::optional<std::string> ReadText(const std::string& path);

// What a read of a file of the data folder found. Nothing is logged: the caller names the file
// and Reason() once, on its own "unreadable" path.
struct DataFileRead {
  enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
  Status status = Status::Missing;
  std::vector<uint8_t> bytes;
  int error = 0;  // the system's reason, for Unreadable
  size_t maxBytes = 0;

  bool Ok() const { return status == Status::Ok; }
  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
  std::string Reason() const;
};

// Reads a file anyone may have replaced: opened without blocking (a FIFO or a device never stalls
// the start), read only when it is a regular file, and never more than maxBytes.
DataFileRead ReadDataFile(const std::string& path, size_t maxBytes);

// Removes "<file>.tmp-<pid>-<n>" files left in the folder by a writer that was killed mid-save:
// those whose process is gone, and this process id's own when older than this process.
// Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

// Create or truncate, then write. A failure part-way can leave a partial file: use the atomic forms for data that
// matters.
bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes);

// Writes a temporary file beside the target, flushes it to disk and renames it over the target,
// so readers and crashes see either the old or the new contents, never a mix.
// On failure the temporary is removed and the old file is untouched. The one exception: when only the final
// flush of the directory fails, the new contents are already in place but false is returned, as they may not
// survive a power loss.
bool WriteBytesAtomic(const std::string& path, std::span<const uint8_t> bytes);
bool WriteTextAtomic(const std::string& path, std::string_view text);

// Replaces an existing target.
bool Rename(const std::string& from, const std::string& to);

// Deletes a file or an empty directory. True when nothing is left at the path, including when nothing was there.
bool Delete(const std::string& path);

// True when the directory exists afterwards.
bool CreateDirectories(const std::string& path);

// Entry names (not full paths), sorted; empty on failure.
std::vector<std::string> ListDirectory(const std::string& path);

}  // namespace engine::FileSystem

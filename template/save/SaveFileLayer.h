#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace PlayframeNamespace {

// What a read of a save file found.
struct SaveFileRead {
  // NotRegular: a FIFO, a device, a folder or a link to one stands at the path.
  // Failed: the file is there but this run cannot read it (permissions, another owner, an I/O error).
  enum class Status { Ok, Missing, TooLarge, NotRegular, Failed };
  Status status = Status::Missing;
  std::vector<uint8_t> bytes;
  std::string reason;  // why it was not read, for the log
};

// The file operations a save file uses; tests replace them to inject faults.
struct SaveFileLayer {
  // The whole file, refusing one over maxBytes without reading it.
  std::function<SaveFileRead(const std::string& path, size_t maxBytes)> read;
  // Replaces the file so that readers and crashes see the old or the new bytes, never a mix.
  std::function<bool(const std::string& path, std::span<const uint8_t> bytes)> writeAtomic;
  std::function<bool(const std::string& path)> exists;
  std::function<bool(const std::string& path)> remove;
  // Moves a file (or whatever stands at the path) to another name, replacing nothing that exists there.
  std::function<bool(const std::string& from, const std::string& to)> rename;

  // The disk through engine::FileSystem.
  static SaveFileLayer Disk();
};

}  // namespace PlayframeNamespace

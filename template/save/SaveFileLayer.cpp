/*
 * Binds the save file operations to engine::FileSystem. The lambdas capture nothing, so they carry
 * no state between calls; read also translates the engine's status, and writeAtomic first makes
 * sure the folder exists.
 */
#include "template/save/SaveFileLayer.h"

#include <filesystem>

#include "engine/core/storage/FileSystem.h"

namespace PlayframeNamespace {

SaveFileLayer SaveFileLayer::Disk() {
  SaveFileLayer layer;
  layer.read = [](const std::string& path, size_t maxBytes) {
    engine::FileSystem::DataFileRead read = engine::FileSystem::ReadDataFile(path, maxBytes);
    SaveFileRead result;
    // Taken while read is still whole, before its bytes are moved out.
    result.reason = read.Reason();
    switch (read.status) {
      case engine::FileSystem::DataFileRead::Status::Ok:
        result.status = SaveFileRead::Status::Ok;
        result.bytes = std::move(read.bytes);
        break;
      case engine::FileSystem::DataFileRead::Status::Missing: result.status = SaveFileRead::Status::Missing; break;
      case engine::FileSystem::DataFileRead::Status::TooLarge: result.status = SaveFileRead::Status::TooLarge; break;
      case engine::FileSystem::DataFileRead::Status::NotRegular: result.status = SaveFileRead::Status::NotRegular; break;
      // Failed is the one status that makes SaveFile refuse later writes, so a file that is there
      // but cannot be read must map to it.
      case engine::FileSystem::DataFileRead::Status::Unreadable: result.status = SaveFileRead::Status::Failed; break;
    }
    return result;
  };
  layer.writeAtomic = [](const std::string& path, std::span<const uint8_t> bytes) {
    // A bare file name has an empty parent, so no folder is made; for "saves/a.dat" it is "saves".
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !engine::FileSystem::IsDirectory(folder) && !engine::FileSystem::CreateDirectories(folder)) {
      return false;
    }
    return engine::FileSystem::WriteBytesAtomic(path, bytes);
  };
  layer.exists = [](const std::string& path) { return engine::FileSystem::Exists(path); };
  layer.remove = [](const std::string& path) { return engine::FileSystem::Delete(path); };
  layer.rename = [](const std::string& from, const std::string& to) { return engine::FileSystem::Rename(from, to); };
  return layer;
}

}  // namespace PlayframeNamespace

#include "template/save/SaveFileLayer.h"

#include <filesystem>
#include <system_error>

#include "engine/core/storage/FileSystem.h"

namespace PlayframeNamespace {

SaveFileLayer SaveFileLayer::Disk() {
  SaveFileLayer layer;
  layer.read = [](const std::string& path, size_t maxBytes) {
    SaveFileRead result;
    if (!engine::FileSystem::Exists(path)) return result;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) {
      result.status = SaveFileRead::Status::TooLarge;
      return result;
    }
    auto bytes = engine::FileSystem::ReadBytes(path);
    if (!bytes) {
      result.status = SaveFileRead::Status::Failed;
    } else if (bytes->size() > maxBytes) {  // grew after the size check
      result.status = SaveFileRead::Status::TooLarge;
    } else {
      result.status = SaveFileRead::Status::Ok;
      result.bytes = std::move(*bytes);
    }
    return result;
  };
  layer.writeAtomic = [](const std::string& path, std::span<const uint8_t> bytes) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !engine::FileSystem::IsDirectory(folder) && !engine::FileSystem::CreateDirectories(folder)) {
      return false;
    }
    return engine::FileSystem::WriteBytesAtomic(path, bytes);
  };
  layer.exists = [](const std::string& path) { return engine::FileSystem::Exists(path); };
  layer.remove = [](const std::string& path) { return engine::FileSystem::Delete(path); };
  return layer;
}

}  // namespace PlayframeNamespace

#pragma once
#include <string>

namespace zorvat {

// Where a promoted game's video lives in the cache folder. Game ids and video URLs are server text,
// so the file name is built from a safe alphabet and the final path is checked to lie in the folder.
struct CrossPromoCache {
  static constexpr const char* kFolderName = "ZorvatCrossVideos";
  static constexpr const char* kDefaultName = "video";
  static constexpr size_t kMaxExtensionLength = 5;

  // The game id with every character outside [A-Za-z0-9_-] replaced by "_"; empty gives "video".
  static std::string SafeName(const std::string& gameId);
  // "." and the last segment's extension of the URL's path (query and fragment dropped), when it is
  // 1 to 5 letters or digits; otherwise empty.
  static std::string UrlExtension(const std::string& url);
  static std::string FileName(const std::string& gameId, const std::string& url) {
    return SafeName(gameId) + UrlExtension(url);
  }
  // The full path of `fileName` in `folder` after resolving links, or empty when the folder is empty
  // or the result would lie anywhere but directly inside the folder.
  static std::string ResolveInside(const std::string& folder, const std::string& fileName);
};

}  // namespace zorvat

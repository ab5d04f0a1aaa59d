/*
 * Turns a game id and a video URL into a file name, and a file name into a full path that is
 * accepted only directly inside the cache folder. Each refusal is an empty string rather than an
 * exception, so callers must test for it.
 */
#include "sdk/ads/crosspromo/CrossPromoCache.h"

#include <filesystem>
#include <system_error>

namespace zorvat {

namespace fs = std::filesystem;

namespace {
// Plain ranges keep the result independent of the locale and valid for negative char values.
bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

std::string CrossPromoCache::SafeName(const std::string& gameId) {
  if (gameId.empty()) return kDefaultName;
  std::string name = gameId;
  for (char& c : name) {
    if (!IsAsciiAlnum(c) && c != '_' && c != '-') c = '_';
  }
  return name;
}

std::string CrossPromoCache::UrlExtension(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  // Skip the scheme and the host, so a dot in the host name never counts.
  size_t scheme = path.find("://");
  if (scheme != std::string::npos) {
    size_t slash = path.find('/', scheme + 3);
    // A URL with nothing after its host has no path, and therefore no extension.
    path = slash == std::string::npos ? std::string() : path.substr(slash);
  }
  size_t lastSlash = path.find_last_of('/');
  std::string segment = lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
  size_t dot = segment.find_last_of('.');
  if (dot == std::string::npos) return {};
  // For a last segment "clip.v2.mp4" this is "mp4"; "clip." gives an empty one, which is refused.
  std::string extension = segment.substr(dot + 1);
  if (extension.empty() || extension.size() > kMaxExtensionLength) return {};
  for (char c : extension) {
    if (!IsAsciiAlnum(c)) return {};
  }
  return "." + extension;
}

std::string CrossPromoCache::ResolveInside(const std::string& folder, const std::string& fileName) {
  if (folder.empty() || fileName.empty() || fileName == "." || fileName == "..") return {};
  std::error_code error;
  fs::path base = fs::weakly_canonical(fs::path(folder), error);
  if (error) return {};
  // The weak form accepts a file that does not exist yet, so the path can be worked out before the
  // download. A name such as "../x" resolves to another parent and fails the check below.
  fs::path resolved = fs::weakly_canonical(base / fileName, error);
  if (error) return {};
  // A link planted at the file's place resolves elsewhere and is refused.
  if (resolved.parent_path() != base || resolved.filename() != fs::path(fileName)) return {};
  return resolved.string();
}

}  // namespace zorvat

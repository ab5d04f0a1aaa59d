#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Typed key-value store for player settings. Each key holds one value of one type; setting a value of another
// type replaces it, and reading it as the wrong type returns the default.
// Changes are kept in memory until Save(); nothing is saved implicitly, so a crash loses only unsaved changes.
class Preferences {
 public:
  // A file over this size is refused unread, like a corrupt one.
  static constexpr size_t kMaxFileBytes = 8u << 20;

  static Preferences InMemory();
  // Loads the file if present. A corrupt or unreadable file is logged, moved aside as
  // "<path>.corrupt-<n>" and the store starts empty.
  static Preferences AtFile(std::string path);

  Preferences(Preferences&&) noexcept = default;
  Preferences& operator=(Preferences&&) noexcept = default;
  // Two copies writing one file would silently undo each other's saves.
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

  void SetString(const std::string& key, std::string value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the file atomically (file-backed form); returns false and keeps the changes unsaved on failure.
  bool Save();
  bool HasUnsavedChanges() const;

  // The file's whole text for these values, and its parser: false for anything malformed, leaving values as they were.
  using Value = std::variant<std::string, int, float>;
  using Values = std::map<std::string, Value, std::less<>>;
  static std::string Serialize(const Values& values);
  static bool Parse(std::string_view text, Values& values);

 private:
  explicit Preferences(std::string path);
  void Set(const std::string& key, Value value);
  void Load();

  std::string path_;  // empty for the in-memory form
  Values values_;
  bool dirty_ = false;
};

}  // namespace engine

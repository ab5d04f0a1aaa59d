#pragma once
#include <cstddef>
#include <string>

#include "sdk/config/AutoSingleton.h"

namespace zorvat {

// The SDK's face of the engine's preferences store: every write and delete is saved at once, so a
// kill right after the call keeps it.
class PreferencesStorage : public AutoSingleton<PreferencesStorage> {
 public:
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  bool HasKey(const std::string& key) const;
  void Delete(const std::string& key);

  // How many unreadable copies of one key are kept, and the largest kept.
  static constexpr int kMaxUnreadableCopies = 3;
  static constexpr size_t kMaxUnreadableBytes = 512 * 1024;

  // For a stored record that cannot be read and cannot be fetched again: logs it and keeps its
  // text under "<key>.Unreadable" (the first) or "<key>.Unreadable-<n>" (later ones, n from 2), so
  // the caller can go on with its default. Past kMaxUnreadableCopies the oldest copy goes; a text
  // over kMaxUnreadableBytes is only logged, so that copies cannot push the preferences file
  // over its own bound.
  void KeepUnreadable(const std::string& key, const std::string& text, const std::string& reason);

 private:
  friend class AutoSingleton<PreferencesStorage>;
  PreferencesStorage() = default;
  void Save();
};

}  // namespace zorvat

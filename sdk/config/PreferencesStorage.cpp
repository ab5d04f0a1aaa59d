/*
 * Passes typed reads and writes to the engine's preferences and saves the store after each change.
 * The setters return nothing, so a failed save shows only in the log. The getters ask for the key
 * first, which makes a missing key give the caller's default. Unreadable records are set aside
 * under numbered keys in the same store.
 */
#include "sdk/config/PreferencesStorage.h"

#include "engine/core/storage/Prefs.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"

namespace zorvat {

using engine::Prefs;

void PreferencesStorage::Save() {
  if (!Prefs::Save()) Log::Error("Saving the preferences failed.", "PreferencesStorage");
}

void PreferencesStorage::SetString(const std::string& key, const std::string& value) {
  Prefs::SetString(key, value);
  Save();
}

void PreferencesStorage::SetInt(const std::string& key, int value) {
  Prefs::SetInt(key, value);
  Save();
}

void PreferencesStorage::SetFloat(const std::string& key, float value) {
  Prefs::SetFloat(key, value);
  Save();
}

std::string PreferencesStorage::GetString(const std::string& key, const std::string& defaultValue) const {
  return Prefs::HasKey(key) ? Prefs::GetString(key, defaultValue) : defaultValue;
}

int PreferencesStorage::GetInt(const std::string& key, int defaultValue) const {
  return Prefs::HasKey(key) ? Prefs::GetInt(key, defaultValue) : defaultValue;
}

float PreferencesStorage::GetFloat(const std::string& key, float defaultValue) const {
  return Prefs::HasKey(key) ? Prefs::GetFloat(key, defaultValue) : defaultValue;
}

bool PreferencesStorage::HasKey(const std::string& key) const { return Prefs::HasKey(key); }

void PreferencesStorage::Delete(const std::string& key) {
  Prefs::DeleteKey(key);
  Save();
}

void PreferencesStorage::KeepUnreadable(const std::string& key, const std::string& text, const std::string& reason) {
  // The text may hold user identifiers: the log names only the key, the reason and the length.
  Log::Error("Stored " + key + " is unreadable (" + reason + ", " + std::to_string(text.size()) +
                 " characters); using the default.",
             "PreferencesStorage");
  if (text.size() > kMaxUnreadableBytes) {
    Log::Error("Stored " + key + " is too large to keep aside; it is lost.", "PreferencesStorage");
    return;
  }
  const std::string base = key + Constants::UnreadableSuffix;
  auto name = [&base](int n) { return n == 1 ? base : base + "-" + std::to_string(n); };
  // The kept copies are numbered without gaps from the oldest to the newest.
  constexpr int kScan = 1 << 16;
  // Numbering need not start at 1, since older copies are deleted from the front. When no copy
  // exists the search runs up to kScan and next stays 1, the name without a number.
  int oldest = 1;
  while (oldest < kScan && !Prefs::HasKey(name(oldest))) ++oldest;
  int next = 1;
  if (oldest < kScan) {
    // Walking on from the oldest stops one past the newest, so next - oldest is the number of
    // copies. With 2, 3 and 4 kept, next becomes 5, the difference 3 reaches the limit, 2 is
    // deleted and the text goes to 5.
    next = oldest;
    while (Prefs::HasKey(name(next))) ++next;
    // Calls Prefs directly, without a save of its own; the SetString below saves the deletion and
    // the new copy together.
    if (next - oldest >= kMaxUnreadableCopies) Prefs::DeleteKey(name(oldest));
  }
  SetString(name(next), text);
}

}  // namespace zorvat

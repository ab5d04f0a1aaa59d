/*
 * Translates between key names and KeyCode values through one table indexed by the enum's value,
 * so both directions agree.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// Entries follow KeyCode's declaration order: index 1 is "space" for Space. A key added to the
// enum needs its name at the same position.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",          "space",      "return",      "escape",     "backspace",    "tab",
    "left",      "right",      "up",          "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "left shift", "right shift", "left ctrl",  "right ctrl",
};

// Only a is lowered, so b must already be lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}
}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  if (name.empty()) return KeyCode::None;
  // A second spelling for the same key; KeyName still answers "return".
  if (EqualsIgnoringCase(name, "enter")) return KeyCode::Return;
  for (int i = 1; i < kKeyCount; ++i) {
    if (EqualsIgnoringCase(name, kNames[static_cast<size_t>(i)])) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
  int index = static_cast<int>(key);
  if (index <= 0 || index >= kKeyCount) return {};
  return kNames[static_cast<size_t>(index)];
}

}  // namespace engine

/*
 * Keeps typed settings in a map and converts them to and from a line-based text file. AtFile loads
 * through a size-bounded read and Parse, and a file that fails either is renamed aside. Setters
 * and deletes change only the map and raise the dirty flag when something really changed; Save
 * serializes the whole map, writes it atomically and clears the flag. Serialize and ParseLine must
 * agree on type letters, escapes and number format, or a saved file is refused at the next load.
 */
#include "engine/core/storage/Preferences.h"

#include <sys/stat.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/log/Logger.h"
#include "engine/core/storage/FileSystem.h"

namespace engine {
namespace {

// Layout: a header line, then one "<type>\t<key>\t<value>" line per entry, then an end line that
// tells a complete file from a truncated one. Keys and values are escaped so they hold no tab or newline.
constexpr std::string_view kHeader = "brisko-preferences 1";
// Cannot be confused with an entry, since an entry has a tab as its second character.
constexpr std::string_view kEnd = "end";

constexpr char kHexDigits[] = "0123456789abcdef";

// The backslash itself is escaped, or a literal backslash followed by "t" would read back as a
// tab. Byte 0x1f becomes "\x1f": the high four bits give "1", the low four "f".
void AppendEscaped(std::string& out, std::string_view raw) {
  for (const char c : raw) {
    // char may be signed; without the cast, bytes from 0x80 up would be negative and pass for
    // control characters below.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x";
          out += kHexDigits[byte >> 4];
          out += kHexDigits[byte & 0xf];
        } else {
          out += c;  // UTF-8 and other high bytes pass through
        }
    }
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reverses AppendEscaped. Returns false on an unknown escape or one cut off by the end of the
// text; out may then hold a partial result, so callers must discard it.
bool Unescape(std::string_view escaped, std::string& out) {
  out.clear();
  for (size_t i = 0; i < escaped.size(); ++i) {
    const char c = escaped[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == escaped.size()) {
      return false;
    }
    switch (escaped[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 'x': {
        // Both hex digits must lie inside the text. "\x1f" gives 1 * 16 + 15 = 31, while "\x1" at
        // the end is refused.
        if (i + 2 >= escaped.size()) {
          return false;
        }
        const int high = HexValue(escaped[i + 1]);
        const int low = HexValue(escaped[i + 2]);
        if (high < 0 || low < 0) {
          return false;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "12" passes, while "12abc", " 12", an empty text and an
  // int out of range are refused.
  return result.ec == std::errc() && result.ptr == end && !text.empty();
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back to the same value.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

bool ParseLine(std::string_view line, Preferences::Values& values) {
  const size_t firstTab = line.find('\t');
  // The type is exactly one character, so the first tab must be at index 1. In "i<tab>level<tab>7"
  // the second tab is at 7, which gives key "level" and value "7".
  if (firstTab != 1) {
    return false;
  }
  const size_t secondTab = line.find('\t', firstTab + 1);
  if (secondTab == std::string_view::npos) {
    return false;
  }
  std::string key;
  std::string value;
  // The line is split at raw tabs before unescaping; the other way round, an escaped tab inside a
  // key would look like a separator.
  if (!Unescape(line.substr(firstTab + 1, secondTab - firstTab - 1), key) ||
      !Unescape(line.substr(secondTab + 1), value)) {
    return false;
  }
  if (values.contains(key)) {
    return false;  // never written by Serialize
  }
  switch (line[0]) {
    case 's':
      values.emplace(std::move(key), std::move(value));
      return true;
    case 'i': {
      int number;
      if (!ParseWhole(value, number)) {
        return false;
      }
      values.emplace(std::move(key), number);
      return true;
    }
    case 'f': {
      float number;
      if (!ParseWhole(value, number)) {
        return false;
      }
      values.emplace(std::move(key), number);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

std::string Preferences::Serialize(const Values& values) {
  std::string out;
  out += kHeader;
  out += '\n';
  // The map is ordered by key, so equal contents give the same text whatever the order of the Set
  // calls.
  for (const auto& [key, value] : values) {
    out += std::visit(
        [](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // A type added to Value would fall into the 'f' branch and make std::get<float> below
          // throw. It needs a letter here, a branch for its text and a case in ParseLine.
          if constexpr (std::is_same_v<T, std::string>)
            return 's';
          else if constexpr (std::is_same_v<T, int>)
            return 'i';
          else
            return 'f';
        },
        value);
    out += '\t';
    AppendEscaped(out, key);
    out += '\t';
    if (const auto* text = std::get_if<std::string>(&value)) {
      AppendEscaped(out, *text);
    } else if (const auto* number = std::get_if<int>(&value)) {
      AppendNumber(out, *number);
    } else {
      AppendNumber(out, std::get<float>(value));
    }
    out += '\n';
  }
  out += kEnd;
  out += '\n';
  return out;
}

bool Preferences::Parse(std::string_view text, Values& values) {
  // Entries go into a local map that replaces the caller's only after the end line was seen, so a
  // failure midway changes nothing.
  Values parsed;
  bool sawHeader = false;
  bool sawEnd = false;
  size_t start = 0;
  while (start < text.size()) {
    const size_t newline = text.find('\n', start);
    // The newline is required on the end line too, so a file cut by even its last byte is refused.
    if (newline == std::string_view::npos || sawEnd) {
      return false;  // unterminated last line, or content after the end line
    }
    const std::string_view line = text.substr(start, newline - start);
    start = newline + 1;
    if (!sawHeader) {
      if (line != kHeader) {
        return false;
      }
      sawHeader = true;
    } else if (line == kEnd) {
      sawEnd = true;
    } else if (!ParseLine(line, parsed)) {
      return false;
    }
  }
  // Also catches an empty text, for which the loop never runs; an empty file therefore counts as
  // corrupt.
  if (!sawEnd) {
    return false;
  }
  values = std::move(parsed);
  return true;
}

Preferences::Preferences(std::string path) : path_(std::move(path)) {}

Preferences Preferences::InMemory() { return Preferences(std::string()); }

Preferences Preferences::AtFile(std::string path) {
  Preferences preferences(std::move(path));
  preferences.Load();
  return preferences;
}

void Preferences::Load() {
  const FileSystem::DataFileRead read = FileSystem::ReadDataFile(path_, kMaxFileBytes);
  // A missing file is the normal first start: the store stays empty and nothing is logged.
  if (read.status == FileSystem::DataFileRead::Status::Missing) {
    return;
  }
  if (read.Ok() && Parse(read.Text(), values_)) {
    return;
  }
  values_.clear();
  // Keep the damaged file so it can still be examined or recovered, rather than overwriting it on the next Save.
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path_ + ".corrupt-" + std::to_string(n);
    struct stat info;
    // lstat also sees a dangling link as a taken name, so the rename does not replace it. With
    // ".corrupt-1" and ".corrupt-2" present, n stops at 3.
    if (::lstat(aside.c_str(), &info) != 0) {
      break;
    }
  }
  Log::Error("Preferences: '" + path_ + "' is " + (read.Ok() ? std::string("corrupt") : "unreadable (" + read.Reason() + ")") +
             "; moving it to '" + aside + "' and starting empty");
  FileSystem::Rename(path_, aside);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* value = std::get_if<std::string>(&it->second)) {
      return *value;
    }
  }
  return defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* value = std::get_if<int>(&it->second)) {
      return *value;
    }
  }
  return defaultValue;
}

// No conversion between number types: a key stored with SetInt as 3 returns the default here, not
// 3.0.
float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* value = std::get_if<float>(&it->second)) {
      return *value;
    }
  }
  return defaultValue;
}

void Preferences::Set(const std::string& key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::move(value));
    dirty_ = true;
    return;
  }
  // Compare bit patterns for floats so NaN and -0 count as real changes.
  const bool same = it->second.index() == value.index() &&
                    (std::holds_alternative<float>(value)
                         ? std::memcmp(&std::get<float>(value), &std::get<float>(it->second), sizeof(float)) == 0
                         : it->second == value);
  // The type index is compared first, so the std::get on the stored value cannot throw. Setting an
  // equal value leaves dirty_ as it was, while the same number under another type is a change.
  if (!same) {
    it->second = std::move(value);
    dirty_ = true;
  }
}

void Preferences::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
  // Deleting an absent key changes nothing, so it does not call for a save.
  if (values_.erase(key) > 0) {
    dirty_ = true;
  }
}

void Preferences::DeleteAll() {
  if (!values_.empty()) {
    values_.clear();
    dirty_ = true;
  }
}

bool Preferences::Save() {
  // The in-memory form has an empty path, so it skips the write and succeeds. When the write
  // returns false, dirty_ stays set and a later Save writes the whole map again.
  if (!path_.empty() && !FileSystem::WriteTextAtomic(path_, Serialize(values_))) {
    return false;
  }
  dirty_ = false;
  return true;
}

bool Preferences::HasUnsavedChanges() const { return dirty_; }

}  // namespace engine

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace PlayframeNamespace {

// The member types a save record may hold, as the binary object format records them.
enum class SaveMemberType {
  Int32,       // primitive 32-bit signed integer
  Int64,       // primitive 64-bit signed integer
  String,      // string, or a null object
  StringList,  // the standard generic list of strings, written as a system class
  Int32List,   // the standard generic list of 32-bit integers, written as a system class
};

struct SaveMember {
  std::string name;
  SaveMemberType type = SaveMemberType::Int32;
};

// A saved class: its full name ("Outer+Nested") and its members in order. A file written by one
// build must load in the next, so these never change for a shipped record.
struct SaveClass {
  std::string name;
  std::vector<SaveMember> members;
};

// One member's value; the alternative's index is the member type's value.
using SaveString = std::optional<std::string>;
using SaveValue = std::variant<int32_t, int64_t, SaveString, std::vector<std::string>, std::vector<int32_t>>;
using SaveValues = std::vector<SaveValue>;

inline bool HoldsType(const SaveValue& value, SaveMemberType type) {
  return value.index() == static_cast<size_t>(type);
}

}  // namespace PlayframeNamespace

#pragma once
#include <string>

namespace zorvat {

// A random (version 4) GUID in its 36-character hyphenated lower-case form.
std::string NewGuid();
// "00000000-0000-0000-0000-000000000000".
inline constexpr const char* kEmptyGuid = "00000000-0000-0000-0000-000000000000";

}  // namespace zorvat

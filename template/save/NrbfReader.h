#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "template/save/SaveSchema.h"

namespace PlayframeNamespace {

struct DecodedSaveRecord {
  SaveValues values;
  std::string error;  // empty when the stream held the record
  bool Ok() const { return error.empty(); }
};

// Reads one record of `saveClass` from a binary object stream, treating the bytes as untrusted:
// every length and count is checked against the bytes left before anything is allocated, and only
// the records this class needs are accepted (the header, a "Playframe" library, the root class with
// exactly the class's members and types, the lists as system classes or by metadata identifier,
// string and Int32 arrays, strings, member references, nulls and the end record). Nothing is looked
// up or constructed from the stream. A null string list entry reads as "".
DecodedSaveRecord DecodeSaveRecord(const SaveClass& saveClass, std::span<const uint8_t> bytes);

}  // namespace PlayframeNamespace

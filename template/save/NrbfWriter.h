#pragma once
#include <cstdint>
#include <vector>

#include "template/save/SaveSchema.h"

namespace PlayframeNamespace {

// Encodes one record as a binary object stream in the standard serializer's shape: the header,
// the "Playframe" library, the root class with its member types, each list as a system class
// (a second list of the same type by metadata identifier), the item arrays exactly as long as
// the lists, every string as its own object, and the end record.
// Values that do not match the class, lists longer than a reader accepts or a stream over the
// reader's size limit are logged and give an empty result: nothing is written that cannot load.
std::vector<uint8_t> EncodeSaveRecord(const SaveClass& saveClass, const SaveValues& values);

}  // namespace PlayframeNamespace

#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// Constants of the binary object stream format the save files use (record, member and primitive
// type codes, and the names under which the standard list classes are recorded).
namespace PlayframeNamespace::Nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  Int32 = 8,
  Int64 = 9,
};

inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kHeaderId = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
inline constexpr int32_t kLibraryId = 2;

inline constexpr std::string_view kLibraryName = "Playframe, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// A library is ours when its name before the first comma is this.
inline constexpr std::string_view kLibraryShortName = "Playframe";

inline constexpr std::string_view kStringListName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kInt32ListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Readers accept any library version of the list classes: only the part up to the element type.
inline constexpr std::string_view kStringListPrefix = "System.Collections.Generic.List`1[[System.String,";
inline constexpr std::string_view kInt32ListPrefix = "System.Collections.Generic.List`1[[System.Int32,";

inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

// Limits of what a reader accepts (and so of what a writer may write).
inline constexpr size_t kMaxStreamBytes = 1u << 20;
inline constexpr int32_t kMaxArrayLength = 65536;
// Two lists of the longest length: a stream needs no more array entries than that.
inline constexpr int64_t kMaxTotalArrayEntries = 2 * int64_t{kMaxArrayLength};
// Strings shared by reference are copied once per reference: the total they decode to is bounded
// at a multiple of the largest stream, which no record of the game comes near.
inline constexpr int64_t kMaxDecodedStringBytes = 8 * int64_t{kMaxStreamBytes};

}  // namespace PlayframeNamespace::Nrbf

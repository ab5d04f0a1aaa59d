/*
 * Turns a record's values into stream bytes in one forward pass. Check refuses a mismatch first,
 * so the later std::get calls match their types. The root's numbers and strings are written in
 * place, while a list leaves only a reference and a queue entry; draining the queue writes the
 * lists, and each list queues its own array. Strings, lists and arrays take their ids from one
 * counter, so the order of writing decides the ids.
 */
#include "template/save/NrbfWriter.h"

#include <deque>
#include <string_view>

#include "engine/core/log/Logger.h"
#include "template/save/NrbfRecords.h"
#include "template/save/Utf8.h"

namespace PlayframeNamespace {
namespace {

using namespace Nrbf;

class ByteWriter {
 public:
  void U8(uint8_t value) { bytes.push_back(value); }
  void Record(RecordType type) { U8(static_cast<uint8_t>(type)); }
  void I32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
  void I64(int64_t value) { Little(static_cast<uint64_t>(value), 8); }
  // Length-prefixed UTF-8: the byte length in 7-bit groups, low group first.
  void String(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    // The top bit of a byte says another group follows. A length of 300 gives 0xAC, 0x02: the low
    // group 44 with the bit set, then 2. An empty text still runs once and writes a single 0.
    do {
      uint8_t group = length & 0x7F;
      length >>= 7;
      if (length != 0) group |= 0x80;
      U8(group);
    } while (length != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }

  std::vector<uint8_t> bytes;

 private:
  // Shifting gives the same byte order on any host: 258 as I32 becomes 02 01 00 00. The callers'
  // unsigned casts keep a negative number's two's complement bits, so -1 becomes four FF bytes.
  void Little(uint64_t value, int count) {
    for (int i = 0; i < count; ++i) U8(static_cast<uint8_t>(value >> (8 * i)));
  }
};

bool IsList(SaveMemberType type) { return type == SaveMemberType::StringList || type == SaveMemberType::Int32List; }

std::string_view ListName(SaveMemberType type) {
  return type == SaveMemberType::StringList ? kStringListName : kInt32ListName;
}

// An object whose record follows the root's, in the order the references were written.
struct Deferred {
  enum class Kind { List, Array } kind;
  int32_t id;
  SaveMemberType listType;
  // Points into the caller's values, which stay unchanged until the queue is empty; a list and its
  // array share one pointer.
  const SaveValue* value;
};

// Logs the first mismatch and stops. The counts are compared first because the loop indexes the
// members by a value's position.
bool Check(const SaveClass& saveClass, const SaveValues& values) {
  if (values.size() != saveClass.members.size()) {
    engine::Log::Error("SaveFile: " + saveClass.name + " has " + std::to_string(saveClass.members.size()) +
                       " members but " + std::to_string(values.size()) + " values were given");
    return false;
  }
  for (size_t i = 0; i < values.size(); ++i) {
    const SaveMember& member = saveClass.members[i];
    if (!HoldsType(values[i], member.type)) {
      engine::Log::Error("SaveFile: " + saveClass.name + "." + member.name + " holds a value of the wrong type");
      return false;
    }
    size_t length = 0;
    bool textValid = true;
    if (member.type == SaveMemberType::String) {
      const SaveString& text = std::get<SaveString>(values[i]);
      textValid = !text || IsValidUtf8(*text);
    }
    if (member.type == SaveMemberType::StringList) {
      const auto& list = std::get<std::vector<std::string>>(values[i]);
      length = list.size();
      for (const std::string& text : list) textValid = textValid && IsValidUtf8(text);
    }
    if (!textValid) {
      engine::Log::Error("SaveFile: " + saveClass.name + "." + member.name + " holds text that is not valid UTF-8");
      return false;
    }
    if (member.type == SaveMemberType::Int32List) length = std::get<std::vector<int32_t>>(values[i]).size();
    // 65536 entries pass, 65537 do not; types other than the lists keep length 0. The bound also
    // lets the encoder narrow a list's size to int32_t without loss.
    if (length > static_cast<size_t>(kMaxArrayLength)) {
      engine::Log::Error("SaveFile: " + saveClass.name + "." + member.name + " has " + std::to_string(length) +
                         " entries; at most " + std::to_string(kMaxArrayLength) + " can be saved");
      return false;
    }
  }
  return true;
}

}  // namespace

// An empty result always means refusal, since a successful one holds at least the header.
std::vector<uint8_t> EncodeSaveRecord(const SaveClass& saveClass, const SaveValues& values) {
  if (!Check(saveClass, values)) return {};
  ByteWriter out;
  out.Record(RecordType::SerializedStreamHeader);
  out.I32(kRootId);
  out.I32(kHeaderId);
  out.I32(kMajorVersion);
  out.I32(kMinorVersion);

  out.Record(RecordType::BinaryLibrary);
  out.I32(kLibraryId);
  out.String(kLibraryName);

  out.Record(RecordType::ClassWithMembersAndTypes);
  out.I32(kRootId);
  out.String(saveClass.name);
  out.I32(static_cast<int32_t>(saveClass.members.size()));
  for (const SaveMember& member : saveClass.members) out.String(member.name);
  for (const SaveMember& member : saveClass.members) {
    switch (member.type) {
      case SaveMemberType::Int32:
      case SaveMemberType::Int64: out.U8(static_cast<uint8_t>(BinaryType::Primitive)); break;
      case SaveMemberType::String: out.U8(static_cast<uint8_t>(BinaryType::String)); break;
      case SaveMemberType::StringList:
      case SaveMemberType::Int32List: out.U8(static_cast<uint8_t>(BinaryType::SystemClass)); break;
    }
  }
  // Another run over the members, in the same order, for the details their type codes need. Int32,
  // String, StringList gives the codes 0, 1, 3 and then 8 and the list's name; String adds
  // nothing.
  for (const SaveMember& member : saveClass.members) {
    if (member.type == SaveMemberType::Int32) out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
    if (member.type == SaveMemberType::Int64) out.U8(static_cast<uint8_t>(PrimitiveType::Int64));
    if (IsList(member.type)) out.String(ListName(member.type));
  }
  out.I32(kLibraryId);

  // Ids 1 and 2 belong to the root and the library, so objects count from 3. With a string list of
  // two entries followed by an Int32 list, the lists get 3 and 4, their arrays 5 and 6, and the
  // strings 7 and 8.
  int32_t nextId = kLibraryId + 1;
  std::deque<Deferred> deferred;
  for (size_t i = 0; i < values.size(); ++i) {
    const SaveValue& value = values[i];
    switch (saveClass.members[i].type) {
      case SaveMemberType::Int32: out.I32(std::get<int32_t>(value)); break;
      case SaveMemberType::Int64: out.I64(std::get<int64_t>(value)); break;
      case SaveMemberType::String: {
        const SaveString& text = std::get<SaveString>(value);
        if (!text) {
          out.Record(RecordType::ObjectNull);
        } else {
          out.Record(RecordType::BinaryObjectString);
          out.I32(nextId++);
          out.String(*text);
        }
        break;
      }
      case SaveMemberType::StringList:
      case SaveMemberType::Int32List: {
        const int32_t id = nextId++;
        out.Record(RecordType::MemberReference);
        out.I32(id);
        deferred.push_back({Deferred::Kind::List, id, saveClass.members[i].type, &value});
        break;
      }
    }
  }

  // Id of the first list written of each element type, which later ones refer to; 0 means none
  // yet, as object ids start at 3.
  int32_t stringListMetadata = 0;
  int32_t intListMetadata = 0;
  while (!deferred.empty()) {
    const Deferred object = deferred.front();
    deferred.pop_front();
    const bool strings = object.listType == SaveMemberType::StringList;
    const int32_t size = static_cast<int32_t>(strings ? std::get<std::vector<std::string>>(*object.value).size()
                                                      : std::get<std::vector<int32_t>>(*object.value).size());
    if (object.kind == Deferred::Kind::List) {
      int32_t& metadata = strings ? stringListMetadata : intListMetadata;
      if (metadata != 0) {
        out.Record(RecordType::ClassWithId);
        out.I32(object.id);
        out.I32(metadata);
      } else {
        metadata = object.id;
        out.Record(RecordType::SystemClassWithMembersAndTypes);
        out.I32(object.id);
        out.String(ListName(object.listType));
        out.I32(3);
        out.String(kListItems);
        out.String(kListSize);
        out.String(kListVersion);
        // The three type codes come before the details: a string array needs none, an Int32 array
        // names its element type, and the two numbers name theirs.
        out.U8(static_cast<uint8_t>(strings ? BinaryType::StringArray : BinaryType::PrimitiveArray));
        out.U8(static_cast<uint8_t>(BinaryType::Primitive));
        out.U8(static_cast<uint8_t>(BinaryType::Primitive));
        if (!strings) out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
      }
      const int32_t arrayId = nextId++;
      out.Record(RecordType::MemberReference);
      out.I32(arrayId);
      out.I32(size);
      out.I32(0);  // _version
      deferred.push_back({Deferred::Kind::Array, arrayId, object.listType, object.value});
    } else if (strings) {
      out.Record(RecordType::ArraySingleString);
      out.I32(object.id);
      out.I32(size);
      for (const std::string& text : std::get<std::vector<std::string>>(*object.value)) {
        out.Record(RecordType::BinaryObjectString);
        out.I32(nextId++);
        out.String(text);
      }
    } else {
      out.Record(RecordType::ArraySinglePrimitive);
      out.I32(object.id);
      out.I32(size);
      out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
      for (int32_t number : std::get<std::vector<int32_t>>(*object.value)) out.I32(number);
    }
  }
  out.Record(RecordType::MessageEnd);

  // The size is known only now, and the limit per list does not bound it: 65536 strings of 20
  // bytes take 26 bytes each, about 1.7 million in all, over the 1048576 allowed.
  if (out.bytes.size() > kMaxStreamBytes) {
    engine::Log::Error("SaveFile: " + saveClass.name + " encodes to " + std::to_string(out.bytes.size()) +
                       " bytes; at most " + std::to_string(kMaxStreamBytes) + " can be saved");
    return {};
  }
  // A member of a local object is not moved implicitly, so without std::move the bytes would be
  // copied.
  return std::move(out.bytes);
}

}  // namespace PlayframeNamespace

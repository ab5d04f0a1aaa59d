/*
 * Decodes a stream of binary records into the member values of one SaveClass, accepting only the
 * layout that class describes. DecodeSaveRecord limits the size and runs a Decoder, which works in
 * two phases. First it reads the records front to back through a Cursor and stores strings,
 * arrays, lists and the single class record under their identifiers. After the end record, Resolve
 * follows the references and builds the values. The phases are separate because a reference may
 * name an object that comes later in the stream. Malformed input throws Corrupt, which becomes an
 * error text in the result.
 */
#include "template/save/NrbfReader.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "template/save/NrbfRecords.h"
#include "template/save/Utf8.h"

namespace PlayframeNamespace {
namespace {

using namespace Nrbf;

// The one exception type DecodeSaveRecord catches. Others, such as std::bad_alloc, pass through to
// its caller.
struct Corrupt : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn, it can end a function that has to return a value, as in ReadStringValue.
[[noreturn]] void Fail(const std::string& reason, size_t offset) {
  throw Corrupt(reason + " at byte " + std::to_string(offset));
}

// Reads forward over bytes it does not own, so the buffer must outlive it. Each read calls Need
// before it touches the bytes, which keeps pos_ within the buffer and Left() from wrapping below
// zero. The what argument only names the item in error messages.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Offset() const { return pos_; }
  size_t Left() const { return bytes_.size() - pos_; }
  void Need(size_t count, const char* what) const {
    // Compares with what is left instead of adding count to pos_, since that sum could wrap for a
    // huge count.
    if (count > Left()) Fail(std::string("truncated ") + what, pos_);
  }
  uint8_t U8(const char* what) {
    Need(1, what);
    return bytes_[pos_++];
  }
  // The bits are taken as signed: FF FF FF FF gives -1, so a check such as id <= 0 also catches
  // identifiers with the top bit set.
  int32_t I32(const char* what) { return static_cast<int32_t>(Little(4, what)); }
  int64_t I64(const char* what) { return static_cast<int64_t>(Little(8, what)); }
  // The length comes first, seven bits per byte with the lowest group first, and a set top bit
  // means another byte follows. 80 01 gives 0 + (1 << 7) = 128 bytes of text.
  std::string String(const char* what) {
    const size_t start = pos_;
    uint32_t length = 0;
    for (int group = 0;; ++group) {
      const uint8_t b = U8(what);
      // The fifth byte starts at bit 28, so three more bits keep the length within 31. A value
      // above 0x07 fails, and that includes a set continuation bit, so the loop ends after at most
      // five bytes.
      if (group == 4 && b > 0x07) Fail(std::string("bad length of ") + what, start);
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
      if ((b & 0x80) == 0) break;
    }
    // Must come before the copy, so that a false length fails without allocating or reading past
    // the buffer.
    Need(length, what);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    if (!IsValidUtf8(text)) Fail(std::string(what) + " is not valid UTF-8", start);
    return text;
  }

 private:
  uint64_t Little(int count, const char* what) {
    Need(static_cast<size_t>(count), what);
    uint64_t value = 0;
    // Lowest byte first, whatever the byte order of the host: 02 01 00 00 gives 0x0102 = 258.
    for (int i = 0; i < count; ++i) value |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(count);
    return value;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// A member value that is not inline: a null or the identifier of an object.
struct ObjectRef {
  int32_t id = 0;  // 0: null
};

// What an identifier was declared as. Resolving compares it with what the reference needs, so a
// list cannot point to a string where an array belongs.
enum class ObjectKind { Root, List, String, StringArray, Int32Array };

enum class ListKind { Strings, Int32s };

// What a later list needs to know from an earlier list's class record: its element kind, and
// whether size and version come as bare numbers (typed) or each as a record of its own.
struct ListShape {
  ListKind kind;
  bool typed;
};

// A list as read. The items are still an identifier, and size is not compared with the array until
// ResolveList.
struct ListObject {
  ListKind kind;
  ObjectRef items;
  int32_t size = 0;
};

// At namespace scope: a nested class with default member initialisers is not default
// constructible (for std::optional::emplace) until the enclosing class is complete.
using RootValue = std::variant<int32_t, int64_t, ObjectRef>;
// The values stand in the order of the SaveClass members, one for each, and strings and lists are
// still references.
struct RootObject {
  int32_t id = 0;
  std::vector<RootValue> values;
};

// Good for one Run, which uses up the cursor and fills the maps. It keeps a reference to the
// SaveClass and a view of the bytes, so both must outlive it.
class Decoder {
 public:
  Decoder(const SaveClass& saveClass, std::span<const uint8_t> bytes) : class_(saveClass), in_(bytes) {}

  SaveValues Run() {
    ReadHeader();
    for (;;) {
      // Taken before the type byte is read, so errors about a record point to its start.
      const size_t at = in_.Offset();
      const auto type = static_cast<RecordType>(in_.U8("record type"));
      if (type == RecordType::MessageEnd) break;
      ReadRecord(type, at);
    }
    // The end record must be the last byte; anything after it rejects the whole stream.
    if (in_.Left() != 0) Fail("bytes after the end record", in_.Offset());
    return Resolve();
  }

 private:
  // The header is a type byte and four 32-bit numbers, 17 bytes in all. The root identifier is
  // only checked for sign here; Resolve compares it with the class record, which has not been read
  // yet.
  void ReadHeader() {
    if (static_cast<RecordType>(in_.U8("header")) != RecordType::SerializedStreamHeader) Fail("no stream header", 0);
    rootId_ = in_.I32("header");
    (void)in_.I32("header");  // the header identifier carries nothing
    const int32_t major = in_.I32("header");
    const int32_t minor = in_.I32("header");
    if (major != kMajorVersion || minor != kMinorVersion) Fail("unsupported stream version", 13);
    if (rootId_ <= 0) Fail("root identifier not positive", 1);
  }

  // Handles records at the top level, with the type byte already consumed. Nulls and references
  // reach the default case, as they are accepted only as a value inside another record.
  void ReadRecord(RecordType type, size_t at) {
    switch (type) {
      case RecordType::BinaryLibrary: ReadLibrary(at); return;
      case RecordType::ClassWithMembersAndTypes: ReadRoot(at, true); return;
      case RecordType::ClassWithMembers: ReadRoot(at, false); return;
      case RecordType::SystemClassWithMembersAndTypes: ReadListClass(at, true); return;
      case RecordType::SystemClassWithMembers: ReadListClass(at, false); return;
      case RecordType::ClassWithId: ReadListById(at); return;
      case RecordType::BinaryObjectString: ReadString(); return;
      case RecordType::ArraySingleString: ReadStringArray(at); return;
      case RecordType::ArraySinglePrimitive: ReadInt32Array(at); return;
      default: Fail("unexpected record type " + std::to_string(static_cast<int>(type)), at);
    }
  }

  int32_t NewId(ObjectKind kind, size_t at) {
    const int32_t id = in_.I32("object identifier");
    if (id <= 0) Fail("object identifier not positive", at);
    // All object kinds share one set of identifiers. emplace keeps the existing entry and reports
    // the clash, so a later object cannot replace an earlier one.
    if (!kinds_.emplace(id, kind).second) Fail("object identifier " + std::to_string(id) + " used twice", at);
    return id;
  }

  // Libraries have a map of their own, so a library and an object may carry the same number.
  // Called both for top-level records and for those NextValueRecord meets before a value.
  void ReadLibrary(size_t at) {
    const int32_t id = in_.I32("library identifier");
    if (id <= 0) Fail("library identifier not positive", at);
    std::string name = in_.String("library name");
    if (!libraries_.emplace(id, std::move(name)).second) Fail("library identifier used twice", at);
  }

  void Expect(bool condition, const std::string& reason, size_t at) {
    if (!condition) Fail(reason, at);
  }

  // A class record without member types (a writer leaves them out when asked to): every value
  // then comes as a record of its own, primitives as MemberPrimitiveTyped.
  void ReadRoot(size_t at, bool typed) {
    Expect(!root_, "a second class record", at);
    const int32_t id = NewId(ObjectKind::Root, at);
    const std::string name = in_.String("class name");
    Expect(name == class_.name, "class '" + name + "' is not " + class_.name, at);
    const int32_t count = in_.I32("member count");
    Expect(count == static_cast<int32_t>(class_.members.size()), "member count " + std::to_string(count), at);
    // The order must match too, because values are later paired with members by position alone.
    for (const SaveMember& member : class_.members) {
      const std::string memberName = in_.String("member name");
      Expect(memberName == member.name, "member '" + memberName + "' where '" + member.name + "' belongs", at);
    }
    if (typed) ReadRootTypes(at);
    const int32_t library = in_.I32("library identifier");
    // The library record has to come before the class that uses it; unlike object references, this
    // one is not left for Resolve.
    auto it = libraries_.find(library);
    Expect(it != libraries_.end(), "class of an unknown library", at);
    const std::string_view libraryName = it->second;
    // Compares only the part before the first comma, so "Lib, Version=1" counts as "Lib". A name
    // without a comma is compared whole.
    Expect(libraryName.substr(0, libraryName.find(',')) == kLibraryShortName, "class of another library", at);

    root_.emplace();
    root_->id = id;
    // Each case must store the variant alternative that Resolve later takes out for the same
    // member type; otherwise std::get would throw std::bad_variant_access, which is not a Corrupt.
    for (const SaveMember& member : class_.members) {
      switch (member.type) {
        case SaveMemberType::Int32:
          root_->values.emplace_back(typed ? in_.I32("member value") : ReadPrimitiveTyped<int32_t>(PrimitiveType::Int32));
          break;
        case SaveMemberType::Int64:
          root_->values.emplace_back(typed ? in_.I64("member value") : ReadPrimitiveTyped<int64_t>(PrimitiveType::Int64));
          break;
        case SaveMemberType::String: root_->values.emplace_back(ReadStringValue()); break;
        case SaveMemberType::StringList:
        case SaveMemberType::Int32List: root_->values.emplace_back(ReadReference("list")); break;
      }
    }
  }

  // The types come in two runs: first one byte for every member, then the extra details of those
  // that need them. For an Int32, a String and a StringList that is three type bytes, one
  // primitive type byte and one list class name.
  void ReadRootTypes(size_t at) {
    for (const SaveMember& member : class_.members) {
      const auto type = static_cast<BinaryType>(in_.U8("member type"));
      Expect(type == ExpectedType(member.type), "member '" + member.name + "' has the wrong type", at);
    }
    for (const SaveMember& member : class_.members) {
      switch (member.type) {
        case SaveMemberType::Int32:
        case SaveMemberType::Int64: {
          const auto primitive = static_cast<PrimitiveType>(in_.U8("primitive type"));
          const auto expected = member.type == SaveMemberType::Int32 ? PrimitiveType::Int32 : PrimitiveType::Int64;
          Expect(primitive == expected, "member '" + member.name + "' has the wrong primitive type", at);
          break;
        }
        case SaveMemberType::StringList:
        case SaveMemberType::Int32List: {
          const std::string listName = in_.String("list class name");
          // An unknown class name gives no kind, which never equals the kind a list member asks
          // for, so it fails here as well.
          Expect(ListKindOf(listName) == ListKindFor(member.type), "member '" + member.name + "' is not the right list", at);
          break;
        }
        case SaveMemberType::String: break;
      }
    }
  }

  // The record type of the next member value. A writer may put a library record right before the
  // value that first needs it: it is read like one at the top level.
  RecordType NextValueRecord(const char* what, size_t& at) {
    for (;;) {
      // Set again on each round, so the caller gets the offset of the value record and not that of
      // a library before it.
      at = in_.Offset();
      const auto type = static_cast<RecordType>(in_.U8(what));
      if (type != RecordType::BinaryLibrary) return type;
      ReadLibrary(at);
    }
  }

  template <class Int>
  Int ReadPrimitiveTyped(PrimitiveType expected) {
    size_t at = 0;
    const RecordType type = NextValueRecord("member value", at);
    Expect(type == RecordType::MemberPrimitiveTyped,
           "a primitive member holds record type " + std::to_string(static_cast<int>(type)), at);
    Expect(static_cast<PrimitiveType>(in_.U8("primitive type")) == expected, "a member of the wrong primitive type", at);
    // Callers pair int32_t with Int32 and int64_t with Int64, so the casts lose nothing. Only the
    // chosen branch reads from the stream.
    return expected == PrimitiveType::Int32 ? static_cast<Int>(in_.I32("member value")) : static_cast<Int>(in_.I64("member value"));
  }

  static BinaryType ExpectedType(SaveMemberType type) {
    switch (type) {
      case SaveMemberType::Int32:
      case SaveMemberType::Int64: return BinaryType::Primitive;
      case SaveMemberType::String: return BinaryType::String;
      case SaveMemberType::StringList:
      case SaveMemberType::Int32List: break;
    }
    return BinaryType::SystemClass;
  }
  static std::optional<ListKind> ListKindFor(SaveMemberType type) {
    if (type == SaveMemberType::StringList) return ListKind::Strings;
    if (type == SaveMemberType::Int32List) return ListKind::Int32s;
    return std::nullopt;
  }
  static std::optional<ListKind> ListKindOf(std::string_view name) {
    // Only the beginning of the name is compared; whatever follows the prefix is ignored.
    if (name.starts_with(kStringListPrefix)) return ListKind::Strings;
    if (name.starts_with(kInt32ListPrefix)) return ListKind::Int32s;
    return std::nullopt;
  }

  // A string member: inline, by reference or null.
  ObjectRef ReadStringValue() {
    size_t at = 0;
    const RecordType type = NextValueRecord("string value", at);
    // An inline string is registered under its own identifier like any other, so later members and
    // arrays can refer to it.
    if (type == RecordType::BinaryObjectString) return {ReadString()};
    if (type == RecordType::MemberReference) return {ReadReferenceId(at)};
    if (type == RecordType::ObjectNull) return {};
    Fail("a string member holds record type " + std::to_string(static_cast<int>(type)), at);
  }

  // An object member written by reference, or null.
  ObjectRef ReadReference(const char* what) {
    size_t at = 0;
    const RecordType type = NextValueRecord(what, at);
    // A list or array written inline in this place is rejected; it must be a record of its own at
    // the top level.
    if (type == RecordType::MemberReference) return {ReadReferenceId(at)};
    if (type == RecordType::ObjectNull) return {};
    Fail(std::string("a ") + what + " member holds record type " + std::to_string(static_cast<int>(type)), at);
  }

  int32_t ReadReferenceId(size_t at) {
    const int32_t id = in_.I32("reference");
    if (id <= 0) Fail("reference not positive", at);
    return id;
  }

  int32_t ReadString() {
    // The record type is already consumed, so this is the offset of the identifier.
    const size_t at = in_.Offset();
    const int32_t id = NewId(ObjectKind::String, at);
    strings_.emplace(id, in_.String("string"));
    return id;
  }

  // Reads a list class that carries its own metadata: the name, exactly three members in fixed
  // order and, when typed, their types. The values follow at once in the same record.
  void ReadListClass(size_t at, bool typed) {
    const int32_t id = NewId(ObjectKind::List, at);
    const std::string name = in_.String("class name");
    const std::optional<ListKind> kind = ListKindOf(name);
    Expect(kind.has_value(), "system class '" + name + "' is not a list the record holds", at);
    Expect(in_.I32("member count") == 3, "list member count", at);
    Expect(in_.String("member name") == kListItems, "list member name", at);
    Expect(in_.String("member name") == kListSize, "list member name", at);
    Expect(in_.String("member name") == kListVersion, "list member name", at);
    if (!typed) {
      // Kept under this list's identifier, so that later lists can name it instead of repeating
      // the metadata.
      listMetadata_.emplace(id, ListShape{*kind, false});
      ReadListValues(id, ListShape{*kind, false});
      return;
    }
    const bool strings = *kind == ListKind::Strings;
    const auto itemsType = static_cast<BinaryType>(in_.U8("member type"));
    Expect(itemsType == (strings ? BinaryType::StringArray : BinaryType::PrimitiveArray), "list items type", at);
    Expect(static_cast<BinaryType>(in_.U8("member type")) == BinaryType::Primitive, "list size type", at);
    Expect(static_cast<BinaryType>(in_.U8("member type")) == BinaryType::Primitive, "list version type", at);
    // Only number arrays have an element type byte. A string list therefore has two primitive type
    // bytes after its three member types, and an Int32 list has three.
    if (!strings) Expect(static_cast<PrimitiveType>(in_.U8("primitive type")) == PrimitiveType::Int32, "list items type", at);
    Expect(static_cast<PrimitiveType>(in_.U8("primitive type")) == PrimitiveType::Int32, "list size type", at);
    Expect(static_cast<PrimitiveType>(in_.U8("primitive type")) == PrimitiveType::Int32, "list version type", at);
    listMetadata_.emplace(id, ListShape{*kind, true});
    ReadListValues(id, ListShape{*kind, true});
  }

  // The metadata must come from an earlier record with full metadata. Lists read here add no entry
  // to listMetadata_, so they cannot serve as the pattern for another.
  void ReadListById(size_t at) {
    const int32_t id = NewId(ObjectKind::List, at);
    const int32_t metadata = in_.I32("metadata identifier");
    auto it = listMetadata_.find(metadata);
    Expect(it != listMetadata_.end(), "class by identifier of no earlier list class", at);
    ReadListValues(id, it->second);
  }

  // A list by identifier repeats its metadata's shape, typed or not.
  void ReadListValues(int32_t id, ListShape shape) {
    ListObject list{shape.kind, ReadReference("list items"), 0};
    // Size comes before version. The version is not kept, but it has to be read so that the cursor
    // stands at the next record.
    list.size = shape.typed ? in_.I32("list size") : ReadPrimitiveTyped<int32_t>(PrimitiveType::Int32);
    (void)(shape.typed ? in_.I32("list version") : ReadPrimitiveTyped<int32_t>(PrimitiveType::Int32));
    lists_.emplace(id, list);
  }

  int32_t ReadArrayLength(size_t at) {
    const int32_t length = in_.I32("array length");
    Expect(length >= 0 && length <= kMaxArrayLength, "array length " + std::to_string(length), at);
    // The sum runs over all arrays of the stream and is 64 bits wide. It is needed beside the
    // limit per array, because a null run lets a few bytes stand for many entries.
    totalArrayEntries_ += length;
    Expect(totalArrayEntries_ <= kMaxTotalArrayEntries, "too many array entries", at);
    return length;
  }

  void ReadStringArray(size_t at) {
    const int32_t id = NewId(ObjectKind::StringArray, at);
    const int32_t length = ReadArrayLength(at);
    std::vector<ObjectRef> entries;
    entries.reserve(static_cast<size_t>(length));
    while (static_cast<int32_t>(entries.size()) < length) {
      size_t entryAt = 0;
      // Entries still to fill. With length 5 and one string read, a run of 4 nulls fits and a run
      // of 5 fails.
      const int64_t room = length - static_cast<int64_t>(entries.size());
      const RecordType type = NextValueRecord("array entry", entryAt);
      int64_t nulls = 0;
      switch (type) {
        // The continue goes on with the while loop, past the null handling that follows the
        // switch.
        case RecordType::BinaryObjectString: entries.push_back({ReadString()}); continue;
        case RecordType::MemberReference: entries.push_back({ReadReferenceId(entryAt)}); continue;
        case RecordType::ObjectNull: nulls = 1; break;
        case RecordType::ObjectNullMultiple256: nulls = in_.U8("null count"); break;
        case RecordType::ObjectNullMultiple: nulls = in_.I32("null count"); break;
        default: Fail("a string array holds record type " + std::to_string(static_cast<int>(type)), entryAt);
      }
      // Also rejects zero and negative counts: a zero run would add nothing, and a negative one
      // would turn into a huge size in the cast.
      Expect(nulls >= 1 && nulls <= room, "null run of " + std::to_string(nulls), entryAt);
      entries.resize(entries.size() + static_cast<size_t>(nulls));
    }
    stringArrays_.emplace(id, std::move(entries));
  }

  void ReadInt32Array(size_t at) {
    const int32_t id = NewId(ObjectKind::Int32Array, at);
    const int32_t length = ReadArrayLength(at);
    Expect(static_cast<PrimitiveType>(in_.U8("primitive type")) == PrimitiveType::Int32, "array of another primitive", at);
    // Checked before the vector is allocated, so a large length in a short stream fails without
    // taking the memory.
    in_.Need(static_cast<size_t>(length) * 4, "array");
    std::vector<int32_t> numbers(static_cast<size_t>(length));
    for (int32_t& number : numbers) number = in_.I32("array");
    int32Arrays_.emplace(id, std::move(numbers));
  }

  // --- resolving references once every record is read ---

  void ExpectKind(int32_t id, ObjectKind kind, const char* what) {
    // The reading phase either stored the object for each identifier in kinds_ or threw. After
    // this check, at() on the map of that kind therefore finds its entry.
    auto it = kinds_.find(id);
    if (it == kinds_.end()) throw Corrupt(std::string("dangling reference ") + std::to_string(id) + " to a " + what);
    if (it->second != kind) throw Corrupt(std::string("reference ") + std::to_string(id) + " is not a " + what);
  }

  // Each reference copies its string out, so a stream that shares one long string many times
  // is bounded by what it decodes to, not by its own size.
  std::string StringOf(int32_t id) {
    ExpectKind(id, ObjectKind::String, "string");
    const std::string& text = strings_.at(id);
    // Counts each use, not each stored string: a 1000-byte string referred to 50 times adds 50000.
    decodedStringBytes_ += static_cast<int64_t>(text.size());
    if (decodedStringBytes_ > kMaxDecodedStringBytes) {
      throw Corrupt("decoded strings over " + std::to_string(kMaxDecodedStringBytes) + " bytes");
    }
    return text;
  }

  // Turns a reference into a vector of the asked kind. A null reference gives an empty list, the
  // same result as a list of size 0.
  SaveValue ResolveList(ObjectRef ref, ListKind kind) {
    std::vector<std::string> texts;
    std::vector<int32_t> numbers;
    if (ref.id != 0) {
      ExpectKind(ref.id, ObjectKind::List, "list");
      const ListObject& list = lists_.at(ref.id);
      if (list.kind != kind) throw Corrupt("list " + std::to_string(ref.id) + " holds the wrong element type");
      // A list may lack an items array only when it is empty.
      if (list.items.id == 0) {
        if (list.size != 0) throw Corrupt("list " + std::to_string(ref.id) + " has no items but a size");
      } else if (kind == ListKind::Strings) {
        ExpectKind(list.items.id, ObjectKind::StringArray, "string array");
        const std::vector<ObjectRef>& entries = stringArrays_.at(list.items.id);
        CheckSize(list, entries.size(), ref.id);
        texts.reserve(static_cast<size_t>(list.size));
        // A null entry becomes an empty string, so null and empty cannot be told apart inside a
        // list. Entries from size onward are not resolved.
        for (int32_t i = 0; i < list.size; ++i) texts.push_back(entries[i].id == 0 ? std::string() : StringOf(entries[i].id));
      } else {
        ExpectKind(list.items.id, ObjectKind::Int32Array, "Int32 array");
        const std::vector<int32_t>& entries = int32Arrays_.at(list.items.id);
        CheckSize(list, entries.size(), ref.id);
        numbers.assign(entries.begin(), entries.begin() + list.size);
      }
    }
    if (kind == ListKind::Strings) return texts;
    return numbers;
  }

  // The array may be longer than the list, as spare capacity: size 3 with 4 items passes, while 5
  // or -1 fails. The copies in ResolveList rely on this to stay within the array.
  static void CheckSize(const ListObject& list, size_t length, int32_t id) {
    if (list.size < 0 || static_cast<size_t>(list.size) > length) {
      throw Corrupt("list " + std::to_string(id) + " has size " + std::to_string(list.size) + " over " +
                    std::to_string(length) + " items");
    }
  }

  // Runs once all records are read. It needs the class record to exist and to be the root the
  // header names, then converts its values in member order, so the result has one value for each
  // member.
  SaveValues Resolve() {
    if (!root_) throw Corrupt("no class record");
    if (root_->id != rootId_) throw Corrupt("the header names root " + std::to_string(rootId_) + ", not the class record");
    SaveValues values;
    values.reserve(class_.members.size());
    for (size_t i = 0; i < class_.members.size(); ++i) {
      const RootValue& raw = root_->values[i];
      switch (class_.members[i].type) {
        case SaveMemberType::Int32: values.emplace_back(std::get<int32_t>(raw)); break;
        case SaveMemberType::Int64: values.emplace_back(std::get<int64_t>(raw)); break;
        case SaveMemberType::String: {
          const ObjectRef ref = std::get<ObjectRef>(raw);
          // A null member becomes a default SaveString and is not passed through StringOf, which
          // would reject identifier 0.
          values.emplace_back(ref.id == 0 ? SaveString() : SaveString(StringOf(ref.id)));
          break;
        }
        case SaveMemberType::StringList: values.push_back(ResolveList(std::get<ObjectRef>(raw), ListKind::Strings)); break;
        case SaveMemberType::Int32List: values.push_back(ResolveList(std::get<ObjectRef>(raw), ListKind::Int32s)); break;
      }
    }
    return values;
  }

  const SaveClass& class_;
  Cursor in_;
  int32_t rootId_ = 0;
  int64_t totalArrayEntries_ = 0;
  int64_t decodedStringBytes_ = 0;
  std::optional<RootObject> root_;
  // Every object identifier with its kind; the object itself is in the map for that kind, or in
  // root_.
  std::unordered_map<int32_t, ObjectKind> kinds_;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, ListShape> listMetadata_;
  std::unordered_map<int32_t, ListObject> lists_;
  std::unordered_map<int32_t, std::string> strings_;
  std::unordered_map<int32_t, std::vector<ObjectRef>> stringArrays_;
  std::unordered_map<int32_t, std::vector<int32_t>> int32Arrays_;
};

}  // namespace

// Gives either all values or an error text with no values, never a partly decoded record. The
// SaveClass and the bytes are used only during the call.
DecodedSaveRecord DecodeSaveRecord(const SaveClass& saveClass, std::span<const uint8_t> bytes) {
  DecodedSaveRecord result;
  // A stream of exactly the limit is still accepted.
  if (bytes.size() > kMaxStreamBytes) {
    result.error = "larger than " + std::to_string(kMaxStreamBytes) + " bytes";
    return result;
  }
  try {
    result.values = Decoder(saveClass, bytes).Run();
  } catch (const Corrupt& corrupt) {
    result.error = corrupt.what();
    result.values.clear();
  }
  return result;
}

}  // namespace PlayframeNamespace

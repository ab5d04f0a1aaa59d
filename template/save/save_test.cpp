/*
 * Checks the binary save codec and the save file layer above it. Small helpers assemble streams
 * byte by byte, and the codec tests compare them with EncodeSaveRecord's output or feed them to
 * DecodeSaveRecord, whose result carries either values or an error text. The file tests run
 * SaveFile in a temporary folder and swap its read and writeAtomic functions to stage failures.
 * The helpers append to one Bytes buffer in stream order, so a class description has to be
 * followed at once by its member values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/testing/TestGame.h"
#include "template/gallery/GalleryModule.h"
#include "template/save/NrbfReader.h"
#include "template/save/NrbfRecords.h"
#include "template/save/NrbfWriter.h"
#include "template/save/SaveFile.h"
#include "template/save/SaveTestSupport.h"
#include "template/shop/ShopModule.h"

using namespace PlayframeNamespace;
using engine::LogLevel;
using engine::testing::TestGame;
using save_testing::Bytes;
using save_testing::TempFolder;

namespace {

using ShopData = ShopModule::SaveData;
using GalleryData = GalleryModule::SaveData;

const std::string kList(Nrbf::kStringListName);
const std::string kIntList(Nrbf::kInt32ListName);

// Starts a stream: the header names object 1 as the root, and the library record takes id 2. Class
// records built on top must therefore give the root id 1 and name library 2, and no later object
// may reuse either id.
Bytes Header() {
  Bytes b;
  b.U8(0).I32(1).I32(-1).I32(1).I32(0);
  b.U8(12).I32(2).S(Nrbf::kLibraryName);
  return b;
}

// Writes only the description of the root: five names, five type codes, then extra detail for the
// codes that need it. Code 3 calls for a class name and code 0 for a primitive code (9 for the
// 64-bit coins, 8 for the 32-bit progress), while the string member, code 1, adds nothing. The
// caller must append the five values in this member order.
void ShopClassRecord(Bytes& b) {
  b.U8(5).I32(1).S("PlayframeNamespace.ShopModule+SaveData").I32(5);
  b.S("coins").S("unlockedItems").S("equippedItems").S("nextFreeUnlock").S("nextFreeUnlockProgress");
  b.U8(0).U8(3).U8(3).U8(1).U8(0);
  b.U8(9).S(kList).S(kList).U8(8);
  b.I32(2);
}

// Describes a list as an object with an item array, a size and a version, and stops before those
// three values, which the caller appends. The id matters beyond this object: a later tag 1 record
// names it to reuse the description.
void StringListClass(Bytes& b, int32_t id) {
  b.U8(4).I32(id).S(kList).I32(3).S("_items").S("_size").S("_version").U8(6).U8(0).U8(0).U8(8).U8(8);
}

// In the standard serializer's shape as it comes from a real list: the item arrays keep their
// spare capacity (nulls past _size), the equipped list and the free target share the unlocked
// list's string objects, the free target by a forward reference.
std::vector<uint8_t> GoldenShopFixture() {
  Bytes b = Header();
  ShopClassRecord(b);
  // Ids 3 and 4 are the two lists and 10 is the free target. None of them has been defined at this
  // point, so a reader has to read on before it can resolve the references.
  b.I64(1234).U8(9).I32(3).U8(9).I32(4).U8(9).I32(10).I32(7);
  StringListClass(b, 3);
  b.U8(9).I32(5).I32(3).I32(3);
  b.U8(1).I32(4).I32(3).U8(9).I32(6).I32(2).I32(5);
  b.U8(17).I32(5).I32(4).U8(6).I32(8).S("shirts_0").U8(6).I32(9).S("hats_2").U8(6).I32(10).S("balls_1").U8(10);
  // Four slots again: two references to strings 8 and 9, then one record standing for two nulls.
  // The list size of 2 is what keeps those nulls out of the loaded items.
  b.U8(17).I32(6).I32(4).U8(9).I32(8).U8(9).I32(9).U8(13).U8(2);
  b.U8(11);
  return b.b;
}

ShopData GoldenShopValues() {
  ShopData data;
  data.coins = 1234;
  data.unlockedItems = {"shirts_0", "hats_2", "balls_1"};
  data.equippedItems = {"shirts_0", "hats_2"};
  data.nextFreeUnlock = "balls_1";
  data.nextFreeUnlockProgress = 7;
  return data;
}

// What our writer must produce for GoldenShopValues: every string its own object, arrays exactly
// _size long, the second list by metadata identifier.
std::vector<uint8_t> WriterShopFixture() {
  Bytes b = Header();
  ShopClassRecord(b);
  // Ids run in the order objects are met: lists 3 and 4, the inline free target 5, arrays 6 and 7,
  // then strings 8 to 12. Shared texts such as shirts_0 appear twice, as 8 and 11, and both list
  // versions are 0.
  b.I64(1234).U8(9).I32(3).U8(9).I32(4).U8(6).I32(5).S("balls_1").I32(7);
  StringListClass(b, 3);
  b.U8(9).I32(6).I32(3).I32(0);
  b.U8(1).I32(4).I32(3).U8(9).I32(7).I32(2).I32(0);
  b.U8(17).I32(6).I32(3).U8(6).I32(8).S("shirts_0").U8(6).I32(9).S("hats_2").U8(6).I32(10).S("balls_1");
  b.U8(17).I32(7).I32(2).U8(6).I32(11).S("shirts_0").U8(6).I32(12).S("hats_2");
  b.U8(11);
  return b.b;
}

std::vector<uint8_t> WriterGalleryFixture() {
  Bytes b = Header();
  b.U8(5).I32(1).S("PlayframeNamespace.GalleryModule+SaveData").I32(7);
  b.S("passedLevels").S("highscores").S("activeLevelIndex").S("activeLevelID").S("stage").S("checkpoint").S("totalPlayedLevelCount");
  b.U8(3).U8(3).U8(0).U8(1).U8(0).U8(0).U8(0);
  b.S(kList).S(kIntList).U8(8).U8(8).U8(8).U8(8);
  b.I32(2);
  // A null activeLevelID is a bare tag 10 and uses up no id, so the arrays begin at 5 here and not
  // at 6 as in the shop stream.
  b.U8(9).I32(3).U8(9).I32(4).I32(1).U8(10).I32(0).I32(1).I32(3);
  StringListClass(b, 3);
  b.U8(9).I32(5).I32(1).I32(0);
  // The integer list is a different class from list 3, so it needs a full description of its own
  // instead of a tag 1 record.
  b.U8(4).I32(4).S(kIntList).I32(3).S("_items").S("_size").S("_version").U8(7).U8(0).U8(0).U8(8).U8(8).U8(8);
  b.U8(9).I32(6).I32(1).I32(0);
  b.U8(17).I32(5).I32(1).U8(6).I32(7).S("level_a");
  b.U8(15).I32(6).I32(1).U8(8).I32(90);
  b.U8(11);
  return b.b;
}

void ExpectShopEqual(const ShopData& a, const ShopData& b) {
  EXPECT_EQ(a.coins, b.coins);
  EXPECT_EQ(a.unlockedItems, b.unlockedItems);
  EXPECT_EQ(a.equippedItems, b.equippedItems);
  EXPECT_EQ(a.nextFreeUnlock, b.nextFreeUnlock);
  EXPECT_EQ(a.nextFreeUnlockProgress, b.nextFreeUnlockProgress);
}

// A failed decode is recorded as a test failure and yields a default record, so FromValues is not
// handed the values of a rejected stream. ASSERT_TRUE cannot be used in a function that returns a
// value.
ShopData RoundTrip(const ShopData& data) {
  const std::vector<uint8_t> bytes = EncodeSaveRecord(ShopData::Class(), data.ToValues());
  DecodedSaveRecord decoded = DecodeSaveRecord(ShopData::Class(), bytes);
  EXPECT_TRUE(decoded.Ok()) << decoded.error;
  return decoded.Ok() ? ShopData::FromValues(decoded.values) : ShopData();
}

// Points a game's data folder at the temporary one. Callers declare the folder before the game, so
// it is destroyed after it.
TestGame::Options InFolder(const TempFolder& folder) {
  TestGame::Options options;
  options.dataDir = folder.path;
  return options;
}

}  // namespace

// --- codec ---

TEST(SaveCodec, ShopRecordsRoundTrip) {
  ShopData empty;
  ExpectShopEqual(RoundTrip(empty), empty);

  ShopData many;
  many.coins = std::numeric_limits<int64_t>::max();
  // With 300 items the array length and the object ids no longer fit in one byte, and each seventh
  // name holds multi-byte characters, so its byte length differs from its character count.
  for (int i = 0; i < 300; ++i) many.unlockedItems.push_back(i % 7 == 0 ? "Ärmel_☆_" + std::to_string(i) : "item_" + std::to_string(i));
  many.equippedItems = {"item_1", "", "item_1"};
  many.nextFreeUnlock = "";
  many.nextFreeUnlockProgress = std::numeric_limits<int32_t>::min();
  ExpectShopEqual(RoundTrip(many), many);

  many.nextFreeUnlock.reset();
  ExpectShopEqual(RoundTrip(many), many);
}

TEST(SaveCodec, GalleryRecordRoundTripsAndMatchesItsFixture) {
  GalleryData data;
  data.passedLevels = {"level_a"};
  data.highscores = {90};
  data.activeLevelIndex = 1;
  data.checkpoint = 1;
  data.totalPlayedLevelCount = 3;
  const std::vector<uint8_t> bytes = EncodeSaveRecord(GalleryData::Class(), data.ToValues());
  EXPECT_EQ(bytes, WriterGalleryFixture());

  data.passedLevels = {"a", "b", "c"};
  data.highscores = {-1, 0, std::numeric_limits<int32_t>::max()};
  data.activeLevelID = "b";
  data.stage = 4;
  DecodedSaveRecord decoded = DecodeSaveRecord(GalleryData::Class(), EncodeSaveRecord(GalleryData::Class(), data.ToValues()));
  ASSERT_TRUE(decoded.Ok()) << decoded.error;
  GalleryData back = GalleryData::FromValues(decoded.values);
  EXPECT_EQ(back.passedLevels, data.passedLevels);
  EXPECT_EQ(back.highscores, data.highscores);
  EXPECT_EQ(back.activeLevelID, data.activeLevelID);
  EXPECT_EQ(back.stage, 4);
}

TEST(SaveCodec, GoldenFixtureWithSharedStringsAndSpareCapacityLoads) {
  DecodedSaveRecord decoded = DecodeSaveRecord(ShopData::Class(), GoldenShopFixture());
  ASSERT_TRUE(decoded.Ok()) << decoded.error;
  ExpectShopEqual(ShopData::FromValues(decoded.values), GoldenShopValues());
}

TEST(SaveCodec, WriterOutputEqualsTheFixtureByteForByte) {
  // Comparing with hand-built bytes catches a mistake that writer and reader share, which a round
  // trip would hide.
  EXPECT_EQ(EncodeSaveRecord(ShopData::Class(), GoldenShopValues().ToValues()), WriterShopFixture());
}

TEST(SaveCodec, WriterRefusesWhatNoReaderWouldAccept) {
  TestGame game;
  ShopData data;
  // One item over the limit. An empty result is how the encoder reports a refusal.
  data.unlockedItems.assign(Nrbf::kMaxArrayLength + 1, "x");
  EXPECT_TRUE(EncodeSaveRecord(ShopData::Class(), data.ToValues()).empty());
  data.unlockedItems = {std::string("\xC3\x28")};  // not UTF-8
  EXPECT_TRUE(EncodeSaveRecord(ShopData::Class(), data.ToValues()).empty());
  EXPECT_TRUE(EncodeSaveRecord(ShopData::Class(), GalleryData().ToValues()).empty());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "values were given"));
}

TEST(SaveCodec, EverySingleByteChangeAndTruncationLoadsOrReportsWhy) {
  const std::vector<uint8_t> golden = GoldenShopFixture();
  int rejected = 0;
  for (size_t at = 0; at < golden.size(); ++at) {
    std::vector<uint8_t> bytes = golden;
    for (int value = 0; value < 256; ++value) {
      if (value == golden[at]) continue;
      bytes[at] = static_cast<uint8_t>(value);
      DecodedSaveRecord decoded = DecodeSaveRecord(ShopData::Class(), bytes);
      // Either outcome is fine: a changed byte inside the coins still makes a valid record with
      // another amount, so only the number of values can be checked here.
      if (decoded.Ok()) {
        ASSERT_EQ(decoded.values.size(), 5u);
      } else {
        ++rejected;
      }
    }
  }
  EXPECT_GT(rejected, 0);
  // Runs from the empty stream up to one byte short, where all values are present and just the
  // closing tag 11 is missing; even that must be refused.
  for (size_t length = 0; length < golden.size(); ++length) {
    DecodedSaveRecord decoded = DecodeSaveRecord(ShopData::Class(), std::span(golden.data(), length));
    EXPECT_FALSE(decoded.Ok()) << "length " << length;
  }
}

TEST(SaveCodec, RandomBytesNeverLoadAsARecordByAccident) {
  std::mt19937 random(7);
  std::vector<uint8_t> bytes;
  const std::vector<uint8_t> golden = GoldenShopFixture();
  for (int round = 0; round < 2000; ++round) {
    bytes.resize(random() % 600);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    EXPECT_FALSE(DecodeSaveRecord(ShopData::Class(), bytes).Ok());
    // A valid prefix followed by noise reaches deeper into the decoder.
    std::vector<uint8_t> spliced(golden.begin(), golden.begin() + static_cast<long>(random() % golden.size()));
    // The outcome is left open because noise can complete the prefix: a golden stream cut before
    // its last byte, followed by the single byte 11, is valid again. What counts is that decoding
    // returns.
    spliced.insert(spliced.end(), bytes.begin(), bytes.end());
    (void)DecodeSaveRecord(ShopData::Class(), spliced);
  }
}

TEST(SaveCodec, RejectsStreamsOutsideTheAcceptedShape) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // Text that must occur in the error, so a stream turned down for a different reason fails the
    // test.
    const char* reason;
  };
  std::vector<Case> cases;
  auto fixture = GoldenShopFixture();
  // Swaps the first match of a string in a copy of the fixture and corrects its length byte; the
  // shop class name goes from 38 to 41. This holds only for texts under 128 bytes, since longer
  // ones take a second length byte.
  auto replace = [&](std::string_view from, std::string_view to) {
    std::vector<uint8_t> bytes = fixture;
    // Whole strings only: the byte before is their length.
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end()) - bytes.begin();
    EXPECT_LT(static_cast<size_t>(at), bytes.size());
    bytes[static_cast<size_t>(at) - 1] = static_cast<uint8_t>(to.size());
    bytes.erase(bytes.begin() + at, bytes.begin() + at + static_cast<long>(from.size()));
    bytes.insert(bytes.begin() + at, to.begin(), to.end());
    return bytes;
  };
  cases.push_back({"another class", replace("PlayframeNamespace.ShopModule+SaveData", "PlayframeNamespace.GalleryModule+SaveData"), "is not"});
  cases.push_back({"another library", replace(Nrbf::kLibraryName, "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), "another library"});
  cases.push_back({"renamed member", replace("nextFreeUnlockProgress", "nextFreeUnlockProgresz"), "member"});
  {
    Bytes b = Header();  // an extra member
    // The stream ends right after the count of 6, so the count has to be refused before any names
    // are read.
    b.U8(5).I32(1).S("PlayframeNamespace.ShopModule+SaveData").I32(6);
    cases.push_back({"extra member", b.b, "member count"});
  }
  {
    std::vector<uint8_t> bytes = fixture;
    bytes.insert(bytes.end() - 1, {7});  // a BinaryArray record before the end
    cases.push_back({"unknown record", bytes, "unexpected record type 7"});
  }
  {
    Bytes b = Header();
    ShopClassRecord(b);
    b.I64(1).U8(9).I32(3).U8(9).I32(3).U8(10).I32(0);
    StringListClass(b, 3);
    b.U8(9).I32(5).I32(0).I32(0);
    // Claims 2,147,483,647 items and supplies none. The expected reason is the length itself, so
    // it has to be checked before the items are read.
    b.U8(17).I32(5).I32(0x7FFFFFFF);
    cases.push_back({"huge array", b.b, "array length"});
  }
  {
    Bytes b = Header();
    // Each length byte carries seven bits, lowest first, and its top bit means that more follow.
    // These five bytes give 2,147,483,647, a well-formed length that the stream cannot fill.
    b.U8(6).I32(9).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07);
    cases.push_back({"huge string", b.b, "truncated"});
    Bytes c = Header();
    // The fifth byte still asks for another, more than a 32-bit length can use, so the length is
    // refused as malformed.
    c.U8(6).I32(9).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x01);
    cases.push_back({"six-byte length", c.b, "bad length"});
  }
  {
    Bytes b = Header();
    ShopClassRecord(b);
    // Id 99 is never defined. The stream is otherwise complete, so the problem appears only when
    // references are resolved.
    b.I64(1).U8(9).I32(3).U8(9).I32(3).U8(9).I32(99).I32(0);
    StringListClass(b, 3);
    b.U8(9).I32(5).I32(0).I32(0);
    b.U8(17).I32(5).I32(0).U8(11);
    cases.push_back({"dangling reference", b.b, "dangling reference 99"});
  }
  {
    Bytes b = Header();
    ShopClassRecord(b);
    b.I64(1).U8(9).I32(3).U8(9).I32(3).U8(10).I32(0);
    StringListClass(b, 3);
    b.U8(9).I32(6).I32(1).I32(0);
    b.U8(6).I32(6).S("not an array").U8(11);
    cases.push_back({"reference of the wrong kind", b.b, "is not a string array"});
  }
  {
    Bytes b = Header();
    ShopClassRecord(b);
    b.I64(1).U8(9).I32(3).U8(9).I32(3).U8(10).I32(0);
    StringListClass(b, 3);
    // The list claims two items over an array with one slot, which would lead past the array's end
    // if the size were believed.
    b.U8(9).I32(5).I32(2).I32(0);
    b.U8(17).I32(5).I32(1).U8(10).U8(11);
    cases.push_back({"size over the items", b.b, "size 2 over 1"});
  }
  {
    Bytes b = Header();
    ShopClassRecord(b);
    b.I64(1).U8(9).I32(1).U8(10).U8(10).I32(0).U8(11);
    cases.push_back({"list reference to the root", b.b, "is not a list"});
  }
  {
    std::vector<uint8_t> bytes = fixture;
    bytes.push_back(0);
    cases.push_back({"trailing bytes", bytes, "after the end"});
  }
  for (const Case& c : cases) {
    DecodedSaveRecord decoded = DecodeSaveRecord(ShopData::Class(), c.bytes);
    EXPECT_FALSE(decoded.Ok()) << c.name;
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.name << ": " << decoded.error;
  }
}

// The record forms another writer of the format may produce for the golden record: class records
// without member types (values then come as records, primitives as MemberPrimitiveTyped), and a
// library record placed right before a member value.
TEST(SaveCodec, UntypedClassRecordsAndLibrariesBeforeValuesLoad) {
  auto untyped = [](bool wrongPrimitive) {
    Bytes b = Header();
    b.U8(3).I32(1).S("PlayframeNamespace.ShopModule+SaveData").I32(5);
    b.S("coins").S("unlockedItems").S("equippedItems").S("nextFreeUnlock").S("nextFreeUnlockProgress");
    b.I32(2);
    // Without type codes in the description, each primitive says what it is: tag 8, a primitive
    // code, then the value. Code 9 announces the 64-bit coins.
    b.U8(8).U8(9).I64(1234).U8(9).I32(3).U8(9).I32(4).U8(9).I32(10);
    // With wrongPrimitive the code announces 64 bits where the member is 32-bit, which must fail
    // on the type.
    b.U8(8).U8(wrongPrimitive ? 9 : 8).I32(7);
    b.U8(2).I32(3).S(kList).I32(3).S("_items").S("_size").S("_version");
    b.U8(9).I32(5).U8(8).U8(8).I32(3).U8(8).U8(8).I32(3);
    b.U8(1).I32(4).I32(3).U8(9).I32(6).U8(8).U8(8).I32(2).U8(8).U8(8).I32(5);
    b.U8(17).I32(5).I32(4).U8(6).I32(8).S("shirts_0").U8(6).I32(9).S("hats_2").U8(6).I32(10).S("balls_1").U8(10);
    b.U8(17).I32(6).I32(4).U8(9).I32(8).U8(9).I32(9).U8(13).U8(2);
    b.U8(11);
    return b.b;
  };
  std::vector<uint8_t> libraryBeforeValue = GoldenShopFixture();
  {
    // Before the reference of the first list member (just after the coins).
    Bytes library;
    library.U8(12).I32(40).S("mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
    // Rebuilding the bytes up to the coins gives the insertion offset as a size, so it follows the
    // helpers if they change.
    Bytes prefix = Header();
    ShopClassRecord(prefix);
    prefix.I64(1234);
    libraryBeforeValue.insert(libraryBeforeValue.begin() + static_cast<long>(prefix.b.size()), library.b.begin(),
                              library.b.end());
  }
  for (const auto& [name, bytes] : {std::pair{"untyped", untyped(false)}, std::pair{"library before a value", libraryBeforeValue}}) {
    DecodedSaveRecord decoded = DecodeSaveRecord(ShopData::Class(), bytes);
    ASSERT_TRUE(decoded.Ok()) << name << ": " << decoded.error;
    ExpectShopEqual(ShopData::FromValues(decoded.values), GoldenShopValues());
  }
  // The same checks as the typed form.
  DecodedSaveRecord wrong = DecodeSaveRecord(ShopData::Class(), untyped(true));
  EXPECT_FALSE(wrong.Ok());
  EXPECT_NE(wrong.error.find("wrong primitive type"), std::string::npos) << wrong.error;
  std::vector<uint8_t> truncated = untyped(false);
  for (size_t length = 0; length < truncated.size(); length += 7) {
    EXPECT_FALSE(DecodeSaveRecord(ShopData::Class(), std::span(truncated).first(length)).Ok()) << length;
  }
}

TEST(SaveCodec, ReferencesCannotMultiplyAStringPastTheDecodeBound) {
  // Under 1 MB of stream: one 700 KB string and 65,535 references to it, about 46 GB if each were
  // copied out.
  const std::string big(700'000, 'x');
  Bytes b = Header();
  ShopClassRecord(b);
  b.I64(1).U8(9).I32(3).U8(9).I32(4).U8(6).I32(10).LongS(big).I32(0);
  StringListClass(b, 3);
  b.U8(9).I32(5).I32(65535).I32(0);
  b.U8(1).I32(4).I32(3).U8(9).I32(6).I32(0).I32(0);
  b.U8(17).I32(5).I32(65535);
  // Each reference takes five bytes, a tag and an id, so all of them add only 327,675 bytes to the
  // stream.
  for (int i = 0; i < 65535; ++i) b.U8(9).I32(10);
  b.U8(17).I32(6).I32(0);
  b.U8(11);
  // Keeps the stream within the size limit, so the refusal has to come from the total of decoded
  // text.
  ASSERT_LE(b.b.size(), Nrbf::kMaxStreamBytes);
  DecodedSaveRecord decoded = DecodeSaveRecord(ShopData::Class(), b.b);
  EXPECT_FALSE(decoded.Ok());
  EXPECT_NE(decoded.error.find("decoded strings"), std::string::npos) << decoded.error;

  // The same sharing within the bound still loads.
  Bytes small = Header();
  ShopClassRecord(small);
  small.I64(1).U8(9).I32(3).U8(9).I32(4).U8(6).I32(10).S("shared").I32(0);
  StringListClass(small, 3);
  small.U8(9).I32(5).I32(1000).I32(0);
  small.U8(1).I32(4).I32(3).U8(9).I32(6).I32(0).I32(0);
  small.U8(17).I32(5).I32(1000);
  for (int i = 0; i < 1000; ++i) small.U8(9).I32(10);
  small.U8(17).I32(6).I32(0);
  small.U8(11);
  DecodedSaveRecord shared = DecodeSaveRecord(ShopData::Class(), small.b);
  ASSERT_TRUE(shared.Ok()) << shared.error;
  EXPECT_EQ(ShopData::FromValues(shared.values).unlockedItems, std::vector<std::string>(1000, "shared"));
}

// --- files ---

TEST(SaveFile, AbsentFileGivesNothingAndWritesNothing) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  SaveFile file(ShopModule::SAVE_FILE_NAME, ShopData::Class());
  EXPECT_FALSE(file.Load().has_value());
  EXPECT_TRUE(engine::FileSystem::ListDirectory(folder.path).empty());
  EXPECT_FALSE(game.Log().Contains(LogLevel::Error, "SaveFile"));
}

TEST(SaveFile, CorruptFileIsKeptAsideAndStaysUntilTheNextSave) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  const std::vector<uint8_t> bad = {0, 1, 2, 3, 'n', 'o', 'p', 'e'};
  ASSERT_TRUE(engine::FileSystem::WriteBytes(folder.File("configuration.dat"), bad));
  // Occupies the first name for a kept file, so this one has to go to corrupt-2 and the older one
  // is not overwritten.
  ASSERT_TRUE(engine::FileSystem::WriteBytes(folder.File("configuration.dat.corrupt-1"), {}));

  SaveFile file(ShopModule::SAVE_FILE_NAME, ShopData::Class());
  EXPECT_FALSE(file.Load().has_value());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, folder.File("configuration.dat")));
  EXPECT_EQ(engine::FileSystem::ReadBytes(folder.File("configuration.dat.corrupt-2")), bad);
  EXPECT_EQ(engine::FileSystem::ReadBytes(folder.File("configuration.dat")), bad);

  ASSERT_TRUE(file.Save(GoldenShopValues().ToValues()));
  auto loaded = file.Load();
  ASSERT_TRUE(loaded.has_value());
  ExpectShopEqual(ShopData::FromValues(*loaded), GoldenShopValues());
}

TEST(SaveFile, OversizedFileIsRefusedUnread) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  ASSERT_TRUE(engine::FileSystem::WriteBytes(folder.File("levels.dat"), std::vector<uint8_t>(Nrbf::kMaxStreamBytes + 1, 0)));
  SaveFile file(GalleryModule::SAVE_FILE_NAME, GalleryData::Class());
  EXPECT_FALSE(file.Load().has_value());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "larger than"));
}

// Files planted in place of a save, or a save this run cannot read: none stalls the start, each is
// logged with its path, and nothing the player owned is written over.
TEST(SaveFile, PlantedOrUnreadableFilesNeverCostTheStoredRecord) {
  // SetAside means the planted file is kept under a new name and saving goes on. LeftUnwritten
  // covers a failed read, where the record may be intact, so nothing may be written to its path.
  enum class Outcome { SetAside, LeftUnwritten };
  struct Case {
    const char* name;
    std::function<void(const std::string& path, SaveFile& file)> plant;
    const char* reason;
    Outcome outcome;
  };
  ShopData owned = GoldenShopValues();
  owned.coins = 4321;
  const std::vector<uint8_t> ownedBytes = EncodeSaveRecord(ShopData::Class(), owned.ToValues());
  const std::vector<Case> cases = {
      {"oversized",
       [](const std::string& path, SaveFile&) {
         ASSERT_TRUE(engine::FileSystem::WriteBytes(path, std::vector<uint8_t>(Nrbf::kMaxStreamBytes + 1, 7)));
       },
       "larger than", Outcome::SetAside},
      {"fifo", [](const std::string& path, SaveFile&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "not a regular file", Outcome::SetAside},
      {"link to /dev/zero", [](const std::string& path, SaveFile&) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
       "not a regular file", Outcome::SetAside},
      {"cannot be opened",
       [&](const std::string& path, SaveFile& file) {
         ASSERT_TRUE(engine::FileSystem::WriteBytes(path, ownedBytes));
         // Running as root reads any file, so the refusal of another owner's file is injected.
         file.files.read = [](const std::string&, size_t) {
           SaveFileRead read;
           read.status = SaveFileRead::Status::Failed;
           read.reason = "Permission denied";
           return read;
         };
       },
       "Permission denied", Outcome::LeftUnwritten},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TestGame game({}, InFolder(folder));
    const std::string path = folder.File("configuration.dat");
    SaveFile file(ShopModule::SAVE_FILE_NAME, ShopData::Class());
    c.plant(path, file);
    struct stat planted;
    // lstat looks at the link itself, not at /dev/zero behind it. The check also stops a case
    // whose plant failed, because an ASSERT inside the lambda leaves only the lambda.
    ASSERT_EQ(::lstat(path.c_str(), &planted), 0) << c.name;

    EXPECT_FALSE(file.Load().has_value()) << c.name;
    EXPECT_TRUE(game.Log().Contains(LogLevel::Error, path)) << c.name;
    EXPECT_TRUE(game.Log().Contains(LogLevel::Error, c.reason)) << c.name;

    ShopData fresh;
    fresh.coins = 5;
    struct stat aside;
    if (c.outcome == Outcome::SetAside) {
      ASSERT_EQ(::lstat((path + ".corrupt-1").c_str(), &aside), 0) << c.name;
      // The same inode shows that the planted entry itself was kept. Copying would not end for
      // /dev/zero and would wait for a writer on the fifo.
      EXPECT_EQ(aside.st_ino, planted.st_ino) << c.name;
      ASSERT_TRUE(file.Save(fresh.ToValues())) << c.name;
      auto loaded = file.Load();
      ASSERT_TRUE(loaded.has_value()) << c.name;
      EXPECT_EQ(ShopData::FromValues(*loaded).coins, 5) << c.name;
    } else {
      EXPECT_NE(::lstat((path + ".corrupt-1").c_str(), &aside), 0) << c.name;
      EXPECT_FALSE(file.Save(fresh.ToValues())) << c.name;
      EXPECT_FALSE(file.Save(fresh.ToValues())) << c.name;
      EXPECT_EQ(engine::FileSystem::ReadBytes(path), ownedBytes) << c.name;
    }
  }
}

TEST(SaveFile, FailedWritesKeepTheOldFileLoadable) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  SaveFile file(ShopModule::SAVE_FILE_NAME, ShopData::Class());
  ASSERT_TRUE(file.Save(GoldenShopValues().ToValues()));

  // Faults at the two steps of a replacement: a temp file written (and left behind) but never
  // renamed, and a refused rename.
  for (const bool failAtRename : {false, true}) {
    // Both variants write half the bytes to the temporary name and report failure; one leaves that
    // file behind and the other removes it. Neither touches the real path.
    file.files.writeAtomic = [&](const std::string& path, std::span<const uint8_t> bytes) {
      const std::string temp = path + ".tmp";
      engine::FileSystem::WriteBytes(temp, bytes.subspan(0, bytes.size() / 2));
      if (!failAtRename) return false;
      engine::FileSystem::Delete(temp);
      return false;
    };
    ShopData changed = GoldenShopValues();
    changed.coins = 1;
    EXPECT_FALSE(file.Save(changed.ToValues()));
    // Load should run on the real disk functions, and the stub refers to this pass's failAtRename,
    // so it must not be called after the pass.
    file.files = SaveFileLayer::Disk();
    auto loaded = file.Load();
    ASSERT_TRUE(loaded.has_value()) << failAtRename;
    ExpectShopEqual(ShopData::FromValues(*loaded), GoldenShopValues());
  }
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "the previous file is kept"));
}

TEST(SaveFile, WithoutADataFolderNothingTouchesTheDisk) {
  TestGame game;
  SaveFile file(ShopModule::SAVE_FILE_NAME, ShopData::Class());
  int calls = 0;
  file.files.read = [&](const std::string&, size_t) { ++calls; return SaveFileRead{}; };
  // The stub would report success, so the call count, not Save's result, shows that the disk was
  // left alone.
  file.files.writeAtomic = [&](const std::string&, std::span<const uint8_t>) { ++calls; return true; };
  EXPECT_TRUE(file.Path().empty());
  EXPECT_TRUE(file.Save(ShopData().ToValues()));
  EXPECT_FALSE(file.Load().has_value());
  EXPECT_EQ(calls, 0);
}

/*
 * Checks the preferences store at three levels: typed access in memory, the text format through
 * Serialize and Parse, and whole files through AtFile and Save. The file tests save with one store
 * and read with a newly opened one, so what they compare has passed through the disk. Damaged or
 * unusual files must be moved aside with one logged error and leave an empty, usable store. The
 * last two tests kill a child process to show that a completed save survives and that an
 * interrupted one leaves a readable file.
 */
#include "engine/core/storage/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log/Logger.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/testing/Fixtures.h"

namespace engine {
namespace {

class PreferencesFileTest : public ::testing::Test {
 protected:
  // The declaration order matters, since dir and path are computed from temp and logger refers
  // into log.
  testing::TempDir temp{"prefs-test"};
  testing::CapturedLog log;
  std::string dir = temp.Path();
  // Nothing exists here until a test saves or places something, so opening a store at this path
  // first meets a missing file, which is not an error.
  std::string path = temp.Join("prefs.txt");
  Logger& logger = log.Get();
};

TEST(PreferencesTest, TypedValuesAndWrongTypeDefaults) {
  Preferences prefs = Preferences::InMemory();
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  EXPECT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);

  prefs.SetString("name", "Ada");
  prefs.SetInt("level", 12);
  prefs.SetFloat("volume", 0.75f);
  EXPECT_EQ(prefs.GetString("name"), "Ada");
  EXPECT_EQ(prefs.GetInt("level"), 12);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.75f);

  // A value of another type reads as if the key were absent: the caller's fallback comes back and
  // nothing is converted, not even the int 12 to a float.
  EXPECT_EQ(prefs.GetInt("name", -1), -1);
  EXPECT_EQ(prefs.GetFloat("level", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("volume", "none"), "none");

  prefs.SetInt("name", 3);  // replaces the string
  EXPECT_EQ(prefs.GetInt("name"), 3);
  EXPECT_EQ(prefs.GetString("name", "gone"), "gone");

  EXPECT_TRUE(prefs.HasKey("level"));
  prefs.DeleteKey("level");
  EXPECT_FALSE(prefs.HasKey("level"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("name"));
  EXPECT_FALSE(prefs.HasKey("volume"));
}

TEST(PreferencesTest, UnsavedChangesTrackRealChangesOnly) {
  Preferences prefs = Preferences::InMemory();
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  prefs.SetInt("a", 1);
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  // A store in memory has no file, yet Save() succeeds and clears the unsaved flag.
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(prefs.HasUnsavedChanges());

  // Writing the value already held, or deleting a key that is not there, changes nothing and must
  // not mark the store as unsaved.
  prefs.SetInt("a", 1);
  prefs.DeleteKey("missing");
  EXPECT_FALSE(prefs.HasUnsavedChanges());

  // Comparison covers the type too, so int 1 to float 1.0 is a change, while repeating 1.0f after
  // the save is not.
  prefs.SetFloat("a", 1.0f);  // same number, other type
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  prefs.Save();
  prefs.SetFloat("a", 1.0f);
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  prefs.DeleteAll();
  EXPECT_TRUE(prefs.HasUnsavedChanges());
}

TEST_F(PreferencesFileTest, AwkwardKeysAndValuesRoundTripThroughTheFile) {
  std::string everyByte;
  // The counter is an int because a char could never reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    everyByte += static_cast<char>(b);
  }
  // Tabs, newlines and backslashes have a meaning in the file format, so they must be escaped on
  // the way out and restored on the way in. A backslash followed by "t" has to stay two
  // characters. The explicit lengths 7 and 9 keep the text after the embedded zero byte, which a
  // plain literal would lose. The last pair imitates an int record and the closing "end" line.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"", "empty key"},
      {"empty value", ""},
      {"tab\tkey", "tab\tvalue"},
      {"new\nline", "a\nb\r\nc"},
      {"back\\slash", "\\t is not a tab\\"},
      {"utf8 ключ 鍵", "Grüße 🎮"},
      {std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"every byte", everyByte},
      {"looks like\ti\tline", "end"},
  };
  const std::vector<int> ints = {0, -1, INT_MAX, INT_MIN};
  // These need full precision (0.1f, 1/3), sit at the limits of the type, or have a special
  // spelling as text, such as the infinities.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  {
    // The inner scope destroys this store before the file is opened again, so the checks below can
    // only see what Save() wrote.
    Preferences prefs = Preferences::AtFile(path);
    for (const auto& [key, value] : strings) {
      prefs.SetString(key, value);
    }
    for (size_t i = 0; i < ints.size(); ++i) {
      prefs.SetInt("int" + std::to_string(i), ints[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
      prefs.SetFloat("float" + std::to_string(i), floats[i]);
    }
    // Kept out of the table because NaN never equals itself, so the EXPECT_EQ loop would fail on
    // it even after a correct round trip.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }

  const Preferences loaded = Preferences::AtFile(path);
  for (const auto& [key, value] : strings) {
    // The fallback tells a lost key from a stored empty string. In the same way 42 appears in
    // neither number table, so a missing number cannot pass.
    EXPECT_EQ(loaded.GetString(key, "<missing>"), value) << "key '" << key << "'";
  }
  for (size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(loaded.GetInt("int" + std::to_string(i), 42), ints[i]);
  }
  for (size_t i = 0; i < floats.size(); ++i) {
    const float value = loaded.GetFloat("float" + std::to_string(i), 42.0f);
    EXPECT_EQ(value, floats[i]) << i;
    // -0.0f equals 0.0f, so only the sign bit shows whether the minus survived.
    EXPECT_EQ(std::signbit(value), std::signbit(floats[i])) << i;
  }
  EXPECT_TRUE(std::isnan(loaded.GetFloat("nan")));
  // Filling the store from its file does not count as a change.
  EXPECT_FALSE(loaded.HasUnsavedChanges());
  EXPECT_EQ(logger.Captured().size(), 0u);
}

TEST_F(PreferencesFileTest, OnlySavedChangesReachTheFile) {
  {
    Preferences prefs = Preferences::AtFile(path);
    prefs.SetInt("saved", 1);
    ASSERT_TRUE(prefs.Save());
    // Neither this value nor the delete is saved, and the end of the scope must not save them: the
    // reopened store still has "saved" as 1 and lacks "unsaved".
    prefs.SetInt("unsaved", 2);
    prefs.DeleteKey("saved");
  }
  Preferences loaded = Preferences::AtFile(path);
  EXPECT_EQ(loaded.GetInt("saved"), 1);
  EXPECT_FALSE(loaded.HasKey("unsaved"));

  // A moved store keeps writing to the same file.
  Preferences moved = std::move(loaded);
  moved.SetString("after move", "yes");
  ASSERT_TRUE(moved.Save());
  EXPECT_EQ(Preferences::AtFile(path).GetString("after move"), "yes");
}

TEST_F(PreferencesFileTest, FailedSaveKeepsChangesUnsaved) {
  // The directory does not exist, so opening gives an empty store without an error, and the single
  // entry counted below comes from the failed save.
  Preferences prefs = Preferences::AtFile(FileSystem::PathJoin(dir, "no/such/dir/prefs.txt"));
  prefs.SetInt("a", 1);
  EXPECT_FALSE(prefs.Save());
  // The flag stays set after a failure, so a later Save() still knows there is something to write.
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  EXPECT_EQ(logger.Count(LogLevel::Error), 1u);
}

// Parse has to notice a file cut off at any byte and must leave the output map as it was when it
// refuses the text.
TEST(PreferencesFormatTest, EveryTruncationOfAValidFileIsRejected) {
  Preferences::Values values = {{"name", std::string("x\ty")}, {"level", 3}, {"volume", 0.5f}};
  const std::string text = Preferences::Serialize(values);
  Preferences::Values parsed;
  ASSERT_TRUE(Preferences::Parse(text, parsed));
  EXPECT_EQ(parsed, values);

  // The lengths run from the empty text to one byte short of the whole, so even losing only the
  // final newline is refused. A cut right after a complete record leaves well-formed lines, and
  // only the missing "end" gives it away.
  for (size_t length = 0; length < text.size(); ++length) {
    Preferences::Values untouched = {{"keep", 1}};
    EXPECT_FALSE(Preferences::Parse(text.substr(0, length), untouched)) << "length " << length;
    // Still one entry means that records read before the fault were not added to the caller's map.
    EXPECT_EQ(untouched.size(), 1u);
  }
}

// One damaged file: the name becomes the test's suffix and the text is written to disk as it
// stands.
struct CorruptCase {
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, failures would print the parameter as raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class PreferencesCorruptFileTest : public PreferencesFileTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferencesCorruptFileTest, IsLoggedKeptAsideAndReplacedByAFreshStore) {
  const std::string& text = GetParam().text;
  ASSERT_TRUE(FileSystem::WriteTextAtomic(path, text));
  // The first name for a set-aside file is already taken, so the new one must go to ".corrupt-2"
  // and leave this one alone.
  ASSERT_TRUE(FileSystem::WriteTextAtomic(path + ".corrupt-1", "an earlier casualty"));

  Preferences prefs = Preferences::AtFile(path);
  // Many of the texts carry a record for "a", some of them valid up to the flaw, so finding the
  // key would mean that part of a rejected file got into the store.
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(logger.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(logger.Contains(LogLevel::Error, path));

  EXPECT_FALSE(FileSystem::Exists(path));
  EXPECT_EQ(FileSystem::ReadText(path + ".corrupt-1"), "an earlier casualty");
  // The set-aside copy must match byte for byte, so the damaged data can still be examined or
  // recovered.
  EXPECT_EQ(FileSystem::ReadText(path + ".corrupt-2"), text);

  prefs.SetInt("fresh", 5);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences::AtFile(path).GetInt("fresh"), 5);
  // Still the one error from opening: the save and the reload add none.
  EXPECT_EQ(logger.Count(LogLevel::Error), 1u);
}

// Apart from Empty and Garbage, each text is one flaw away from a valid file. 99999999999 is above
// the int maximum of 2147483647, BadFloat has an empty number, and ShortHexEscape has one digit
// after "\x". A repeated key rejects the whole file instead of letting the later value win.
INSTANTIATE_TEST_SUITE_P(Cases, PreferencesCorruptFileTest,
                         ::testing::Values(CorruptCase{"Empty", ""},
                                         CorruptCase{"Garbage", "\x89PNG\r\n\x1a\n binary junk"},
                                         CorruptCase{"WrongHeader", "brisko-preferences 99\ni\ta\t1\nend\n"},
                                         CorruptCase{"MissingEnd", "brisko-preferences 1\ni\ta\t1\n"},
                                         CorruptCase{"UnknownType", "brisko-preferences 1\nq\ta\t1\nend\n"},
                                         CorruptCase{"BadInt", "brisko-preferences 1\ni\ta\t12x\nend\n"},
                                         CorruptCase{"IntOutOfRange", "brisko-preferences 1\ni\ta\t99999999999\nend\n"},
                                         CorruptCase{"BadFloat", "brisko-preferences 1\nf\ta\t\nend\n"},
                                         CorruptCase{"BadEscape", "brisko-preferences 1\ns\ta\\q\tv\nend\n"},
                                         CorruptCase{"ShortHexEscape", "brisko-preferences 1\ns\ta\tv\\x4\nend\n"},
                                         CorruptCase{"MissingField", "brisko-preferences 1\ns\ta\nend\n"},
                                         CorruptCase{"DuplicateKey", "brisko-preferences 1\ni\ta\t1\ni\ta\t2\nend\n"},
                                         CorruptCase{"TextAfterEnd", "brisko-preferences 1\ni\ta\t1\nend\nmore\n"}),
                         [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// Files someone planted in place of the preferences: none may stall or abort the start, each is
// logged with its path and reason, moved aside, and the store starts empty and saves again.
struct PlantedCase {
  const char* name;
  // Puts the entry at the given path before the store opens it. It returns void because the ASSERT
  // macros used in the lambdas need a function without a result.
  std::function<void(const std::string& path)> plant;
  // Text that the logged error must contain, which shows that the entry was refused for the
  // expected cause.
  const char* reason;
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

class PreferencesPlantedFileTest : public PreferencesFileTest, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(PreferencesPlantedFileTest, NeverBlocksAndIsSetAside) {
  GetParam().plant(path);
  Preferences prefs = Preferences::AtFile(path);
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(logger.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(logger.Contains(LogLevel::Error, path));
  EXPECT_TRUE(logger.Contains(LogLevel::Error, GetParam().reason));
  // lstat looks at the entry itself. For the symbolic link, stat would follow it to /dev/zero and
  // say nothing about whether the link was moved.
  struct stat info;
  EXPECT_NE(::lstat(path.c_str(), &info), 0);
  EXPECT_EQ(::lstat((path + ".corrupt-1").c_str(), &info), 0);

  prefs.SetInt("fresh", 5);
  // Saving to the original path again shows that the entry is really out of the way.
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences::AtFile(path).GetInt("fresh"), 5);
}

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end, so
// reading either like a normal file could hang or use up memory. The file type has to be checked
// before the contents are read.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesPlantedFileTest,
    ::testing::Values(
        PlantedCase{"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                    "not a regular file"},
        PlantedCase{"LinkToDevZero", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
                    "not a regular file"},
        PlantedCase{"Directory", [](const std::string& path) { ASSERT_TRUE(FileSystem::CreateDirectories(path)); },
                    "not a regular file"},
        PlantedCase{"Oversized",
                    [](const std::string& path) {
                      // Well formed, only too big: one long text value.
                      std::string text = "brisko-preferences 1\ns\ta\t";
                      // The value alone is as long as the limit, so the header and the closing
                      // line push the file over it.
                      text.append(Preferences::kMaxFileBytes, 'x');
                      text += "\nend\n";
                      ASSERT_TRUE(FileSystem::WriteTextAtomic(path, text));
                    },
                    "larger than"}),
    [](const ::testing::TestParamInfo<PlantedCase>& info) { return std::string(info.param.name); });

TEST_F(PreferencesFileTest, ProcessKilledAfterSaveKeepsSavedValuesOnly) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves only through _exit or SIGKILL, so it never runs on into the fixture's
  // teardown or the remaining tests. SIGKILL cannot be caught, so no destructor or exit handler
  // gets a chance to save the second value.
  if (child == 0) {
    Preferences prefs = Preferences::AtFile(path);
    prefs.SetString("A", "saved");
    if (!prefs.Save()) {
      ::_exit(1);
    }
    prefs.SetString("B", "unsaved");
    ::raise(SIGKILL);
    ::_exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A normal exit means that the child failed to save (status 1) or outlived its own signal
  // (status 2).
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  const Preferences loaded = Preferences::AtFile(path);
  EXPECT_EQ(loaded.GetString("A"), "saved");
  EXPECT_FALSE(loaded.HasKey("B"));
  EXPECT_EQ(logger.Count(LogLevel::Error), 0u);  // the file parsed
}

TEST_F(PreferencesFileTest, ProcessKilledDuringSavesLeavesAConsistentFile) {
  // The child sends one byte through this pipe after each completed save, so the parent can count
  // them.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    Preferences prefs = Preferences::AtFile(path);
    for (int i = 1;; ++i) {
      // Large enough that each save takes a while to write and flush.
      prefs.SetInt("first", i);
      // All three values derive from i, so a file mixing two saves gives itself away. For i = 5
      // the payload is 50005 times 'f', and "first" and "last" are both 5.
      prefs.SetString("payload", std::string(50000 + i, static_cast<char>('a' + i % 26)));
      prefs.SetInt("last", i);
      if (!prefs.Save()) {
        ::_exit(1);
      }
      const char saved = 's';
      if (::write(pipeFds[1], &saved, 1) != 1) {
        ::_exit(1);
      }
    }
  }
  ::close(pipeFds[1]);
  // Its size is the number of completed saves to wait for; the bytes themselves are not looked at.
  char buffer[5];
  size_t received = 0;
  bool childSaving = true;
  // The parent has closed its own copy of the write end, so if the child exits, read() returns 0
  // and ends the loop instead of blocking forever.
  while (childSaving && received < sizeof buffer) {
    // Asking only for what is still missing keeps the total from going past five.
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer - received);
    childSaving = n > 0;
    received += childSaving ? static_cast<size_t>(n) : 0;
  }
  // Aim the kill at the inside of a save: wait (boundedly) until a temporary file exists.
  const auto saveInProgress = [&] {
    // An atomic save writes to a file with ".tmp-" in its name, so seeing one means that a save
    // has started.
    for (const std::string& name : FileSystem::ListDirectory(dir)) {
      if (name.find(".tmp-") != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  // The work is done in the condition. If no temporary is seen in 100000 tries the kill goes ahead
  // anyway, since the checks below hold wherever it lands.
  for (int attempt = 0; childSaving && attempt < 100000 && !saveInProgress(); ++attempt) {
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(pipeFds[0]);
  // Checked only after the child was killed and reaped, so a failure here leaves no process
  // behind.
  ASSERT_TRUE(childSaving) << "child stopped saving";

  const Preferences loaded = Preferences::AtFile(path);
  EXPECT_EQ(logger.Count(LogLevel::Error), 0u);
  const int i = loaded.GetInt("first");
  // Five bytes arrived, each sent after a finished save, so the file holds at least the fifth;
  // later saves may have raised the number.
  EXPECT_GE(i, 5);
  EXPECT_EQ(loaded.GetInt("last"), i);
  EXPECT_EQ(loaded.GetString("payload"), std::string(50000 + i, static_cast<char>('a' + i % 26)));
}

}  // namespace
}  // namespace engine

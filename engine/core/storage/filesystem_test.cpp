/*
 * Runs FileSystem against real files in a temporary directory and checks the captured log beside
 * the results, because a failed operation must both report failure to its caller and leave an
 * error entry. The atomic-write tests also list the directory afterwards, which shows whether a
 * temporary file was left next to the target. Only the path-joining test touches no files and
 * needs no fixture.
 */
#include "engine/core/storage/FileSystem.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log/Logger.h"
#include "engine/testing/Fixtures.h"

namespace engine {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  std::string Path(std::string_view name) const { return temp.Join(name); }

  // Members are initialised in declaration order: dir reads temp and logger refers into log, so
  // those two must stay declared first.
  testing::TempDir temp{"fs-test"};
  testing::CapturedLog log;
  std::string dir = temp.Path();
  Logger& logger = log.Get();
};

TEST(PathJoinTest, JoinsWithExactlyOneSlash) {
  struct Case {
    const char* a;
    const char* b;
    const char* expected;
  };
  // An absolute second part replaces the first ("a" + "/b" gives "/b"), repeated slashes at the
  // seam shrink to one ("a//" + "b/c" gives "a/b/c"), and an empty side adds no slash.
  const Case cases[] = {
      {"a", "b", "a/b"},         {"a/", "b", "a/b"},     {"a//", "b/c", "a/b/c"}, {"a", "/b", "/b"},
      {"/", "b", "/b"},          {"", "b", "b"},         {"a", "", "a"},          {"", "", ""},
      {"/x/y", "z/", "/x/y/z/"}, {"/x", "/abs", "/abs"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileSystem::PathJoin(c.a, c.b), c.expected) << "'" << c.a << "' + '" << c.b << "'";
  }
}

TEST_F(FileSystemTest, BytesRoundTripIncludingEmptyAndLargeFiles) {
  // 204807 bytes is not a multiple of any usual block size, so block-wise reading or writing has
  // to cope with a short last block.
  std::vector<uint8_t> large(200 * 1024 + 7);
  for (size_t i = 0; i < large.size(); ++i) {
    // 31 is odd, so the low byte runs through all 256 values before the pattern repeats.
    large[i] = static_cast<uint8_t>(i * 31);
  }
  // The empty vector must come back as an empty file's contents, which is not equal to the nullopt
  // of a failed read.
  const std::vector<std::vector<uint8_t>> contents = {{}, {0, 1, 0, 255, '\n'}, large};
  for (const auto& bytes : contents) {
    ASSERT_TRUE(FileSystem::WriteBytes(Path("plain"), bytes));
    EXPECT_EQ(FileSystem::ReadBytes(Path("plain")), bytes);
    ASSERT_TRUE(FileSystem::WriteBytesAtomic(Path("atomic"), bytes));
    EXPECT_EQ(FileSystem::ReadBytes(Path("atomic")), bytes);
  }
  ASSERT_TRUE(FileSystem::WriteTextAtomic(Path("text"), "line one\nline two"));
  EXPECT_EQ(FileSystem::ReadText(Path("text")), "line one\nline two");
  EXPECT_EQ(logger.Captured().size(), 0u);
}

TEST_F(FileSystemTest, ReadingMissingFileReturnsNulloptAndLogsPathAndReason) {
  EXPECT_EQ(FileSystem::ReadBytes(Path("missing")), std::nullopt);
  EXPECT_EQ(FileSystem::ReadText(Path("missing")), std::nullopt);
  EXPECT_EQ(FileSystem::ReadText(dir), std::nullopt);  // a directory is not readable as a file
  // Three failed reads, three entries: two for the missing file and one for the directory.
  EXPECT_EQ(logger.Count(LogLevel::Error), 3u);
  EXPECT_TRUE(logger.Contains(LogLevel::Error, Path("missing")));
  EXPECT_TRUE(logger.Contains(LogLevel::Error, "No such file or directory"));
}

TEST_F(FileSystemTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
  ASSERT_TRUE(FileSystem::WriteTextAtomic(Path("save"), "old"));
  ASSERT_TRUE(FileSystem::WriteTextAtomic(Path("save"), "new contents"));
  EXPECT_EQ(FileSystem::ReadText(Path("save")), "new contents");
  // The listing must hold the target alone; a leftover temporary would show up as a second name.
  EXPECT_EQ(FileSystem::ListDirectory(dir), std::vector<std::string>{"save"});
}

TEST_F(FileSystemTest, AtomicWriteThatCannotWriteKeepsOldFileAndRemovesTemporary) {
  ASSERT_TRUE(FileSystem::WriteTextAtomic(Path("save"), "old"));

  // A file-size limit makes write() fail part-way, even for root.
  rlimit previous;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, write() returns an error instead, the one whose text is expected in the log below.
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Only the soft limit is lowered, so the old one can be put back without privileges. The 4096
  // bytes written below exceed 1024.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, so that the process-wide limit and handler are restored
  // before any expectation can fail or write output.
  const bool written = FileSystem::WriteTextAtomic(Path("save"), std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(FileSystem::ReadText(Path("save")), "old");
  EXPECT_EQ(FileSystem::ListDirectory(dir), std::vector<std::string>{"save"});
  EXPECT_EQ(logger.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(logger.Contains(LogLevel::Error, "File too large"));
}

TEST_F(FileSystemTest, AtomicWriteThatCannotReplaceRemovesTemporary) {
  // A directory with a child stands at the target path, so no file can take its place, and the
  // failed attempt must leave it intact.
  ASSERT_TRUE(FileSystem::CreateDirectories(Path("target/child")));
  EXPECT_FALSE(FileSystem::WriteTextAtomic(Path("target"), "data"));
  EXPECT_TRUE(FileSystem::IsDirectory(Path("target/child")));
  EXPECT_EQ(FileSystem::ListDirectory(dir), std::vector<std::string>{"target"});

  // Here the parent directory is missing; this second failure accounts for the second error.
  EXPECT_FALSE(FileSystem::WriteTextAtomic(Path("no/such/dir/file"), "data"));
  EXPECT_EQ(logger.Count(LogLevel::Error), 2u);
}

TEST_F(FileSystemTest, DirectoriesCreateListAndDelete) {
  ASSERT_TRUE(FileSystem::CreateDirectories(Path("a/b/c")));
  EXPECT_TRUE(FileSystem::CreateDirectories(Path("a/b/c/")));  // already there
  EXPECT_TRUE(FileSystem::IsDirectory(Path("a/b/c")));
  // file2 is created before file1, so the listing expected below shows sorted names rather than
  // creation order. It also holds bare names of direct entries only: "c" inside "b" is absent.
  ASSERT_TRUE(FileSystem::WriteBytes(Path("a/file2"), {}));
  ASSERT_TRUE(FileSystem::WriteBytes(Path("a/file1"), {}));

  EXPECT_EQ(FileSystem::ListDirectory(Path("a")), (std::vector<std::string>{"b", "file1", "file2"}));
  EXPECT_TRUE(FileSystem::Exists(Path("a/file1")));
  EXPECT_FALSE(FileSystem::IsDirectory(Path("a/file1")));
  EXPECT_FALSE(FileSystem::Exists(Path("a/none")));
  EXPECT_EQ(logger.Count(LogLevel::Error), 0u);

  EXPECT_FALSE(FileSystem::CreateDirectories(Path("a/file1/sub")));  // through a file
  EXPECT_TRUE(FileSystem::ListDirectory(Path("missing")).empty());
  EXPECT_FALSE(FileSystem::Delete(Path("a/b")));  // not empty
  EXPECT_TRUE(FileSystem::IsDirectory(Path("a/b/c")));
  // One error each for the path through a file, the listing of a missing directory and the delete
  // of a non-empty one.
  EXPECT_EQ(logger.Count(LogLevel::Error), 3u);

  EXPECT_TRUE(FileSystem::Delete(Path("a/file1")));
  EXPECT_TRUE(FileSystem::Delete(Path("a/b/c")));
  // Deleting something that is not there counts as success.
  EXPECT_TRUE(FileSystem::Delete(Path("a/never-existed")));
  EXPECT_EQ(FileSystem::ListDirectory(Path("a")), (std::vector<std::string>{"b", "file2"}));
}

TEST_F(FileSystemTest, RenameReplacesTargetAndReportsMissingSource) {
  ASSERT_TRUE(FileSystem::WriteTextAtomic(Path("from"), "moved"));
  ASSERT_TRUE(FileSystem::WriteTextAtomic(Path("to"), "replaced"));
  EXPECT_TRUE(FileSystem::Rename(Path("from"), Path("to")));
  EXPECT_EQ(FileSystem::ReadText(Path("to")), "moved");
  EXPECT_FALSE(FileSystem::Exists(Path("from")));
  // The first rename used up the source, so repeating it must fail and name the missing path.
  EXPECT_FALSE(FileSystem::Rename(Path("from"), Path("to")));
  EXPECT_TRUE(logger.Contains(LogLevel::Error, Path("from")));
}

}  // namespace
}  // namespace engine

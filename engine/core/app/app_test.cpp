/*
 * Checks how the host is described and how links reach the desktop's handler. The locale tests
 * need no fixture, while the link tests replace the handler with a small shell script that writes
 * its arguments to a file. Since Open returns before the handler is done, the test polls for that
 * file. A captured log shows refusals and failed starts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/testing/Fixtures.h"
#include "engine/core/app/AppInfo.h"
#include "engine/core/log/Logger.h"
#include "engine/core/storage/FileSystem.h"

namespace engine {
namespace {

TEST(AppInfoTest, LanguageFromLocale) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // Codes end here at '_' or at the end of the string. "C", "POSIX", the empty string and the
  // unlisted "nl" take the English fallback.
  const Case cases[] = {
      {"en_US.UTF-8", "English"},
      {"de_DE.UTF-8", "German"},
      {"fr_CA", "French"},
      {"es", "Spanish"},
      {"it_IT@euro", "Italian"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"ru_RU.KOI8-R", "Russian"},
      {"ja_JP.eucJP", "Japanese"},
      {"ko_KR.UTF-8", "Korean"},
      {"zh_CN.GB18030", "Chinese"},
      {"tr_TR.UTF-8", "Turkish"},
      {"nl_NL.UTF-8", "English"},
      {"C", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"kok_IN", "English"},  // Konkani, not Korean: the whole language code must match
      {"frp_IT", "English"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppInfo::LanguageFromLocale(c.locale), c.language) << "'" << c.locale << "'";
  }
}

TEST(AppInfoTest, FromHostDescribesThisDesktop) {
  const char* previous = std::getenv("LANG");
  // Copied because setenv may invalidate the pointer from getenv; nullopt keeps an unset variable
  // apart from an empty one.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  ::setenv("LANG", "de_AT.UTF-8", 1);
  const AppInfo info = AppInfo::FromHost("device-123");
  // Restored before the checks, so that later tests in this process see the original LANG.
  if (saved) {
    ::setenv("LANG", saved->c_str(), 1);
  } else {
    ::unsetenv("LANG");
  }

  EXPECT_EQ(info.deviceUniqueId, "device-123");
  EXPECT_EQ(info.deviceModel, "Desktop");
  EXPECT_EQ(info.systemLanguage, "German");
  // rfind with position 0 can match only at the start, so this tests for the prefix "Linux ".
  EXPECT_EQ(info.osDescription.rfind("Linux ", 0), 0u) << info.osDescription;
  EXPECT_FALSE(info.IsMobile());
}

class DesktopUrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output = FileSystem::PathJoin(dir, "argv.txt");
    script = FileSystem::PathJoin(dir, "fake-open");
    // Records its argument count and arguments, one per line, then publishes the file in one rename.
    ASSERT_TRUE(FileSystem::WriteTextAtomic(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + output +
                                                        ".part' && mv '" + output + ".part' '" + output + "'\n"));
    // The script is spawned as a program, so it needs the execute bit.
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
  }

  // The opener does not wait for its handler, so wait here for the stand-in's record.
  std::optional<std::string> WaitForRecord() const {
    // Waits at most 1000 x 10 ms, about 10 s, and then gives nullopt. Because the script renames a
    // finished file into place, its existence means the content is complete.
    for (int i = 0; i < 1000 && !FileSystem::Exists(output); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return FileSystem::Exists(output) ? FileSystem::ReadText(output) : std::nullopt;
  }

  // Members are initialised in declaration order: dir reads temp and logger refers to log, so
  // those two must come first.
  testing::TempDir temp{"url-test"};
  testing::CapturedLog log;
  std::string dir = temp.Path();
  std::string output;
  std::string script;
  Logger& logger = log.Get();
};

TEST_F(DesktopUrlOpenerTest, PassesUrlAsOneArgumentWithoutShellInterpretation) {
  DesktopUrlOpener opener(script);
  const std::string url = "https://example.com/a b?q='x'&r=\"y\";$(touch pwned)`id`|cat";
  ASSERT_TRUE(opener.Open(url));
  // The leading 1 is the script's argument count; a URL split at its space would give a higher
  // one.
  EXPECT_EQ(WaitForRecord(), "1\n" + url + "\n");
  // The handler inherits the working directory, so an executed touch would have left the file
  // here.
  EXPECT_FALSE(FileSystem::Exists("pwned"));
}

TEST_F(DesktopUrlOpenerTest, OpensOnlyWebAndMailLinks) {
  DesktopUrlOpener opener(script);
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "", "https://", "-h",
                          "/usr/bin/xterm", "steam://run/1", " http://leading.space"}) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  // One warning for each of the nine links above; the logger is new for each test, so nothing else
  // adds to the count.
  EXPECT_EQ(logger.Count(LogLevel::Warning), 9u);
  // Asks the check alone, so no handler is started for these links.
  for (const char* url : {"http://example.com", "HTTPS://EXAMPLE.COM", "mailto:someone@example.com"}) {
    EXPECT_TRUE(DesktopUrlOpener::IsAllowedUrl(url)) << url;
  }
}

TEST_F(DesktopUrlOpenerTest, MissingHandlerIsReportedAsFailure) {
  // The link itself is allowed, so the failure comes from the spawn, whose error names the
  // program.
  DesktopUrlOpener opener(FileSystem::PathJoin(dir, "no-such-program"));
  EXPECT_FALSE(opener.Open("https://example.com"));
  EXPECT_TRUE(logger.Contains(LogLevel::Error, "no-such-program"));
}

}  // namespace
}  // namespace engine

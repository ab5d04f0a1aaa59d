// Which addresses the URL opener lets through, and that the desktop one never uses a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/testing/TestGame.h"
#include "services/urlopener/UrlOpener.h"

namespace services {
namespace {

using engine::testing::TestGame;

// Sends each address through the public OpenUrl and checks the return value, what reached Launch
// and the warning for a refusal.
TEST(UrlOpener, OnlyHttpsAndMailtoAreOpened) {
  TestGame game;
  // The refused rows fail for different reasons: a wrong scheme, a forbidden character after a
  // good scheme, or nothing after the scheme. The last one starts with "-" and so does not begin
  // with an accepted scheme.
  const std::pair<const char*, bool> cases[] = {
      {"https://privacy.example.com/consent", true},
      {"HTTPS://privacy.example.com/terms", true},
      {"mailto:support@example.com", true},
      {"http://privacy.example.com", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=com.game", false},  // only through OpenStorePage
      {"https://x.com/a;rm -rf ~", false},      // a space never belongs in an address
      {"https://x.com/$(reboot)", false},
      {"https://x.com/`id`", false},
      {"mailto:a@b.c|sh", false},
      {"https://x.com/a\\b", false},
      {"https://x.com/p?a=1&b=(2)#top", true},
      {"https://x.com/\nnext", false},
      {"https://", false},
      {"", false},
      {"-https://x.com", false},
  };
  for (auto [url, opens] : cases) {
    // A new fake for each case starts with an empty list, so the expected size is simply 1 or 0.
    auto fake = std::make_shared<FakeUrlOpener>();
    UrlOpener::Install(fake);
    EXPECT_EQ(UrlOpener::Current().OpenUrl(url), opens) << url;
    EXPECT_EQ(fake->opened.size(), opens ? 1u : 0u) << url;
    if (opens) {
      EXPECT_EQ(fake->opened[0], url);
    } else {
      EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "refused")) << url;
    }
  }
}

// Accepted ids must appear unchanged after the fixed market prefix. Among the refused ones,
// "com.x&y=1" would otherwise add a second parameter to that address.
TEST(UrlOpener, StorePageOnlyForPackageIds) {
  TestGame game;
  const std::pair<const char*, bool> cases[] = {
      {"com.vesk.game", true}, {"game_2", true},  {"a.b_c.D9", true}, {"", false},
      {".com", false},         {"com.", false},   {"com..x", false},  {"com.x&y=1", false},
      {"com/x", false},        {"com x", false},  {"com.x;ls", false}, {"com.x\n", false},
  };
  for (auto [id, opens] : cases) {
    auto fake = std::make_shared<FakeUrlOpener>();
    UrlOpener::Install(fake);
    EXPECT_EQ(UrlOpener::Current().OpenStorePage(id), opens) << id;
    if (opens) {
      ASSERT_EQ(fake->opened.size(), 1u);
      EXPECT_EQ(fake->opened[0], std::string("market://details?id=") + id);
    } else {
      EXPECT_TRUE(fake->opened.empty()) << id;
    }
  }
}

// An installed opener lives in its world's slot, so the next world finds the slot empty and gets
// the desktop opener.
TEST(UrlOpener, EachWorldStartsWithTheDesktopOpener) {
  {
    TestGame game;
    UrlOpener::Install(std::make_shared<FakeUrlOpener>());
    EXPECT_NE(dynamic_cast<FakeUrlOpener*>(&UrlOpener::Current()), nullptr);
  }
  TestGame game;
  EXPECT_NE(dynamic_cast<DesktopUrlOpener*>(&UrlOpener::Current()), nullptr);
}

// The desktop opener hands the address to xdg-open as one argument. A stand-in xdg-open on PATH
// writes its arguments to a file; a shell would have run the command substitution instead.
TEST(DesktopUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folders.
  fs::path dir = fs::temp_directory_path() / ("xdg-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "args.txt";
  fs::path marker = dir / "ran";
  {
    // The enclosing block closes the stream before the script is started. Until then its text may
    // still be buffered, and Linux refuses to execute a file that is open for writing.
    std::ofstream script(dir / "xdg-open");
    // Prints the number of arguments and then each argument, all followed by "|". The text goes to
    // a .tmp file that is then renamed, so the polling below cannot read a half-written result.
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".tmp'\nmv '" << out.string()
           << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  {
    TestGame game;
    // "&" backgrounds, "#" comments and "()" groups in a shell; here they stay in the one argument.
    std::string url = "https://x.com/a?b=1&c=(2)&touch=" + marker.string() + "#x";
    EXPECT_TRUE(UrlOpener::Current().OpenUrl(url));
    // The child runs on its own, so the test polls for its output: 500 waits of 10 ms, about 5
    // seconds at most.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) usleep(10000);
    std::ifstream in(out);
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The leading 1 is the argument count. An address split into pieces would give a higher number
    // and more separators.
    EXPECT_EQ(args, "1|" + url + "|");
    EXPECT_FALSE(fs::exists(marker));
  }
  // The variable belongs to the whole process, so it is put back for the tests that follow.
  setenv("PATH", oldPath.c_str(), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace services

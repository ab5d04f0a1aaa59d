// The desktop remote configuration (a JSON file in the data folder) and its scripted fake.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/dispatch/MainThreadDispatcher.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "services/Kits.h"

namespace services {
namespace {

using engine::LogLevel;
using engine::testing::TempDir;
using engine::testing::TestGame;

// What the completion callback saw. The defaults mean that it has not run: frame numbers from the
// game replace the -1.
struct FetchResult {
  bool completed = false;
  std::thread::id thread;
  int64_t frame = -1;
};

// A game on a data folder, optionally holding `remote_config.json`.
struct FileWorld {
  // Prepares the data folder for one fetch. The file is written after the game is constructed,
  // which is early enough because it is read by a fetch and the tests start one later. With
  // asFolder, a directory takes the file's place, so the path exists but cannot be read as a file.
  explicit FileWorld(const char* contents, bool asFolder = false) : game({}, Options(dir.Path())) {
    std::string path = engine::FileSystem::PathJoin(dir.Path(), Kits::kRemoteConfigFile);
    if (asFolder) std::filesystem::create_directories(path);
    // Null and "" are different cases: null leaves the path absent, while "" writes an empty file,
    // which a fetch reports as a failure.
    if (contents) engine::FileSystem::WriteTextAtomic(path, contents);
  }
  static TestGame::Options Options(const std::string& path) {
    TestGame::Options options;
    options.dataDir = path;
    return options;
  }

  // Fetches and runs frames until the completion has come; the worker's post is awaited first, so
  // the frame that delivers it is known.
  FetchResult Fetch() {
    // The callback writes into this local by reference, so it has to run before Fetch returns. The
    // wait and the single Step below see to that.
    FetchResult result;
    RemoteConfigService& remote = Kits::Current().RemoteConfig();
    int64_t startFrame = game.Frame();
    remote.FetchAsync(0, [&](const FetchTask& task) {
      result.completed = task.isCompleted;
      result.thread = std::this_thread::get_id();
      result.frame = game.Frame();
    });
    // The status turns to Pending inside FetchAsync itself, before any frame runs.
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);
    engine::MainThreadDispatcher& dispatcher = engine::MainThread::Dispatcher();
    // Polls for up to 20000 sleeps of 1 ms, so at least 20 seconds before giving up. No frame runs
    // meanwhile, so a posted completion stays queued and can be counted by Pending().
    for (int i = 0; i < 20000 && dispatcher.Pending() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A completion called straight from the worker would already have set the flag here.
    EXPECT_FALSE(result.completed) << "the completion must wait for a frame";
    EXPECT_EQ(game.Frame(), startFrame);
    game.Step();
    return result;
  }

  // Declared before the game because members are constructed in this order and destroyed in
  // reverse: the folder exists when its path goes into the options, and it outlives the game that
  // uses it.
  TempDir dir{"remoteconfig"};
  TestGame game;
};

// Covers the two stages of a fetch, where values arrive first and become readable only through
// Activate, and the conversion of each JSON type to text.
TEST(RemoteConfigDesktop, FilePresentGivesItsValuesOnceActivated) {
  FileWorld world(R"({"level_order":"[8, Wheel]","bonus_v2_multiplier":4,"fail_v2_timer":2.5,"empty":"",
                      "flag":true,"gone":null,"shop":{"prices":[120, 1020],"tab":"a"},"list":[1,"x",[2]]})");
  FetchResult fetch = world.Fetch();
  EXPECT_TRUE(fetch.completed);
  EXPECT_EQ(fetch.thread, std::this_thread::get_id()) << "completion on the main thread";
  RemoteConfigService& remote = Kits::Current().RemoteConfig();
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_TRUE(remote.Keys().empty()) << "fetched values are not current before Activate";
  EXPECT_EQ(remote.GetValue("level_order"), std::nullopt);
  ASSERT_TRUE(remote.Activate());

  // Strings keep their exact text, while other types are written out again as JSON. The space in
  // "[8, Wheel]" therefore survives, but the one in the prices array does not: [120, 1020] becomes
  // [120,1020].
  const std::pair<const char*, std::optional<std::string>> expected[] = {
      {"level_order", "[8, Wheel]"},  // a string stays as it is, spaces included
      {"bonus_v2_multiplier", "4"},
      {"fail_v2_timer", "2.5"},
      {"empty", ""},
      {"flag", "true"},
      {"shop", R"({"prices":[120,1020],"tab":"a"})"},  // compact JSON text
      {"list", R"([1,"x",[2]])"},
      {"gone", std::nullopt},  // null is no value
      {"missing", std::nullopt},
  };
  // The comparison is between optionals, so a key holding "" is told apart from a key with no
  // value.
  for (const auto& [key, value] : expected) EXPECT_EQ(remote.GetValue(key), value) << key;
  // Vector equality also checks the order, which is alphabetical here and not that of the file.
  // The file has eight keys and seven are listed, since the null one is dropped.
  EXPECT_EQ(remote.Keys(), (std::vector<std::string>{"bonus_v2_multiplier", "empty", "fail_v2_timer", "flag",
                                                     "level_order", "list", "shop"}));
  EXPECT_EQ(world.game.Log().Count(LogLevel::Error), 0u);
}

// A missing file counts as an empty configuration, not as an error: Activate returns true although
// there is nothing to read, and no error is logged.
TEST(RemoteConfigDesktop, AbsentFileIsASuccessWithNoKeys) {
  FileWorld world(nullptr);
  FetchResult fetch = world.Fetch();
  EXPECT_TRUE(fetch.completed);
  RemoteConfigService& remote = Kits::Current().RemoteConfig();
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_TRUE(remote.Activate());
  EXPECT_TRUE(remote.Keys().empty());
  EXPECT_EQ(world.game.Log().Count(LogLevel::Error), 0u);
}

// Each case must end in a completed fetch with a Failure status, nothing to activate and exactly
// one logged error.
TEST(RemoteConfigDesktop, UnreadableOrMalformedFileFailsWithOneError) {
  struct Case {
    const char* name;
    const char* contents;
    bool asFolder;
  };
  // The array and the bare string are valid JSON, so they show that the root has to be an object
  // and that parsing alone is not enough.
  const Case cases[] = {
      {"not JSON", "{broken", false},
      {"not an object", "[1,2]", false},
      {"a bare string", "\"text\"", false},
      {"empty file", "", false},
      {"unreadable (a folder)", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case gives it an empty folder and a new log, so the error count of 1
    // belongs to this case alone.
    FileWorld world(c.contents, c.asFolder);
    FetchResult fetch = world.Fetch();
    EXPECT_TRUE(fetch.completed);
    RemoteConfigService& remote = Kits::Current().RemoteConfig();
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_FALSE(remote.Activate());
    EXPECT_TRUE(remote.Keys().empty());
    EXPECT_EQ(world.game.Log().Count(LogLevel::Error), 1u);
  }
}

// Files planted in place of the values: refused on the worker with one error naming the reason,
// never a crash of the worker or a stalled fetch.
TEST(RemoteConfigDesktop, DeepOversizedOrPlantedFilesFailWithTheirReason) {
  struct Case {
    const char* name;
    // Creates the file, pipe or link at the given path. It returns void because the ASSERT macros
    // used in the plants only compile in void functions.
    std::function<void(const std::string& path)> plant;
    const char* reason;
  };
  // The brackets are balanced, so the text is well-formed JSON and its depth is the only ground
  // for refusing it.
  const size_t levels = 100'000;
  const Case cases[] = {
      {"nested 100,000 levels",
       [&](const std::string& path) {
         ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(
             path, "{\"a\":" + std::string(levels, '[') + std::string(levels, ']') + "}"));
       },
       "nested deeper"},
      {"oversized",
       [](const std::string& path) {
         // The value alone fills the limit, and the 8 characters around it ({"a":" and "}) push
         // the file just past kMaxFileBytes.
         ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(
             path, "{\"a\":\"" + std::string(DesktopRemoteConfig::kMaxFileBytes, 'x') + "\"}"));
       },
       "larger than"},
      {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "cannot read"},
      {"link to /dev/zero", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
       "cannot read"},
  };
  // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never reaches
  // an end. A reader that took either for a plain file could hang, which Fetch would show as a
  // completion that never came.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with no file, because mkfifo and symlink both fail when the path already exists.
    FileWorld world(nullptr);
    c.plant(engine::FileSystem::PathJoin(world.dir.Path(), Kits::kRemoteConfigFile));
    FetchResult fetch = world.Fetch();
    EXPECT_TRUE(fetch.completed);
    RemoteConfigService& remote = Kits::Current().RemoteConfig();
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_FALSE(remote.Activate());
    EXPECT_EQ(world.game.Log().Count(LogLevel::Error), 1u);
    // The status is the same for all four cases, so only the logged text proves that the intended
    // check refused the file.
    EXPECT_TRUE(world.game.Log().Contains(LogLevel::Error, c.reason));
  }
}

TEST(RemoteConfigDesktop, ANumberPastTheDoubleRangeIsRefusedNotThrown) {
  // Found by the fuzz target: the parser reports it as out of range, not as a syntax error.
  std::string reason;
  // The exponent is far beyond the largest double, about 1.8e308. The parser is called directly,
  // without a world or a file, and must answer with an empty optional and a reason instead of
  // letting an exception out.
  EXPECT_FALSE(DesktopRemoteConfig::ParseValues("{\"a\": 34.5e2516}", &reason).has_value());
  EXPECT_EQ(reason, "not JSON");
}

// Fetched and active values are separate: a failed fetch leaves the active set alone, and Activate
// returns false because it has nothing new to take over.
TEST(RemoteConfigDesktop, AFailedRefetchKeepsTheActiveValuesAndOffersNoNewOnes) {
  FileWorld world(R"({"a":"1"})");
  world.Fetch();
  RemoteConfigService& remote = Kits::Current().RemoteConfig();
  ASSERT_TRUE(remote.Activate());
  // Replaces the file under the running game, so the second fetch meets broken JSON where the
  // first read good values.
  engine::FileSystem::WriteTextAtomic(engine::FileSystem::PathJoin(world.dir.Path(), Kits::kRemoteConfigFile), "{");
  world.Fetch();
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_FALSE(remote.Activate());
  EXPECT_EQ(remote.GetValue("a"), "1");
}

TEST(RemoteConfigDesktop, AWorldEndingDuringAFetchIsSafe) {
  // The completion is dropped with its world; nothing runs against freed state.
  bool completed = false;
  {
    FileWorld world(R"({"a":"1"})");
    // No Step follows, so the block ends with the completion undelivered. The flag is declared
    // outside the block and can still be read once the world is gone.
    Kits::Current().RemoteConfig().FetchAsync(0, [&](const FetchTask&) { completed = true; });
  }
  EXPECT_FALSE(completed);
}

// Drives the fake without a TestGame: its completions run inside Complete() and need no frame.
// Each case scripts an outcome and checks that callback, Info and Activate agree with it.
TEST(RemoteConfigFake, CompletesWhenToldWithTheScriptedOutcome) {
  struct Case {
    const char* name;
    FetchInfo info;
    FetchTask task;
    bool activates;
  };
  // Only a Success status lets Activate return true. The "error" and "faulted" rows carry the same
  // info and differ only in the task handed to the callback.
  const Case cases[] = {
      {"success", {LastFetchStatus::Success, FetchFailureReason::Unknown}, {}, true},
      {"throttled", {LastFetchStatus::Failure, FetchFailureReason::Throttled}, {}, false},
      {"error", {LastFetchStatus::Failure, FetchFailureReason::Error}, {}, false},
      {"still pending", {LastFetchStatus::Pending, FetchFailureReason::Unknown}, {}, false},
      {"cancelled", {LastFetchStatus::Failure, FetchFailureReason::Unknown}, {true, true, false}, false},
      {"faulted", {LastFetchStatus::Failure, FetchFailureReason::Error}, {true, false, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRemoteConfig remote;
    remote.fetched = {{"k", "v"}};
    remote.nextInfo = c.info;
    remote.nextTask = c.task;
    // Stays empty until the callback runs, so "not called yet" differs from "called with a default
    // task".
    std::optional<FetchTask> seen;
    remote.FetchAsync(0, [&](const FetchTask& task) { seen = task; });
    EXPECT_FALSE(seen) << "nothing completes until told";
    EXPECT_EQ(remote.PendingCount(), 1u);
    // Complete() returns how many fetches it finished: 1 here, then 0 at the end of the loop body,
    // when none is left.
    EXPECT_EQ(remote.Complete(), 1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->isCanceled, c.task.isCanceled);
    EXPECT_EQ(seen->isFaulted, c.task.isFaulted);
    EXPECT_EQ(remote.Info().lastFetchStatus, c.info.lastFetchStatus);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, c.info.lastFetchFailureReason);
    EXPECT_EQ(remote.Activate(), c.activates);
    // The scripted value becomes readable only if activation succeeded. In the other cases the key
    // has no value at all.
    EXPECT_EQ(remote.GetValue("k").has_value(), c.activates);
    EXPECT_EQ(remote.Complete(), 0) << "each fetch completes once";
  }
}

// Without Complete() the fake stays in flight: the status is Pending, the callback is not run and
// Activate has nothing to offer. The expiration passed to FetchAsync is recorded for tests to
// check.
TEST(RemoteConfigFake, AFetchNeverToldStaysPending) {
  FakeRemoteConfig remote;
  bool completed = false;
  remote.FetchAsync(0, [&](const FetchTask&) { completed = true; });
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);
  EXPECT_EQ(remote.lastCacheExpiration, 0);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(remote.Activate());
}

}  // namespace
}  // namespace services

// The preferences wrapper survives a kill; the log gate and its line format.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/testing/TestGame.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/net/testing/LoopbackPeer.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;

// Runs `write` through the wrapper in a child process that is killed with SIGKILL as soon as the
// call has returned.
void WriteThenKill(const std::string& dataDir, const std::function<void()>& write) {
  // The pipe tells the parent when the write call has returned. Killing after a fixed delay
  // instead could strike before the call had finished and test something else.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    {
      // The world is built in the child, after the fork, so the writing process has its own engine
      // state over the shared data directory.
      engine::WorldConfig config;
      config.dataDir = dataDir;
      config.echoLog = false;
      engine::World world({}, config);
      write();
      char done = 1;
      // `_exit` skips destructors and exit handlers, so even this failure path performs no orderly
      // shutdown that could save the data. The parent then reads end of file instead of the byte
      // and its assertion fails.
      if (::write(ready[1], &done, 1) != 1) _exit(2);
      for (;;) pause();  // never leaves normally: no save on the way out
    }
  }
  // The parent must drop its own copy of the write end. While it stayed open, a child that died
  // early would leave the `read` below blocked forever instead of returning 0.
  close(ready[1]);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  // A child that left through `_exit(2)` has no terminating signal, so this confirms that the kill
  // is what ended it.
  ASSERT_TRUE(WIFSIGNALED(status));
}

// Seeds one key in a world that ends normally, then lets three children make one write each and
// die, and reads everything back in a fourth world. As each child does a single write, no later
// call can carry an earlier one to disk.
TEST(PreferencesStorage, EveryWriteSurvivesAKillRightAfterTheCall) {
  testing::TempDir dir;
  {
    // The inner scope ends this world before the first child opens the same directory. The seeded
    // key gives the later `Delete` something real to remove.
    engine::WorldConfig config;
    config.dataDir = dir.path;
    engine::World world({}, config);
    engine::Prefs::SetInt("Zorvat.Test.Old", 1);
    engine::Prefs::Save();
  }
  WriteThenKill(dir.path, [] { PreferencesStorage::Instance().SetInt("Zorvat.Test.Int", 42); });
  WriteThenKill(dir.path, [] { PreferencesStorage::Instance().SetString("Zorvat.Test.Text", "kept"); });
  WriteThenKill(dir.path, [] { PreferencesStorage::Instance().Delete("Zorvat.Test.Old"); });

  engine::WorldConfig config;
  config.dataDir = dir.path;
  engine::World world({}, config);
  PreferencesStorage& storage = PreferencesStorage::Instance();
  // The defaults -1 and "none" differ from the written values, so a lost write cannot pass as a
  // kept one.
  EXPECT_EQ(storage.GetInt("Zorvat.Test.Int", -1), 42);
  EXPECT_EQ(storage.GetString("Zorvat.Test.Text", "none"), "kept");
  EXPECT_FALSE(storage.HasKey("Zorvat.Test.Old"));
}

TEST(PreferencesStorage, MissingKeysGiveTheCallersDefault) {
  TestGame game;
  PreferencesStorage& storage = PreferencesStorage::Instance();
  EXPECT_EQ(storage.GetInt("none", 7), 7);
  EXPECT_EQ(storage.GetString("none", "d"), "d");
  EXPECT_FLOAT_EQ(storage.GetFloat("none", 1.5f), 1.5f);
  storage.SetFloat("f", 2.5f);
  EXPECT_FLOAT_EQ(storage.GetFloat("f", 0), 2.5f);
}

TEST(PreferencesStorage, UnreadableRecordIsKeptAsideOnce) {
  TestGame game;
  PreferencesStorage& storage = PreferencesStorage::Instance();
  // Two different texts under one key show which copy the plain ".Unreadable" name holds: the
  // first, even after a second arrives.
  storage.KeepUnreadable("Zorvat.EventData", "{broken", "not JSON");
  storage.KeepUnreadable("Zorvat.EventData", "{second", "not JSON");
  EXPECT_EQ(storage.GetString("Zorvat.EventData.Unreadable"), "{broken");
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "Zorvat.EventData is unreadable"));
  // The error names the key but must not repeat the stored text, which may hold user data.
  EXPECT_FALSE(game.Log().Contains(engine::LogLevel::Error, "{broken"));
}

TEST(PreferencesStorage, EveryUnreadableRecordIsKeptNumberedUpToACapOldestDroppedFirst) {
  TestGame game;
  PreferencesStorage& storage = PreferencesStorage::Instance();
  const std::string key = "Zorvat.EventData";
  // Two more than the cap, so exactly the copies 1 and 2 must have gone and 3 up to `total` must
  // remain.
  const int total = PreferencesStorage::kMaxUnreadableCopies + 2;
  for (int i = 1; i <= total; ++i) storage.KeepUnreadable(key, "{broken " + std::to_string(i), "not JSON");
  // The first copy keeps its old name; later ones are numbered from 2.
  auto name = [&](int n) { return n == 1 ? key + ".Unreadable" : key + ".Unreadable-" + std::to_string(n); };
  for (int n = 1; n <= total; ++n) {
    const bool kept = n > total - PreferencesStorage::kMaxUnreadableCopies;
    EXPECT_EQ(storage.HasKey(name(n)), kept) << n;
    if (kept) EXPECT_EQ(storage.GetString(name(n)), "{broken " + std::to_string(n));
  }
  // One error per call, including the calls whose copies were dropped later.
  EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), static_cast<size_t>(total));

  // A text too large to keep is logged as lost, and nothing older is dropped for it.
  storage.KeepUnreadable(key, std::string(PreferencesStorage::kMaxUnreadableBytes + 1, 'x'), "not JSON");
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "too large to keep"));
  EXPECT_TRUE(storage.HasKey(name(total)));
  EXPECT_FALSE(storage.HasKey(name(total + 1)));
}

TEST(Log, GateTableOverLevelsAndOperations) {
  struct Expected {
    const char* op;
    int minLevel;  // written when the level is at least this; INT_MIN: always
    engine::LogLevel severity;
    const char* line;  // empty: the exception itself
  };
  // At level 1, for example, Warn, Error, Exception and Editor are written while Debug and Info
  // are dropped. At -1 just Editor is left. The exception line is the bare `what()` text, with no
  // level or tag in front.
  const Expected ops[] = {
      {"Debug", 3, engine::LogLevel::Info, "[DEBUG]Zorvat/Tag: m"},
      {"Info", 2, engine::LogLevel::Info, "[INFO]Zorvat/Tag: m"},
      {"Warn", 1, engine::LogLevel::Warning, "[WARN]Zorvat/Tag: m"},
      {"Error", 0, engine::LogLevel::Error, "[ERROR]Zorvat/Tag: m"},
      {"Exception", 0, engine::LogLevel::Exception, "boom"},
      {"Editor", INT_MIN, engine::LogLevel::Info, "[EDITOR]Zorvat/Tag: m"},
  };
  for (int level = -1; level <= 3; ++level) {
    for (const Expected& op : ops) {
      // A new game for each pair keeps captured lines from leaking between cases. Clearing after
      // the level is set removes whatever start-up has logged, so the count below covers one call.
      TestGame game;
      Log::SetLogLevel(static_cast<LogLevel>(level));
      game.Log().ClearCaptured();
      std::string name = op.op;
      if (name == "Debug") Log::Debug("m", "Tag");
      if (name == "Info") Log::Info("m", "Tag");
      if (name == "Warn") Log::Warn("m", "Tag");
      if (name == "Error") Log::Error("m", "Tag");
      if (name == "Exception") Log::Exception(std::runtime_error("boom"), "Tag");
      if (name == "Editor") Log::Editor("m", "Tag");
      auto captured = game.Log().Captured();
      bool written = level >= op.minLevel;
      // This must be an ASSERT: the checks below index `captured[0]`, which needs an entry to
      // exist.
      ASSERT_EQ(captured.size(), written ? 1u : 0u) << name << " at level " << level;
      if (written) {
        EXPECT_EQ(captured[0].level, op.severity) << name;
        EXPECT_EQ(captured[0].message, op.line) << name;
      }
    }
  }
}

TEST(Log, FormatAndMessageTexts) {
  TestGame game;
  // The arguments are tag, level and message, while the line puts the level before the tag.
  EXPECT_EQ(Log::Format("Init", "INFO", "Ready"), "[INFO]Zorvat/Init: Ready");
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(3.5), "3.5");
  EXPECT_EQ(ToText(-12), "-12");
  EXPECT_EQ(ToText(std::string("x")), "x");
  EXPECT_EQ(Log::GetLogLevel(), LogLevel::Error);  // a fresh log starts at Error
}

TEST(Log, WorkerThreadsWriteWholeLines) {
  TestGame game;
  Log::SetLogLevel(LogLevel::Debug);
  // Asks for the instance on this thread before the workers start, so none of them is the first to
  // do so. The cast to void keeps the unused variable from raising a warning.
  Log& log = Log::Instance();
  (void)log;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) Log::Info("line " + std::to_string(i), "Worker" + std::to_string(t));
    });
  }
  // Joining comes before counting, as lines could still be missing otherwise, and destroying a
  // joinable thread would terminate the process.
  for (auto& thread : threads) thread.join();
  // 4 threads of 100 lines each; a lost line would lower the count.
  EXPECT_EQ(game.Log().Count(engine::LogLevel::Info), 400u);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "[INFO]Zorvat/Worker3: line 99"));
}

}  // namespace
}  // namespace zorvat

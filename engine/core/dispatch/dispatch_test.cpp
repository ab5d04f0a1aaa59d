/*
 * Checks the dispatcher's promises about order, thread, re-posting and exceptions, with real
 * threads where concurrency matters. Tasks record what ran in plain local variables, which works
 * because tasks run inside Drain on the test's own thread.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/dispatch/MainThreadDispatcher.h"
#include "engine/core/log/Logger.h"

namespace engine {
namespace {

TEST(MainThreadDispatcherTest, DrainRunsTasksFromManyThreadsInPerThreadOrderOnCallingThread) {
  MainThreadDispatcher dispatcher;
  constexpr int threadCount = 4;
  constexpr int perThread = 250;
  struct Run {
    int thread;
    int index;
    std::thread::id ranOn;
  };
  std::vector<Run> runs;  // only touched by the draining thread

  std::vector<std::thread> posters;
  for (int t = 0; t < threadCount; ++t) {
    // t is captured by value, since the loop changes it while the threads run.
    posters.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        dispatcher.Post([&runs, t, i] { runs.push_back({t, i, std::this_thread::get_id()}); });
      }
    });
  }
  for (std::thread& poster : posters) {
    poster.join();
  }
  EXPECT_EQ(dispatcher.Pending(), static_cast<size_t>(threadCount * perThread));

  dispatcher.Drain();

  ASSERT_EQ(runs.size(), static_cast<size_t>(threadCount * perThread));
  EXPECT_EQ(dispatcher.Pending(), 0u);
  // Holds the index expected next from each thread. The threads may interleave freely among the 4
  // x 250 tasks, but each one's own tasks must arrive as 0, 1, 2 and so on.
  std::vector<int> next(threadCount, 0);
  for (const Run& run : runs) {
    EXPECT_EQ(run.ranOn, std::this_thread::get_id());
    EXPECT_EQ(run.index, next[run.thread]) << "thread " << run.thread;
    next[run.thread] = run.index + 1;
  }
}

TEST(MainThreadDispatcherTest, TasksPostedWhileDrainingRunOnNextDrain) {
  MainThreadDispatcher dispatcher;
  int runs = 0;
  // The queue stores copies of this function, but they refer to the local original, which must
  // outlive the drains.
  std::function<void()> repost = [&] {
    ++runs;
    dispatcher.Post(repost);
  };
  dispatcher.Post(repost);

  dispatcher.Drain();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(dispatcher.Pending(), 1u);
  dispatcher.Drain();
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadDispatcherTest, ThrowingTaskIsLoggedAndDrainContinues) {
  Logger logger;
  logger.SetEcho(false);
  logger.StartCapture();
  // The dispatcher logs through the static Log calls, so the capturing logger has to be installed
  // before the drain.
  Logger::Install(&logger);

  MainThreadDispatcher dispatcher;
  std::vector<int> order;
  dispatcher.Post([&] { order.push_back(1); });
  dispatcher.Post([] { throw std::runtime_error("texture upload failed"); });
  // An int is not a std::exception, so this one reaches the catch-all branch and is logged as
  // Error, not Exception.
  dispatcher.Post([] { throw 42; });
  dispatcher.Post([&] { order.push_back(2); });
  dispatcher.Drain();
  // Uninstalled before the local logger is destroyed; the checks below read it directly.
  Logger::Install(nullptr);

  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(logger.Contains(LogLevel::Exception, "main-thread task: texture upload failed"));
  EXPECT_TRUE(logger.Contains(LogLevel::Error, "main-thread task"));
  EXPECT_EQ(dispatcher.Pending(), 0u);
}

TEST(MainThreadDispatcherTest, PostingConcurrentlyWithDrainLosesNothing) {
  MainThreadDispatcher dispatcher;
  constexpr int total = 2000;
  // A plain int is enough: the poster captures the reference but never touches the value.
  int ran = 0;
  std::thread poster([&] {
    for (int i = 0; i < total; ++i) {
      dispatcher.Post([&ran] { ++ran; });
    }
  });
  // Drains while the poster is still adding; a lost task would keep this loop from ending.
  while (ran < total) {
    dispatcher.Drain();
    std::this_thread::yield();
  }
  poster.join();
  // With the poster joined, this drain would push ran past the total if a task were queued twice.
  dispatcher.Drain();
  EXPECT_EQ(ran, total);
  EXPECT_EQ(dispatcher.Pending(), 0u);
}

}  // namespace
}  // namespace engine

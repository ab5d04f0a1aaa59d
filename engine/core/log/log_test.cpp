/*
 * Checks the three ways an entry leaves a Logger, namely the stderr echo, the capture list and the
 * sinks, and then how the Log facade picks its target. The first four tests use only a local
 * logger. The last two touch process-wide state, the installed pointer and the fallback logger, so
 * both end with nothing installed, and the final one also puts the fallback's echo back on and its
 * capture off.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log/Logger.h"

namespace engine {
namespace {

TEST(LoggerTest, EchoWritesOneTaggedLinePerEntryAndCanBeTurnedOff) {
  Logger logger;
  testing::internal::CaptureStderr();
  logger.Info("hello");
  logger.Warning("careful");
  logger.Error("broken");
  logger.Exception(std::runtime_error("boom"), "loading level");
  // Echo is on by default; from here on "silent" must be missing from the captured stderr text.
  logger.SetEcho(false);
  logger.Error("silent");
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(output,
            "[info] hello\n"
            "[warning] careful\n"
            "[error] broken\n"
            "[exception] loading level: boom\n");
}

TEST(LoggerTest, CaptureRecordsOnlyWhileActive) {
  Logger logger;
  logger.SetEcho(false);
  logger.Info("before");
  logger.StartCapture();
  logger.Info("first");
  logger.Warning("second");
  logger.Warning("third");
  // Without a context the message is what() alone, with no leading colon.
  logger.Exception(std::logic_error("bad state"));
  logger.StopCapture();
  logger.Error("after");

  // Stopping the capture keeps what was recorded: four of the six messages, without "before" and
  // "after".
  const std::vector<LogEntry> captured = logger.Captured();
  ASSERT_EQ(captured.size(), 4u);
  EXPECT_EQ(captured[0].level, LogLevel::Info);
  EXPECT_EQ(captured[0].message, "first");
  EXPECT_EQ(captured[3].message, "bad state");

  // "eco" lies inside "second", so this shows that part of a message is enough to match.
  EXPECT_TRUE(logger.Contains(LogLevel::Warning, "eco"));
  EXPECT_FALSE(logger.Contains(LogLevel::Info, "second"));  // right text, wrong level
  EXPECT_FALSE(logger.Contains(LogLevel::Info, "before"));
  EXPECT_FALSE(logger.Contains(LogLevel::Error, "after"));
  EXPECT_EQ(logger.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(logger.Count(LogLevel::Exception), 1u);
  EXPECT_EQ(logger.Count(LogLevel::Error), 0u);

  logger.ClearCaptured();
  EXPECT_TRUE(logger.Captured().empty());
}

TEST(LoggerTest, SinksReceiveEntriesUntilRemoved) {
  Logger logger;
  logger.SetEcho(false);
  std::vector<std::string> first;
  std::vector<std::string> second;
  const int firstId = logger.AddSink([&](const LogEntry& entry) { first.push_back(entry.message); });
  logger.AddSink([&](const LogEntry& entry) { second.push_back(entry.message); });

  logger.Info("a");
  // Falls between the two messages, so the first sink gets only "a" while the second, unaffected
  // by the removal, gets both.
  logger.RemoveSink(firstId);
  logger.Error("b");

  EXPECT_EQ(first, (std::vector<std::string>{"a"}));
  EXPECT_EQ(second, (std::vector<std::string>{"a", "b"}));
}

TEST(LoggerTest, ConcurrentWritersLoseNoEntriesAndKeepPerThreadOrder) {
  Logger logger;
  logger.SetEcho(false);
  logger.StartCapture();
  constexpr int threadCount = 8;
  constexpr int perThread = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&logger, t] {
      for (int i = 0; i < perThread; ++i) {
        // Writes entries such as "3:17", thread number and then sequence number, which the check
        // below splits again at the colon.
        logger.Info(std::to_string(t) + ":" + std::to_string(i));
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }

  const std::vector<LogEntry> captured = logger.Captured();
  ASSERT_EQ(captured.size(), static_cast<size_t>(threadCount * perThread));
  // next[t] is the number expected next from thread t. Threads may interleave freely, but each
  // one's own entries must come as 0, 1, 2 and so on; a lost, repeated or swapped entry breaks the
  // match.
  std::vector<int> next(threadCount, 0);
  for (const LogEntry& entry : captured) {
    const size_t colon = entry.message.find(':');
    const int t = std::stoi(entry.message.substr(0, colon));
    const int i = std::stoi(entry.message.substr(colon + 1));
    EXPECT_EQ(i, next[t]) << "thread " << t;
    next[t] = i + 1;
  }
}

TEST(LoggerCurrentTest, FacadeWritesToInstalledLoggerOrFallback) {
  // Relies on no logger being installed when the test starts. The reference stays valid because
  // the fallback is never destroyed.
  Logger& fallback = Logger::Current();
  {
    Logger logger;
    logger.SetEcho(false);
    logger.StartCapture();
    Logger::Install(&logger);
    EXPECT_EQ(&Logger::Current(), &logger);

    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    Log::Exception(std::runtime_error("what"), "ctx");
    EXPECT_TRUE(logger.Contains(LogLevel::Info, "i"));
    EXPECT_TRUE(logger.Contains(LogLevel::Warning, "w"));
    EXPECT_TRUE(logger.Contains(LogLevel::Error, "e"));
    EXPECT_TRUE(logger.Contains(LogLevel::Exception, "ctx: what"));

    Logger::Install(nullptr);
    EXPECT_EQ(&Logger::Current(), &fallback);
    // Installed again so that the end of the scope tests the destructor's own uninstall rather
    // than the explicit one above.
    Logger::Install(&logger);
    // Leaving the scope destroys the installed logger.
  }
  EXPECT_EQ(&Logger::Current(), &fallback);
}

TEST(LoggerCurrentTest, InstallAndCurrentAreSafeWhileOtherThreadsLog) {
  // Both loggers outlive the writers, which are joined below; a writer may still be using a logger
  // that Install has just replaced.
  Logger a;
  Logger b;
  for (Logger* logger : {&a, &b}) {
    logger->SetEcho(false);
    logger->StartCapture();
  }
  Logger& fallback = Logger::Current();
  // The fallback is shared by the whole process, so its echo is silenced and old entries are
  // dropped before they could enter the total.
  fallback.SetEcho(false);
  fallback.ClearCaptured();
  fallback.StartCapture();

  constexpr int perThread = 2000;
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([] {
      for (int i = 0; i < perThread; ++i) {
        Log::Info("tick");
      }
    });
  }
  for (int i = 0; i < 2000; ++i) {
    // Cycles through a, b and none: i = 0 installs a, 1 installs b, and 2 uninstalls, which sends
    // writers to the fallback.
    Logger::Install(i % 3 == 0 ? &a : i % 3 == 1 ? &b : nullptr);
  }
  for (std::thread& writer : writers) {
    writer.join();
  }
  Logger::Install(nullptr);
  // How the ticks split among the three loggers depends on timing, but each lands in exactly one,
  // so only the sum of 4 * 2000 = 8000 can be checked.
  const size_t total = a.Count(LogLevel::Info) + b.Count(LogLevel::Info) + fallback.Count(LogLevel::Info);
  fallback.StopCapture();
  fallback.ClearCaptured();
  fallback.SetEcho(true);
  EXPECT_EQ(total, static_cast<size_t>(4 * perThread));
}

}  // namespace
}  // namespace engine

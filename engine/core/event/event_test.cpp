/*
 * Exercises the two multicast events with GoogleTest: Event, whose listeners may change the list
 * or re-enter Invoke while it dispatches, and SyncEvent, which several threads share. Several
 * tests let the listeners append labels to a vector, so that one comparison checks both who ran
 * and in what order. Where the lifetime of a stored listener matters, it captures a shared_ptr and
 * the test watches it through a weak_ptr, which expires once the event has destroyed the function.
 */
#include "engine/core/event/Event.h"

#include <gtest/gtest.h>

#include <array>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, CallsListenersInAddOrderWithArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  event.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  event.Add([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Add([&](int n, const std::string& s) { calls.push_back("c" + std::to_string(n) + s); });

  event.Invoke(1, "x");
  event(2, "y");

  EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
}

TEST(EventTest, RemoveAndClearOutsideDispatch) {
  Event<> event;
  int calls = 0;
  // The listeners add 1 and 10, so the sum tells which of them ran: with the first removed, one
  // Invoke gives 10 and not 11.
  const ListenerId first = event.Add([&] { calls += 1; });
  const ListenerId second = event.Add([&] { calls += 10; });
  EXPECT_TRUE(first.IsValid());
  EXPECT_NE(first, second);
  EXPECT_EQ(event.Count(), 2u);

  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  // A default id holds 0 and is turned away before the search; 999 was never handed out, so the
  // search ends without a match.
  EXPECT_FALSE(event.Remove(ListenerId{}));
  EXPECT_FALSE(event.Remove(ListenerId{999}));
  event.Invoke();
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(event.Count(), 1u);

  event.Clear();
  EXPECT_TRUE(event.Empty());
  event.Invoke();
  EXPECT_EQ(calls, 10);

  // nullptr turns into an empty std::function, which Add refuses without raising the count.
  EXPECT_FALSE(event.Add(nullptr).IsValid());
  EXPECT_TRUE(event.Empty());
}

TEST(EventTest, ListenerAddedDuringDispatchRunsInSameDispatch) {
  Event<> event;
  std::vector<std::string> calls;
  bool added = false;
  event.Add([&] {
    calls.push_back("first");
    if (!added) {
      added = true;
      // Enough additions to force the container to grow while this listener runs.
      for (int i = 0; i < 64; ++i) {
        // i is captured by value because the loop is over by the time these listeners run.
        event.Add([&calls, i] { calls.push_back("new" + std::to_string(i)); });
      }
    }
  });
  event.Add([&] { calls.push_back("second"); });

  event.Invoke();

  // Invoke rereads the size at each step, so the 64 new entries follow "second" in the order
  // added: new0 lands at index 2 and new63 at index 65.
  ASSERT_EQ(calls.size(), 2u + 64u);
  EXPECT_EQ(calls[0], "first");
  EXPECT_EQ(calls[1], "second");
  EXPECT_EQ(calls[2], "new0");
  EXPECT_EQ(calls.back(), "new63");
  EXPECT_EQ(event.Count(), 66u);
}

// One scenario for four listeners labelled 0 to 3. The removed label is missing from
// expectedFirstDispatch only if its turn had not come when the removal happened.
struct RemovalCase {
  const char* name;
  int remover;  // index of the listener that removes
  int removed;  // index of the listener it removes
  std::vector<int> expectedFirstDispatch;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes.
void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class EventRemovalDuringDispatchTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(EventRemovalDuringDispatchTest, RemovedListenerNeverRunsAgain) {
  const RemovalCase& c = GetParam();
  Event<> event;
  std::vector<int> calls;
  // Sized up front and captured by reference: the listeners read the ids during dispatch, when the
  // loop below has filled in all four.
  std::vector<ListenerId> ids(4);
  bool removedOnce = false;
  for (int i = 0; i < 4; ++i) {
    // The capture outlives Remove only if the event defers destruction of the running listener.
    auto label = std::make_shared<int>(i);
    ids[i] = event.Add([&, label] {
      // A second Remove of the same id returns false, so without the flag a remover that still
      // runs in the second Invoke would fail the expectation.
      if (*label == c.remover && !removedOnce) {
        removedOnce = true;
        EXPECT_TRUE(event.Remove(ids[c.removed]));
      }
      // In RemovesSelf this reads the capture of a listener that has just removed itself, which is
      // why 1 still appears in that case's first dispatch.
      calls.push_back(*label);
    });
  }

  event.Invoke();
  EXPECT_EQ(calls, c.expectedFirstDispatch);
  // Remove lowers the count at once, although the entry itself is erased only when the dispatch
  // ends.
  EXPECT_EQ(event.Count(), 3u);

  calls.clear();
  event.Invoke();
  std::vector<int> expectedSecond;
  for (int i = 0; i < 4; ++i) {
    if (i != c.removed) {
      expectedSecond.push_back(i);
    }
  }
  EXPECT_EQ(calls, expectedSecond);
}

// When 1 removes 2, the walk has not reached 2 yet, so 2 is skipped. When 2 or 3 removes 0, 0 has
// already run and stays in the list. The closing lambda supplies the test name suffix, so case
// names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, EventRemovalDuringDispatchTest,
                         testing::Values(RemovalCase{"RemovesSelf", 1, 1, {0, 1, 2, 3}},
                                         RemovalCase{"RemovesLaterListener", 1, 2, {0, 1, 3}},
                                         RemovalCase{"RemovesEarlierListener", 2, 0, {0, 1, 2, 3}},
                                         RemovalCase{"LastRemovesFirst", 3, 0, {0, 1, 2, 3}}),
                         [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST(EventTest, RemovedListenersAreReleasedAfterOutermostDispatch) {
  Event<int> event;
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  ListenerId tokenId = event.Add([token](int) {});
  // Leaves the listener's capture as the sole owner, so watch expires exactly when the event
  // destroys that function.
  token.reset();
  // Starts as true so that the check below also fails if the nested branch is never reached.
  bool expiredInsideNested = true;
  event.Add([&](int depth) {
    if (depth == 0) {
      // The nested Invoke runs at dispatch depth 2. When it ends, the depth falls to 1, not 0, so
      // the entry removed inside it keeps its function until the outer Invoke returns.
      event.Invoke(1);
      expiredInsideNested = watch.expired();
    } else {
      event.Remove(tokenId);
    }
  });

  event.Invoke(0);
  EXPECT_FALSE(expiredInsideNested);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ReentrantInvokeRunsNestedDispatchFully) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Add([&](int depth) {
    calls.push_back("a" + std::to_string(depth));
    if (depth < 2) {
      event.Invoke(depth + 1);
    }
  });
  event.Add([&](int depth) { calls.push_back("b" + std::to_string(depth)); });

  event.Invoke(0);

  // Each "a" re-enters before its own dispatch reaches "b", so the innermost dispatch finishes
  // first: b2, then b1, then b0.
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "a2", "b2", "b1", "b0"}));
}

TEST(EventTest, ClearDuringDispatchStopsRemainingListeners) {
  Event<> event;
  std::vector<std::string> calls;
  event.Add([&] {
    calls.push_back("clear");
    // During dispatch Clear only marks the entries, so this closure stays alive and its captures
    // can still be used in the next statement. The listener added there sits behind the marked
    // ones and is reached by the same walk.
    event.Clear();
    event.Add([&] { calls.push_back("added after clear"); });
  });
  event.Add([&] { calls.push_back("skipped"); });

  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"clear", "added after clear"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ListenerExceptionPropagatesAndLeavesEventUsable) {
  Event<> event;
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  ListenerId tokenId = event.Add([token] {});
  token.reset();
  int after = 0;
  ListenerId thrower = event.Add([&] {
    // This removal is deferred because a dispatch is running; the exception then unwinds through
    // the dispatch scope, whose destructor erases the entry.
    event.Remove(tokenId);
    throw std::runtime_error("listener failed");
  });
  event.Add([&] { ++after; });

  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_EQ(after, 0);
  // Deferred removals are flushed even though dispatch ended by an exception.
  EXPECT_TRUE(watch.expired());

  // Ids are not positions, so this one still finds its entry after the compaction.
  EXPECT_TRUE(event.Remove(thrower));
  event.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(event.Count(), 1u);
}

TEST(SyncEventTest, BasicAddRemoveInvoke) {
  SyncEvent<int> event;
  std::vector<int> calls;
  const ListenerId a = event.Add([&](int n) { calls.push_back(n); });
  event.Add([&](int n) { calls.push_back(n * 10); });
  event.Invoke(1);
  EXPECT_TRUE(event.Remove(a));
  EXPECT_FALSE(event.Remove(a));
  event(2);
  // Invoke(1) reaches both listeners and gives 1 and 10; with the first one gone, event(2) adds
  // only 20.
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(event.Count(), 1u);
  event.Clear();
  EXPECT_TRUE(event.Empty());
}

TEST(SyncEventTest, ConcurrentAddRemoveInvoke) {
  SyncEvent<> event;
  std::atomic<int> permanentCalls{0};
  // Never removed, so each Invoke on any thread calls it exactly once: 4 threads of 500 rounds
  // make 2000.
  event.Add([&] { permanentCalls.fetch_add(1, std::memory_order_relaxed); });

  constexpr int threadCount = 4;
  constexpr int rounds = 500;
  // An Invoke that started before a Remove may still call the removed listener once, so what the
  // listeners touch outlives every thread.
  std::array<std::atomic<int>, threadCount> owns{};
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      std::atomic<int>& own = owns[static_cast<size_t>(t)];
      for (int i = 0; i < rounds; ++i) {
        const ListenerId id = event.Add([&own] { own.fetch_add(1, std::memory_order_relaxed); });
        // Other threads may pick up this listener in their snapshots as well, so own can exceed
        // the number of rounds; the check is therefore a lower bound.
        event.Invoke();
        event.Remove(id);
      }
      // Our own listener was present for every one of our Invokes.
      EXPECT_GE(own.load(), rounds);
    });
  }
  // Joining first makes every relaxed increment visible to the checks that follow.
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(permanentCalls.load(), threadCount * rounds);
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace engine

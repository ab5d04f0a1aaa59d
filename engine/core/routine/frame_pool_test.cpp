#include <gtest/gtest.h>

#include <thread>

#include "engine/core/routine/FramePool.h"
#include "engine/core/routine/Waits.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::AllocationCounter;
using engine::testing::TestGame;

namespace {

struct Host : Component {};

Routine Waiter(int& ended) {
  co_await NextFrame{};
  CompletionPtr done = MakeCompletion();
  done->Complete();
  co_await WaitFor(done);
  ++ended;
}

// A frame beyond the pooled sizes goes straight to the heap and back.
Routine BigFrame(int& sum) {
  volatile char buffer[4096] = {};
  co_await NextFrame{};
  buffer[4095] = 3;
  sum += buffer[4095];
}

TEST(FramePool, RoutinesStartedAndEndedInPlayAllocateNothing) {
  TestGame game;
  game.Boot();
  auto* host = GameObject::Create("Host")->AddComponent<Host>();
  int ended = 0;
  for (int i = 0; i < 10; ++i) {
    host->StartRoutine(Waiter(ended));
    host->StartRoutine(Waiter(ended));
    game.Step(1);
  }
  game.Step(3);
  const int warmEnded = ended;
  AllocationCounter::Start();
  for (int i = 0; i < 30; ++i) {
    host->StartRoutine(Waiter(ended));
    host->StartRoutine(Waiter(ended));
    game.Step(1);
  }
  game.Step(3);
  EXPECT_EQ(AllocationCounter::Stop(), 0u);
  EXPECT_EQ(ended - warmEnded, 60);
}

TEST(FramePool, FramesOutliveTheirWorldAndLargeFramesStillRun) {
  int sum = 0;
  Routine unstarted;
  {
    TestGame game;
    game.Boot();
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    host->StartRoutine(BigFrame(sum));
    unstarted = BigFrame(sum);
    game.Step(2);
    EXPECT_EQ(sum, 3);
  }
  // Freed after its world ended: the block goes back to the pool (or the heap) all the same.
  unstarted = Routine();
  TestGame next;
  next.Boot();
  auto* host = GameObject::Create("Host")->AddComponent<Host>();
  host->StartRoutine(BigFrame(sum));
  next.Step(2);
  EXPECT_EQ(sum, 6);
}

TEST(FramePool, BlocksCrossingThreadsAreFreedWithTheThreadThatKeptThem) {
  FramePool::Warm();
  CompletionPtr madeHere = MakeCompletion();
  CompletionPtr madeThere;
  std::thread worker([&] {
    madeThere = MakeCompletion();
    madeHere.reset();  // joins the worker's cache, freed when the worker ends
    EXPECT_GE(FramePool::CachedBlocks(), 1u);
  });
  worker.join();
  EXPECT_EQ(madeHere, nullptr);
  madeThere->Complete();
  madeThere.reset();  // made on the worker, cached here
  const size_t cached = FramePool::CachedBlocks();
  EXPECT_GT(cached, 0u);
  FramePool::Trim();
  EXPECT_EQ(FramePool::CachedBlocks(), 0u);
}

}  // namespace

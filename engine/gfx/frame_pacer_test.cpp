#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/time/Clock.h"
#include "engine/gfx/FramePacer.h"

using namespace engine;
using namespace std::chrono_literals;
using Ms = std::chrono::duration<double, std::milli>;

namespace {

// A fake clock whose sleeps pass at once; `work` is how long each frame's own work takes.
struct PacedLoop {
  FakeClock clock;
  FramePacer pacer{clock, [this](FramePacer::Duration rest) { clock.Advance(rest); }};

  // Runs the frames and returns the length of each one after the first, in milliseconds.
  std::vector<double> Run(int target, const std::vector<Ms>& work) {
    std::vector<double> lengths;
    auto last = clock.SteadyNow();
    for (size_t i = 0; i < work.size(); ++i) {
      clock.Advance(work[i]);
      pacer.EndFrame(target);
      if (i > 0) lengths.push_back(Ms(clock.SteadyNow() - last).count());
      last = clock.SteadyNow();
    }
    return lengths;
  }
};

TEST(FramePacer, SleepsTheRestOfEachFrameAtTheTargetRate) {
  struct Case {
    int target;
    double work;      // ms of work per frame
    double expected;  // ms per frame
  };
  for (const Case& c : {Case{60, 5, 1000.0 / 60}, Case{30, 5, 1000.0 / 30}, Case{24, 1, 1000.0 / 24},
                        Case{0, 5, 1000.0 / 60},      // unset
                        Case{-7, 5, 1000.0 / 60},     // ≤ 0 counts as unset
                        Case{1000, 0.2, 1.0},         // the highest cap
                        Case{1001, 0.2, 0.2},         // above 1,000: no cap
                        Case{60, 16.67, 16.67},       // vsync already held the frame: nothing to sleep
                        Case{60, 25, 25}}) {          // a slow frame is not slowed further
    SCOPED_TRACE(c.target);
    PacedLoop loop;
    for (double length : loop.Run(c.target, std::vector<Ms>(10, Ms(c.work)))) EXPECT_NEAR(length, c.expected, 0.01);
  }
}

TEST(FramePacer, AStallIsNotMadeUpByShortFrames) {
  PacedLoop loop;
  std::vector<Ms> work(8, Ms(4));
  work[3] = Ms(100);
  std::vector<double> lengths = loop.Run(60, work);
  ASSERT_EQ(lengths.size(), 7u);
  EXPECT_NEAR(lengths[2], 100, 0.01);
  for (size_t i : {3u, 4u, 5u, 6u}) EXPECT_NEAR(lengths[i], 1000.0 / 60, 0.01) << "frame " << i + 1;
}

TEST(FramePacer, AChangedTargetAppliesFromTheNextFrame) {
  PacedLoop loop;
  loop.Run(60, {Ms(1), Ms(1)});
  auto before = loop.clock.SteadyNow();
  loop.clock.Advance(1ms);
  loop.pacer.EndFrame(20);
  EXPECT_NEAR(Ms(loop.clock.SteadyNow() - before).count(), 50, 0.01);
}

}  // namespace

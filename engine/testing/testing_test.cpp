/*
 * Checks that the TestGame driver delivers input, projection, stepping and clock time as promised,
 * and that a warmed-up scene runs its frames without allocating. A probe subsystem records what
 * the input phase sees, so tests can compare frame numbers and positions with the driver calls
 * that caused them. Each test builds its own TestGame, so frame counts start afresh.
 */
#include <gtest/gtest.h>

#include "engine/core/input/ScreenProjection.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::AllocationCounter;
using engine::testing::TestGame;

namespace {

// Records the raw events each frame's input phase saw.
struct InputProbe : Subsystem {
  // Pairs each event with its frame number, so a test can check when it arrived as well as what it
  // was.
  std::vector<std::pair<int64_t, RawPointerEvent>> seen;
  std::vector<std::string> keys;
  void OnInput() override {
    World& w = World::Current();
    for (auto& e : w.Input().Pointers()) seen.emplace_back(w.TimeData().frameCount, e);
    for (auto& k : w.Input().Keys()) keys.push_back((k.down ? "+" : "-") + k.key);
  }
};

TEST(TestDriver, TouchesArriveInTheNextFramesInputPhase) {
  TestGame game;
  game.Boot();
  auto& probe = game.GetWorld().Get<InputProbe>();
  game.Tap({100, 200});
  game.Swipe({0, 0}, {60, 0}, 3);
  // The tap gives a down and an up; the three-step swipe gives a down, three moves and an up.
  ASSERT_EQ(probe.seen.size(), 2u + 5u);
  EXPECT_EQ(probe.seen[0].first, 1);
  EXPECT_EQ(probe.seen[0].second.kind, RawPointerEvent::Kind::Down);
  EXPECT_EQ(probe.seen[1].first, 2);
  EXPECT_EQ(probe.seen[1].second.kind, RawPointerEvent::Kind::Up);
  // Release takes no position, so the up event repeats the finger's last one.
  EXPECT_FLOAT_EQ(probe.seen[1].second.position.y, 200);
  // Index 4 is the swipe's second move: 60 pixels in 3 steps puts the moves at x 20, 40 and 60.
  EXPECT_FLOAT_EQ(probe.seen[4].second.position.x, 40);
  EXPECT_EQ(probe.seen.back().second.kind, RawPointerEvent::Kind::Up);
  game.PressKey("space");
  game.Step(1);
  EXPECT_EQ(probe.keys, std::vector<std::string>{"+space"});
}

TEST(TestDriver, WorldPointsGoThroughTheInstalledProjection) {
  TestGame game;
  game.Boot();
  auto& probe = game.GetWorld().Get<InputProbe>();
  game.TapWorld({1, 2, 3});
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no world-to-screen projection"));
  game.GetWorld().Get<ScreenProjection>().worldToScreen = [](const Vector3& p) { return Vector2(p.x * 10, p.y * 10); };
  // Drops whatever the first tap recorded, so that index 0 below is the projected press.
  probe.seen.clear();
  game.TapWorld({1, 2, 3});
  ASSERT_FALSE(probe.seen.empty());
  EXPECT_FLOAT_EQ(probe.seen[0].second.position.x, 10);
  EXPECT_FLOAT_EQ(probe.seen[0].second.position.y, 20);
}

TEST(TestDriver, StepUntilStopsAtTheConditionOrTheLimit) {
  TestGame game;
  game.Boot();
  EXPECT_TRUE(game.StepUntil([] { return Time::FrameCount() == 5; }, 100));
  EXPECT_EQ(game.Frame(), 5);
  // The condition never holds, so all 10 frames run, from 5 to 15; one second at 1/60 s per frame
  // then adds 60 and ends at 75.
  EXPECT_FALSE(game.StepUntil([] { return false; }, 10));
  EXPECT_EQ(game.Frame(), 15);
  game.StepSeconds(1.0);
  EXPECT_EQ(game.Frame(), 75);
}

TEST(TestDriver, FakeClockAdvancesWithTheFrames) {
  TestGame game;
  game.Boot();
  int64_t start = Time::UnixMilliseconds();
  game.Step(60);
  // The tolerance leaves room for rounding to whole milliseconds.
  EXPECT_NEAR(static_cast<double>(Time::UnixMilliseconds() - start), 1000.0, 2.0);
  game.Clock().SetTimeZoneOffsetMinutes(120);
  EXPECT_EQ(Time::TimeZoneOffsetMinutes(), 120);
}

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += Time::DeltaTime(); }
  void LateUpdate() override { GetTransform()->SetLocalEulerAngles({0, angle, 0}); }
};

TEST(SteadyState, AFrameOfObjectsRoutinesAndDelayedCallsAllocatesNothing) {
  TestGame game;
  game.Boot();
  for (int i = 0; i < 100; ++i) {
    GameObject* o = GameObject::Create("o");
    auto* s = o->AddComponent<Spinner>();
    s->RegisterMethod("Tick", std::function<void()>([] {}));
    s->InvokeRepeating("Tick", 0, 0.1f);
    s->StartRoutine([]() -> Routine {
      for (;;) {
        co_await WaitSeconds(0.05f);
        co_await NextFrame{};
      }
    }());
  }
  // Warm-up: half a second lets the repeating calls and routines go round several times, so
  // first-use allocations are over before counting starts.
  game.Step(30);
  AllocationCounter::Start();
  for (int i = 0; i < 60; ++i) game.GetWorld().Frame(1.0 / 60.0);
  EXPECT_EQ(AllocationCounter::Stop(), 0u);
}

}  // namespace

/*
 * Exercises the core tween behaviour on plain floats: loops, start and end forms, clocks,
 * callbacks, lookup by target or id, routines that wait, bad input and allocation. Tests create
 * tweens, step the game by seconds or frames and read the variable the setter writes. Callbacks
 * count into locals, which shows how often each one fired as well as whether it did. Tweens are
 * usually reached through handles, which can still be queried after the tween has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The length of one step, used as the unit for timing margins.
constexpr double kFrame = 1.0 / 60.0;

// Has no behaviour; it exists because a routine needs a component to run on.
struct Host : Component {};

// Each test boots a fresh game and captures its log from the start, so counts of active tweens
// begin without leftovers from another test.
class TweenTest : public ::testing::Test {
 protected:
  testing::TestGame game;
  Host* host = nullptr;
  void SetUp() override {
    game.Boot();
    game.Log().StartCapture();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  // A tween of a plain float this test owns.
  Tween FloatTo(float& value, float end, float duration) {
    // The lambdas refer to the caller's variable, so it has to stay alive while the tween is
    // stepped.
    return Tween::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
  }
  // Ignores the time scale, which lets tests measure how long a slowed tween really took.
  double Unscaled() { return game.GetWorld().TimeData().unscaledTime; }
};

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float value = 0;
  FloatTo(value, 1.0f, 1.0f);
  game.StepSeconds(0.5);
  // 1 - 0.5 * 0.5 = 0.75; a linear tween would read 0.5.
  EXPECT_NEAR(value, 0.75f, 1e-3f);
  game.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, YoyoLoopsCountEachLoopEndAndCompleteOnce) {
  float value = 0;
  int loopEnds = 0, completes = 0, kills = 0;
  double completedAt = -1;
  FloatTo(value, 1.0f, 0.5f)
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++loopEnds; })
      .OnComplete([&] {
        ++completes;
        completedAt = Unscaled();
      })
      .OnKill([&] { ++kills; });
  // Exactly one loop has ended: OnStepComplete has fired and OnComplete has not, as another loop
  // follows.
  game.StepSeconds(0.5);
  EXPECT_NEAR(value, 1.0f, 1e-3f);
  EXPECT_EQ(loopEnds, 1);
  EXPECT_EQ(completes, 0);
  game.StepSeconds(0.5);
  // An even number of yoyo loops finishes at the start value, not at 1.
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(loopEnds, 2);
  EXPECT_EQ(completes, 1);
  // Half a frame of margin means completion must fall on the very frame that reaches 1 s, not on
  // the next.
  EXPECT_NEAR(completedAt, 1.0, kFrame / 2);
  game.StepSeconds(0.2);
  EXPECT_EQ(loopEnds, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1) << "a completed tween ends, which fires OnKill after OnComplete";
}

TEST_F(TweenTest, LoopTypesAndEndlessLoops) {
  float restart = 0, incremental = 0, endless = 0;
  FloatTo(restart, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  FloatTo(incremental, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Tween forever = FloatTo(endless, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
  // Two loops are done and the third is halfway. Restart reads 0.5 again, while Incremental adds
  // the finished loops: 2 + 0.5.
  game.StepSeconds(1.25);
  EXPECT_NEAR(restart, 0.5f, 0.02f);
  EXPECT_NEAR(incremental, 2.5f, 0.02f);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(restart, 1.0f);
  EXPECT_FLOAT_EQ(incremental, 3.0f);
  game.StepSeconds(10);
  EXPECT_TRUE(forever.IsActive());
  // 1.25 + 0.5 + 10 = 11.75 s in loops of 0.5 s is 23 full loops.
  EXPECT_GE(forever.CompletedLoops(), 23);
  // With true the duration includes the loops, so an endless tween has an infinite one.
  EXPECT_TRUE(std::isinf(forever.Duration(true)));
}

TEST_F(TweenTest, RelativeFromAndExplicitStartForms) {
  // Every case has the target 10 and an initial value of 2. Relative turns the target into 12,
  // From swaps the two ends, and SetFrom replaces the start without reading the variable.
  struct Case {
    const char* name;
    float initial;
    bool relative, from, setFrom;
    float fromValue, expectStart, expectEnd;
  } cases[] = {
      {"plain", 2, false, false, false, 0, 2, 10},
      {"relative", 2, true, false, false, 0, 2, 12},
      {"from", 2, false, true, false, 0, 10, 2},
      {"relative from", 2, true, true, false, 0, 12, 2},
      {"explicit start", 2, false, false, true, -4, -4, 10},
  };
  for (const Case& c : cases) {
    float value = c.initial;
    float first = kNaN;
    Tween t = FloatTo(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetRelative(c.relative).From(c.from);
    if (c.setFrom) t.SetFrom(c.fromValue);
    // Runs before the first write, so it sees the untouched initial value even in the From cases,
    // where that write jumps to near 10.
    t.OnStart([&] { first = value; });
    game.Step(1);
    // One frame is 1/60 of the way. For "relative from" that is 12 - 10 / 60, about 11.83.
    EXPECT_NEAR(value, c.expectStart + (c.expectEnd - c.expectStart) / 60.0f, 1e-3f) << c.name;
    EXPECT_FLOAT_EQ(first, c.initial) << c.name << ": the start is read when the tween starts";
    game.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(value, c.expectEnd) << c.name;
  }
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
  float value = 0;
  FloatTo(value, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  game.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(value, 0.0f) << "nothing is written during the delay";
  value = 5.0f;  // something else moves it meanwhile
  game.StepSeconds(0.25);
  game.Step(1);
  // From the new start the first frame gives about 5.08. A start read at creation would put the
  // value near 0.17.
  EXPECT_NEAR(value, 5.0f + 5.0f / 60.0f, 0.1f);
  game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheLaterWins) {
  float value = 0;
  int firstCompletes = 0;
  FloatTo(value, 1.0f, 1.0f).OnComplete([&] { ++firstCompletes; });
  Tween second = FloatTo(value, -1.0f, 0.5f).SetEase(Ease::Linear);
  game.Step(1);
  EXPECT_LT(value, 0.0f) << "the later tween writes last";
  // From here the first tween is the only writer, so the value climbs back and finishes at 1.
  game.StepSeconds(0.5);
  EXPECT_FALSE(second.IsActive());
  game.StepSeconds(0.6);
  EXPECT_EQ(firstCompletes, 1) << "a new tween never kills an old one";
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SpeedBasedTweensTakeDistanceOverSpeed) {
  float value = 0;
  // The third argument becomes a speed: 10 units at 5 per second take 2 s. The duration is checked
  // after stepping, once the distance is known.
  Tween t = FloatTo(value, 10.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
  game.StepSeconds(1.0);
  EXPECT_NEAR(value, 5.0f, 0.1f);
  EXPECT_NEAR(t.Duration(), 2.0f, 1e-5f);
  game.StepSeconds(1.05);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, VectorColourAndQuaternionValues) {
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Color color = Color::Black();
  Quaternion q = Quaternion::Identity();
  Tween::To<Vector2>([&] { return v2; }, [&](const Vector2& v) { v2 = v; }, Vector2(2, 4), 1.0f).SetEase(Ease::Linear);
  Tween::To<Vector3>([&] { return v3; }, [&](const Vector3& v) { v3 = v; }, Vector3(1, 2, 3), 1.0f).SetEase(Ease::Linear);
  Tween::To<Vector4>([&] { return v4; }, [&](const Vector4& v) { v4 = v; }, Vector4(4, 3, 2, 1), 1.0f).SetEase(Ease::Linear);
  Tween::To<Color>([&] { return color; }, [&](const Color& c) { color = c; }, Color::White(), 1.0f).SetEase(Ease::Linear);
  Tween::To<Quaternion>([&] { return q; }, [&](const Quaternion& r) { q = r; }, Quaternion::Euler(0, 90, 0), 1.0f)
      .SetEase(Ease::Linear);
  game.StepSeconds(0.5);
  EXPECT_NEAR(v2.y, 2.0f, 0.02f);
  EXPECT_NEAR(v3.z, 1.5f, 0.02f);
  EXPECT_NEAR(v4.x, 2.0f, 0.02f);
  EXPECT_NEAR(color.g, 0.5f, 0.01f);
  // Black and white are both opaque, so alpha must hold still while the other channels move.
  EXPECT_FLOAT_EQ(color.a, 1.0f);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0.0f, 1.0f);
  game.StepSeconds(0.6);
  // Equality is expected after the end, where halfway a margin of about one frame was needed.
  EXPECT_TRUE(q == Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(color == Color::White());
}

TEST_F(TweenTest, KillByTargetAndCompleteByTarget) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  float a1 = 0, a2 = 0, b1 = 0;
  int completes = 0, kills = 0, bCompletes = 0;
  // One tween targets the object and the next its transform component, so killing by object has to
  // find both.
  Tween waited = FloatTo(a1, 1.0f, 1.0f).SetTarget(a).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  FloatTo(a2, 1.0f, 1.0f).SetTarget(a->GetTransform()).OnComplete([&] { ++completes; });
  FloatTo(b1, 8.0f, 1.0f).SetTarget(b).OnComplete([&] { ++bCompletes; });
  bool resumed = false;
  // The lambda takes parameters and captures nothing. The closure is a temporary that is gone once
  // this statement ends, while parameters are stored with the suspended routine. The bool
  // reference points at a local that outlives it.
  host->StartRoutine([](Tween t, bool& flag) -> Routine {
    co_await WaitFor(t.Completion());
    flag = true;
  }(waited, resumed));
  game.StepSeconds(0.25);
  const float frozen = a1;
  EXPECT_GT(frozen, 0.0f);

  EXPECT_EQ(Tweens::Kill(a), 2) << "the object id finds tweens on it and on its components";
  EXPECT_EQ(kills, 1);
  // Gives the waiting routine a frame in which to resume, and the value a chance to move if the
  // kill did not hold.
  game.Step(2);
  EXPECT_FLOAT_EQ(a1, frozen);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(resumed) << "a kill ends the wait";
  EXPECT_FALSE(waited.IsActive());

  // The second argument completes before killing: the end value 8 is written and OnComplete fires,
  // unlike in the plain kill above.
  EXPECT_EQ(Tweens::Kill(b, true), 1);
  EXPECT_FLOAT_EQ(b1, 8.0f);
  EXPECT_EQ(bCompletes, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, IdsPauseAndPlayAndKillAll) {
  float x = 0, y = 0, z = 0;
  FloatTo(x, 1.0f, 1.0f).SetId("bar");
  FloatTo(y, 1.0f, 1.0f).SetId(7);
  Tween persistent = FloatTo(z, 1.0f, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening("bar"));
  EXPECT_FALSE(Tweens::IsTweening("baz"));
  EXPECT_EQ(Tweens::Pause("bar"), 1);
  game.StepSeconds(0.5);
  // Paused before its first frame, so it has written nothing, while the tween with the other id
  // has moved.
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_GT(y, 0.0f);
  // A std::string finds the tween tagged with a literal, so ids match by text and not by pointer.
  EXPECT_EQ(Tweens::Play(std::string("bar")), 1);
  game.Step(1);
  EXPECT_GT(x, 0.0f);
  EXPECT_EQ(Tweens::Complete(7), 1);
  EXPECT_FLOAT_EQ(y, 1.0f);
  // The completed tween no longer counts. The one left with an id and the one without are both
  // ended.
  EXPECT_EQ(Tweens::KillAll(), 2);
  EXPECT_FALSE(persistent.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RoutinesWaitForCompletionOrKill) {
  float value = 0;
  Tween completes = FloatTo(value, 1.0f, 0.2f);
  Tween killed = FloatTo(value, 1.0f, 5.0f);
  int64_t firstAt = -1, secondAt = -1;
  host->StartRoutine([](Tween t, int64_t& at) -> Routine {
    co_await t;
    at = Time::FrameCount();
  }(completes, firstAt));
  host->StartRoutine([](Tween t, int64_t& at) -> Routine {
    co_await WaitFor(t.Completion());
    at = Time::FrameCount();
  }(killed, secondAt));
  // 0.2 s is 12 frames; the extra step brings frame 13, in which the routine resumes.
  game.StepSeconds(0.2);
  game.Step(1);
  EXPECT_EQ(firstAt, 13) << "completed in frame 12's tween phase, resumed in the next routine phase";
  EXPECT_EQ(secondAt, -1);
  // Killed between frames, so the routine resumes in the very next one.
  killed.Kill();
  game.Step(1);
  EXPECT_EQ(secondAt, game.Frame());
  // A wait on a tween that is already over ends at once.
  EXPECT_TRUE(killed.Completion()->done);
  // An empty handle also reports done, so waiting on it cannot block a routine forever.
  EXPECT_TRUE(Tween().Completion()->done);
}

TEST_F(TweenTest, DestroyedTargetKillsSilentlyAndInactiveTargetKeepsRunning) {
  GameObject* doomed = GameObject::Create("Doomed");
  GameObject* asleep = GameObject::Create("Asleep");
  float a = 0, b = 0;
  int callbacks = 0;
  Tween t = FloatTo(a, 1.0f, 1.0f).SetTarget(doomed).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  FloatTo(b, 1.0f, 1.0f).SetTarget(asleep);
  bool resumed = false;
  host->StartRoutine([](Tween tw, bool& flag) -> Routine {
    co_await tw;
    flag = true;
  }(t, resumed));
  game.StepSeconds(0.25);
  asleep->SetActive(false);
  Destroy(doomed);
  // Taken after Destroy, so any write by the orphaned tween in the next frames would show.
  const float frozen = a;
  game.Step(3);
  EXPECT_FLOAT_EQ(a, frozen);
  // Neither OnComplete nor OnKill runs for a destroyed target, but the waiting routine is still
  // released.
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(resumed);
  // Deactivating the other object did not pause its tween: the total time exceeds 1 s and it
  // arrives.
  game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, ScaledAndUnscaledClocks) {
  Time::SetTimeScale(0.5f);
  float scaled = 0, unscaled = 0;
  double scaledEnd = -1, unscaledEnd = -1;
  FloatTo(scaled, 1.0f, 1.0f).OnComplete([&] { scaledEnd = Unscaled(); });
  FloatTo(unscaled, 1.0f, 1.0f).SetUnscaled().OnComplete([&] { unscaledEnd = Unscaled(); });
  // At half speed one scaled second takes two real ones, so only the unscaled tween ends after 1
  // s.
  game.StepSeconds(2.2);
  EXPECT_NEAR(unscaledEnd, 1.0, 2 * kFrame);
  EXPECT_NEAR(scaledEnd, 2.0, 2 * kFrame);

  Time::SetTimeScale(0.0f);
  float frozen = 0;
  FloatTo(frozen, 1.0f, 0.1f);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(frozen, 0.0f) << "time scale 0 holds scaled tweens";
}

TEST_F(TweenTest, TimeScaleTweenOfScaledTimeTakesLnTwo) {
  Time::SetTimeScale(0.5f);
  game.Step(1);
  const double begin = Unscaled();
  double end = -1;
  // The tween runs on the clock it changes. The scale s grows from 0.5 to 1 with ds/dt = s in real
  // time, so it takes ln(1 / 0.5), about 0.69 s, where a fixed clock would take 0.5 s.
  Tweens::TimeScale(1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { end = Unscaled(); });
  // Gives up after 120 steps. It is fatal because end would otherwise still be -1 in the check
  // below.
  ASSERT_TRUE(game.StepUntil([&] { return end >= 0; }, 120));
  EXPECT_NEAR(end - begin, std::log(2.0), 3 * kFrame);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndCompleteAnything) {
  float a = 0, b = 0, c = 0, d = 0;
  int bKills = 0, cCompletes = 0;
  Tween tb = FloatTo(b, 1.0f, 1.0f).OnKill([&] { ++bKills; });
  Tween tc = FloatTo(c, 1.0f, 1.0f).OnComplete([&] { ++cCompletes; });
  // Declared before it is assigned, so the callback can refer to the variable that will hold its
  // own handle.
  Tween ta;
  int aUpdates = 0;
  ta = FloatTo(a, 1.0f, 1.0f).OnUpdate([&] {
    ++aUpdates;
    ta.Kill();  // itself
    tb.Kill();  // another, later in the list
    tc.Complete();
  });
  // A tween that completes itself from its own update and then starts another.
  Tween self;
  int selfCompletes = 0;
  // Completing from its own update must not run OnComplete again, even though the tween had 10 s
  // to go.
  self = FloatTo(d, 5.0f, 10.0f).OnUpdate([&] { self.Complete(); }).OnComplete([&] {
    ++selfCompletes;
    Tweens::KillAll();
    FloatTo(a, 2.0f, 0.1f);
  });
  game.Step(3);
  EXPECT_EQ(aUpdates, 1);
  EXPECT_EQ(bKills, 1);
  EXPECT_EQ(cCompletes, 1);
  // Complete called from another tween's callback still writes the end value.
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(selfCompletes, 1);
  EXPECT_FLOAT_EQ(d, 5.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "the tween made inside KillAll's pass lives on";
  game.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  float value = 0;
  FloatTo(value, 1.0f, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
  game.StepSeconds(0.2);
  // The callback throws whenever it runs, and the tween reaches its end all the same.
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "boom"));
}

TEST_F(TweenTest, BadInputNeverWritesNaN) {
  // One bad number per row, with the value the variable must end at and part of the expected log
  // message. Bad durations and delays still arrive at 3; a NaN end leaves the value at its start
  // of 2.
  struct Case {
    const char* name;
    float duration, end, delay, start;
    int loops;
    float expected;
    const char* error;
  } cases[] = {
      {"NaN duration", kNaN, 3, 0, 0, 1, 3, "finite number of seconds"},
      {"negative duration", -1, 3, 0, 0, 1, 3, "finite number of seconds"},
      {"infinite duration", std::numeric_limits<float>::infinity(), 3, 0, 0, 1, 3, "finite number of seconds"},
      {"NaN end", 1, kNaN, 0, 2, 1, 2, "end value is not finite"},
      {"NaN delay", 0.1f, 3, kNaN, 0, 1, 3, "finite number of seconds"},
      {"NaN start", 0.1f, 3, 0, kNaN, 1, 3, "getter gave a value"},
      {"loops below -1", 0.1f, 3, 0, 0, -5, 3, "loops must be -1"},
  };
  for (const Case& c : cases) {
    // Otherwise a message from an earlier row could satisfy the check for this one.
    game.Log().ClearCaptured();
    float value = c.start;
    int writes = 0, nanWrites = 0;
    // Built by hand because the setter has to count its writes and spot NaN among them.
    Tween::To<float>([&] { return value; },
                     [&](const float& v) {
                       ++writes;
                       if (std::isnan(v)) ++nanWrites;
                       value = v;
                     },
                     c.end, c.duration)
        .SetDelay(c.delay)
        .SetLoops(c.loops);
    game.StepSeconds(1.1);
    EXPECT_EQ(nanWrites, 0) << c.name;
    // Bad input is replaced and the tween still runs; dropping it without a single write would
    // fail here.
    EXPECT_GT(writes, 0) << c.name;
    EXPECT_FLOAT_EQ(value, c.expected) << c.name;
    EXPECT_TRUE(game.Log().Contains(LogLevel::Error, c.error)) << c.name;
  }
  // A setter-less tween logs and runs harmlessly; speed 0 ends at once.
  Tween::To<float>([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no setter"));
  float v = 0;
  // Distance divided by a speed of 0 has no usable result; the tween must finish on its first
  // frame.
  FloatTo(v, 4.0f, 0.0f).SetSpeedBased();
  game.Step(1);
  EXPECT_FLOAT_EQ(v, 4.0f);
}

TEST_F(TweenTest, CurveEaseAndDelayedCall) {
  float value = 0;
  // A curve that goes up and back: an ease need not end at 1.
  AnimationCurve bump{{0, 0}, {0.5f, 1}, {1, 0}};
  FloatTo(value, 2.0f, 1.0f).SetEase(bump);
  int calls = 0;
  Tweens::DelayedCall(0.3f, [&] { ++calls; });
  game.StepSeconds(0.5);
  // The curve peaks at 1 halfway, so the value is already at the full target of 2.
  EXPECT_NEAR(value, 2.0f, 0.05f);
  EXPECT_EQ(calls, 1);
  game.StepSeconds(0.6);
  // The curve ends at 0, which leaves the value at its start and not at the target.
  EXPECT_NEAR(value, 0.0f, 1e-5f);
}

TEST_F(TweenTest, SteadyPlayOfTwoThousandTweensAllocatesNothing) {
  std::vector<float> values(2000);
  // Room is reserved before the tweens are made; the pool size at the end confirms that it did not
  // have to grow.
  Tweens::SetCapacity(2000, 0);
  for (size_t i = 0; i < values.size(); ++i) {
    // Points into the vector, which is not resized afterwards, so the address stays valid.
    float* v = &values[i];
    Tween::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  // The first frames start the tweens and are kept out of the measurement.
  game.Step(5);
  uint64_t allocations;
  {
    // Counts only within this block, so the assertions below add nothing. 60 frames are 1 s, which
    // takes every tween through two loop ends.
    testing::CountAllocations counter;
    game.Step(60);
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(Tweens::ActiveCount(), 2000);
  EXPECT_EQ(World::Current().Get<TweenManager>().PoolSize(), 2000);
}

}  // namespace
}  // namespace engine

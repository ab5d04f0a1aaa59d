/*
 * Builds sequences from linear float tweens, steps a test game to chosen times and reads the
 * floats, callback counts and log. The step lengths add up along each test, so an expectation
 * belongs to the total time so far. Most checks sit between two item boundaries, where one frame
 * more or less does not change which items have run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestGame.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Each test gets its own game, booted in SetUp. Log capture starts there too, and the Contains
// checks on warnings and errors depend on it.
class SequenceTest : public ::testing::Test {
 protected:
  testing::TestGame game;
  void SetUp() override {
    game.Boot();
    game.Log().StartCapture();
  }
  // Both lambdas hold a reference, so the float must outlive every step that runs the tween.
  // Linear easing keeps expectations simple: from 0, the value is end * time / duration. The tween
  // comes back unstarted, as Append requires.
  Tween Linear(float& value, float end, float duration) {
    return Tween::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

// The timeline is a and b from 0 to 1 s, a gap to 1.5 s, the callback at 1.5 s, then c until 2 s.
TEST_F(SequenceTest, AppendJoinIntervalAndCallbackKeepTheirTimes) {
  float a = 0, b = 0, c = 0;
  std::vector<float> seenAtCallback;
  int completes = 0;
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 1, 1))
      .Join(Linear(b, 2, 1))
      .AppendInterval(0.5f)
      .AppendCallback([&] { seenAtCallback.push_back(a); })
      .Append(Linear(c, 1, 0.5f));
  s.OnComplete([&] { ++completes; });
  // 1 + 0.5 + 0.5: the joined tween runs beside a and the callback takes no time.
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  game.StepSeconds(0.5);
  // The margins exceed one frame of movement: a gains 1/60 per frame and b twice that.
  EXPECT_NEAR(a, 0.5f, 0.02f);
  EXPECT_NEAR(b, 1.0f, 0.04f);
  EXPECT_FLOAT_EQ(c, 0.0f) << "not started: nothing written";
  // Now at 1.25 s, inside the gap: a has ended and the callback is still ahead.
  game.StepSeconds(0.75);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_TRUE(seenAtCallback.empty());
  // Now at 1.55 s: c has run 0.05 of its 0.5 s, which gives 0.1.
  game.StepSeconds(0.3);
  ASSERT_EQ(seenAtCallback.size(), 1u);
  EXPECT_NEAR(c, 0.1f, 0.04f);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(seenAtCallback.size(), 1u);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LaterItemsStartFromWhereEarlierOnesLeftTheValue) {
  float x = 0;
  Sequence s = Sequence::Create();
  // The relative end is added to the value found when the second item starts, 1 + 1 = 2. Reading
  // the start while building would give 1.
  s.Append(Linear(x, 1, 0.5f)).Append(Linear(x, 1, 0.5f).SetRelative());
  game.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST_F(SequenceTest, InsertAndPrependPlaceItems) {
  float a = 0, b = 0;
  Sequence s = Sequence::Create();
  // Each prepend shifts what is already there: b ends up at 0.25 to 0.75 s and a at 0.75 to 1.25
  // s.
  s.Append(Linear(a, 1, 0.5f)).Prepend(Linear(b, 1, 0.5f)).PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  int calls = 0;
  s.InsertCallback(0.1f, [&] { ++calls; });
  game.StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(b, 0.0f);
  // At 0.5 s b is halfway through its slot and a has not begun.
  game.StepSeconds(0.3);
  EXPECT_NEAR(b, 0.5f, 0.04f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  game.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayCallbacks) {
  float a = 0;
  int calls = 0, loops = 0, starts = 0;
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 1, 0.5f).OnStart([&] { ++starts; })).AppendCallback([&] { ++calls; });
  s.SetLoops(3).OnStepComplete([&] { ++loops; });
  // 0.75 s is 0.25 s into the second loop, so a reads 0.5 only if it was rewound.
  game.StepSeconds(0.75);
  EXPECT_NEAR(a, 0.5f, 0.04f) << "second loop, rewound to the start";
  game.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(loops, 3);
  // The item's OnStart fires again in each loop, not just once for the sequence.
  EXPECT_EQ(starts, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysBack) {
  float a = 0, b = 0;
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // The playhead has turned at 1 s and is back at 0.75 s: b is half undone while a is still at its
  // end.
  game.StepSeconds(1.25);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.5f, 0.04f);
  game.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, KillEndsItemsSilentlyAndWaitsResume) {
  float a = 0;
  int itemKills = 0, seqKills = 0;
  Tween item = Linear(a, 1, 1).OnKill([&] { ++itemKills; });
  CompletionPtr itemDone = item.Completion();
  Sequence s = Sequence::Create();
  s.Append(item).SetId("intro").OnKill([&] { ++seqKills; });
  CompletionPtr done = s.Completion();
  game.StepSeconds(0.25);
  item.Kill();  // items follow their sequence
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "belongs to a sequence"));
  EXPECT_TRUE(item.IsActive());
  // The sequence counts as one; its item is not added to the result.
  EXPECT_EQ(Tweens::Kill("intro"), 1);
  EXPECT_EQ(seqKills, 1);
  EXPECT_EQ(itemKills, 0);
  EXPECT_TRUE(done->done);
  // The item's OnKill stays silent, yet its completion is marked done, so a routine waiting on the
  // item is not left hanging.
  EXPECT_TRUE(itemDone->done);
  EXPECT_FALSE(item.IsActive());
}

TEST_F(SequenceTest, CompleteJumpsEveryItemToItsEnd) {
  float a = 0, b = 0;
  int calls = 0;
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 1, 1)).AppendCallback([&] { ++calls; }).Append(Linear(b, 3, 1));
  game.Step(1);
  // Only one frame has run, so the callback and the whole of b are skipped over, and both must
  // still take effect.
  s.Complete();
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 3.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, MisuseIsLoggedAndChangesNothing) {
  float a = 0;
  Tween started = Linear(a, 1, 1);
  // One frame starts the tween, which makes it too late to append.
  game.Step(1);
  Sequence s = Sequence::Create();
  s.Append(started);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "only a fresh tween"));
  Tween endless = Linear(a, 1, 0.5f).SetLoops(-1);
  s.Append(endless);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "endless tween inside a sequence"));
  // The endless tween counts as a single 0.5 s pass, and the refused one added nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  Sequence other = Sequence::Create();
  other.Append(endless);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "only a fresh tween"));
  // Starting the sequence closes it to further items; the duration below stays at 0.5.
  game.Step(1);
  s.Append(Linear(a, 1, 1));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "once the sequence has started"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

}  // namespace
}  // namespace engine

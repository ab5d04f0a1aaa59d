// The dunking character's ball events, and the dunk played headless through the test driver by the
// reference players: taps at the screen centre timed by the needle, and no tap at all.
#include <set>

#include "engine/core/assets/Assets.h"
#include "engine/core/random/Random.h"
#include "engine/core/storage/Prefs.h"
#include "minigames/action/TapDunk/tap_dunk_test_support.h"

namespace {

using namespace tap_dunk_test;

struct Balls {
  bool first, fake0, fake1;
};

// Reads each ball's own active flag, so an inactive parent doesn't affect the answer.
Balls Read(TapDunkGame& g) {
  return {g.Character()->firstBall.Get()->ActiveSelf(), g.Character()->fakeBalls[0].Get()->ActiveSelf(), g.Character()->fakeBalls[1].Get()->ActiveSelf()};
}

TEST(TapDunkCharacter, AtCreationOnlyTheDribbledBallShows) {
  TapDunkGame g;
  const Balls b = Read(g);
  EXPECT_TRUE(b.first);
  EXPECT_FALSE(b.fake0);
  EXPECT_FALSE(b.fake1);
  EXPECT_FALSE(g.Character()->successFinalBall.Get()->ActiveSelf());
  EXPECT_TRUE(g.InState("Dribble"));
  // The character stands on the singleton base without taking its place.
  EXPECT_EQ(Brisko::Player::Instance().Get(), nullptr);
}

// Both held balls are switched on before the call, so a false in a row proves that the event hid
// that ball rather than that it was off already. Value 5 stands for any unknown value and leaves
// both hidden.
TEST(TapDunkCharacter, DunkEventsShowsTheBallOfItsValue) {
  const struct {
    int value;
    bool fake0, fake1;
  } rows[] = {{0, true, false}, {2, false, true}, {1, false, false}, {5, false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE("DunkEvents(" + std::to_string(row.value) + ")");
    TapDunkGame g;
    // Stops the timeline's signals, so the calls below are the only ones the character gets.
    g.Director()->Pause();
    g.Character()->ShowFakeBall();
    g.Character()->fakeBalls[1].Get()->SetActive(true);
    g.Character()->DunkEvents(row.value);
    const Balls b = Read(g);
    EXPECT_FALSE(b.first);
    EXPECT_EQ(b.fake0, row.fake0);
    EXPECT_EQ(b.fake1, row.fake1);
  }
}

// With no controller left in the scene the result counts as a failure, so the third round expects
// the same as the second.
TEST(TapDunkCharacter, TheLastBallAndAnimationsFollowTheResult) {
  for (int result = 0; result < 3; ++result) {
    const char* names[] = {"success", "failure", "no controller"};
    SCOPED_TRACE(names[result]);
    TapDunkGame g;
    g.Director()->Pause();
    if (result == 0) g.Controller()->powerBarSuccess = true;
    if (result == 2) {
      Destroy(g.Controller());
      // Destruction takes effect during a step, not at the call.
      g.Game().Step(1);
      ASSERT_EQ(g.Controller(), nullptr);
    }
    g.Character()->ShowFakeBall();
    g.Character()->HideFakeBall();
    g.Character()->PlayLastAnimations();
    EXPECT_EQ(g.Character()->successFinalBall.Get()->ActiveSelf(), result == 0);
    GameObject* fail = g.Character()->failFinalBall.Get();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->ActiveSelf(), result != 0);
    // The bounce is started on the ball's own animator, apart from the character's result flags
    // checked below.
    EXPECT_EQ(fail->GetComponent<Ball>()->TakeAnimator()->GetBool(Ball::PLAY), result != 0);
    EXPECT_FALSE(Read(g).fake0);
    EXPECT_EQ(g.CharacterAnimator()->GetBool(Brisko::Player::SUCCESS), result == 0);
    EXPECT_EQ(g.CharacterAnimator()->GetBool(Brisko::Player::FAIL), result != 0);
  }
}

// The jump is drawn at random. Twelve fixed seeds keep the outcome repeatable while still giving
// both indices.
TEST(TapDunkCharacter, BothDunksOccurOverAFewSeeds) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    TapDunkGame g;
    g.Director()->Pause();
    // Seeded after the game has started, so that random draws made while it loads can't shift the
    // result.
    Random::InitState(seed);
    g.Character()->PlayDunkAnimations();
    const int index = g.CharacterAnimator()->GetInteger(Brisko::Player::DUNK_INDEX);
    EXPECT_TRUE(index == 1 || index == 2) << index;
    seen.insert(index);
  }
  EXPECT_EQ(seen.size(), 2u);
}

// Follows a win through to the next level: the dunk state, the completed panel, then both saved
// counters up by one once Next is clicked. The balance stays the same at the level's end.
TEST(TapDunkPlay, ATimelyTapDunksAndMovesTheRunOn) {
  TapDunkGame g;
  const int64_t start = g.Balance();
  const int counter = Prefs::GetInt("TapDunkLevelManager");
  const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
  ASSERT_TRUE(g.TapWhen(/*win*/ true));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.InState("Dunk"); }, 300));
  ASSERT_TRUE(g.StepUntilEnded(600));
  EXPECT_TRUE(g.Completed());
  EXPECT_TRUE(g.Character()->successFinalBall.Get()->ActiveSelf());
  EXPECT_EQ(g.Balance(), start);
  // Gives the completed panel time to settle before its button is used.
  g.Game().StepSeconds(1.0);
  Playframe::UI()->OnLevelCompletedNextClicked();
  g.Game().Step(3);
  EXPECT_EQ(Prefs::GetInt("TapDunkLevelManager"), counter + 1);
  EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
}

// A tap outside the window and a bar that hides untouched must end alike: miss, failed panel,
// unchanged balance.
TEST(TapDunkPlay, ALateTapAndNoTapMiss) {
  for (bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "late tap" : "no tap");
    TapDunkGame g;
    const int64_t start = g.Balance();
    if (tap) {
      ASSERT_TRUE(g.TapWhen(/*win*/ false));
    }
    ASSERT_TRUE(g.Game().StepUntil([&] { return g.InState("Miss"); }, 400));
    ASSERT_TRUE(g.StepUntilEnded(600));
    EXPECT_TRUE(g.Failed());
    EXPECT_FALSE(g.Completed());
    EXPECT_TRUE(g.Character()->failFinalBall.Get()->ActiveSelf());
    EXPECT_EQ(g.Balance(), start);
  }
}

// The bar shows at 2.4 s and hides at 4.2 s: the third pass through the window still counts, and
// the dunk that follows matches it.
TEST(TapDunkPlay, AWinningTapInTheLastPassStillDunks) {
  TapDunkGame g;
  ASSERT_TRUE(g.WaitForBar());
  const float shown = Time::UnscaledTime();
  // Skips the earlier passes. Counted from the bar's appearance at 2.4 s, 1.38 to 1.62 s is about
  // 3.78 to 4.02 s of the show, shortly before the bar hides at 4.2 s.
  ASSERT_TRUE(g.Game().StepUntil([&] { return Time::UnscaledTime() - shown >= 1.38f; }, 200));
  ASSERT_TRUE(g.WaitForWinningNeedle(g.Needle(), 20));
  const float at = Time::UnscaledTime() - shown;
  EXPECT_GE(at, 1.38f);
  EXPECT_LE(at, 1.62f);
  g.TapCentre();
  // One step lets the tap be handled before the result is read.
  g.Game().Step(1);
  EXPECT_TRUE(g.Controller()->powerBarSuccess);
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.InState("Dunk"); }, 300));
  ASSERT_TRUE(g.StepUntilEnded(600));
  EXPECT_TRUE(g.Completed());
}

}  // namespace

namespace {

using namespace tap_dunk_test;

// A character set up with one fake ball and nothing else. Waking logs a single error, and every
// later call has to cope with what is absent.
TEST(TapDunkCharacter, FewerThanTwoFakeBallsLogsAndSkipsTheMissingOne) {
  TapDunkGame g;
  g.Director()->Pause();
  GameObject* o = GameObject::Create("OneBallCharacter", nullptr, false);
  GameObject* ball = GameObject::Create("OnlyFake");
  auto* player = o->AddComponent<Brisko::Player>();
  player->fakeBalls = {ball};
  // Counted before activation, because the error is logged as the character wakes.
  const size_t errors = g.Game().Log().Count(LogLevel::Error);
  o->SetActive(true);
  EXPECT_EQ(g.Game().Log().Count(LogLevel::Error), errors + 1);
  EXPECT_FALSE(ball->ActiveSelf());
  player->DunkEvents(2);  // entry 1 is missing
  EXPECT_FALSE(ball->ActiveSelf());
  player->DunkEvents(0);
  EXPECT_TRUE(ball->ActiveSelf());
  player->HideFakeBall();  // no final balls, no animator: nothing to show
  player->PlayLastAnimations();
  player->PlayDunkAnimations();
}

}  // namespace

// The racer's rules: its states and events, the throw's timing, and the jump with its clips and
// props.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/JumpJumpJump/jumpjump_test_support.h"

namespace {

using namespace jumpjump_test;


// Each row of the table is one starting state with the result of a throw and of a basket from it.
// The state is written straight into the racer, so a row doesn't depend on how play would have led
// there. Animators are off so that no clip event changes the state between the checks.
TEST(JumpJumpRacer, ShootAndScoreInEachState) {
  const struct {
    State from;
    bool shootAccepted;
    State afterShoot;
    bool scoreCounted;
    State afterScore;
  } cases[] = {
      {State::ReadyToShoot, true, State::PendingNextBall, true, State::PendingJumpToNextSector},
      {State::PendingNextBall, false, State::PendingNextBall, true, State::PendingJumpToNextSector},
      {State::PendingJumpToNextSector, false, State::PendingJumpToNextSector, false, State::PendingJumpToNextSector},
      {State::JumpingToNextSector, false, State::JumpingToNextSector, false, State::JumpingToNextSector},
      {State::GameOver, false, State::GameOver, false, State::GameOver},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    RaceGame g(Quiet(Classic()));
    g.AnimatorsOff();
    JumpingCharacter& p = g.Player();
    p.state = c.from;
    EXPECT_EQ(p.Shoot(), c.shootAccepted);
    EXPECT_EQ(p.state, c.afterShoot);
    // The throw may have moved the state on, so the row's state is put back before the basket.
    // Without this the ReadyToShoot row would test its basket from PendingNextBall.
    p.state = c.from;
    const int score = p.Score();
    g.Basket(p);
    // The score is compared with the one read just before the basket: a basket in the first two
    // states adds 1, and in the other three it adds 0 and leaves the state alone.
    EXPECT_EQ(p.Score(), score + (c.scoreCounted ? 1 : 0));
    EXPECT_EQ(p.state, c.afterScore);
  }
}

// The same call is made twice with one throw in between. While the active ball still hangs under
// ballParent, the racer becomes ready; once that ball is thrown, it has to wait for the next one.
TEST(JumpJumpRacer, ContinueShootingDependsOnTheBallInHand) {
  RaceGame g(Quiet(V2()));
  g.AnimatorsOff();
  JumpingCharacter& p = g.Player();
  ASSERT_EQ(p.activeBall->GetTransform()->Parent(), p.ballParent.Get());
  p.ContinueShooting();
  EXPECT_EQ(p.state, State::ReadyToShoot);
  ASSERT_TRUE(p.Shoot());
  p.ContinueShooting();
  EXPECT_EQ(p.state, State::PendingNextBall);
}

TEST(JumpJumpRacer, ForceToNextSectorInEachState) {
  for (State from : {State::ReadyToShoot, State::PendingNextBall, State::PendingJumpToNextSector}) {
    RaceGame g(Quiet(Classic()));
    g.AnimatorsOff();
    g.Player().state = from;
    g.Player().ForceToNextSector();
    EXPECT_EQ(g.Player().state, State::PendingJumpToNextSector);
  }
  {
    // A placed racer stays placed (mend).
    RaceGame g(Quiet(Classic()));
    g.AnimatorsOff();
    JumpingCharacter& a = *g.Others()[0];
    a.state = State::GameOver;
    a.ForceToNextSector();
    EXPECT_EQ(a.state, State::GameOver);
    // GameOver was set by hand, so the manager has counted nobody. A count above 0 here would mean
    // that the forced move had placed the racer a second time.
    EXPECT_EQ(g.Manager().finishedCharacters, 0);
  }
  {
    // Mid-jump: the jump is cut short, rotations are identity, and the race places it at once.
    RaceGame g(Quiet(Classic()));
    g.AnimatorsOff();
    JumpingCharacter& a = *g.Others()[0];
    // The basket makes the racer due to move and the contact starts the jump, so both are needed,
    // in this order.
    g.ScoreAndContact(a);
    ASSERT_EQ(a.state, State::JumpingToNextSector);
    g.Game().StepSeconds(1.0);
    // A parent shows that the racer is still being carried through the jump, since a landed racer
    // has none.
    ASSERT_NE(a.GetTransform()->Parent(), nullptr);
    a.ForceToNextSector();
    EXPECT_NEAR(Quaternion::Angle(a.GetTransform()->LocalRotation(), Quaternion::Identity()), 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a.jumpingPivot->Rotation(), Quaternion::Identity()), 0, 1e-3f);
    EXPECT_EQ(a.state, State::JumpingToNextSector);  // moved on again (not decided)
    // Two moves lead from trampoline 0 to 2: the scored one and the forced one. The jumping state
    // checked above therefore belongs to the second jump.
    EXPECT_EQ(a.CurrentTramboline(), 2);
  }
}

TEST(JumpJumpRacer, TapsAreTimedByTheNextBall) {
  RaceGame g(Quiet(Classic()));
  g.AnimatorsOff();
  // Counts the medium impacts since the game began, so the numbers expected below are running
  // totals: 1 after the first throw, still 1 after the refused tap, then 2, 3 and 4.
  auto mediums = [&] { return std::count(g.Haptics().begin(), g.Haptics().end(), HapticKind::MediumImpact); };
  JumpingCharacter& p = g.Player();
  // Throws from the bed's height pass under the hoop: no basket gets in the way of the timing.
  p.GetTransform()->Find("Body")->SetLocalPosition({0, 0.95f, 0});
  JumpingBall* first = p.activeBall.Get();
  g.TapCentre();
  EXPECT_EQ(p.state, State::PendingNextBall);
  EXPECT_EQ(mediums(), 1);
  // Half a second after the throw the next ball isn't ready, so the tap that follows must change
  // neither the state nor the count.
  g.Game().StepSeconds(0.5);
  g.TapCentre();
  EXPECT_EQ(mediums(), 1);
  EXPECT_EQ(p.state, State::PendingNextBall);
  ASSERT_TRUE(g.Game().StepUntil([&] { return p.state == State::ReadyToShoot; }, 120));
  g.Game().Step(1);
  g.TapCentre();
  EXPECT_EQ(mediums(), 2);
  // A wait that ran out needs no check of its own: the tap after it would be refused and the count
  // would stay at 2.
  g.Game().StepUntil([&] { return p.state == State::ReadyToShoot; }, 120);
  g.TapCentre();
  EXPECT_EQ(mediums(), 3);
  g.Game().StepUntil([&] { return p.state == State::ReadyToShoot; }, 120);
  EXPECT_EQ(p.activeBall.Get(), first);  // the fourth throw's ball: the pool of three wrapped
  g.TapCentre();
  EXPECT_EQ(mediums(), 4);
}

// Animators stay on in this test because FlipState is read from the racer's animator.
TEST(JumpJumpRacer, TheJumpLandsExactlyOnTheTargetWithItsFlipStates) {
  RaceGame g(Quiet(Classic()));
  JumpingCharacter& p = g.Player();
  const float d = g.Manager().jumpToNextSectorTime;
  g.Basket(p);
  g.Contact(p);
  ASSERT_EQ(p.state, State::JumpingToNextSector);
  EXPECT_EQ(p.animator->GetInteger("FlipState"), 1);
  // The two readings lie 0.05 s either side of the change, which is due 0.5 s before the landing.
  // With a jump of 2 s they would fall at 1.45 s and 1.55 s.
  g.Game().StepSeconds(d - 0.5 - 0.05);
  EXPECT_EQ(p.animator->GetInteger("FlipState"), 1);
  g.Game().StepSeconds(0.1);
  EXPECT_EQ(p.animator->GetInteger("FlipState"), 2);
  g.Game().StepUntil([&] { return p.state == State::ReadyToShoot; }, 120);
  Transform* target = g.TrambolineOf(p, 1).Tramboline->PlayerPosition.Get();
  EXPECT_EQ(p.GetTransform()->Parent(), nullptr);
  // The racer has no parent after landing, so its world position and rotation are compared with
  // those of the stand on trampoline 1.
  EXPECT_LT((p.GetTransform()->Position() - target->Position()).Magnitude(), 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(p.GetTransform()->Rotation(), target->Rotation()), 0, 0.01f);
}

TEST(JumpJumpRacer, EachTrampolineGivesItsBounceClipAndProp) {
  RaceGame g(Quiet(Classic()));
  JumpingCharacter& p = g.Player();
  // Reads the length of the state playing on layer 0, which tells the bounce clips apart: 1.4 s at
  // the start, 1.1 s on the pogo and 1.4 s on the shoes. A pogo clip left in place would fail the
  // last reading.
  auto jumpingLength = [&] { return p.animator->GetCurrentAnimatorStateInfo(0).length; };
  ASSERT_GE(p.originalJumpClipIndex, 0);
  EXPECT_NEAR(jumpingLength(), 1.4f, 1e-4f);
  // A cast to a reference throws when the type is wrong, so these two lines also check which prop
  // belongs to which trampoline.
  auto& pogo = dynamic_cast<JumpingPogo&>(*g.TrambolineOf(p, 1).Tramboline->SpecialJump);
  auto& shoes = dynamic_cast<JumpingShoes&>(*g.TrambolineOf(p, 2).Tramboline->SpecialJump);
  EXPECT_FALSE(pogo.Enabled());
  auto moveOn = [&] {
    g.ScoreAndContact(p);
    // The contact has already taken the racer out of ReadyToShoot, so this wait ends at the
    // landing and not at once.
    g.Game().StepUntil([&] { return p.state == State::ReadyToShoot; }, 400);
    // Land, then the next bounce starts.
    g.Game().StepUntil([&] { return p.animator->GetCurrentAnimatorStateInfo(0).IsName("Jumping"); }, 120);
    g.Game().Step(2);
  };
  moveOn();
  EXPECT_TRUE(pogo.Enabled());
  EXPECT_NEAR(jumpingLength(), 1.1f, 1e-4f);
  EXPECT_LT((pogo.pogo->Position() - p.pogoPivot->Position()).Magnitude(), 1e-4f);
  moveOn();
  // Moving on must switch off the prop that was left as well as switch on the new one.
  EXPECT_FALSE(pogo.Enabled());
  EXPECT_TRUE(shoes.Enabled());
  EXPECT_NEAR(jumpingLength(), 1.4f, 1e-4f);
  // The pogo stood up again 0.25 s after it was left.
  EXPECT_NEAR(Quaternion::Angle(pogo.pogo->Rotation(), Quaternion::Identity()), 0, 0.01f);
  EXPECT_LT((shoes.leftShoe->Position() - p.shoeLeftPivot->Position()).Magnitude(), 1e-4f);
}

TEST(JumpJumpRacer, TheSeatRideKeepsTheSpringReachingTheSeat) {
  RaceGame g(Quiet(Classic()));
  // The test sets Body's height by hand, and a running bounce clip would write over it.
  g.AnimatorsOff();
  JumpingCharacter& p = g.Player();
  // The seat ride of the last trampoline, enabled for the player where it stands.
  auto& ride = dynamic_cast<JumpingAtliKarinca&>(*g.TrambolineOf(p, 3).Tramboline->SpecialJump);
  const Vector3 bed = g.TrambolineOf(p, 3).Tramboline->PlayerPosition->Position();
  p.GetTransform()->SetPosition(bed);
  ride.Enable(&p);
  // Pairs of bounce height and spring weight. The weight falls evenly from 100 at rest to 0 at a
  // bounce of 1.9, so 0.95 gives 50.
  for (const auto& [b, weight] : std::vector<std::pair<float, float>>{{0, 100}, {0.95f, 50}, {1.9f, 0}}) {
    p.GetTransform()->Find("Body")->SetLocalPosition({0, 0.95f + b, 0});
    g.Game().Step(1);
    EXPECT_NEAR(ride.blendShape->GetBlendShapeWeight(0), weight, 0.1f) << b;
    EXPECT_NEAR(ride.seat->Position().y, p.atliKarincaPivot->Position().y, 1e-4f);
    // The spring's top: its base plus 2.9 less 1.9 at full weight.
    const float top = ride.blendShape->GetTransform()->Position().y + 2.9f - 1.9f * ride.blendShape->GetBlendShapeWeight(0) / 100;
    // At weight 50 the top is the base plus 2.9 - 0.95 = 1.95, and at weight 0 it is the base plus
    // 2.9. The spring must meet the seat at each height.
    EXPECT_NEAR(top, ride.seat->Position().y, 0.01f) << b;
  }
}

TEST(JumpJumpRacer, TheShoesGoAfterTheDecisionEvenWhenDisabled) {
  for (bool disabledBetween : {false, true}) {
    RaceGame g(Quiet(Classic()));
    g.AnimatorsOff();
    JumpingCharacter& p = g.Player();
    auto& shoes = dynamic_cast<JumpingShoes&>(*g.TrambolineOf(p, 2).Tramboline->SpecialJump);
    shoes.Enable(&p);
    g.Game().Step(1);
    // The race is decided by a computer racer standing on its last trampoline.
    JumpingCharacter& a = *g.Others()[0];
    // With a single trampoline left, the one the racer stands on is also its last, so one basket
    // and one contact decide the race.
    a.trambolines.resize(1);
    g.ScoreAndContact(a);
    ASSERT_TRUE(g.Manager().IsGameOver());
    const float decided = Time::TimeSinceStart();
    g.Game().Step(1);  // the shoes see the decision in their late update
    // Disabling comes after the step in which the decision is seen; the shrinking must then run to
    // its end without the component.
    if (disabledBetween) shoes.SetEnabled(false);
    // The four waits bracket the shoes' exit after the decision: full size at 0.7 s, shrinking by
    // 0.85 s, still active at 1.7 s and inactive by 1.8 s.
    g.Game().StepUntil([&] { return Time::TimeSinceStart() >= decided + 0.7f; }, 120);
    EXPECT_NEAR(shoes.leftShoe->LocalScale().x, 1, 1e-4f);
    g.Game().StepUntil([&] { return Time::TimeSinceStart() >= decided + 0.85f; }, 120);
    EXPECT_LT(shoes.leftShoe->LocalScale().x, 1);
    g.Game().StepUntil([&] { return Time::TimeSinceStart() >= decided + 1.7f; }, 120);
    EXPECT_TRUE(shoes.leftShoe->GetGameObject()->ActiveSelf());
    g.Game().StepUntil([&] { return Time::TimeSinceStart() >= decided + 1.8f; }, 120);
    EXPECT_FALSE(shoes.leftShoe->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shoes.rightShoe->GetGameObject()->ActiveSelf());
  }
}

}  // namespace

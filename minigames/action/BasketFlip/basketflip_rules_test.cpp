// The trampoline dunk's rules on the built scene: the rotation award, the contacts, the flow of a
// two-trampoline level, the ragdoll switch, the end of play, the fling, the tutorial and the rail.
#include <cmath>
#include <map>
#include <set>

#include "basketflip_test_support.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "shell/kit/SceneLayers.h"

namespace {

using namespace basketflip_test;

// Returns the first collider's Detector that watches the given area, or null when no collider
// covers it. Tests pass the result straight to TriggerListener to stage a contact without flying
// the body there.
Detector* DetectorOf(BasketFlipGame& g, DetectArea area) {
  for (Collider* c : g.Ani()._colliders) {
    if (Detector* d = c->GetComponent<Detector>(); d && d->Detected() == area) return d;
  }
  return nullptr;
}

// Passes null through, so a scene object that Find misses turns into a null collider that the
// contact test can assert on instead of a crash here.
Collider* ColliderOf(GameObject* object) { return object ? object->GetComponent<Collider>() : nullptr; }

// The up vector of a body leaning forward by the given degrees about world x: 0 gives (0, 1, 0)
// and 90 gives (0, 0, 1). This is the same sense as Lean() in the test support.
Vector3 UpAt(float forwardDegrees) { return Quaternion::AngleAxis(forwardDegrees, Vector3::Right()) * Vector3::Up(); }

struct AwardCase {
  const char* name;
  std::vector<float> forwardSteps;  // degrees of forward turn per step (the signed angle is minus this)
  std::vector<int> awardAtStep;     // 1-based steps that award
};

// Feeds RotationStep made-up up vectors and steps no frames between them, so the turn counted is
// just the one listed in the case. The net turn matters, not the distance travelled: 90 back and
// then 270 forward nets 180, which is still the tie and awards nothing.
TEST(BasketFlipRules, HalfAForwardTurnOrMoreAwardsAndRestartsTheCount) {
  const AwardCase cases[] = {
      {"180 forward: a tie goes to 0", {90, 90}, {}},
      {"181 forward", {90, 91}, {2}},
      {"90 back, then 270 forward", {-90, 90, 90, 90}, {}},
      {"400 forward in 10s", std::vector<float>(40, 10.0f), {19, 38}},
  };
  for (const AwardCase& c : cases) {
    SCOPED_TRACE(c.name);
    BasketFlipGame g;
    PlayerController& p = g.Player();
    // The count measures from the last up vector, so it must start upright and at zero; otherwise
    // the first step would include whatever pose the scene was built in.
    p._lastUp = UpAt(0);
    p._rotatedAroundX = 0;
    float at = 0;
    std::vector<int> awards;
    for (size_t i = 0; i < c.forwardSteps.size(); ++i) {
      // The steps are relative but RotationStep takes an absolute up vector, so the lean is
      // accumulated here.
      at += c.forwardSteps[i];
      const int before = g.Manager().TotalFan();
      p.RotationStep(UpAt(at), Vector3::Right());
      if (g.Manager().TotalFan() > before) {
        awards.push_back(static_cast<int>(i + 1));
        // An award throws away the surplus turn. In the 10-degree case step 18 reaches 180, the
        // tie, and step 19 reaches 190 and awards; counting from zero again, the next award needs
        // 19 more steps and falls on step 38. Carrying the spare 10 degrees over would bring it
        // forward.
        EXPECT_EQ(p._rotatedAroundX, 0);
        EXPECT_EQ(p._rotateCounter, 0);
      }
    }
    EXPECT_EQ(awards, c.awardAtStep);
  }
}

// What the detector touches. Mat1, LastMat and UsedMat differ in the level state prepared before
// the contact, not just in the object.
enum class Other { Mat1, LastMat, UsedMat, Ground, CornerLeg, Hoop };
// Fail and Fling both end the level as a loss; the fling also throws the body with a fixed
// velocity.
enum class Outcome { LaunchNext, LaunchHoop, Nothing, Fail, Fling, Win };

struct ContactCase {
  const char* name;
  DetectArea area;
  Other other;
  Outcome outcome;
};

// Each case gets a newly booted level, prepares how far the targets have been handed out, and then
// calls TriggerListener directly. Physics plays no part in the contact itself, so a failure points
// at the rule and not at the flight.
TEST(BasketFlipRules, ContactsBounceDunkOrFail) {
  const ContactCase cases[] = {
      {"legs on a new trampoline", DetectArea::Legs, Other::Mat1, Outcome::LaunchNext},
      {"legs on the last trampoline", DetectArea::Legs, Other::LastMat, Outcome::LaunchHoop},
      {"legs on a used trampoline", DetectArea::Legs, Other::UsedMat, Outcome::Nothing},
      {"legs on the ground", DetectArea::Legs, Other::Ground, Outcome::Fail},
      {"legs on a corner leg", DetectArea::Legs, Other::CornerLeg, Outcome::Fail},
      {"head on the board", DetectArea::Head, Other::Hoop, Outcome::Win},
      {"head on the ground", DetectArea::Head, Other::Ground, Outcome::Fail},
      {"arm on a corner leg", DetectArea::LeftArm, Other::CornerLeg, Outcome::Fling},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.name);
    BasketFlipGame g(AtLevel(0));
    std::vector<JumpHandler*> mats;
    for (auto& t : g.Level()._targets) mats.push_back(t.Get());
    ASSERT_EQ(mats.size(), 2u);
    Collider* other = nullptr;
    switch (c.other) {
      case Other::Mat1:
        // Hands out the first trampoline, so the launch that follows the contact must aim at the
        // second.
        g.Level().GetTarget();  // as the take-off does
        other = ColliderOf(mats[0]->GetGameObject());
        break;
      case Other::LastMat:
        // Both targets are handed out, so none is left and the contact has to aim at the hoop.
        g.Level().GetTarget();
        g.Level().GetTarget();
        other = ColliderOf(mats[1]->GetGameObject());
        break;
      case Other::UsedMat:
        // Marked as already landed on, which is the state a first contact leaves behind; a
        // repeated touch must not launch again.
        mats[0]->IsDetected = true;
        other = ColliderOf(mats[0]->GetGameObject());
        break;
      case Other::Ground: other = ColliderOf(GameObject::Find("Ground")); break;
      case Other::CornerLeg: other = ColliderOf(mats[0]->GetTransform()->Parent()->Find("Leg 0")->GetGameObject()); break;
      case Other::Hoop: other = ColliderOf(GameObject::Find("Backboard")); break;
    }
    ASSERT_NE(other, nullptr);
    Detector* detector = DetectorOf(g, c.area);
    ASSERT_NE(detector, nullptr);
    // Read after the case's own preparation, so the Nothing outcome compares against the moment
    // just before the contact.
    const Vector3 targetBefore = g.Launcher().TargetPosition();
    g.Player().TriggerListener(detector, other);
    switch (c.outcome) {
      case Outcome::LaunchNext:
        EXPECT_EQ(g.Launcher().TargetPosition(), mats[1]->GetTransform()->Position());
        EXPECT_TRUE(mats[0]->IsDetected);
        // The body is kinematic until a launch frees it, so this shows that the launch really
        // happened; the Nothing case checks the opposite.
        EXPECT_FALSE(g.Body().IsKinematic());
        EXPECT_TRUE(g.Manager().IsContinue());
        break;
      case Outcome::LaunchHoop:
        EXPECT_EQ(g.Launcher().TargetPosition(), g.HoopTarget());
        EXPECT_TRUE(g.Manager().IsContinue());
        break;
      case Outcome::Nothing:
        EXPECT_EQ(g.Launcher().TargetPosition(), targetBefore);
        EXPECT_TRUE(g.Body().IsKinematic());
        EXPECT_TRUE(g.Manager().IsContinue());
        break;
      case Outcome::Fail:
      case Outcome::Fling:
        EXPECT_FALSE(g.Manager().IsContinue());
        // Compares two booleans, so one line covers both outcomes: a fling must have exactly this
        // velocity and a plain fail must not.
        EXPECT_EQ(g.Body().Velocity() == Vector3(0, 250, 250), c.outcome == Outcome::Fling);
        EXPECT_FALSE(g.Player()._fakeBall->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(g.StepUntilEnded(120));
        EXPECT_TRUE(g.Failed());
        break;
      case Outcome::Win:
        EXPECT_FALSE(g.Manager().IsContinue());
        EXPECT_TRUE(g.StepUntilEnded(240));
        EXPECT_TRUE(g.Completed());
        break;
    }
    // Any contact after the end is ignored.
    if (!g.Manager().IsContinue()) {
      const Vector3 target = g.Launcher().TargetPosition();
      const bool used = mats[1]->IsDetected;
      // Legs on an unused trampoline would launch during play, which makes it a contact whose
      // effect would show. Neither the target nor the used mark may change.
      g.Player().TriggerListener(DetectorOf(g, DetectArea::Legs), ColliderOf(mats[1]->GetGameObject()));
      EXPECT_EQ(g.Launcher().TargetPosition(), target);
      EXPECT_EQ(mats[1]->IsDetected, used);
    }
  }
}

// Plays level index 0 from the tap to the completed menu through real frames, with no flip held,
// and checks the hand-over at each stage: jump clip, take-off, first landing, second landing,
// dunk.
TEST(BasketFlipRules, TwoTrampolinesThenTheBoard) {
  BasketFlipGame g(AtLevel(0));
  std::vector<JumpHandler*> mats;
  for (auto& t : g.Level()._targets) mats.push_back(t.Get());
  ASSERT_TRUE(g.WaitStarted());
  Animator* animator = g.Ani().GetComponent<Animator>();
  g.Tap();
  EXPECT_EQ(g.State(), FlipCharacterState::Jumping);
  g.Game().Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  // The jump clip plays before the take-off, and the body stays kinematic until then.
  EXPECT_TRUE(g.Body().IsKinematic());
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Body().IsKinematic(); }, 60));
  EXPECT_EQ(g.State(), FlipCharacterState::Flying);
  EXPECT_EQ(g.Launcher().TargetPosition(), mats[0]->GetTransform()->Position());

  ASSERT_TRUE(g.Game().StepUntil([&] { return mats[0]->IsDetected; }, 180));
  SkinnedMeshRenderer* dip = mats[0]->_skinnedMesh.Get();
  const float landed = Time::TimeSinceStart();
  float peak = 0;
  // Runs for 0.42 s after the landing to sample the trampoline's blend shape each frame. The
  // wait's result is not needed; the checks after it require a dip beyond 95 and a return to about
  // 0 within that time.
  g.Game().StepUntil([&] {
    peak = std::fmax(peak, dip->GetBlendShapeWeight(0));
    return Time::TimeSinceStart() - landed >= 0.42f;
  });
  EXPECT_GT(peak, 95);
  EXPECT_NEAR(dip->GetBlendShapeWeight(0), 0, 0.5f);
  EXPECT_EQ(g.Launcher().TargetPosition(), mats[1]->GetTransform()->Position());

  ASSERT_TRUE(g.Game().StepUntil([&] { return mats[1]->IsDetected; }, 180));
  EXPECT_EQ(g.Launcher().TargetPosition(), g.HoopTarget());
  Rigidbody* realBall = g.Player()._realBall.Get();
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Manager().IsContinue(); }, 240));
  // The state right after the dunk: the hand hold is on, both arm joints have their hanging
  // targets, and the animator has given the body over to the ragdoll.
  EXPECT_TRUE(g.Ani()._rightHandHold->ActiveSelf());
  EXPECT_EQ(g.Ani()._jointLeftArm->TargetRotation(), Quaternion(0, -1, 0, 1));
  EXPECT_EQ(g.Ani()._jointRightArm->TargetRotation(), Quaternion(0, 1, 0, 1));
  EXPECT_FALSE(animator->Enabled());
  for (Rigidbody* rb : g.Ani()._rigidBodies) EXPECT_FALSE(rb->IsKinematic());
  // The ragdoll's hips hang from the player's body, so the two move as one after the switch.
  EXPECT_EQ(g.Ani()._jointHips->ConnectedBody(), &g.Body());
  // The ball in the hand is swapped for the physical one, which leaves downwards.
  EXPECT_FALSE(g.Player()._fakeBall->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(realBall->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(realBall->Velocity().y, -16.67f, 0.5f);
  ASSERT_TRUE(g.StepUntilEnded(300));
  // One more second lets a repeated or late menu appear, so the counts below would catch a second
  // completion or a failure after the win.
  g.Game().StepSeconds(1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 0);
}

// With an empty target list the state still moves on to Flying, but the body must stay kinematic
// and its position finite, since there is nothing to aim at.
TEST(BasketFlipRules, WithNoTrampolinesTheTapLaunchesNothing) {
  BasketFlipLayout layout;
  layout.levels[0].trampolines.clear();
  BasketFlipGame g(AtLevel(0, layout));
  EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "no trampolines"));
  ASSERT_TRUE(g.WaitStarted());
  g.Tap();
  g.Game().StepSeconds(1.5);
  EXPECT_EQ(g.State(), FlipCharacterState::Flying);
  EXPECT_TRUE(g.Body().IsKinematic());
  EXPECT_TRUE(std::isfinite(g.Player().GetTransform()->Position().y));
}

// Switches on, off and on again, so both directions are covered and the second switch on shows
// that switching off left nothing behind. Animator and bodies must be opposites: an enabled
// animator goes with kinematic bodies and hips joined to nothing.
TEST(BasketFlipRules, RagdollSwitchSetsAnimatorBodiesAndHips) {
  BasketFlipGame g;
  FlipAniController& ani = g.Ani();
  Animator* animator = ani.GetComponent<Animator>();
  ASSERT_EQ(ani._rigidBodies.size(), 12u);
  struct Case {
    bool active;
    Rigidbody* body;
  };
  for (const Case& c : {Case{true, &g.Body()}, Case{false, nullptr}, Case{true, &g.Body()}}) {
    ani.SetRagdollActive(c.active, c.body);
    EXPECT_EQ(animator->Enabled(), !c.active);
    for (Rigidbody* rb : ani._rigidBodies) EXPECT_EQ(rb->IsKinematic(), !c.active);
    EXPECT_EQ(ani._jointHips->ConnectedBody(), c.body);
  }
}

// Ends the level by a staged ground contact in mid-flight, then holds the press for 120 frames.
// Fans and balance are read after the fail, so only what the hold itself earns would show.
TEST(BasketFlipRules, AfterAFailAHoldEarnsNothingAndSpinsNothing) {
  BasketFlipGame g;
  ASSERT_TRUE(g.WaitStarted());
  g.Tap();
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Body().IsKinematic(); }, 60));
  g.Player().TriggerListener(DetectorOf(g, DetectArea::Legs), ColliderOf(GameObject::Find("Ground")));
  ASSERT_FALSE(g.Manager().IsContinue());
  const int fans = g.Manager().TotalFan();
  const int64_t balance = g.Balance();
  g.Game().Press(BasketFlipGame::Point());
  bool spun = false;
  for (int i = 0; i < 120; ++i) {
    g.Game().Step(1);
    // Looks for the exact flip speed about world x in each frame and remembers a hit. Other
    // tumbling after the fail does not match, and a spin lasting one frame is not missed.
    spun = spun || g.Body().AngularVelocity() == Vector3::Right() * g.Player()._rotateSpeed.x;
  }
  g.Game().Release();
  g.Game().Step(1);
  EXPECT_FALSE(spun);
  EXPECT_NE(g.State(), FlipCharacterState::Fliping);
  EXPECT_EQ(g.Manager().TotalFan(), fans);
  EXPECT_EQ(g.Balance(), balance);
}

// The fling's speed is large, so the joints are under heavy load. After 3 seconds the player's
// body and each ragdoll body must still have finite coordinates, as one NaN could spread through
// the joints.
TEST(BasketFlipRules, TheFlingAtACornerLegStaysFinite) {
  BasketFlipGame g;
  ASSERT_TRUE(g.WaitStarted());
  g.Tap();
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Body().IsKinematic(); }, 60));
  JumpHandler* mat = g.Level()._targets.front().Get();
  g.Player().TriggerListener(DetectorOf(g, DetectArea::RightHand), ColliderOf(mat->GetTransform()->Parent()->Find("Leg 1")->GetGameObject()));
  EXPECT_EQ(g.Body().Velocity(), Vector3(0, 250, 250));
  g.Game().StepSeconds(3);
  const Vector3 p = g.Body().GetTransform()->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  for (Rigidbody* rb : g.Ani()._rigidBodies) {
    const Vector3 q = rb->GetTransform()->Position();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
  }
  EXPECT_FALSE(g.Game().Log().Contains(LogLevel::Error, "non-finite"));
  EXPECT_TRUE(g.Failed());
}

// Covers the slowdown, the two conditions that prevent it, and the clean-up when the player is
// disabled. The first game has a scope of its own so that it is gone before the next one boots.
TEST(BasketFlipRules, TutorialSlowsTheFirstLevelOnceUntilTheNextHold) {
  {
    BasketFlipGame g(AtLevel(0, {}, /*tutorialSeen*/ false));
    GameObject* canvas = TutorialController::Instance()->tutorialCanvas.Get();
    ASSERT_TRUE(g.WaitStarted());
    g.Tap();
    const float tapped = Time::TimeSinceStart();
    ASSERT_TRUE(g.Game().StepUntil([&] { return canvas->ActiveSelf(); }, 200));
    // The time scale is still 1 up to the slowdown, so this difference in game time measures the
    // delay from the tap.
    EXPECT_NEAR(Time::TimeSinceStart() - tapped, 1.35f, 0.05f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    // The seen mark is stored when the slowdown starts, without waiting for the player to answer
    // it.
    EXPECT_EQ(Prefs::GetInt(TutorialController::TUTORIAL_KEY), 1);
    g.Game().Press(BasketFlipGame::Point());
    g.Game().Step(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(canvas->ActiveSelf());
    g.Game().Release();
    g.Game().Step(1);
    // Disabling after the slowdown has already ended must leave the scale at 1.
    g.Player().SetEnabled(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  }
  // Another level with the tutorial unseen, and the first level with it seen: each lacks one of
  // the two conditions. Two seconds is well past the 1.35 s at which the slowdown would start.
  for (const auto& [level, seen] : {std::pair{1, false}, std::pair{0, true}}) {
    SCOPED_TRACE(::testing::Message() << "level " << level << " seen " << seen);
    BasketFlipGame g(AtLevel(level, {}, seen));
    ASSERT_TRUE(g.WaitStarted());
    g.Tap();
    g.Game().StepSeconds(2);
    EXPECT_FALSE(TutorialController::Instance()->tutorialCanvas->ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  }
  // Disabling the player while slowed puts the time scale back.
  BasketFlipGame g(AtLevel(0, {}, false));
  ASSERT_TRUE(g.WaitStarted());
  g.Tap();
  // Past the 1.35 s delay, so the slowdown is active when the player is disabled.
  g.Game().StepSeconds(1.6);
  ASSERT_FLOAT_EQ(Time::TimeScale(), 0.1f);
  g.Player().SetEnabled(false);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

// Checks that the camera's rail parameter starts at 0 and follows the body without running ahead,
// then repeats the start with a hoop at z 0, where the track has no length to take a share of.
TEST(BasketFlipRules, TheRailStartsAtTheBodysShareOfTheTrackAndFollows) {
  BasketFlipGame g;
  CameraBezier& rail = *g.Player()._cameraBezier.Get();
  EXPECT_FLOAT_EQ(rail.NormalizedT(), 0);
  ASSERT_TRUE(g.WaitStarted());
  g.Tap();
  g.Game().StepSeconds(1.5);
  const float z = g.Player().GetTransform()->Position().z;
  EXPECT_GT(z, 3);
  EXPECT_GT(rail.NormalizedT(), 0);
  // The rail may lag behind the body's share but not lead it: at z 11 the bound is 0.5 plus the
  // tolerance.
  EXPECT_LE(rail.NormalizedT(), z / 22 + 0.01f);
  const Vector3 cam = rail.GetTransform()->Position();
  EXPECT_GT(cam.z, -5 + 0.5f);
  // The camera itself trails its point on the spline, so it must have moved from the start yet not
  // be ahead of that point.
  EXPECT_LT(cam.z, rail.Spline()->GetPoint(rail.NormalizedT()).z + 0.01f);

  BasketFlipLayout atStart;
  atStart.hoopTarget.z = 0;
  BasketFlipGame h(AtLevel(0, atStart));
  EXPECT_TRUE(h.Game().Log().Contains(LogLevel::Error, "rail"));
  ASSERT_TRUE(h.WaitStarted());
  h.Game().Step(30);
  EXPECT_FLOAT_EQ(h.Player()._cameraBezier->NormalizedT(), 0);
  // A share of a zero length could give NaN, and a NaN parameter would end up in the camera's
  // position.
  EXPECT_TRUE(std::isfinite(h.Player()._cameraBezier->GetTransform()->Position().z));
}

// A press that begins over a button belongs to the button, even when it is dragged off and
// released over the play area; the state must stay Idle. The real tap that follows shows that
// input still works.
TEST(BasketFlipRules, PressesOverTheUiAndRepeatedTapsDoNothing) {
  BasketFlipGame g;
  ASSERT_TRUE(g.WaitStarted());
  ASSERT_TRUE(g.Ui().IsVisible("TopRestartButton"));
  g.Game().Press(g.Ui().ScreenCenter("TopRestartButton"));
  g.Game().Step(3);
  g.Game().MoveTo(BasketFlipGame::Point());
  g.Game().Step(1);
  g.Game().Release();
  g.Game().Step(1);
  EXPECT_EQ(g.State(), FlipCharacterState::Idle);
  g.Tap();
  EXPECT_EQ(g.State(), FlipCharacterState::Jumping);
  // A hold in Jumping does not flip, and a second tap does not jump again.
  g.Game().Press(BasketFlipGame::Point());
  g.Game().Step(2);
  EXPECT_EQ(g.State(), FlipCharacterState::Jumping);
  g.Game().Release();
  g.Game().Step(1);
  EXPECT_EQ(g.Level()._targets.size(), 2u);
}

// Replaces the scene builder with one whose layout has no levels. The error must be logged and the
// player must not count as started, so there is nothing for a tap to act on.
TEST(BasketFlipRules, NoActiveLevelLogsAndNeverStarts) {
  ActionGameOptions options = AtLevel(0);
  options.addScenes = [](Content& content) {
    BasketFlipLayout layout;
    layout.levels.clear();
    AddBasketFlipScene(content, layout);
  };
  BasketFlipGame g(options);
  g.Game().Step(60);
  EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "no level object"));
  EXPECT_FALSE(g.Player()._isStarted);
}

// The shared table may list an index more than once as long as the name agrees. Rows (8, A) and
// (8, A) pass, while (8, A) and (8, B) fail.
TEST(BasketFlipRules, TheGamesLayerTableGivesEachIndexOneName) {
  Content content;
  AddBasketFlipScene(content);
  std::set<std::string> names;
  for (const auto& [index, name] : content.layers) names.insert(name);
  EXPECT_TRUE(names.count("FlipCharacter"));
  EXPECT_TRUE(names.count("FlipBody"));
  std::map<int, std::string> byIndex;
  for (const Basketball::Base::SceneLayer& row : Basketball::Base::SceneLayers()) {
    // emplace keeps the first name stored for an index, so a later row is compared with it and
    // does not overwrite it.
    auto [it, fresh] = byIndex.emplace(row.index, row.name);
    EXPECT_TRUE(fresh || it->second == row.name) << "index " << row.index << ": " << it->second << " and " << row.name;
  }
  EXPECT_EQ(byIndex[BasketFlipLayout::CHARACTER_LAYER], "FlipCharacter");
  EXPECT_EQ(byIndex[BasketFlipLayout::BODY_LAYER], "FlipBody");
}

// Flips properly over the trampolines on five levels, then overrides the rotation in every frame
// of the last flight. A lean of -40 reads as 320 in Lean().
TEST(BasketFlipRules, ABodyArrivingAtTheBoardLeaningBackFails) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    BasketFlipGame g(AtLevel(level));
    // The reference flips over the trampolines, then the body held leaning back 40° to the board.
    bool reachedBoardFlight = false;
    // PlayToWin returns whether the level ended, not whether it was won, so the loss is checked
    // separately.
    ASSERT_TRUE(g.PlayToWin(1500, [&] {
      reachedBoardFlight = true;
      g.Player().GetTransform()->SetRotation(Quaternion::Euler(-40, 0, 0));
    }));
    // A loss over a trampoline would also satisfy Failed(), so the run must have got as far as the
    // flight to the board.
    EXPECT_TRUE(reachedBoardFlight);
    EXPECT_TRUE(g.Failed());
  }
}

}  // namespace

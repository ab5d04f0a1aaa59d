/*
 * Drives an Animator through a booted TestGame and checks states, clip events, blending, clocks,
 * IK and root motion from the outside. The fixture makes one object with a Recorder and an
 * Animator; a test builds a controller, hands it over, steps frames, then reads state info,
 * recorded calls or the object's local height. The helper's clips write a straight line into local
 * y, so a blended pose can be read as one number. Expected times and tolerances rest on 60 frames
 * a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHandlers.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// Records named calls with the animator time at which they arrived.
struct Recorder : Component {
  // "State" calls are added here without an entry in `at`, so the two lists match by index only
  // while no such call arrives.
  std::vector<std::string> calls;
  std::vector<float> at;
  void Awake() override {
    for (const char* name : {"Hit", "Enter", "Leave"}) {
      std::string n = name;
      // The name is captured by value, because the loop's string is gone by the time the method is
      // called.
      RegisterMethod(n, std::function<void()>([this, n] {
                       calls.push_back(n);
                       at.push_back(Time::TimeSinceStart());
                     }));
    }
    RegisterMethod("State", std::function<void(int)>([this](int v) { calls.push_back("State" + std::to_string(v)); }));
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
};

// Builds a clip whose root height runs from y0 to y1 over its length. With 4 s from 0 to 4, y
// equals the seconds played; the defaults give a flat clip that still writes y = 0.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop, float y0 = 0, float y1 = 0) {
  auto c = std::make_shared<AnimationClip>(name, length, loop);
  c->SetCurve("", AnimatedProperty::PositionY(), AnimationCurve::Linear(0, y0, length, y1));
  return c;
}

struct AnimatorFixture : ::testing::Test {
  TestGame game;
  // Plain pointers, not cleared when the object is destroyed; a test that destroys it must ask a
  // Ref instead.
  GameObject* go = nullptr;
  Animator* animator = nullptr;
  Recorder* recorder = nullptr;
  void SetUp() override {
    // The world has to be up before an object can be created in it.
    game.Boot();
    go = GameObject::Create("Character");
    recorder = go->AddComponent<Recorder>();
    animator = go->AddComponent<Animator>();
  }
  float Y() const { return go->GetTransform()->LocalPosition().y; }
};

// Done when: a 1 s looping clip with "Hit" at 0.5 on a disabled component.
TEST_F(AnimatorFixture, EventsCrossEveryLoopReachDisabledComponentsAndSkipWhatAPlayJumpsOver) {
  auto loop = Clip("Loop", 1.0f, true);
  loop->AddEvent(0.5f, "Hit");
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Loop", loop);
  animator->SetController(c);
  recorder->SetEnabled(false);

  // 2.2 s passes the marks at 0.5 and 1.5 and stops short of 2.5, hence two calls although the
  // receiver is disabled.
  game.StepSeconds(2.2);
  ASSERT_EQ(recorder->Count("Hit"), 2);
  // An event arrives with the frame that crosses its mark, so up to one frame late; the extra half
  // frame allows for rounding.
  EXPECT_NEAR(recorder->at[0], 0.5f, 1.5f / 60);
  EXPECT_NEAR(recorder->at[1], 1.5f, 1.5f / 60);

  // Stopping at 1.45 leaves three frames of slack before the next mark at 1.5, so a frame of drift
  // does not change the count.
  animator->Play("Loop", 0, 0.6f);
  game.StepSeconds(0.85);  // 0.6 -> 1.45: the 0.5 of this loop was jumped over
  EXPECT_EQ(recorder->Count("Hit"), 2);
  game.StepSeconds(0.1);  // crosses 1.5
  EXPECT_EQ(recorder->Count("Hit"), 3);
}

// Done when: "Shoot" set twice before its transition; a second trigger set then reset.
TEST_F(AnimatorFixture, TriggersCountOnceAndAResetTriggerStartsNothing) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Shoot");
  c->AddTrigger("Wave");
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& idle = base.AddState("Idle", Clip("Idle", 1, true));
  AnimatorState& shoot = base.AddState("Shoot", Clip("Shoot", 0.5f, false));
  AnimatorState& wave = base.AddState("Wave", Clip("Wave", 0.5f, false));
  idle.AddTransition(shoot).When("Shoot");
  shoot.AddTransition(idle).When("Shoot");  // a second Shoot would bounce straight back
  idle.AddTransition(wave).When("Wave");
  animator->SetController(c);
  game.Step(1);

  // The name and its hash reach the same trigger. Both calls come before any update, so the second
  // finds it already set.
  animator->SetTrigger("Shoot");
  animator->SetTrigger(Animator::StringToHash("Shoot"));
  animator->SetTrigger("Wave");
  animator->ResetTrigger("Wave");
  // One frame has to be enough to arrive in Shoot, since this transition sets no duration.
  game.Step(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
  // Gives the way back to Idle three frames in which to take a leftover trigger. Four frames are
  // about 0.07 s, so the 0.5 s clip is far from its end.
  game.Step(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shoot")) << "the second set was not kept";
  EXPECT_FALSE(animator->GetBool("Shoot"));
  EXPECT_FALSE(animator->GetBool("Wave"));
}

TEST_F(AnimatorFixture, ATriggerWaitsUntilATransitionTakesIt) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Jump");
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& idle = base.AddState("Idle", Clip("Idle", 1, true));
  AnimatorState& land = base.AddState("Land", Clip("Land", 0.5f, false));
  AnimatorState& jump = base.AddState("Jump", Clip("Jump", 0.5f, false));
  land.AddTransition(idle).ExitTime(1.0f);
  idle.AddTransition(jump).When("Jump");
  // Needed because Idle was added first: starting there, the trigger would be taken at once and
  // nothing would have to wait.
  base.SetDefaultState(land);
  animator->SetController(c);
  animator->SetTrigger("Jump");
  game.StepSeconds(0.25);
  EXPECT_TRUE(animator->GetBool("Jump")) << "no transition out of Land tests it";
  game.StepSeconds(0.4);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorFixture, PlayAndCrossFadeShowAfterTheNextUpdate) {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Low", Clip("Low", 1, true, 0, 0));
  base.AddState("High", Clip("High", 1, true, 10, 10));
  animator->SetController(c);
  game.Step(1);

  // Play only leaves a request, so the state info still names Low until the next update carries it
  // out.
  animator->Play("High");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Low"));
  game.Step(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("High"));
  EXPECT_FLOAT_EQ(Y(), 10.0f);

  animator->CrossFade("Low", 0.5f);  // half of High's 1 s
  game.Step(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Low"));
  // With the frame before it, about 0.25 to 0.27 s of the 0.5 s blend has passed, so y lies
  // between about 4.6 and 5.
  game.StepSeconds(0.25);
  EXPECT_NEAR(Y(), 5.0f, 0.5f) << "halfway through the blend";
  // Now past 0.5 s in all: the blend is over, Low is the current state and nothing of High's 10
  // may remain.
  game.StepSeconds(0.3);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Low"));
  EXPECT_FLOAT_EQ(Y(), 0.0f);
}

// A plays from 0.2 to 0.5 and crosses its event at 0.3, while B plays from 0 to 0.3 and crosses
// its own at 0.1. The fade lasts 0.5 s, so both states are still playing when the counts are read.
TEST_F(AnimatorFixture, BothStatesFireDuringACrossFade) {
  auto a = Clip("A", 1, true);
  a->AddEvent(0.3f, "Leave");
  auto b = Clip("B", 1, true);
  b->AddEvent(0.1f, "Enter");
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("A", a);
  base.AddState("B", b);
  animator->SetController(c);
  game.StepSeconds(0.2);
  animator->CrossFadeInFixedTime("B", 0.5f);
  game.StepSeconds(0.3);
  EXPECT_EQ(recorder->Count("Leave"), 1);
  EXPECT_EQ(recorder->Count("Enter"), 1);
}

// On a 1 s clip the exit mark 0.75 is at 0.75 s: not reached at 0.7, passed at 0.8. The blend of
// 0.25 ends near 1.0, so at 1.1 s only Idle's constant 5 is left.
TEST_F(AnimatorFixture, ExitTimeTransitionsWaitForTheirMarkAndBlendOverTheirDuration) {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& shoot = base.AddState("Shoot", Clip("Shoot", 1, false, 0, 1));
  AnimatorState& idle = base.AddState("Idle", Clip("Idle", 1, true, 5, 5));
  shoot.AddTransition(idle).ExitTime(0.75f).Duration(0.25f);
  animator->SetController(c);
  game.StepSeconds(0.7);
  EXPECT_FALSE(animator->IsInTransition(0));
  game.StepSeconds(0.1);
  EXPECT_TRUE(animator->IsInTransition(0));
  game.StepSeconds(0.3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(Y(), 5.0f);
}

TEST_F(AnimatorFixture, ConditionsOnEveryParameterKind) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Speed");
  c->AddInt("Index");
  // Starts true; with false, the any-state transition below would take the animator to Fall at the
  // first update.
  c->AddBool("Grounded", true);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  // States without a clip are enough here, as only the conditions decide where the animator goes.
  AnimatorState& idle = base.AddState("Idle");
  AnimatorState& run = base.AddState("Run");
  AnimatorState& dunk2 = base.AddState("Dunk2");
  AnimatorState& fall = base.AddState("Fall");
  // Leaving Idle needs more than 0.5 and returning needs less than 0.1, so a speed in between
  // changes neither state.
  idle.AddTransition(run).When("Speed", ConditionMode::Greater, 0.5f);
  run.AddTransition(idle).When("Speed", ConditionMode::Less, 0.1f);
  idle.AddTransition(dunk2).When("Index", ConditionMode::Equals, 2);
  base.AddAnyStateTransition(fall).When("Grounded", ConditionMode::IfNot);
  animator->SetController(c);
  game.Step(1);
  auto now = [&] { return animator->GetCurrentAnimatorStateInfo(0); };

  animator->SetFloat("Speed", 1.0f);
  game.Step(1);
  EXPECT_TRUE(now().IsName("Run"));
  // Back to 0 also keeps the Run transition out of the way when Index is tested from Idle next.
  animator->SetFloat("Speed", 0.0f);
  game.Step(1);
  EXPECT_TRUE(now().IsName("Idle"));
  animator->SetInteger("Index", 2);
  game.Step(1);
  EXPECT_TRUE(now().IsName("Dunk2"));
  // Dunk2 has no transition of its own, so only the any-state one can lead to Fall.
  animator->SetBool("Grounded", false);
  game.Step(1);
  EXPECT_TRUE(now().IsName("Fall"));
  EXPECT_EQ(animator->GetInteger("Index"), 2);
  EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 0.0f);
}

TEST_F(AnimatorFixture, StateInfoTracksTimeLengthAndSpeed) {
  auto c = std::make_shared<AnimatorController>();
  AnimatorState& s = c->AddLayer("Base Layer").AddState("Walk", Clip("Walk", 2, true));
  s.speed = 2.0f;
  animator->SetController(c);
  animator->SetSpeed(0.5f);
  game.StepSeconds(1.0);
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  // The short hash covers the state's name alone; the full path joins layer and state with a dot.
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Walk"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Walk"));
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_TRUE(info.loop);
  EXPECT_NEAR(info.normalizedTime, 0.5f, 0.02f);  // 1 s x 0.5 x 2 over 2 s
}

TEST_F(AnimatorFixture, ASpeedParameterScalesTheStateAndItsEventsAsItChanges) {
  auto run = Clip("Run", 1.0f, true);
  run->AddEvent(0.5f, "Hit");
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("SpeedMultiplier", 2.0f);
  AnimatorState& s = c->AddLayer("Base Layer").AddState("Run", run);
  s.speedParameter = "SpeedMultiplier";
  animator->SetController(c);

  game.StepSeconds(1.1);  // at x2 the 0.5 s mark comes every 0.5 s: 0.25, 0.75
  ASSERT_EQ(recorder->Count("Hit"), 2);
  EXPECT_NEAR(recorder->at[0], 0.25f, 1.5f / 60);
  EXPECT_NEAR(recorder->at[1], 0.75f, 1.5f / 60);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, 2.0f);

  // The clip is held at about 2.2 s, which is 1.1 s at double speed, so 2 s of frames cross no
  // mark.
  animator->SetFloat("SpeedMultiplier", 0.0f);  // a zero factor holds the clip
  const int before = recorder->Count("Hit");
  game.StepSeconds(2.0);
  EXPECT_EQ(recorder->Count("Hit"), before);

  // Changed on the state while the controller is in use, and picked up without setting it again.
  // From 2.2 s at plain speed, one second reaches 3.2 and crosses only the mark at 2.5.
  s.speedParameter = "NoSuchParameter";  // a missing parameter leaves the plain speed
  game.StepSeconds(1.0);
  EXPECT_EQ(recorder->Count("Hit"), before + 1);
}

TEST_F(AnimatorFixture, LayersBlendOverTheBaseByTheirWeights) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Low", Clip("Low", 1, true, 0, 0));
  c->AddLayer("Upper", 0.25f).AddState("High", Clip("High", 1, true, 8, 8));
  animator->SetController(c);
  game.Step(1);
  // Upper covers the base by a quarter: 0 x 0.75 + 8 x 0.25 = 2.
  EXPECT_FLOAT_EQ(Y(), 2.0f);
  // A weight above 1 is clamped, so the layer covers the base fully and y becomes 8 at the next
  // step.
  animator->SetLayerWeight(1, 7.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  animator->SetLayerWeight(0, 0.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer always plays in full";
  game.Step(1);
  EXPECT_FLOAT_EQ(Y(), 8.0f);
}

// Disabling the component only pauses: state, time and pose are kept. The first frame after
// enabling adds 1/60 s, which is 1/240 of the 4 s clip, and the second spent disabled is not made
// up.
TEST_F(AnimatorFixture, SwitchingTheComponentOffFreezesThePoseAndTheClock) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Rise", Clip("Rise", 4, false, 0, 4));
  animator->SetController(c);
  game.StepSeconds(1.0);
  animator->SetEnabled(false);
  const float frozen = Y();
  const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(Y(), frozen);
  animator->SetEnabled(true);
  game.Step(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t + 1.0f / 240, 1e-4f) << "goes on, no reset";
}

// Unlike disabling the component, deactivating the object drops state, time and parameter values.
// The checks follow with no step in between, so the reset must be done by the time SetActive(true)
// returns.
TEST_F(AnimatorFixture, ReactivatingTheObjectResetsToTheDefaultState) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Flag");
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Idle", Clip("Idle", 1, true));
  base.AddState("Other", Clip("Other", 1, true));
  animator->SetController(c);
  animator->Play("Other");
  animator->SetBool("Flag", true);
  game.StepSeconds(0.5);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_FALSE(animator->GetBool("Flag"));
}

// No frame is stepped, so only the manual updates move the clock. Play at 0.25 of the 2 s path
// poses y = 2.5 on a zero update, and 0.5 s more reaches the middle, y = 5.
TEST_F(AnimatorFixture, AManualUpdateOfZeroPosesAPlayWithoutMovingIt) {
  auto path = Clip("Path", 2, false, 0, 10);
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Path", path);
  animator->SetController(c);
  animator->Play("Path", 0, 0.25f);
  animator->Update(0.0f);
  EXPECT_FLOAT_EQ(Y(), 2.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  animator->Update(0.5f);
  EXPECT_FLOAT_EQ(Y(), 5.0f);
  // Negative and NaN steps must both leave the pose alone and log an error.
  animator->Update(-1.0f);
  animator->Update(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(Y(), 5.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "refused"));
}

TEST_F(AnimatorFixture, PhysicsModeStepsWithTheFixedSteps) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Walk", Clip("Walk", 10, false));
  animator->SetController(c);
  animator->SetUpdateMode(AnimatorUpdateMode::AnimatePhysics);
  Time::SetFixedDeltaTime(0.02f);
  game.StepSeconds(1.0);
  // Normalized time x 10 s gives the seconds played. The tolerance is far below one 0.02 s step,
  // so a single missed or doubled step would fail.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 10.0f, Time::FixedTime(), 1e-3f);
  // At time scale 0 fixed time stands still, and an animator stepped by it has to stand still too.
  Time::SetTimeScale(0.0f);
  const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
}

TEST_F(AnimatorFixture, BadInputIsRefusedAndUnknownNamesAreWarnedOnce) {
  auto c = std::make_shared<AnimatorController>();
  // Starts at 1 rather than 0, so a refused NaN that reset the value would show up.
  c->AddFloat("Speed", 1.0f);
  c->AddLayer("Base Layer").AddState("Idle", Clip("Idle", 1, true));
  animator->SetController(c);
  animator->SetFloat("Speed", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
  animator->SetSpeed(std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
  // The next calls give the three kinds of warning checked below: an unknown parameter, a
  // parameter of another type and an unknown state. None of them may disturb the Idle state.
  animator->SetTrigger("Missing");
  animator->SetTrigger("Missing");
  animator->SetInteger("Speed", 3);  // a float parameter
  animator->Play("Nowhere");
  game.Step(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "does not exist"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "another type"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "could not be found"));
  EXPECT_TRUE(std::isfinite(Y()));
}

// Both events share one mark, so the one without a receiver must not keep the other from firing.
// Over 2 s the 0.5 s loop passes 0.25, 0.75, 1.25 and 1.75: four hits, but a single warning.
TEST_F(AnimatorFixture, AnEventNobodyRegisteredIsWarnedOncePerNameAndClip) {
  auto loop = Clip("Loop", 0.5f, true);
  loop->AddEvent(0.25f, "Nobody");
  loop->AddEvent(0.25f, "Hit");
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Loop", loop);
  animator->SetController(c);
  game.StepSeconds(2.0);
  EXPECT_EQ(recorder->Count("Hit"), 4) << "play goes on";
  int warnings = 0;
  for (auto& e : game.Log().Captured()) warnings += e.level == LogLevel::Warning && e.message.find("'Nobody'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

// Does the most disruptive things a receiver can do during an event: replaces the controller,
// updates the animator from inside its own update and destroys the object.
struct Swapper : Component {
  std::shared_ptr<AnimatorController> next;
  int calls = 0;
  void Awake() override {
    RegisterMethod("Swap", std::function<void()>([this] {
      ++calls;
      auto* a = GetComponent<Animator>();
      a->SetController(next);  // drops the last reference to the clip whose event is running
      a->Update(0.0f);
      Destroy(GetGameObject());
    }));
  }
};

TEST_F(AnimatorFixture, AnEventHandlerMaySwapTheControllerAndDestroyTheObject) {
  auto* swapper = go->AddComponent<Swapper>();
  swapper->next = std::make_shared<AnimatorController>();
  swapper->next->AddLayer("Base Layer").AddState("Other", Clip("Other", 1, true));
  {
    // Built in an inner scope so that the animator's side holds the last references to the
    // controller and clip once it ends; only then does the swap really release them.
    auto c = std::make_shared<AnimatorController>();
    auto clip = Clip("Once", 0.5f, true);
    clip->AddEvent(0.1f, "Swap");
    // Lies after "Swap" on the same clip, so an event is still to come when the controller is
    // replaced.
    clip->AddEvent(0.2f, "Hit");
    c->AddLayer("Base Layer").AddState("Once", clip);
    animator->SetController(c);
  }
  // Taken before the step because `go` dangles once the object is destroyed, while the Ref then
  // reads as false.
  Ref<GameObject> handle = go;
  game.StepSeconds(0.5);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(game.Log().Contains(LogLevel::Error, "Swap"));
}

// --- override controllers ---

TEST_F(AnimatorFixture, AnOverrideControllerSwapsClipsAndAnAnimatorCanChangeItsOwnCopy) {
  // Each clip holds a constant height, so y tells which one plays: 1 for Jumping, 3 for Bounce.
  auto jumping = Clip("Jumping", 1, true, 1, 1);
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Jump", jumping);
  auto shared = std::make_shared<AnimatorOverrideController>(c);
  animator->SetController(shared);
  game.Step(1);
  EXPECT_FLOAT_EQ(Y(), 1.0f);

  // Copies the override controller, so the replacement below must not reach others that use
  // `shared`.
  auto own = std::make_shared<AnimatorOverrideController>(*shared);
  std::vector<AnimatorOverrideController::Override> overrides;
  // Lists each clip of the base controller paired with its replacement, null where there is none.
  // The list can be edited and handed back whole.
  own->GetOverrides(overrides);
  ASSERT_EQ(overrides.size(), 1u);
  EXPECT_EQ(overrides[0].first->Name(), "Jumping");
  EXPECT_EQ(overrides[0].second, nullptr);
  overrides[0].second = Clip("Bounce", 1, true, 3, 3);
  own->ApplyOverrides(overrides);
  animator->SetController(own);
  game.Step(1);
  EXPECT_FLOAT_EQ(Y(), 3.0f);
  EXPECT_EQ(shared->OverridesCount(), 0) << "the shared one is untouched";

  // Made on the controller already in use; the next step must show it without another
  // SetController.
  own->SetOverride(jumping, nullptr);
  game.Step(1);
  EXPECT_FLOAT_EQ(Y(), 1.0f) << "a null replacement restores the base clip";
}

// --- IK and root motion ---

struct Reach : Component, AnimatorIKHandler {
  Vector3 target{1, 2, 3};
  std::vector<int> layers;
  void OnAnimatorIK(Animator& a, int layer) override {
    // Notes the layer of every call, so the test can see both which layers ran the pass and how
    // often.
    layers.push_back(layer);
    a.SetIKPosition(AvatarIKGoal::RightHand, target);
    a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
  }
};

// Only counts calls and notes the delta. As it never applies that delta, the object must stay
// where it is.
struct HoldStill : Component, AnimatorMoveHandler {
  int calls = 0;
  Vector3 last;
  void OnAnimatorMove(Animator& a) override {
    ++calls;
    last = a.DeltaPosition();
  }
};

// Only layer 1 has its pass on, so two frames record 1 twice and never 0. No clip moves the hand;
// with a position weight of 1 it has to land on the target, compared in world space.
TEST_F(AnimatorFixture, TheIKPassRunsForItsLayersAndMovesTheBoundBone) {
  GameObject* hand = GameObject::Create("Hand", go->GetTransform());
  auto* reach = go->AddComponent<Reach>();
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Idle", Clip("Idle", 1, true));
  c->AddLayer("Arms").ikPass = true;
  // The layer needs no clip; it is there only to run the IK pass.
  c->Layer(1).AddState("Empty");
  animator->SetController(c);
  animator->SetIKBone(AvatarIKGoal::RightHand, hand->GetTransform());
  game.Step(2);
  EXPECT_EQ(reach->layers, (std::vector<int>{1, 1}));
  EXPECT_NEAR(Vector3::Distance(hand->GetTransform()->Position(), reach->target), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
}

TEST_F(AnimatorFixture, RootMotionMovesTheObjectUnlessAMoveHandlerTakesIt) {
  auto walk = std::make_shared<AnimationClip>("Walk", 1.0f, true);
  // Moves 2 m along z in each 1 s loop. Turned by 90 degrees, that forward motion goes along world
  // x.
  walk->SetCurve("", AnimatedProperty::PositionZ(), AnimationCurve::Linear(0, 0, 1, 2));
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Walk", walk);
  animator->SetController(c);
  animator->SetApplyRootMotion(true);
  go->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
  // Simply comparing clip positions would lose 2 m at the wrap and give 1 m here, so the whole
  // loop has to be counted in.
  game.StepSeconds(1.5);  // crosses a loop: 3 m in all
  EXPECT_NEAR(go->GetTransform()->Position().x, 3.0f * 90 / 90, 0.05f);
  EXPECT_NEAR(go->GetTransform()->Position().z, 0.0f, 1e-3f);

  // Added while the animator is running, so the handler has to be noticed without setting the
  // controller again.
  auto* hold = go->AddComponent<HoldStill>();
  const Vector3 before = go->GetTransform()->Position();
  game.Step(6);
  EXPECT_EQ(hold->calls, 6);
  // The delta is still worked out and offered to the handler; it is just not applied, which is why
  // the position below is compared exactly.
  EXPECT_GT(hold->last.Magnitude(), 0.0f);
  EXPECT_EQ(go->GetTransform()->Position(), before);
}

}  // namespace

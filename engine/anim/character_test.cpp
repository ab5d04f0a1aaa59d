/*
 * Plays a four-state shooter scene from start to finish without a display, then runs fifty walkers
 * through a loop that must not allocate. Clip events call methods that components registered by
 * name in Awake, so the recorded states and shots come from the clips, not from the test. Hand IK
 * runs beside this through the base layer's IK pass. The steps of the scene test build on one
 * another, because shots and reported accumulate to the end.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHandlers.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

enum CharacterState { Idle = 0, Shooting = 1, Backwarding = 2, Celebrating = 3 };

// The game-side layer over an animator: triggers out, clip events in (by method name).
struct ShooterController : Component {
  // Must match the trigger names added in ShooterMachine; hashed once per component instead of on
  // each call.
  int shootTrigger = Animator::StringToHash("ShootIt");
  int backTrigger = Animator::StringToHash("Backward");
  Animator* animator = nullptr;
  int state = Idle;
  std::vector<int> reported;
  int shots = 0;
  void Awake() override {
    animator = GetComponent<Animator>();
    RegisterMethod("Shooted", &ShooterController::Shooted);
    RegisterMethod("CharacterStateChanged", &ShooterController::CharacterStateChanged);
  }
  void ShootIt() { animator->SetTrigger(shootTrigger); }
  void WalkBack() { animator->SetTrigger(backTrigger); }
  void Shooted() { ++shots; }
  void CharacterStateChanged(int value) {
    // Looping clips fire their time-0 event again at every wrap, so repeats are dropped here. As
    // state starts at Idle, the first Idle event is dropped too, and the recorded list begins with
    // Shooting.
    if (value == state) return;
    state = value;
    reported.push_back(value);
  }
};

// Keeps the right hand on the ball while the character holds it.
struct BallReach : Component, AnimatorIKHandler {
  Ref<Transform> ball;
  int passes = 0;
  void OnAnimatorIK(Animator& a, int) override {
    ++passes;
    // The scene assigns the ball after instantiation, so it may be unset. The pass is counted
    // before this check either way.
    if (!ball) return;
    a.SetIKPosition(AvatarIKGoal::RightHand, ball->Position());
    a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
  }
};

// Each clip reports its state through an event at time 0, so entering a state announces it. The
// curve of a looping clip returns to 0 and wraps without a jump; a one-shot ends at 30 degrees.
std::shared_ptr<AnimationClip> StateClip(const char* name, float length, bool loop, int state) {
  auto c = std::make_shared<AnimationClip>(name, length, loop);
  c->SetCurve("Body", AnimatedProperty::RotationX(), AnimationCurve::EaseInOut(0, 0, length, loop ? 0.0f : 30.0f));
  c->AddEvent(0.0f, "CharacterStateChanged", state);
  return c;
}

std::shared_ptr<AnimatorController> ShooterMachine() {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("ShootIt");
  c->AddTrigger("Backward");
  c->AddBool("Won");
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.ikPass = true;
  AnimatorState& idle = base.AddState("Idle", StateClip("Idle", 1.0f, true, Idle));
  auto shootClip = StateClip("Shoot", 0.8f, false, Shooting);
  // Halfway through the 0.8-second clip: a shot counts when the playhead gets here, not when the
  // trigger is set.
  shootClip->AddEvent(0.4f, "Shooted");
  AnimatorState& shoot = base.AddState("Shoot", shootClip);
  AnimatorState& back = base.AddState("Backward", StateClip("Backward", 0.6f, false, Backwarding));
  AnimatorState& cheer = base.AddState("Celebrate", StateClip("Celebrate", 1.0f, true, Celebrating));
  idle.AddTransition(shoot).When("ShootIt").Duration(0.1f);
  // Has no condition: the end of the clip alone leads back to Idle, which fits in the 1.2 seconds
  // the test steps after a shot.
  shoot.AddTransition(idle).ExitTime(1.0f).Duration(0.1f);
  idle.AddTransition(back).When("Backward");
  back.AddTransition(idle).ExitTime(1.0f);
  // Won stays true once set, unlike a trigger, so without the self-transition ban Celebrate could
  // keep re-entering itself.
  base.AddAnyStateTransition(cheer).When("Won").canTransitionToSelf = false;
  return c;
}

PrefabRef Shooter(std::shared_ptr<AnimatorController> machine) {
  // Captures the shared pointer by value, so the controller lives as long as the prefab's builder
  // does.
  return MakePrefab("Shooter", [machine](GameObject& root) {
    GameObject* body = GameObject::Create("Body", root.GetTransform());
    GameObject::Create("Hand", body->GetTransform());
    auto* animator = root.AddComponent<Animator>();
    animator->SetController(machine);
    // Body and Hand must already exist, since the bone is looked up by path.
    animator->SetIKBone(AvatarIKGoal::RightHand, root.GetTransform()->Find("Body/Hand"));
    root.AddComponent<ShooterController>()->SetEnabled(false);  // events still reach it
    root.AddComponent<BallReach>();
  });
}

TEST(CharacterScene, FourStatesTriggersIKAndEventsDriveAHeadlessScene) {
  auto machine = ShooterMachine();
  Content content;
  content.AddScene("Court", [machine](Scene&) {
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({0.5f, 1.5f, 0.3f});
    GameObject* shooter = Instantiate(Shooter(machine));
    shooter->GetComponent<BallReach>()->ball = ball->GetTransform();
  });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot("Court"));
  // Gives the new scene frames in which to wake its components and run IK before the hand is
  // measured.
  game.Step(2);
  auto* shooter = FindObjectOfType<ShooterController>();
  ASSERT_NE(shooter, nullptr);
  Animator* animator = shooter->animator;
  GameObject* ball = GameObject::Find("Ball");
  Transform* hand = shooter->GetTransform()->Find("Body/Hand");
  EXPECT_NEAR(Vector3::Distance(hand->Position(), ball->GetTransform()->Position()), 0.0f, 1e-4f);

  shooter->ShootIt();
  game.StepSeconds(1.2);
  EXPECT_EQ(shooter->shots, 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  shooter->WalkBack();
  // Long enough for the 0.6-second clip to finish and return to Idle, the only state with a
  // transition to Shoot.
  game.StepSeconds(1.0);
  shooter->ShootIt();
  shooter->ShootIt();
  game.StepSeconds(1.2);
  EXPECT_EQ(shooter->shots, 2) << "two sets before the transition start one shot";

  animator->SetBool("Won", true);
  game.StepSeconds(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Celebrate"));
  game.StepSeconds(2.0);
  // Celebrate runs for up to 2.5 seconds on a 1-second loop, so its event fires more than once,
  // yet it must be listed once.
  EXPECT_EQ(shooter->reported, (std::vector<int>{Shooting, Idle, Backwarding, Idle, Shooting, Idle, Celebrating}));
  // The steps add up to 5.9 seconds and two frames, so this needs over 50 passes a second on
  // average, kept up across the state changes.
  EXPECT_GT(shooter->GetComponent<BallReach>()->passes, 300);
  EXPECT_FALSE(game.Log().Contains(LogLevel::Warning, "no receiver"));
}

struct Beat : Component {
  int beats = 0;
  // Adds the event's argument; the bench events all carry 1, so the sum equals the number of
  // events received.
  void Awake() override { RegisterMethod("Beat", std::function<void(int)>([this](int v) { beats += v; })); }
};

TEST(AnimatorBench, FiftyAnimatorsWithEventsAllocateNothingInSteadyPlay) {
  TestGame game;
  game.Boot();
  auto walk = std::make_shared<AnimationClip>("Walk", 0.5f, true);
  walk->SetCurve("", AnimatedProperty::PositionY(), AnimationCurve::EaseInOut(0, 0, 0.5f, 1));
  walk->SetCurve("Arm", AnimatedProperty::RotationZ(), AnimationCurve::Linear(0, 0, 0.5f, 90));
  walk->AddEvent(0.1f, "Beat", 1);
  walk->AddEvent(0.3f, "Beat", 1);
  auto run = std::make_shared<AnimationClip>("Run", 0.4f, true);
  run->SetCurve("", AnimatedProperty::PositionY(), AnimationCurve::Linear(0, 1, 0.4f, 0));
  run->AddEvent(0.2f, "Beat", 1);
  auto machine = std::make_shared<AnimatorController>();
  machine->AddFloat("Speed");
  AnimatorLayer& base = machine->AddLayer("Base Layer");
  AnimatorState& w = base.AddState("Walk", walk);
  AnimatorState& r = base.AddState("Run", run);
  // The two conditions leave out exactly 0.5, where neither transition fires. The bench uses 1 and
  // 0, clear of that edge.
  w.AddTransition(r).When("Speed", ConditionMode::Greater, 0.5f).Duration(0.2f);
  r.AddTransition(w).When("Speed", ConditionMode::Less, 0.5f).Duration(0.2f);
  std::vector<Animator*> animators;
  std::vector<Beat*> beats;
  for (int i = 0; i < 50; ++i) {
    GameObject* go = GameObject::Create("Walker" + std::to_string(i));
    GameObject::Create("Arm", go->GetTransform());
    beats.push_back(go->AddComponent<Beat>());
    animators.push_back(go->AddComponent<Animator>());
    animators.back()->SetController(machine);
  }
  // Warm up through both states and their transitions, so every binding is resolved.
  for (auto* a : animators) a->SetFloat("Speed", 1.0f);
  game.StepSeconds(1.0);
  for (auto* a : animators) a->SetFloat("Speed", 0.0f);
  game.StepSeconds(1.0);

  auto& runner = game.GetWorld().Get<AnimationRunner>();
  // Counting starts after the setup and warm-up, whose allocations are allowed.
  engine::testing::CountAllocations count;
  for (int frame = 0; frame < 120; ++frame) {
    // Puts a change from Walk to Run inside the counted frames, so blending must be free of
    // allocations too.
    if (frame == 30) {
      for (auto* a : animators) a->SetFloat("Speed", 1.0f);
    }
    // Calls the runner directly, which keeps the rest of the game's frame out of the count.
    runner.OnAnimate();
  }
  EXPECT_EQ(count.Count(), 0u);
  // Shows that events really reached the walkers, so a zero count cannot come from idle animators.
  // The warm-up beats are included.
  EXPECT_GT(beats[0]->beats, 8);
}

}  // namespace

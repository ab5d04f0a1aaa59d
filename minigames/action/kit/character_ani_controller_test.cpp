// The shooter animation controller with a real animator: clip events, triggers and listeners.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/kit/CharacterAniController.h"

namespace {

using namespace engine;
using engine::testing::TestGame;
using Basketball::BasketRace::CharacterAniController;

// Idle, Shoot and Backward as the race's shooters have them: the two triggers leave Idle, the
// clips raise the state event at their start and Shoot raises "Shooted" at its release frame.
std::shared_ptr<AnimatorController> ShooterMachine() {
  auto idleClip = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  idleClip->AddEvent(0.0f, CharacterAniController::STATE_CHANGED_EVENT, 0);
  auto shootClip = std::make_shared<AnimationClip>("Shoot", 0.8f);
  shootClip->AddEvent(0.0f, CharacterAniController::STATE_CHANGED_EVENT, 1);
  // Falls inside the 0.8 s clip, so one pass through Shoot releases exactly one shot before the
  // state returns to Idle.
  shootClip->AddEvent(0.35f, CharacterAniController::SHOOTED_EVENT);
  auto backClip = std::make_shared<AnimationClip>("Backward", 1.0f);
  backClip->AddEvent(0.0f, CharacterAniController::STATE_CHANGED_EVENT, 2);

  auto machine = std::make_shared<AnimatorController>();
  machine->AddTrigger(CharacterAniController::SHOOT_IT_TRIGGER);
  machine->AddTrigger(CharacterAniController::BACKWARD_TRIGGER);
  AnimatorLayer& base = machine->AddLayer("Base Layer");
  AnimatorState& idle = base.AddState("Idle", idleClip);
  AnimatorState& shoot = base.AddState("Shoot", shootClip);
  AnimatorState& back = base.AddState("Backward", backClip);
  // Shoot and Backward have no transition between them; each is reached from Idle alone.
  idle.AddTransition(shoot).When(CharacterAniController::SHOOT_IT_TRIGGER);
  idle.AddTransition(back).When(CharacterAniController::BACKWARD_TRIGGER);
  // No trigger is needed on the way back: both states return by time, and Idle's own start event
  // then reports state 0 again.
  shoot.AddTransition(idle).ExitTime(1.0f);
  back.AddTransition(idle).ExitTime(1.0f);
  return machine;
}

// The template parameter lets a subclass run on the same machine. The animator is added before the
// controller so that it is already there when the controller's Awake looks for it.
template <class Controller = CharacterAniController>
Controller* MakeShooter(const char* name = "Shooter") {
  GameObject* shooter = GameObject::Create(name);
  shooter->AddComponent<Animator>()->SetController(ShooterMachine());
  return shooter->AddComponent<Controller>();
}

// Replaces Awake and never looks up its animator or hashes.
class OwnAwake : public CharacterAniController {
 public:
  void Awake() override {}
  void Shooted() override { ++shots; }
  // Records the raw event, then hands it to the base, which stores the state; without that call
  // CharacterCurrentState would not follow.
  void CharacterStateChanged(int state) override {
    states.push_back(state);
    CharacterAniController::CharacterStateChanged(state);
  }
  int shots = 0;
  std::vector<int> states;
};

// A component whose life bounds a listener.
class Listener : public Component {
 public:
  void OnState(int state) { heard.push_back(state); }
  void OnShoot() { ++shots; }
  std::vector<int> heard;
  int shots = 0;
};

TEST(CharacterAniController, ReportsOnlyChangesWithTheNewStateAlreadyStored) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  auto* controller = MakeShooter();
  std::vector<int> raised;
  std::vector<int> readInside;
  controller->OnCharacterStateEventHandler = [&](int state) {
    raised.push_back(state);
    // Reading the state inside the callback shows that it is stored before the listener is called;
    // storing it afterwards would give the previous state here.
    readInside.push_back(controller->CharacterCurrentState());
  };
  // The controller starts at 0, so the first 0 is silent, 1 is raised, the second 1 is silent,
  // then 2 and 0 are raised and the last 0 is silent. No frame is stepped, so Idle's own clip
  // event does not mix in.
  for (int state : {0, 1, 1, 2, 0, 0}) game.FireClipEvent(*controller->GetGameObject(), "CharacterStateChanged", state);
  EXPECT_EQ(raised, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(readInside, raised);

  // No listener: the state still moves, and "Shooted" calls no one.
  controller->OnCharacterStateEventHandler = nullptr;
  game.FireClipEvent(*controller->GetGameObject(), "CharacterStateChanged", 2);
  EXPECT_EQ(controller->CharacterCurrentState(), 2);
  // No shoot handler was ever set in this test, yet the event still finds its method on the
  // controller.
  EXPECT_EQ(game.FireClipEvent(*controller->GetGameObject(), "Shooted"), 1);
  EXPECT_EQ(raised.size(), 3u);
}

TEST(CharacterAniController, TriggersMoveTheRealAnimatorAndItsClipsRaiseTheEvents) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  auto* controller = MakeShooter();
  auto* animator = controller->GetGameObject()->GetComponent<Animator>();
  // Both hashes are compared before any frame is stepped, so they must already be filled in when
  // the component is added.
  EXPECT_EQ(controller->_shootItTriggerID, Animator::StringToHash("ShootIt"));
  EXPECT_EQ(controller->_backwardTriggerID, Animator::StringToHash("Backward"));
  std::vector<int> heard;
  int shots = 0;
  controller->OnCharacterStateEventHandler = [&](int state) { heard.push_back(state); };
  controller->OnShootEventHandler = [&] { ++shots; };
  // Idle starts here and raises state 0, which equals the stored state and so is not heard.
  game.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  controller->ShootIt();
  game.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
  // Passes the release at 0.35 s and the end of the clip at 0.8 s, so the shot has been counted
  // and the machine is back in Idle.
  game.StepSeconds(1.0);
  EXPECT_EQ(shots, 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  controller->WalkBack();
  game.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Backward"));
  // Outlasts the 1 s Backward clip, leaving time to settle in Idle.
  game.StepSeconds(1.2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Shoot starts (1), Idle returns (0), Backward starts (2), Idle returns (0).
  EXPECT_EQ(heard, (std::vector<int>{1, 0, 2, 0}));
  EXPECT_EQ(controller->CharacterCurrentState(), 0);
}

TEST(CharacterAniController, ADerivedAwakeStillHearsBothEventsWithItsHashesAtZero) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  auto* controller = MakeShooter<OwnAwake>();
  // One frame is enough for Idle to start and raise its event at time 0, which gives the first
  // entry in states. The override sees it even though the state has not changed, since it receives
  // events ahead of the change check.
  game.Step(1);
  // Zero because the Awake that would fill the hashes is replaced; the events below still arrive,
  // so receiving them must not depend on that Awake.
  EXPECT_EQ(controller->_shootItTriggerID, 0);
  EXPECT_EQ(controller->_backwardTriggerID, 0);
  game.FireClipEvent(*controller->GetGameObject(), "CharacterStateChanged", 1);
  game.FireClipEvent(*controller->GetGameObject(), "Shooted");
  // Idle's own clip event (state 0) reached the override too.
  EXPECT_EQ(controller->states, (std::vector<int>{0, 1}));
  EXPECT_EQ(controller->shots, 1);
  EXPECT_EQ(controller->CharacterCurrentState(), 1);
}

TEST(CharacterAniController, ADestroyedListenerIsSkipped) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  auto* controller = MakeShooter();
  GameObject* listenerObject = GameObject::Create("Listener");
  auto* listener = listenerObject->AddComponent<Listener>();
  using Basketball::Base::BoundCallback;
  // Binding to the component, unlike a plain lambda capturing the pointer, ties the callback to
  // the listener's life.
  controller->OnCharacterStateEventHandler = BoundCallback<int>::Bind(listener, &Listener::OnState);
  controller->OnShootEventHandler = BoundCallback<>::Bind(listener, &Listener::OnShoot);
  game.FireClipEvent(*controller->GetGameObject(), "CharacterStateChanged", 1);
  game.FireClipEvent(*controller->GetGameObject(), "Shooted");
  EXPECT_EQ(listener->heard, std::vector<int>{1});
  EXPECT_EQ(listener->shots, 1);

  Destroy(listenerObject);
  // Lets the destruction take effect. From here on only the controller is read, as the listener
  // pointer is no longer valid.
  game.Step(1);
  game.FireClipEvent(*controller->GetGameObject(), "CharacterStateChanged", 2);
  game.FireClipEvent(*controller->GetGameObject(), "Shooted");
  EXPECT_EQ(controller->CharacterCurrentState(), 2);  // the state moves; no one is called
}

}  // namespace

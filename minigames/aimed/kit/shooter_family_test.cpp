// The shooter family of the aimed kit on fixture scenes: the list pool's three policies, the
// recycling ball, the shooter's animator, the hoop shake, the apex launcher and the world label.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/kit/ApexBallLauncher.h"
#include "minigames/aimed/kit/CharacterAniController.h"
#include "minigames/aimed/kit/HoopShake.h"
#include "minigames/aimed/kit/ListPool.h"
#include "minigames/aimed/kit/ShooterRig.h"
#include "minigames/aimed/kit/ThrowScriptTest.h"
#include "minigames/aimed/kit/TriggerListen.h"
#include "minigames/aimed/kit/WorldLabel.h"
#include "shell/kit/SceneParts.h"

namespace {

using namespace engine;
using engine::testing::TestGame;
using namespace Brisko::AimedShot;

// Where each policy's copies are appended (the games' ball lists).
std::vector<GameObject*>& Appended() {
  // The list is static, so it outlives each TestGame. A case has to clear it before its pool
  // builds, or it would still hold pointers to copies from the previous world.
  static std::vector<GameObject*> list;
  return list;
}

// The three members: two build at the start step under `ballParent`, one at creation where made.
struct StartParented {
  static constexpr bool kBuildAtCreation = false;
  static constexpr bool kParentUnderBallParent = true;
  static constexpr bool kLogExpansion = false;
  static void Append(GameObject* copy) { Appended().push_back(copy); }
};
// Each flag is the reverse of the one in StartParented, so the two pools share no setting and only
// Append is the same.
struct CreationNamed {
  static constexpr bool kBuildAtCreation = true;
  static constexpr bool kParentUnderBallParent = false;
  static constexpr bool kLogExpansion = true;
  static void Append(GameObject* copy) { Appended().push_back(copy); }
};
// Passing the class itself as the first argument gives each policy its own ListPool base, so the
// two pools are unrelated component types.
class StartPool : public ListPool<StartPool, StartParented> {};
class CreationPool : public ListPool<CreationPool, CreationNamed> {};

// The tag is captured by value so that the builder stays valid after the caller's string is gone.
PrefabRef Tagged(const std::string& tag) {
  return MakePrefab("Copy", [tag](GameObject& root) { root.SetTag(tag); });
}

struct PoolCase {
  const char* name;
  bool atCreation;
  bool expands;
};

// Fills the pool while its object is still inactive. A pool that builds at creation does so on
// SetActive, and would find no items if the object were active from the start. The Other item
// comes first with one copy and Ball second with two, so the balls sit at list entries 1 and 2 and
// a search by tag has to pass over entry 0.
template <class Pool>
Pool* MakePool(Transform* parent, bool expands, const Vector3& templatePosition) {
  GameObject* object = GameObject::Create("Pool", nullptr, false);
  auto* pool = object->AddComponent<Pool>();
  pool->ballParent = parent;
  // This item may grow in each case. When the Ball item is fixed, a null for Ball therefore shows
  // that growth depends on the item with the requested tag and not on its neighbour.
  pool->itemsToPool.push_back(ObjectPoolItem{Tagged("Other"), 1, true, templatePosition});
  pool->itemsToPool.push_back(ObjectPoolItem{Tagged("Ball"), 2, expands, templatePosition});
  object->SetActive(true);
  return pool;
}

// Takes one pool through its life: build, hand out both balls, ask for a third, then return one.
// The steps depend on each other, because which copies are active decides what the next request
// gives.
template <class Pool>
void CheckPool(const PoolCase& row) {
  SCOPED_TRACE(row.name);
  TestGame game;
  ASSERT_TRUE(game.Boot());
  Appended().clear();
  GameObject* parent = GameObject::Create("BallParent");
  // The parent stands away from the origin so that the position check can tell world from local. A
  // copy given (1, 2, 3) as a local position would land at (6, 2, 3) and fail.
  parent->GetTransform()->SetPosition({5, 0, 0});
  const Vector3 place{1, 2, 3};
  Pool* pool = MakePool<Pool>(parent->GetTransform(), row.expands, place);
  // Built at creation, or only at the start step.
  EXPECT_EQ(pool->pooledObjects.size(), row.atCreation ? 3u : 0u);
  // One step lets the start-step pool build. The pool built at creation must still hold three
  // copies afterwards, which shows it does not build twice.
  game.Step(1);
  ASSERT_EQ(pool->pooledObjects.size(), 3u);
  EXPECT_EQ(Appended().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    GameObject* copy = pool->pooledObjects[i].Get();
    EXPECT_EQ(Appended()[i], copy);
    EXPECT_FALSE(copy->ActiveSelf());
    if (row.atCreation) {
      // Left where made, named by index within the item.
      EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);
      // The index restarts with each item while the prefix stays Ball. Entry 0 is the Other copy,
      // named Ball 0, and entries 1 and 2 are the balls, named Ball 0 and Ball 1.
      EXPECT_EQ(copy->Name(), i == 0 ? "Ball 0" : "Ball " + std::to_string(i - 1));
    } else {
      EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
      EXPECT_LT(Vector3::Distance(copy->GetTransform()->Position(), place), 1e-5f);
    }
  }
  // First inactive copy with the tag, in list order.
  GameObject* first = pool->GetPooledObject("Ball");
  EXPECT_EQ(first, pool->pooledObjects[1].Get());
  // Switching the copy on is what takes it out of the pool: the next request passes over entry 1
  // and gets entry 2.
  first->SetActive(true);
  GameObject* second = pool->GetPooledObject("Ball");
  EXPECT_EQ(second, pool->pooledObjects[2].Get());
  second->SetActive(true);
  // A tag that belongs to no item gives null, even though the Other item is allowed to grow.
  EXPECT_EQ(pool->GetPooledObject("Missing"), nullptr);
  // Every ball in play: growth only from an expandable item with that tag.
  GameObject* grown = pool->GetPooledObject("Ball");
  if (row.expands) {
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->CompareTag("Ball"));
    EXPECT_FALSE(grown->ActiveSelf());
    EXPECT_EQ(pool->pooledObjects.size(), 4u);
    EXPECT_EQ(Appended().back(), grown);
    // The count goes on from the two balls built first, so the third is Ball 2.
    if (row.atCreation) EXPECT_EQ(grown->Name(), "Ball 2");
  } else {
    EXPECT_EQ(grown, nullptr);
    EXPECT_EQ(pool->pooledObjects.size(), 3u);
  }
  // The message needs both a real growth and the policy that logs it, so three of the four rows
  // must leave the log without it.
  EXPECT_EQ(game.Log().Contains(LogLevel::Info, "EXPANDED"), row.atCreation && row.expands);
  // A copy back out of play is handed out again before any growth.
  first->SetActive(false);
  // In the growing rows the new copy at entry 3 is inactive too, so getting the first ball back
  // also shows that the search runs from the front of the list.
  EXPECT_EQ(pool->GetPooledObject("Ball"), first);
}

TEST(ShooterFamily, ListPoolPolicies) {
  const PoolCase rows[] = {
      {"start step, parented, grows", false, true},
      {"start step, parented, fixed", false, false},
      {"creation, named, grows and logs", true, true},
      {"creation, named, fixed", true, false},
  };
  for (const PoolCase& row : rows) {
    // The policy is a compile-time parameter, so the row's flag has to be turned into a pool type
    // here. The flag must agree with that type's kBuildAtCreation, since CheckPool takes its
    // expectations from the row.
    if (row.atCreation) {
      CheckPool<CreationPool>(row);
    } else {
      CheckPool<StartPool>(row);
    }
  }
}

// A ball with the recycling script over a "Respawn" floor.
struct RecycleScene {
  GameObject* ball = nullptr;
  GameObject* floor = nullptr;
  GameObject* parent = nullptr;
  ThrowScriptTest* script = nullptr;
};

// Floor and ball are both left at the origin. A test that wants a real fall has to lift the ball
// itself.
RecycleScene MakeRecycleScene() {
  RecycleScene s;
  s.parent = GameObject::Create("BallParent");
  s.floor = GameObject::Create("Floor");
  s.floor->SetTag(ThrowScriptTest::RESPAWN_TAG);
  s.floor->AddComponent<BoxCollider>()->SetSize({10, 0.2f, 10});
  s.ball = GameObject::Create("Ball");
  s.ball->AddComponent<SphereCollider>()->SetRadius(0.12f);
  s.ball->AddComponent<Rigidbody>();
  s.script = s.ball->AddComponent<ThrowScriptTest>();
  s.script->ballParent = s.parent->GetTransform();
  return s;
}

// Builds a contact by hand so that a test can deliver it at an exact time without waiting for
// physics. Fields other than these three keep their defaults.
Collision FloorContact(GameObject* floor) {
  Collision c;
  c.gameObject = floor;
  c.transform = floor->GetTransform();
  c.collider = floor->GetComponent<Collider>();
  return c;
}

TEST(ShooterFamily, TwoFloorContactsRecycleOnceAndNoStaleRoutineOutlivesIt) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  RecycleScene s = MakeRecycleScene();
  // The contacts come at 0 s and 1.0 s, and the checks at 2.2 s and 2.4 s bracket the recycling
  // due 2.3 s after the first. Had the second contact restarted the wait, the ball would still be
  // active at 2.4 s.
  s.script->OnCollisionEnter(FloorContact(s.floor));
  game.StepSeconds(1.0);
  s.script->OnCollisionEnter(FloorContact(s.floor));
  game.StepSeconds(1.2);
  EXPECT_TRUE(s.ball->ActiveSelf());
  game.StepSeconds(0.2);
  // 2.3 s after the first contact: off, and back under its parent.
  EXPECT_FALSE(s.ball->ActiveSelf());
  EXPECT_EQ(s.ball->GetTransform()->Parent(), s.parent->GetTransform());
  // Handed out and thrown again: the second contact's routine died with the deactivation.
  s.ball->SetActive(true);
  // This runs from 2.4 s to 3.9 s, past the 3.3 s at which the second contact's routine would have
  // switched the ball off.
  game.StepSeconds(1.5);
  EXPECT_TRUE(s.ball->ActiveSelf());
  // A fresh contact recycles it again, 2.3 s later.
  s.script->OnCollisionEnter(FloorContact(s.floor));
  game.StepSeconds(2.2);
  EXPECT_TRUE(s.ball->ActiveSelf());
  game.StepSeconds(0.2);
  EXPECT_FALSE(s.ball->ActiveSelf());
}

TEST(ShooterFamily, RecyclingWithRealContactsAndTheQuietVariant) {
  for (bool mod8Style : {true, false}) {
    SCOPED_TRACE(mod8Style ? "haptic and parent" : "neither");
    TestGame game;
    ASSERT_TRUE(game.Boot());
    auto& record = Haptics::Record();
    RecycleScene s = MakeRecycleScene();
    s.script->hapticOnFloor = mod8Style;
    s.script->reparentOnRecycle = mod8Style;
    // The floor's top is at 0.1 and the ball's radius is 0.12, so the ball falls 0.28 before it
    // touches. The 3.5 s stepped below leave room for that fall and the 2.3 s wait.
    s.ball->GetTransform()->SetPosition({0, 0.5f, 0});
    game.StepSeconds(1.0);
    EXPECT_TRUE(s.ball->ActiveSelf());
    game.StepSeconds(2.5);
    EXPECT_FALSE(s.ball->ActiveSelf());
    // Comparing with mod8Style covers both variants in one line: the ball must be under its parent
    // in one and must not be in the other.
    EXPECT_EQ(s.ball->GetTransform()->Parent() == s.parent->GetTransform(), mod8Style);
    const auto& pulses = record.pulses;
    EXPECT_EQ(!pulses.empty() && pulses.front() == HapticKind::LightImpact, mod8Style);
  }
}

TEST(ShooterFamily, ShooterPlaysShootOnTheTriggerAndReleasesAtItsKeyFrame) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  ShooterRigLayout layout;
  ShooterRig rig = BuildShooterRig(layout, Basketball::Base::Flat(Color(1, 0.5f, 0, 1)));
  auto* controller = rig.player->GetComponent<CharacterAniController>();
  auto* animator = rig.player->GetComponent<Animator>();
  int shots = 0;
  std::vector<ShooterState> heard;
  // Both handlers are attached before the first step, so a state change reported at start-up would
  // be heard and fail the check for an empty list.
  controller->OnShootEventHandler = [&] { ++shots; };
  controller->OnCharacterStateEventHandler = [&](ShooterState s) { heard.push_back(s); };
  game.Step(2);
  EXPECT_TRUE(heard.empty());  // Idle at rest is no change
  controller->ShootIt();
  game.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
  EXPECT_EQ(heard, std::vector<ShooterState>{ShooterState::Shooting});
  const double shotAt = Time::TimeSinceStart();
  game.StepUntil([&] { return shots > 0; }, 60);
  EXPECT_EQ(shots, 1);
  // The clock is read two steps after ShootIt, so about two frames of the 0.3 s up to the release
  // have already passed. The accepted wait is roughly 0.23 s to 0.30 s.
  EXPECT_NEAR(Time::TimeSinceStart() - shotAt, 0.3 - 2.0 / 60, 2.0 / 60);
  game.StepSeconds(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(heard, (std::vector<ShooterState>{ShooterState::Shooting, ShooterState::Idle}));
  // A repeated state calls no one.
  controller->CharacterStateChanged(0);
  EXPECT_EQ(heard.size(), 2u);
}

// The punch is an angle in degrees, as it is compared with Quaternion::Angle, and the duration is
// in seconds.
struct ShakeCase {
  const char* name;
  float punch;
  float duration;
};

TEST(ShooterFamily, HoopShakeOnePunchAtATimeThenTheRecordedRotation) {
  const ShakeCase rows[] = {{"Mod8", 5, 2}, {"Mod8Swipe", 10, 0.4f}};
  for (const ShakeCase& row : rows) {
    SCOPED_TRACE(row.name);
    TestGame game;
    ASSERT_TRUE(game.Boot());
    // The hoop stays inactive until its punch, duration and listener are set, so the shake starts
    // up with them in place.
    GameObject* hoop = GameObject::Create("Hoop", nullptr, false);
    // The turn of 30 degrees makes the final check meaningful: a shake that ended at the identity
    // rotation instead of the recorded one would fail.
    hoop->GetTransform()->SetEulerAngles({0, 30, 0});
    GameObject* ring = GameObject::Create("Ring", hoop->GetTransform());
    auto* listen = ring->AddComponent<TriggerListen>();
    auto* shake = hoop->AddComponent<HoopShake>();
    shake->punch = row.punch;
    shake->duration = row.duration;
    shake->_surfaceTriggers = listen;
    hoop->SetActive(true);
    const Quaternion start = hoop->GetTransform()->Rotation();
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<ThrowScriptTest>();
    GameObject* other = GameObject::Create("Other");

    Collision byOther;
    byOther.gameObject = other;
    // This object has no ThrowScriptTest, unlike the ball, and a contact with it must not start a
    // shake.
    listen->OnCollisionEnter(byOther);
    EXPECT_FALSE(shake->_onAnimation);
    Collision byBall;
    byBall.gameObject = ball;
    listen->OnCollisionEnter(byBall);
    EXPECT_TRUE(shake->_onAnimation);
    const int tweens = Tweens::ActiveCount();
    // The second contact comes 30 % into the shake, at 0.6 s of 2 s or 0.12 s of 0.4 s, while the
    // first is still running.
    game.StepSeconds(row.duration * 0.3);
    listen->OnCollisionEnter(byBall);
    EXPECT_EQ(Tweens::ActiveCount(), tweens);  // no second shake
    // The biggest swing stays within the punch about forward.
    float most = 0;
    // The rotation is sampled on each step until the shake reports its end. The limit is the
    // duration in steps plus 30, so 150 for the 2 s row, and a shake that never ends fails the
    // next check instead of hanging.
    game.StepUntil([&] {
      most = std::max(most, Quaternion::Angle(start, hoop->GetTransform()->Rotation()));
      return !shake->_onAnimation;
    }, static_cast<int>(row.duration * 60) + 30);
    EXPECT_FALSE(shake->_onAnimation);
    // Sampling begins only 30 % into the shake, when the swing may already have faded, so the
    // lower bound is loose: 1.5 degrees for a punch of 5 and 3 for a punch of 10.
    EXPECT_GT(most, 0.3f * row.punch);
    EXPECT_LE(most, row.punch + 0.01f);
    EXPECT_LT(Quaternion::Angle(hoop->GetTransform()->LocalRotation(), shake->initRot), 1e-3f);
  }
}

TEST(ShooterFamily, ApexLauncherPassesThroughTheTargetAndLeavesGravitySet) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  const Vector3 start{0, 2.0f, 0.4f};
  const Vector3 target{0, 3.0f, 6.0f};
  const float h = 2.6f, g = -15.0f;
  GameObject* ball = GameObject::Create("Ball");
  ball->GetTransform()->SetPosition(start);
  ball->AddComponent<SphereCollider>()->SetRadius(0.12f);
  auto* body = ball->AddComponent<Rigidbody>();
  // The ball starts as if held, kinematic and without gravity. Launch has to undo both or the body
  // would not fly.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* launcher = GameObject::Create("Launcher")->AddComponent<ApexBallLauncher>();
  auto launch = launcher->Launch(body, target, h, g);
  ASSERT_TRUE(launch.has_value());
  // The apex is at 2.0 + 2.6 = 4.6. Rising 2.6 at 15 takes sqrt(5.2 / 15) = 0.589 s and falling
  // 1.6 to the target takes sqrt(3.2 / 15) = 0.462 s, together 1.05 s.
  EXPECT_NEAR(launch->time, 1.05f, 0.02f);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_TRUE(body->UseGravity());
  // The arc the launch predicts meets the target at the returned time, and the body flies it.
  const auto arc = [&](float t) { return start + launch->velocity * t + Vector3(0, 0.5f * g * t * t, 0); };
  EXPECT_LT(Vector3::Distance(arc(launch->time), target), 1e-3f);
  float apex = start.y;
  float worst = 0;
  // Fixed time is used because the body moves in physics steps, so each position is compared with
  // the arc at the moment it was simulated.
  const float launchedAt = Time::FixedTime();
  while (Time::FixedTime() - launchedAt < launch->time) {
    game.Step(1);
    const Vector3 p = ball->GetTransform()->Position();
    apex = std::max(apex, p.y);
    worst = std::max(worst, Vector3::Distance(p, arc(Time::FixedTime() - launchedAt)));
  }
  EXPECT_LT(worst, 0.03f);
  EXPECT_NEAR(apex, start.y + h, 0.05f);
  // The gravity passed to Launch stays in force for the whole world after the flight, not only for
  // this ball.
  EXPECT_EQ(Physics::Gravity(), Vector3(0, g, 0));
}

TEST(ShooterFamily, WorldLabelFollowsItsPointAndHidesBehindTheCamera) {
  TestGame game;
  ASSERT_TRUE(game.Boot());
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  // The camera stands at z -5 and looks along +z, so the three points below are in front of it and
  // the later one at z -9 is behind.
  cameraObject->GetTransform()->SetPosition({0, 0, -5});
  auto* camera = cameraObject->AddComponent<Camera>();
  GameObject* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  GameObject* point = GameObject::Create("Point");
  GameObject* labelObject = GameObject::Create("Label", canvasObject->GetTransform());
  auto* text = labelObject->AddComponent<RichText>();
  auto* label = labelObject->AddComponent<WorldLabel>();
  label->target = point->GetTransform();
  label->offset = {0, 0.5f, 0};
  for (const Vector3& at : {Vector3(0, 0, 0), Vector3(1.5f, -1, 2), Vector3(-2, 1, 4)}) {
    point->GetTransform()->SetPosition(at);
    game.Step(1);
    const Vector3 screen = camera->WorldToScreenPoint(at + label->offset);
    // The anchored position is in canvas units and the projected point in pixels, so the scale
    // factor brings them together before the half-pixel comparison.
    const Vector2 placed = RectTransform::Of(*labelObject).AnchoredPosition() * canvas->ScaleFactor();
    EXPECT_NEAR(placed.x, screen.x, 0.5f);
    EXPECT_NEAR(placed.y, screen.y, 0.5f);
    EXPECT_TRUE(label->Visible());
    EXPECT_TRUE(text->Enabled());
  }
  point->GetTransform()->SetPosition({0, 0, -9});
  game.Step(1);
  EXPECT_FALSE(label->Visible());
  EXPECT_FALSE(text->Enabled());
  // Coming back in front must show the text again. Hiding therefore switches off the text
  // component, while the label goes on following its point.
  point->GetTransform()->SetPosition({0, 0, 1});
  game.Step(1);
  EXPECT_TRUE(text->Enabled());
}

}  // namespace

// The catch's finish and fling in the real scene, the crowd's fall and looks, the root-motion
// handler, and the level played headless by the reference players.
#include <algorithm>

#include "engine/anim/VirtualCamera.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/storage/Prefs.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/action/BallCloseCall/ball_close_call_test_support.h"
#include "minigames/action/BallCloseCall/TimelineDisableRootMotion.h"
#include "shell/kit/SceneParts.h"

namespace {

using namespace ball_close_call_test;

// Runs once for a win and once for a loss, since the finish picks both the panel and its delay
// from the result. The expected waits are written out as 2.5 and 1.5 here, so a change to
// SUCCESS_WAIT or FAILURE_WAIT needs the same change in these rows.
TEST(BallCloseCallFinish, ThePanelFollowsTheResultAfterItsWait) {
  const struct {
    bool win;
    UIElementType panel;
    float wait;
  } rows[] = {{true, UIElementType::LevelCompletedMenu, 2.5f}, {false, UIElementType::LevelFailedMenu, 1.5f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.win ? "success" : "failure");
    CatchGame g;
    // With the show's director paused, the test calls FinishLevel itself and has a known start for
    // its timing.
    g.Director()->Pause();
    YetAnotherCPI* c = g.Controller();
    c->ShowPowerBar();
    ASSERT_TRUE(row.win ? g.WaitForWinningNeedle(g.Needle()) : g.WaitForLosingNeedle(g.Needle()));
    g.TapCentre();
    // One frame lets the game take in the tap before the finish reads the result.
    g.Game().Step(1);
    const float at = Time::UnscaledTime();
    c->FinishLevel();
    // The second call must change nothing: the count below allows one panel over both calls.
    c->FinishLevel();
    EXPECT_EQ(Playframe::UI()->celebrationParticlesRoot->ActiveSelf(), row.win);
    EXPECT_EQ(g.Player()->isRagdoll, !row.win);
    ASSERT_TRUE(g.StepUntilEnded(400));
    // Three more seconds outlast either wait, so a second panel started by the repeated call would
    // be up before the shows are counted.
    g.Game().StepSeconds(3);
    EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu) + g.ShowCount(UIElementType::LevelFailedMenu), 1);
    ASSERT_EQ(g.ShowCount(row.panel), 1);
    for (const auto& show : g.Shows()) {
      if (show.type == row.panel) {
        EXPECT_NEAR(show.unscaledTime - at, row.wait, 0.05f);
      }
    }
  }
}

// Checks the fling in three stages: the speeds set at once, the camera's tip over the next second,
// and the flight into the crowd.
TEST(BallCloseCallFling, AMissFlingsThePlayerIntoTheCrowdAndTipsTheCamera) {
  CatchGame g;
  g.Director()->Pause();
  YetAnotherCPI* c = g.Controller();
  c->FinishLevel();  // no tap: the failure
  Rigidbody* body = g.Player()->BodyRB();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_FLOAT_EQ(body->MaxAngularVelocity(), 2000);
  // Speeds are read before the first step, so gravity, joints and contacts have not changed them
  // yet.
  EXPECT_NEAR((body->Velocity() - Vector3(0, 0, 55)).Magnitude(), 0, 1e-3f);
  EXPECT_NEAR((body->AngularVelocity() - Vector3(1000, 0, 0)).Magnitude(), 0, 1e-2f);
  g.Game().Step(1);
  // The spin has to outlive a physics step. With a cap of 100 or less on the angular speed the
  // 1000 set above would be cut down and this would fail.
  EXPECT_GT(body->AngularVelocity().Magnitude(), 100);

  Transform* cam = c->playerVirtualCam.Get();
  // Only the pitch may tip, so the yaw is kept here to compare with after the move.
  const float yaw = cam->LocalEulerAngles().y;
  g.Game().StepSeconds(0.52);
  EXPECT_NEAR(cam->LocalEulerAngles().x, 60, 0.5f);
  EXPECT_NEAR(cam->LocalEulerAngles().y, yaw, 0.5f);
  g.Game().StepSeconds(0.5);
  // By now a little over a second has passed since the fling, and the tracked offset must have
  // come to rest at OFFSET_Y.
  EXPECT_NEAR(cam->GetGameObject()->GetComponent<VirtualCamera>()->trackedObjectOffset.y, -0.25f, 1e-3f);

  for (int frame = 0; frame < 120; ++frame) {
    g.Game().Step(1);
    // Positions are checked on each frame, not just at the end, so a simulation that blows up is
    // reported with the frame where it began.
    for (const auto& b : g.Player()->_rigidbodies) ASSERT_TRUE(Finite(b->GetTransform()->Position())) << "frame " << frame;
    for (RagdollCharacter* fan : g.Fans()) ASSERT_TRUE(Finite(fan->_rigidbodies.front()->GetTransform()->Position()));
  }
  // How many fans fall depends on the physics, so the test asks for one at least.
  EXPECT_GE(g.Fallen(), 1);
}

TEST(BallCloseCallFling, TheRagdollSwitchesOnce) {
  CatchGame g;
  RagdollPlayer* player = g.Player();
  // At creation: kinematic parts, colliders off, the animator posing.
  for (const auto& b : player->_rigidbodies) EXPECT_TRUE(b->IsKinematic());
  for (const auto& collider : player->_colliders) EXPECT_FALSE(collider->Enabled());
  EXPECT_EQ(player->_rigidbodies.size(), 5u);
  player->SwitchToRagdoll();
  EXPECT_TRUE(player->isRagdoll);
  EXPECT_FALSE(player->_animator->Enabled());
  for (const auto& collider : player->_colliders) EXPECT_TRUE(collider->Enabled());
  // Two effects of the first switch are undone by hand. If the second call did its work again it
  // would turn the animator off and the collider on, and the checks below would see it.
  player->_animator->SetEnabled(true);
  player->_colliders.front()->SetEnabled(false);
  player->SwitchToRagdoll();
  EXPECT_TRUE(player->_animator->Enabled());
  EXPECT_FALSE(player->_colliders.front()->Enabled());
}

// A collider of the given tag entering a fan's trigger from `from`.
Collider* Visitor(const char* tag, const Vector3& from) {
  // The object carries a tag, a place and a collider but no body. Tests hand the collider straight
  // to OnTriggerEnter, so no real overlap has to happen.
  GameObject* o = GameObject::Create("Visitor");
  o->SetTag(tag);
  o->GetTransform()->SetPosition(from);
  return o->AddComponent<SphereCollider>();
}

TEST(BallCloseCallCrowd, AFanFallsOnlyForThePlayerOnceAndAwayFromIt) {
  CatchGame g;
  g.Director()->Pause();
  RagdollCharacter* fan = g.Fans().front();
  Rigidbody* torso = fan->_rigidbodies.front().Get();
  const Vector3 at = fan->GetTransform()->Position();
  fan->OnTriggerEnter(*Visitor("Untagged", at - Vector3(1, 0, 0)));
  EXPECT_FALSE(fan->isRagdoll);
  EXPECT_TRUE(torso->IsKinematic());

  // The visitor stands one unit to the -x side, so the push away from it points along +x.
  fan->OnTriggerEnter(*Visitor("Player", at - Vector3(1, 0, 0)));
  EXPECT_TRUE(fan->isRagdoll);
  EXPECT_FALSE(fan->_animator->Enabled());
  for (const auto& b : fan->_rigidbodies) EXPECT_FALSE(b->IsKinematic());
  g.Game().Step(1);
  const Vector3 v = torso->Velocity();
  // 200 N s on the torso (30 kg) and what the joints share of it, away along +x.
  EXPECT_GT(v.x, 2.0f);
  // The torso alone would reach 200 / 30 = 6.67 m/s, and 0.5 is allowed on top. The joined parts
  // can only take speed from it, hence the much lower bound of 2.
  EXPECT_LT(v.x, 200.0f / 30 + 0.5f);
  EXPECT_LT(std::fabs(v.z), 0.5f);
  const Vector3 after = torso->Velocity();
  fan->OnTriggerEnter(*Visitor("Player", at - Vector3(1, 0, 0)));
  EXPECT_NEAR((torso->Velocity() - after).Magnitude(), 0, 1e-4f);
}

// With both at one place the direction away has no length, and normalising it carelessly would
// divide by zero and spread NaN through the bodies.
TEST(BallCloseCallCrowd, AVisitorAtTheFansOwnPlaceGivesNoPushAndNoNaN) {
  CatchGame g;
  g.Director()->Pause();
  RagdollCharacter* fan = g.Fans().front();
  fan->OnTriggerEnter(*Visitor("Player", fan->GetTransform()->Position()));
  EXPECT_TRUE(fan->isRagdoll);
  g.Game().Step(1);
  const Vector3 v = fan->_rigidbodies.front()->Velocity();
  EXPECT_TRUE(Finite(v));
  // The y speed is left out because gravity already pulls on the loose torso during the step.
  EXPECT_LT(std::fabs(v.x) + std::fabs(v.z), 0.5f);
}

TEST(BallCloseCallCrowd, LooksAndBobComeFromTheirRanges) {
  const BallCloseCallLayout layout;
  CatchGame g;
  g.Director()->Pause();
  g.Game().StepSeconds(2);
  const auto fans = g.Fans();
  // The count also guards the loop below, which would pass without checking anything if no fan
  // were found.
  ASSERT_EQ(fans.size(), 16u);
  for (RagdollCharacter* fan : fans) {
    auto* looks = fan->GetGameObject()->GetComponent<FanCustomization>();
    const auto materials = looks->_renderer->GetSharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NE(std::find(looks->heads.begin(), looks->heads.end(), materials[0]), looks->heads.end());
    EXPECT_NE(std::find(looks->bodies.begin(), looks->bodies.end(), materials[1]), looks->bodies.end());
    const Vector3 p = fan->GetTransform()->Position();
    // Finds the fan's row as the step nearest in z. The index then picks the height, so stepZ and
    // stepTops must stay in the same order.
    const auto step = std::min_element(layout.stepZ.begin(), layout.stepZ.end(),
                                       [&](float a, float b) { return std::fabs(a - p.z) < std::fabs(b - p.z); });
    const float top = layout.stepTops[static_cast<size_t>(step - layout.stepZ.begin())];
    EXPECT_LE(std::fabs(p.z - *step), layout.xOffset + 1e-4f);
    EXPECT_GE(p.y, top - 1e-4f);
    // The bob only lifts: feet stay between the step's top and jumpMax above it.
    EXPECT_LE(p.y, top + layout.jumpMax + 1e-4f);
    EXPECT_FALSE(fan->isRagdoll);
  }
}

TEST(BallCloseCallCrowd, EmptyListsKeepTheMaterialsWithAnError) {
  CatchGame g;
  // Created inactive so that the renderer and its two materials are in place before the component
  // starts.
  GameObject* o = GameObject::Create("LoneFan", nullptr, false);
  auto material = Basketball::Base::Flat(Color(1, 1, 1, 1));
  auto* renderer = o->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({material, material});
  auto* looks = o->AddComponent<FanCustomization>();
  looks->_renderer = renderer;
  const size_t errors = g.Game().Log().Count(LogLevel::Error);
  o->SetActive(true);
  g.Game().Step(2);
  // One error is expected for each of the two lists, heads and bodies.
  EXPECT_EQ(g.Game().Log().Count(LogLevel::Error), errors + 2);
  EXPECT_EQ(renderer->GetSharedMaterials()[0], material);
  EXPECT_EQ(renderer->GetSharedMaterials()[1], material);
}

TEST(BallCloseCallRootMotion, TheHandlerHoldsThePlayerWhileReadySwaysIt) {
  for (bool handler : {true, false}) {
    SCOPED_TRACE(handler ? "with the handler" : "without it");
    CatchGame g;
    Transform* root = g.Player()->GetTransform();
    // The second run removes the handler to show that the animation really moves the root.
    // Otherwise the first run could pass with nothing to hold back.
    if (!handler) Destroy(g.Player()->GetGameObject()->GetComponent<TimelineDisableRootMotion>());
    g.Game().Step(1);
    const Vector3 start = root->Position();
    float moved = 0;
    for (int i = 0; i < 40; ++i) {
      g.Game().Step(1);
      // Keeps the largest distance seen, because a sway may be back near its start on the last
      // frame.
      moved = std::max(moved, (root->Position() - start).Magnitude());
    }
    if (handler) {
      EXPECT_LT(moved, 1e-4f);
    } else {
      EXPECT_GT(moved, 0.02f);
    }
  }
}

TEST(BallCloseCallPlay, ATimelyTapCatchesAndMovesTheRunOn) {
  CatchGame g;
  const int64_t start = g.Balance();
  // Counters are read first and compared by difference, so whatever the preferences held before
  // does not matter.
  const int counter = Prefs::GetInt("BallCloseCallLevelManager");
  const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
  ASSERT_TRUE(g.TapWhen(/*win*/ true));
  ASSERT_TRUE(g.StepUntilEnded(600));
  EXPECT_TRUE(g.Completed());
  EXPECT_FALSE(g.Player()->isRagdoll);
  EXPECT_EQ(g.Balance(), start);
  g.Game().StepSeconds(1.0);
  Playframe::UI()->OnLevelCompletedNextClicked();
  g.Game().Step(3);
  // Both counters must go up by exactly one through the Next click.
  EXPECT_EQ(Prefs::GetInt("BallCloseCallLevelManager"), counter + 1);
  EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
}

TEST(BallCloseCallPlay, ALateTapAndNoTapFling) {
  for (bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "late tap" : "no tap");
    CatchGame g;
    const int64_t start = g.Balance();
    if (tap) {
      ASSERT_TRUE(g.TapWhen(/*win*/ false));
    }
    // Without a tap the level has to reach its failure by itself within 600 frames.
    ASSERT_TRUE(g.StepUntilEnded(600));
    EXPECT_TRUE(g.Failed());
    EXPECT_FALSE(g.Completed());
    EXPECT_TRUE(g.Player()->isRagdoll);
    EXPECT_EQ(g.Balance(), start);
  }
}

}  // namespace

namespace {

using namespace ball_close_call_test;

TEST(BallCloseCallFling, ARagdollWithoutBodiesLogsAndThePanelStillFollows) {
  CatchGame g;
  g.Director()->Pause();
  // Leaves the fling with no body to push. It must log one error and return, so that the wait and
  // the panel after it still run.
  g.Player()->_rigidbodies.clear();
  const size_t errors = g.Game().Log().Count(LogLevel::Error);
  g.Controller()->FinishLevel();
  EXPECT_EQ(g.Game().Log().Count(LogLevel::Error), errors + 1);
  ASSERT_TRUE(g.StepUntilEnded(200));
  EXPECT_TRUE(g.Failed());
}

}  // namespace

// The state flow, the pointer and the plugs on the real scene, with the score seam where a win
// must not cut in.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/object/Object.h"
#include "engine/render/Light.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeFrame.h"
#include "engine/rope/RopePath.h"
#include "minigames/puzzle/NetKnots/LevelData.h"
#include "minigames/puzzle/NetKnots/MommyHandsIK.h"
#include "minigames/puzzle/NetKnots/RopeRiders.h"
#include "minigames/puzzle/NetKnots/net_knots_test_support.h"

namespace {

using namespace net_knots_test;

// Counts the light pulses recorded so far. Tests compare it with an earlier count, so pulses from
// before the part under test do not matter.
int LightHaptics(KnotsGame& game) {
  int n = 0;
  for (HapticKind k : game.Haptics()) n += k == HapticKind::LightImpact;
  return n;
}

TEST(NetKnotsFlow, TheShuffleRunsAtTheShortStepAndPutsItBack) {
  KnotsGame game(1);
  const float step = Time::FixedDeltaTime();
  // If the normal step equalled the shuffle step, the wait below would end at once and prove
  // nothing.
  ASSERT_NE(step, GameManager::SHUFFLE_STEP);
  ASSERT_TRUE(game.Game().StepUntil([&] { return Time::FixedDeltaTime() == GameManager::SHUFFLE_STEP; }, 60));
  // 100 physics steps at 0.005 s; the first turn took the frame delta.
  ASSERT_TRUE(game.StepUntilPlaying());
  // Compared exactly, because the old value itself must come back, not one close to it.
  EXPECT_EQ(Time::FixedDeltaTime(), step);
  EXPECT_GE(game.Manager().ShuffleCount(), 1);
}

// Once the manager is gone nothing is left to finish the shuffle, so its teardown has to restore
// the global physics step, or later scenes would run at the short one.
TEST(NetKnotsFlow, DestroyingTheManagerMidShufflePutsTheStepBack) {
  KnotsGame game(2);
  const float step = Time::FixedDeltaTime();
  ASSERT_TRUE(game.Game().StepUntil([&] { return Time::FixedDeltaTime() == GameManager::SHUFFLE_STEP; }, 60));
  // Goes a few frames into the shuffle, so the destruction lands in the middle of it. The steps
  // after Destroy give the teardown time to run.
  game.Game().Step(3);
  Destroy(game.Manager().GetGameObject());
  game.Game().Step(2);
  EXPECT_EQ(Time::FixedDeltaTime(), step);
}

TEST(NetKnotsFlow, AZeroScoreReshufflesUpToTenTimesThenPlays) {
  KnotsGame game(1);
  // Held before the first shuffle ends, so every shuffle appears to leave no crossing and asks for
  // another.
  game.Manager().heldScore = 0;
  // Each shuffle sets Playing for its settling pause; the reshuffles follow it. With the score
  // held at 0 the zero samples then win the level, so this reads the manager before that.
  GameManager* m = &game.Manager();
  ASSERT_TRUE(game.Game().StepUntil([&] { return m->ShuffleCount() == GameManager::MAX_SHUFFLES; }, 6000));
  ASSERT_TRUE(game.Game().StepUntil([&] { return m->GameState() == GameManager::State::Playing; }, 600));
  game.Game().StepSeconds(1.5);
  // Confirms that the pointer still names the live manager before it is read again, since a win
  // can end the level.
  ASSERT_EQ(GameManager::Instance().Get(), m);
  EXPECT_EQ(m->ShuffleCount(), GameManager::MAX_SHUFFLES);
  EXPECT_NE(m->GameState(), GameManager::State::ShufflingCables);
}

// The counterpart of the test above: the same held score of 0, but on level 0, where the count
// must stay at 1 instead of climbing to MAX_SHUFFLES.
TEST(NetKnotsFlow, TheStoredLayoutIsNeverReshuffled) {
  KnotsGame game(0);
  game.Manager().heldScore = 0;
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(2);
  EXPECT_EQ(game.Manager().ShuffleCount(), 1);
}

TEST(NetKnotsFlow, ATapPicksTheNextTapPlacesAndEveryPickIsOneLightPulse) {
  KnotsGame game(0);
  game.Manager().heldScore = 1;  // no win cuts in
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(1.5);
  GameManager& m = game.Manager();
  CableHandle* plug = m.handles[0];
  // The count so far is the baseline, so the checks below measure one pulse for the pick and one
  // more for the placing.
  const int pulses = LightHaptics(game);

  game.TapAt(plug->handleCenter->Position());
  game.Game().StepSeconds(1);
  EXPECT_TRUE(plug->IsHeld) << "a tap picks, and the lift keeps it held";
  // The lift brings the plug towards the camera, which is along negative z.
  EXPECT_LT(plug->GetTransform()->Position().z, -0.3f);
  EXPECT_EQ(LightHaptics(game), pulses + 1);

  // The next tap on the strip places it at the ray's x.
  game.TapAt({-1.1f, m.wireRestZone->Position().y, m.wireRestZone->Position().z});
  game.Game().StepSeconds(2);
  EXPECT_FALSE(plug->IsHeld);
  // targetX is set from the tap's ray, so it gets the tighter tolerance. The plug itself eases
  // towards the target and may still be a little short of it after two seconds.
  EXPECT_NEAR(plug->targetX, -1.1f, 0.02f);
  EXPECT_NEAR(plug->GetTransform()->Position().x, -1.1f, 0.05f);
  EXPECT_EQ(LightHaptics(game), pulses + 2);

  // A tap at the screen's edge: clamped to the row.
  game.TapAt(plug->handleCenter->Position());
  game.Game().Step(3);
  // Pixel x 1 is at the left edge of the screen, where the ray meets the row's plane beyond its
  // end, so the target must come out as exactly -handlesXRange.
  game.Game().Tap({1, 960});
  game.Game().Step(3);
  EXPECT_FLOAT_EQ(plug->targetX, -m.handlesXRange);
}

// While a plug is held, a tap normally places it. A tap on another plug's pick point must instead
// drop the held one and pick the other in the same tap, leaving exactly one of the two held.
TEST(NetKnotsFlow, ATapNearAnotherPlugSwapsTheHeldOne) {
  KnotsGame game(0);
  game.Manager().heldScore = 1;
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(1.5);
  GameManager& m = game.Manager();
  game.TapAt(m.handles[0]->handleCenter->Position());
  game.Game().Step(3);
  ASSERT_TRUE(m.handles[0]->IsHeld);
  game.TapAt(m.handles[1]->handleCenter->Position());
  game.Game().Step(3);
  EXPECT_FALSE(m.handles[0]->IsHeld);
  EXPECT_TRUE(m.handles[1]->IsHeld);
}

TEST(NetKnotsFlow, AHeldPressIsADragReleasedWhereThePlugIs) {
  KnotsGame game(0);
  game.Manager().heldScore = 1;
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(1.5);
  GameManager& m = game.Manager();
  CableHandle* plug = m.handles[0];
  game.PressAt(plug->handleCenter->Position());
  // The pointer does not move during these 0.6 s, so holding alone turns the press into a drag.
  game.Game().StepSeconds(0.6);
  EXPECT_TRUE(m.swipeInput);
  // Far to the right: the plug follows at no more than 1.8 m/s and stops at the row's end.
  const float x0 = plug->GetTransform()->Position().x;
  game.MoveAt(game.MovementPoint(5));
  game.Game().StepSeconds(0.5);
  // At 1.8 m/s half a second allows 0.9 m; the factor 0.55 raises the limit to 0.99 m to leave
  // room for whole frames.
  EXPECT_LE(plug->GetTransform()->Position().x - x0, 1.8f * 0.55f);
  game.Game().StepSeconds(2);
  EXPECT_NEAR(plug->GetTransform()->Position().x, m.handlesXRange, 1e-3f);
  game.ReleaseAt(game.MovementPoint(5));
  EXPECT_FALSE(plug->IsHeld);
  // The pointer is let go at x 5, well past the row, yet the target is the plug's own place at the
  // row's end.
  EXPECT_NEAR(plug->targetX, m.handlesXRange, 1e-3f);
}

// The last five particles of a rope are held by its plug. They have inverse mass 0, so the solver
// cannot move them, and they stand in a straight run upwards from the plug.
TEST(NetKnotsFlow, PlugsPinTheirRopesRunOnStartUp) {
  KnotsGame game(2);
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(2);
  GameManager& m = game.Manager();
  RopeSolver* solver = m.Solver();
  ASSERT_NE(solver, nullptr);
  for (CableHandle* plug : m.handles) {
    const auto list = plug->Cable()->SolverIndices();
    EXPECT_EQ(plug->pinnedParticleIndex, list.back());
    const Vector3 at = plug->GetTransform()->Position();
    for (int i = 0; i < 5; ++i) {
      // Counts back from the rope's end: i 0 is the last particle, at the plug itself, and i 4 is
      // the fifth from last, 0.2 above it.
      const int particle = list[list.size() - 1 - static_cast<size_t>(i)];
      EXPECT_EQ(solver->InvMasses()[particle], 0);
      const Vector3 p = solver->Positions()[particle].XYZ();
      EXPECT_NEAR((p - (at + Vector3(0, 0.05f * static_cast<float>(i), 0))).Magnitude(), 0, 0.01f);
    }
    // The sixth particle from the end is the first free one, so the run is no longer than five.
    EXPECT_GT(solver->InvMasses()[list[list.size() - 6]], 0);
  }
  // Re-pinning one rope gives its old run 10 and leaves the other ropes' masses alone.
  std::vector<float> before(solver->InvMasses().begin(), solver->InvMasses().end());
  CableHandle* plug = m.handles[1];
  const auto list = plug->Cable()->SolverIndices();
  // The given particle becomes the lower end of the new run, so places 16 to 20 are pinned and the
  // old run, 25 to 29, is freed.
  plug->ChangePinnedParticle(list[20]);
  for (int k = 0; k < static_cast<int>(before.size()); ++k) {
    // The ropes share the solver's arrays, so membership is tested by solver index; whatever is
    // not in this rope's list must keep its mass.
    const bool own = std::find(list.begin(), list.end(), k) != list.end();
    if (!own) {
      EXPECT_EQ(solver->InvMasses()[k], before[static_cast<size_t>(k)]) << k;
    }
  }
  for (int i = 25; i < 30; ++i) EXPECT_EQ(solver->InvMasses()[list[i]], 10);
  for (int i = 16; i <= 20; ++i) EXPECT_EQ(solver->InvMasses()[list[i]], 0);
  // Out of range: clamped to the rope's own last particle, never another rope's.
  plug->ChangePinnedParticle(100000);
  EXPECT_EQ(plug->pinnedParticleIndex, list.back());
}

TEST(NetKnotsFlow, LayoutsApplyShortLongAndFaultyRopes) {
  KnotsGame game(0);
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(1);
  GameManager& m = game.Manager();
  RopeSolver* solver = m.Solver();
  auto list0 = m.handles[0]->Cable()->SolverIndices();
  auto list1 = m.handles[1]->Cable()->SolverIndices();
  const int count = static_cast<int>(list0.size());

  LevelData data;
  data.cablePositions.resize(2);
  // Five points fewer than the rope has particles. The check below runs over the whole rope, so
  // the missing tail must carry on with the last gap: particle k lands at x 0.1 k there too.
  for (int k = 0; k < count - 5; ++k) data.cablePositions[0].positions.push_back({0.1f * static_cast<float>(k), 1, 0});
  data.cablePositions[0].handlePosition = {0.5f, 0.2f, 0};
  data.cablePositions[1].positions = {{3, 3, 3}};  // one point: an error, the rope untouched
  const Vector4 untouched = solver->Positions()[list1[3]];
  data.ApplyTo(m.handles);
  for (int k = 0; k < count; ++k) {
    EXPECT_NEAR(solver->Positions()[list0[k]].x, 0.1f * static_cast<float>(k), 1e-4f) << k;
    // Velocities must be cleared along with the move, or the rope would carry its old motion into
    // the new layout.
    EXPECT_EQ(solver->Velocities()[list0[k]].x, 0);
  }
  EXPECT_EQ(solver->Positions()[list1[3]].x, untouched.x);
  EXPECT_EQ(m.handles[0]->GetTransform()->Position().x, 0.5f);

  // More stored points than particles: only the rope's own are written.
  LevelData longer;
  // One entry for two plugs, so this layout has nothing for the second rope.
  longer.cablePositions.resize(1);
  for (int k = 0; k < count + 5; ++k) longer.cablePositions[0].positions.push_back({0, -0.1f * static_cast<float>(k), 0});
  longer.ApplyTo(m.handles);
  // With 30 particles the last one takes stored point 29, at y -2.9; the five points after it are
  // dropped.
  EXPECT_NEAR(solver->Positions()[list0.back()].y, -0.1f * static_cast<float>(count - 1), 1e-4f);

  // ReadFrom then ApplyTo reproduces the positions.
  game.Game().StepSeconds(0.5);
  LevelData read;
  read.ReadFrom(m.handles);
  ASSERT_EQ(read.cablePositions.size(), 2u);
  std::vector<Vector4> now(solver->Positions().begin(), solver->Positions().end());
  // Wiping the positions first means that ApplyTo has to write each particle of both ropes for the
  // comparison to hold.
  for (Vector4& p : solver->Positions()) p = Vector4::Zero();
  read.ApplyTo(m.handles);
  for (int k : list0) EXPECT_EQ(solver->Positions()[k].XYZ(), now[static_cast<size_t>(k)].XYZ());
  for (int k : list1) EXPECT_EQ(solver->Positions()[k].XYZ(), now[static_cast<size_t>(k)].XYZ());
}

TEST(NetKnotsFlow, HandsTakeTheRopeBySideAndFade) {
  KnotsGame game(0);
  game.Manager().heldScore = 1;
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(1.5);
  auto hands = MommyHandsIK::Instance();
  ASSERT_TRUE(hands);
  GameManager& m = game.Manager();
  // Plug 0 sits at x > 0 in the stored layout: the right hand takes it.
  CableHandle* right = m.handles[0]->GetTransform()->Position().x > 0 ? m.handles[0] : m.handles[1];
  CableHandle* left = right == m.handles[0] ? m.handles[1] : m.handles[0];
  game.TapAt(left->handleCenter->Position());
  game.Game().Step(2);
  EXPECT_TRUE(hands->leftHandTarget);
  EXPECT_FALSE(hands->rightHandTarget);
  const float a0 = hands->handsColor.a;
  game.Game().Step(3);
  // The hands fade in at 8 per second. Three frames at 60 per second add 0.4, or less when the
  // alpha reaches 1 first, which is what the min allows for.
  EXPECT_NEAR(hands->handsColor.a - a0, std::min(1.0f - a0, 8.0f * 3 / 60), 0.02f);
  // Switching to the plug at x > 0: the right hand takes it and the left is parked at once.
  game.TapAt(right->handleCenter->Position());
  game.Game().Step(2);
  EXPECT_TRUE(hands->rightHandTarget);
  EXPECT_FALSE(hands->leftHandTarget);
  // A hand without a rope is parked at z -1000, far behind the camera, which looks along positive
  // z.
  EXPECT_EQ(hands->animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(0, 0, -1000));
  EXPECT_NE(hands->animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(0, 0, -1000));
  // Grip offsets follow the score.
  for (auto [score, z, grip] : {std::tuple{0, -0.2f, 0.9f}, {5, -0.15f, 0.95f}, {10, -0.1f, 1.0f}, {12, -0.1f, 1.0f}}) {
    m.heldScore = score;
    game.Game().StepSeconds(0.3);
    EXPECT_NEAR(hands->leftHandOffset.z, z, 1e-5f) << score;
    EXPECT_NEAR(hands->rightHandOffset.z, z, 1e-5f) << score;
    EXPECT_NEAR(hands->normalizedPos, grip, 1e-5f) << score;
  }
}

TEST(NetKnotsFlow, TheNetIsAStripBetweenTwoRopes) {
  KnotsGame game(2);
  ASSERT_TRUE(game.StepUntilPlaying());
  ProceduralNet* net = game.Manager().handles[0]->proceduralNet.Get();
  ASSERT_NE(net, nullptr);
  // The scene leaves the net inactive, so it is switched on here; the steps that follow let Start
  // build the mesh and LateUpdate fill it.
  net->GetGameObject()->SetActive(true);
  game.Game().Step(2);
  ASSERT_TRUE(net->mesh);
  // Five rows of two vertices make 10, and the four quads between them take six indices each, 24
  // in total.
  EXPECT_EQ(net->mesh->VertexCount(), 10);
  EXPECT_EQ(net->mesh->Triangles().size(), 24u);
  const float rows[] = {1, 0.75f, 0.5f, 0.25f, 0};
  for (int r = 0; r < 5; ++r) EXPECT_FLOAT_EQ(net->mesh->UVs()[static_cast<size_t>(2 * r)].y, rows[r]);
  // Its first row sits at rope 1's top, its last at the end of its own rope.
  RopePath* own = net->rope1.Get();
  // Vertex 8 is the left one of the last row (row 4, 2 x 4), sampled at coordinate 1 of rope 1. It
  // needs no matrix, because the mesh is in that rope's space.
  EXPECT_NEAR((net->mesh->Vertices()[8] - own->Section(1).position).Magnitude(), 0, 1e-4f);
  const Bounds first = net->mesh->GetBounds();
  game.Game().StepSeconds(1);
  // The vertices have been rewritten for a second by now, but the bounds must still be those of
  // the first filled frame.
  EXPECT_EQ(net->mesh->GetBounds().center, first.center);

  // Resolution 1 becomes 2, with an error.
  GameObject* extra = GameObject::Create("Net");
  extra->AddComponent<MeshFilter>();
  auto* small = extra->AddComponent<ProceduralNet>();
  small->netResolution = 1;
  small->rope1 = net->rope1;
  small->rope2 = net->rope2;
  game.Game().Step(2);
  EXPECT_EQ(small->netResolution, 2);
  // Two rows of two vertices, so the corrected resolution was used for the mesh and not just
  // stored.
  EXPECT_EQ(small->mesh->VertexCount(), 4);
}

TEST(NetKnotsFlow, TheSocketSwitchTurnsThenLights) {
  KnotsGame game(0);
  game.Game().Step(2);
  Socket* socket = game.Manager().cables[0]->GetComponentInChildren<Socket>(true);
  ASSERT_NE(socket, nullptr);
  socket->EnableSwitch();
  // Halfway through the half-second turn: the lamp must still be off, since it is lit on
  // completion. The next 0.4 s take the time past the end.
  game.Game().StepSeconds(0.25);
  Light* light = socket->_switch->GetGameObject()->GetComponentInChildren<Light>(true);
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->GetGameObject()->ActiveSelf());
  game.Game().StepSeconds(0.4);
  EXPECT_TRUE(light->GetGameObject()->ActiveSelf());
  EXPECT_EQ(socket->_switch->GetGameObject()->GetComponent<MeshRenderer>()->SharedMaterial(), socket->switchOnMaterial);
  // No light: no crash.
  Destroy(light->GetGameObject());
  game.Game().Step(1);
  // The completion callback now finds no Light below the switch and has to pass over that step;
  // running past the end of the turn is the whole check.
  socket->EnableSwitch();
  game.Game().StepSeconds(0.7);
}

}  // namespace

namespace {

using namespace net_knots_test;

TEST(NetKnotsMotion, ReleasedPlugsCloseTheirGapAndNothingMovesWhileShuffling) {
  KnotsGame game(0);
  game.Manager().heldScore = 1;
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(1.5);
  GameManager& m = game.Manager();
  CableHandle* plug = m.handles[0];
  // Released towards x -1: each physics step closes 6 dt of the gap in x, z and y.
  plug->PointerReleased(-1);
  const float dt = Time::FixedDeltaTime();
  const Vector3 before = plug->GetTransform()->Position();
  // Called directly so that exactly one physics step is applied. With a step of 0.02 s, for
  // example, 12 percent of each gap would close.
  plug->FixedUpdate();
  const Vector3 after = plug->GetTransform()->Position();
  EXPECT_NEAR(after.x, before.x + (-1 - before.x) * 6 * dt, 1e-5f);
  EXPECT_NEAR(after.z, before.z + (plug->wireRestZoneZ - before.z) * 6 * dt, 1e-5f);
  EXPECT_NEAR(after.y, before.y + (m.handlesPluggedYPos - before.y) * 6 * dt, 1e-5f);

  // Tap-held: keeps x, heads for the movement zone and lifts along the curve to the top.
  plug->PointerPressed();
  // The press did not come through the pointer code, so the flag is set by hand to make this a tap
  // and not a drag.
  m.swipeInput = false;
  const float x = plug->GetTransform()->Position().x;
  // Enough steps for the easing to settle, so the checks can compare with the end positions
  // themselves.
  for (int i = 0; i < 400; ++i) plug->FixedUpdate();
  EXPECT_FLOAT_EQ(plug->GetTransform()->Position().x, x);
  EXPECT_NEAR(plug->GetTransform()->Position().z, m.wireMovementZone->Position().z, 1e-3f);
  EXPECT_NEAR(plug->GetTransform()->Position().y, m.handlesUnpluggedYPos, 1e-3f);

  // While shuffling the plug does nothing by itself.
  m.SetGameState(GameManager::State::ShufflingCables);
  const Vector3 still = plug->GetTransform()->Position();
  // The release asks for a new target at x 1. The plug must stay exactly where it is, because the
  // shuffle is in charge of its movement.
  plug->PointerReleased(1);
  plug->FixedUpdate();
  EXPECT_EQ(plug->GetTransform()->Position(), still);
  m.SetGameState(GameManager::State::Playing);

  // Zones at one z: the lift stays finite.
  plug->TakeZones({0, 0.2f, 0}, {0, 0.2f, 0});
  // Equal z values leave no distance to scale the lift by, so the multiplier must be 0 and not the
  // result of a division by zero.
  EXPECT_EQ(plug->wireMoveableAreaMultiplier, 0);
  plug->PointerPressed();
  plug->FixedUpdate();
  EXPECT_TRUE(std::isfinite(plug->GetTransform()->Position().y));
}

}  // namespace

namespace {

using namespace net_knots_test;

TEST(NetKnotsRiders, TheClipRidesItsRopesSectionAndItsBoxStaysUpright) {
  KnotsGame game(2);
  game.Game().Step(3);
  MoveWithRope* rider = game.Manager().cables[0]->GetComponentInChildren<MoveWithRope>(true);
  ASSERT_NE(rider, nullptr);
  ASSERT_TRUE(rider->plug);
  game.Game().Step(1);
  // Sampled after the frame has ended, so it is the same section the rider read in its LateUpdate.
  const RopeFrame f = rider->path->Section(rider->normalizedCoord);
  EXPECT_NEAR((rider->GetTransform()->LocalPosition() - f.position).Magnitude(), 0, 1e-5f);
  const Vector3 forward = rider->GetTransform()->LocalRotation() * Vector3::Forward();
  // The tangent need not have unit length, while a rotated forward vector does, so it is
  // normalized before the comparison.
  EXPECT_NEAR((forward - f.tangent.Normalized()).Magnitude(), 0, 1e-3f);
  // Uses the world rotation: the box is a child of the tilted clip, so its local rotation would
  // not show that it is upright.
  const Vector3 up = rider->plug->Rotation() * Vector3::Up();
  EXPECT_NEAR((up - Vector3::Up()).Magnitude(), 0, 1e-5f);
}

TEST(NetKnotsFlow, ASidewaysMoveOfATenthOfTheWidthMakesADrag) {
  KnotsGame game(0);
  game.Manager().heldScore = 1;
  ASSERT_TRUE(game.StepUntilPlaying());
  game.Game().StepSeconds(1.5);
  GameManager& m = game.Manager();
  CableHandle* plug = m.handles[0];
  const Vector2 at = game.Screen(plug->handleCenter->Position());
  game.Game().Press(at);
  game.Game().Step(2);
  // Two frames after the press neither the time nor the distance for a drag has been reached.
  EXPECT_FALSE(m.swipeInput);
  // Both moves are measured from the press point: half the threshold must not count, and one pixel
  // past it must. The y stays the same, so the sideways distance alone decides.
  game.Game().MoveTo({at.x + m.swipeMinSwipeAmount * 0.5f, at.y});
  game.Game().Step(1);
  EXPECT_FALSE(m.swipeInput);
  game.Game().MoveTo({at.x + m.swipeMinSwipeAmount + 1, at.y});
  game.Game().Step(1);
  EXPECT_TRUE(m.swipeInput);
  game.Game().Release();
  game.Game().Step(1);
  EXPECT_FALSE(plug->IsHeld) << "a drag ends at the release";
}

}  // namespace

/*
 * Ties the end of a rope to a movable plug. Two loops share the plug's transform: FixedUpdate
 * moves it towards the pointer or the release targets, and Step, run on the rope's substeps, draws
 * the pinned particles after it. The pointer methods set the held flag and the targets that
 * FixedUpdate reads. Awake must find the rope before StartUp detaches the plug from its parent,
 * and StartUp pins the end particles before motion begins.
 */
#include "minigames/puzzle/NetKnots/CableHandle.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/RopeSolver.h"
#include "minigames/puzzle/NetKnots/GameManager.h"
#include "minigames/puzzle/NetKnots/MommyHandsIK.h"

namespace Brisko::NetKnotsGame {

using namespace engine;

namespace {
// The factor is clamped, so a long time step lands on b and does not overshoot it.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

void CableHandle::Awake() {
  m_cable = Ref<Rope>(GetGameObject()->GetComponentInParent<Rope>(true));
  if (!m_cable) Log::Error("NetKnots: plug " + GetGameObject()->Name() + " has no rope");
}

// Any earlier listener is dropped first, so enabling twice cannot run Step twice per substep. The
// subscribed rope is remembered separately, so removal reaches the right one even if m_cable is
// changed.
void CableHandle::OnEnable() {
  Unsubscribe();
  Rope* rope = m_cable.Get();
  if (!rope) return;
  stepListener_ = rope->OnSubstep().Add([this](Rope& r, float dt) { Step(r, dt); });
  subscribedTo_ = m_cable;
}

void CableHandle::OnDisable() { Unsubscribe(); }
void CableHandle::OnDestroy() { Unsubscribe(); }

// Calling this again is harmless: the reference is empty after the first call, so nothing is
// removed twice.
void CableHandle::Unsubscribe() {
  if (Rope* rope = subscribedTo_.Get()) rope->OnSubstep().Remove(stepListener_);
  subscribedTo_.Reset();
}

void CableHandle::Start() { StartRoutine(StartUp()); }

void CableHandle::TakeZones(const Vector3& restZone, const Vector3& movementZone) {
  movementPlane = Plane(Vector3(0, 0, -1), movementZone);
  wireRestZoneZ = restZone.z;
  wireMovementZoneZ = movementZone.z;
  const float span = wireRestZoneZ - wireMovementZoneZ;
  // A zero span would divide by zero. With a multiplier of 0 the curve is always read at its
  // start, so depth no longer changes the height.
  if (span == 0 || !std::isfinite(span)) {
    Log::Error("NetKnots: the rest and movement zones share one z; the lift stays flat");
    wireMoveableAreaMultiplier = 0;
  } else {
    wireMoveableAreaMultiplier = 1 / span;
  }
}

Routine CableHandle::StartUp() {
  Rope* rope = m_cable.Get();
  if (!rope) co_return;
  solver = rope->Solver();
  if (rope->Blueprint()) {
    // The phases are written to a private copy, so a blueprint shared with other ropes stays
    // unchanged. All particles of this rope get one number, and the counter then moves on for the
    // next rope.
    auto own = std::make_shared<RopeBlueprint>(*rope->Blueprint());
    int& phase = World::Current().Get<CablePhaseCounter>().next;
    std::fill(own->phases.begin(), own->phases.end(), phase);
    rope->SetBlueprint(own);
    ++phase;
  }
  auto manager = GameManager::Instance();
  if (manager && manager->wireRestZone && manager->wireMovementZone) {
    TakeZones(manager->wireRestZone->Position(), manager->wireMovementZone->Position());
  }
  // While off, the pinned particles stay where they are but are not yet pulled to the plug.
  SetEnabled(false);
  if (!rope->Elements().empty()) {
    ChangePinnedParticle(rope->Elements().back().particle2);
  } else {
    Log::Error("NetKnots: rope " + rope->GetGameObject()->Name() + " has no elements to pin");
  }
  co_await WaitFrames(2);
  SetEnabled(true);
  Transform* t = GetTransform();
  // From here the plug moves independently of its former parent, and m_cable remains the link to
  // the rope.
  t->DetachFromParent();
  if (Transform* start = cableStartPos.Get()) {
    Vector3 local = start->LocalPosition();
    local.x = 0;
    start->SetLocalPosition(local);
  }
  Vector3 p = t->Position();
  p.z = wireRestZoneZ;
  t->SetPosition(p);
  // Releasing at the plug's own x makes the targets equal its current place. Otherwise targetX
  // would still be 0 and the plug would slide to the middle.
  PointerReleased(p.x);
}

// Solver indices are not positions in the rope's list, so walking along the rope starts with this
// lookup.
int CableHandle::ListPosition(int solverIndex) const {
  Rope* rope = m_cable.Get();
  if (!rope) return -1;
  const auto list = rope->SolverIndices();
  const auto found = std::find(list.begin(), list.end(), solverIndex);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void CableHandle::ChangePinnedParticle(int index) {
  Rope* rope = m_cable.Get();
  RopeSolver* s = rope ? rope->Solver() : nullptr;
  if (!s || rope->Elements().empty()) return;
  index = std::clamp(index, rope->Elements().front().particle1, rope->Elements().back().particle2);
  const auto list = rope->SolverIndices();
  const auto invMasses = s->InvMasses();
  // Walk the rope's own list towards its start, so no other rope's particle is touched.
  auto setRun = [&](int top, float invMass) {
    const int from = ListPosition(top);
    for (int i = 0; from >= 0 && i < pinnedParticleCount && from - i >= 0; ++i) {
      const int particle = list[static_cast<size_t>(from - i)];
      if (particle >= 0 && static_cast<size_t>(particle) < invMasses.size()) invMasses[static_cast<size_t>(particle)] = invMass;
    }
  };
  // The old run is freed before the new one is fixed, because the two may overlap. With a list of
  // 40 to 59 and five pinned, moving from 59 to 57 frees 55 to 59 and then fixes 53 to 57. In the
  // other order 55 to 57 would end up free. An inverse mass of 0 makes a particle immovable to the
  // solver.
  if (pinnedParticleIndex >= 0) setRun(pinnedParticleIndex, 10);
  pinnedParticleIndex = index;
  setRun(pinnedParticleIndex, 0);
}

void CableHandle::Step(Rope& rope, float stepTime) {
  if (pinnedParticleIndex < 0 || pinnedParticleCount < 1) return;
  RopeSolver* s = rope.Solver();
  if (!s) return;
  const int from = ListPosition(pinnedParticleIndex);
  if (from < 0) return;
  const auto list = rope.SolverIndices();
  const auto positions = s->Positions();
  const auto velocities = s->Velocities();
  // The pull is a share of the remaining distance: a substep of 0.005 covers a tenth of it, and
  // from 0.05 upwards the particle lands on its target at once.
  const float k = std::min(1.0f, stepTime * 20);
  const Vector3 plug = GetTransform()->Position();
  Transform* space = s->GetTransform();
  for (int i = 0; i < pinnedParticleCount && from - i >= 0; ++i) {
    const size_t particle = static_cast<size_t>(list[static_cast<size_t>(from - i)]);
    // Each further particle aims 0.05 higher than the last, so the fifth sits 0.2 above the plug.
    // The point is converted because particle positions are held in the solver's space.
    const Vector4 target(space->InverseTransformPoint(plug + Vector3(0, 0.05f * static_cast<float>(i), 0)), 0);
    positions[particle] = positions[particle] + (target - positions[particle]) * k;
    // Without this, leftover velocity would carry the particle away from the plug.
    velocities[particle] = Vector4::Zero();
  }
}

void CableHandle::PointerPressed() {
  IsHeld = true;
  if (auto hands = MommyHandsIK::Instance(); hands && hands->GetGameObject()->ActiveInHierarchy() && m_cable) {
    hands->SetTarget(m_cable->GetGameObject()->GetComponent<RopePath>(), GetTransform()->Position().x > 0);
  }
}

// Nothing moves here: the plug eases to x and back to the rest depth over the following fixed
// steps.
void CableHandle::PointerReleased(float x) {
  IsHeld = false;
  targetX = x;
  targetZ = wireRestZoneZ;
  if (auto hands = MommyHandsIK::Instance(); hands && hands->GetGameObject()->ActiveInHierarchy()) {
    hands->SetTarget(nullptr, false);
  }
}

void CableHandle::FixedUpdate() {
  auto manager = GameManager::Instance();
  // During a shuffle this method leaves the transform alone, so it does not compete with whatever
  // moves the plug then.
  if (!manager || manager->GameState() == GameManager::State::ShufflingCables) return;
  const float dt = Time::FixedDeltaTime();
  const float k = 6 * dt;
  Transform* t = GetTransform();
  Vector3 p = t->Position();
  if (IsHeld) {
    if (manager->swipeInput) {
      if (engine::Camera* camera = manager->Camera()) {
        const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
        float enter = 0;
        if (movementPlane.Raycast(ray, enter)) {
          const float want = std::clamp(ray.GetPoint(enter).x, -manager->handlesXRange, manager->handlesXRange);
          // Sideways speed is capped at 1.8 units a second, or 0.036 in a step of 0.02 seconds, so
          // the plug trails a fast pointer instead of jumping. If the ray misses the plane, x
          // stays as it was.
          const float reach = 1.8f * dt;
          p.x += std::clamp(want - p.x, -reach, reach);
        }
      }
    }
    targetZ = wireMovementZoneZ;
  } else {
    p.x = Lerp(p.x, targetX, k);
  }
  // Depth is updated before height, because a held plug's height is computed from the new z.
  p.z = Lerp(p.z, targetZ, k);
  if (IsHeld) {
    const float lift = std::clamp(wireRestZoneZ - p.z, 0.0f, 1.0f) * wireMoveableAreaMultiplier;
    const float curve = verticalMovementCurve.Evaluate(lift);
    p.y = manager->handlesPluggedYPos + (manager->handlesUnpluggedYPos - manager->handlesPluggedYPos) * curve;
  } else {
    // Once released, the height ignores the curve and eases down to the plugged level on its own.
    p.y = Lerp(p.y, manager->handlesPluggedYPos, k);
  }
  t->SetPosition(p);
}

}  // namespace Brisko::NetKnotsGame

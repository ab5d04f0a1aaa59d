#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/world/Subsystem.h"
#include "engine/render/Plane.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Rope;
class RopeSolver;
class Transform;
}  // namespace engine

namespace Brisko::NetKnotsGame {

class ProceduralNet;

// The next collision group to hand out: one counter per world, from 1, never reset within it.
struct CablePhaseCounter : engine::Service {
  int next = 1;
};

// The plug at a rope's free end: pins the rope's last particles to itself on every substep, and
// moves on the strip by the player's picks (the manager decides when it is pressed and released).
class CableHandle : public engine::Component {
 public:
  engine::Ref<ProceduralNet> proceduralNet;
  engine::Ref<engine::Rope> m_cable;
  engine::RopeSolver* solver = nullptr;
  bool IsHeld = false;
  engine::Plane movementPlane;
  engine::Ref<engine::Transform> handleCenter;
  engine::Ref<engine::Transform> cableStartPos;
  int pinnedParticleIndex = -1;  // solver index of the highest pinned particle; -1: none
  int pinnedParticleCount = 5;
  engine::AnimationCurve verticalMovementCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float wireRestZoneZ = 0;
  float wireMovementZoneZ = 0;
  float wireMoveableAreaMultiplier = 0;
  float targetX = 0;
  float targetZ = 0;

  engine::Rope* Cable() const { return m_cable.Get(); }

  void PointerPressed();
  void PointerReleased(float x);
  void ChangePinnedParticle(int index);
  void Step(engine::Rope& rope, float stepTime);

  // The zones' planes and z values (start-up takes them from the manager).
  void TakeZones(const engine::Vector3& restZone, const engine::Vector3& movementZone);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
  void Unsubscribe();
  // Position of a solver index in the rope's ordered list; -1 when it is not the rope's.
  int ListPosition(int solverIndex) const;

  engine::ListenerId stepListener_{};
  engine::Ref<engine::Rope> subscribedTo_;
};

}  // namespace Brisko::NetKnotsGame

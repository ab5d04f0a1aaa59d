#pragma once
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Basketball::BasketballRope {

// One point of the spring chain.
struct PendulumSpring {
  engine::Vector2 PrevValue;
  engine::Vector2 CurrentValue;
  engine::Vector2 VelocityValue;

  PendulumSpring() = default;
  explicit PendulumSpring(engine::Vector2 start) : PrevValue(start), CurrentValue(start) {}
};

// A chain of points hung from an attach point, in the attach point's parent space (x, y). Each
// step keeps every point at L × n from the one before it, damps its velocity and adds `Force`.
class PendulumSystem {
 public:
  bool _isHolding = true;
  PendulumSpring _tempSpring;
  std::vector<PendulumSpring> _springs;
  engine::Ref<engine::Transform> _attachPoint;
  engine::Ref<engine::Transform> _handingPoint;
  int _springCount = 0;
  float _springLength = 0;
  engine::Vector2 Force;
  float Friction = 0.5f;
  std::vector<engine::Vector3> SpringPoints;

  engine::Transform* HandingPoint() const { return _handingPoint.Get(); }

  void Init(int springCount, float springLength);
  void Update();
  void HoldIt(engine::Transform* t);
  engine::Transform* ReleaseIt();

 private:
  engine::Vector2 AttachLocal() const;
};

// Drives a spring chain: a sideways force ping-ponging between ±PendulumValue, the step in each
// physics step, and the chain drawn by the line renderer on the same object. Nothing in the game
// builds one; a caller calls PendulumInit and switches the simulation on.
class PendulumManager : public engine::Component {
 public:
  float prevVal = 0;
  float _xLerp = 0;
  bool _onSimulation = false;
  bool _onDraw = false;
  float PendulumStep = 1;
  float PendulumValue = 1;

  float Direction() const { return _direction; }
  PendulumSystem& PendulumSys() { return _pendulumSys; }

  void PendulumInit(int springCount, float springLength, bool simulate, bool draw);
  void DoSimulation(bool on) { _onSimulation = on; }
  void DrawRope(bool on);
  void HoldIt(engine::Transform* t) { _pendulumSys.HoldIt(t); }
  engine::Transform* ReleaseIt() { return _pendulumSys.ReleaseIt(); }
  // One physics step of the manager (what FixedUpdate runs while simulating).
  void Step(float dt);

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::LineRenderer* _lineRenderer = nullptr;
  PendulumSystem _pendulumSys;
  float _direction = 1;
};

}  // namespace Basketball::BasketballRope

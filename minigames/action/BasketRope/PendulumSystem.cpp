/*
 * Simulates a hanging chain by moving points and then correcting their distances. Init stacks the
 * points on the attach point, and Update walks from there to the end, so each point is placed from
 * a neighbour that has already moved. SpringPoints is the copy the line is drawn from.
 * PendulumManager sets the sideways force before it updates the chain, and draws last.
 */
#include "minigames/action/BasketRope/PendulumSystem.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/render/LineRenderer.h"

namespace Basketball::BasketballRope {

using namespace engine;

Vector2 PendulumSystem::AttachLocal() const {
  if (!_attachPoint) return {};
  const Vector3 p = _attachPoint->LocalPosition();
  return {p.x, p.y};
}

void PendulumSystem::Init(int springCount, float springLength) {
  // A negative count becomes 0, which keeps the size_t casts below from wrapping to a huge size.
  _springCount = springCount > 0 ? springCount : 0;
  _springLength = springLength;
  const Vector2 start = AttachLocal();
  SpringPoints.assign(static_cast<size_t>(_springCount), Vector3{start.x, start.y, 0});
  _springs.assign(static_cast<size_t>(_springCount), PendulumSpring(start));
}

void PendulumSystem::Update() {
  if (_springs.empty()) return;
  _springs[0].CurrentValue = AttachLocal();
  SpringPoints[0] = {_springs[0].CurrentValue.x, _springs[0].CurrentValue.y, 0};
  // The gap grows with the count: three points with a length of 0.5 hang 1.5 apart.
  const float distance = _springLength * static_cast<float>(_springCount);
  for (size_t i = 1; i < _springs.size(); ++i) {
    const Vector2 p = _springs[i - 1].CurrentValue;
    PendulumSpring& s = _springs[i];
    // Velocity is a distance per step; no time delta enters here.
    s.CurrentValue += s.VelocityValue;
    Vector2 towards = s.CurrentValue - p;
    const float length = towards.Magnitude();
    // Coincident points give no line; hang straight down instead of writing NaN.
    towards = length > 1e-6f ? towards * (1 / length) : Vector2{0, -1};
    s.CurrentValue = p + towards * distance;
    // Measured after the distance correction, so the correction itself feeds the next step's
    // velocity.
    s.VelocityValue = s.CurrentValue - s.PrevValue;
    // The factor peaks at 0.25 for a Friction of 0.5 and falls to 0 at both 0 and 1.
    s.VelocityValue *= Friction * (1 - Friction);
    s.VelocityValue += Force;
    s.PrevValue = s.CurrentValue;
    SpringPoints[i] = {s.CurrentValue.x, s.CurrentValue.y, 0};
  }
  if (_handingPoint && _isHolding) {
    const Vector2 last = _springs.back().CurrentValue;
    _handingPoint->SetPosition({last.x, last.y, 0});
  }
}

void PendulumSystem::HoldIt(Transform* t) {
  _isHolding = true;
  _handingPoint = Ref<Transform>(t);
}

// The reference is kept; clearing the flag is what stops Update from moving the transform.
Transform* PendulumSystem::ReleaseIt() {
  _isHolding = false;
  return _handingPoint.Get();
}

void PendulumManager::Awake() { _lineRenderer = GetComponent<LineRenderer>(); }

void PendulumManager::PendulumInit(int springCount, float springLength, bool simulate, bool draw) {
  _pendulumSys.Init(springCount, springLength);
  if (_lineRenderer) _lineRenderer->SetPositionCount(static_cast<int>(_pendulumSys.SpringPoints.size()));
  _onSimulation = simulate;
  _onDraw = draw;
}

void PendulumManager::DrawRope(bool on) {
  _onDraw = on;
  if (_lineRenderer) _lineRenderer->SetEnabled(on);
}

void PendulumManager::FixedUpdate() {
  if (_onSimulation) Step(Time::FixedDeltaTime());
}

void PendulumManager::Step(float dt) {
  _xLerp += PendulumStep * dt;
  PendulumSystem& sys = _pendulumSys;
  sys.Force.x = Mathf::LerpUnclamped(-PendulumValue, PendulumValue, Mathf::PingPong(_xLerp, 1));
  // A prevVal of 0 counts as no earlier reading, so that step keeps the direction it had.
  if (prevVal != 0) _direction = sys.Force.x - prevVal > 0 ? 1.0f : -1.0f;
  prevVal = sys.Force.x;
  sys.Update();
  if (_onDraw && _lineRenderer) {
    const auto& points = sys.SpringPoints;
    if (_lineRenderer->PositionCount() != static_cast<int>(points.size())) _lineRenderer->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) _lineRenderer->SetPosition(static_cast<int>(i), points[i]);
  }
}

}  // namespace Basketball::BasketballRope

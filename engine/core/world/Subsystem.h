#pragma once

namespace engine {

class Scene;

// A world-wide engine service that takes part in the frame: physics, tweens, animation, input,
// render data. Subsystems run in the order of their `priority` (lower first), then creation order.
//   struct PhysicsWorld : Subsystem { static constexpr int priority = 100; ... };
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void OnInput() {}
  // Simulates one fixed step and delivers its contacts (after the fixed-step handlers).
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnTweens() {}
  // Animators, inverse kinematics and timeline directors (after tweens, before late update).
  virtual void OnAnimate() {}
  // After late update: cameras and render data.
  virtual void OnLateFrame() {}
  // After the destruction pass and any scene load.
  virtual void OnEndOfFrame() {}
  virtual void OnSceneUnloaded(const Scene& /*scene*/) {}
};

// Any other world-owned service; it lives until the world is reset.
class Service {
 public:
  virtual ~Service() = default;
};

}  // namespace engine

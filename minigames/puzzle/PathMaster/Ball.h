#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace Basketball::PathMaster {

// A ball hidden at its start position until released to fall. Either part may be missing (a
// runner's carried ball has no body).
class Ball : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> _rigidBody;
  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Vector3 _initialBallPosition;

  // Counted by a score counter since its last reset (a ball scores once per release).
  bool counted = false;

  void Awake() override;
  // Renderer on, gravity on.
  void ReleaseBall();
  // Gravity off, velocity zero, renderer off, back to the remembered position.
  void ResetBall();
};

}  // namespace Basketball::PathMaster

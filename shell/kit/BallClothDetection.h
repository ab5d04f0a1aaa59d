#pragma once
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class BoxCollider;
class Cloth;
class Collider;
}  // namespace engine

namespace Basketball::Base {

// Wakes a hoop net's cloth when a ball enters its box and lets it sleep `_activeTime` seconds
// (scaled) after the latest entry; −1 keeps it awake for ever. Needs a Cloth and a BoxCollider on
// the same object.
class BallClothDetection : public engine::Component {
 public:
  float _activeTime = 10.0f;
  std::string BallTag;
  engine::Color _drawGizmosColor = engine::Color::Green();  // editor drawing only
  bool DrawGizmos = false;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float TimeCounter() const { return _timeCounter; }

 private:
  float _timeCounter = 0.0f;
  engine::Ref<engine::Cloth> _cloth;
  engine::Ref<engine::BoxCollider> _boxCollider;
};

}  // namespace Basketball::Base

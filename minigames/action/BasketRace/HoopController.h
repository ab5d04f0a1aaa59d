#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Basketball::BasketRace {

// On each level object: places the shared hoop for the level, and sweeps it while enabled when the
// level moves it.
class HoopController : public engine::Component {
 public:
  engine::Tween _tweener;
  bool _isMotion = false;
  engine::Ref<engine::Transform> _hoop;
  engine::Vector3 _lastPosition;
  engine::Vector2 _position;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Basketball::BasketRace

#pragma once
#include "engine/core/object/Component.h"

namespace Basketball::Mod17 {

// A basket trigger: every entry of a ball ("Ball" or "SelectedBall") raises onScore while the round
// runs. It tests no direction and remembers no ball, so a double entry pays twice.
class Target : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Basketball::Mod17

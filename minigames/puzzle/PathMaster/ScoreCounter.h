#pragma once
#include "engine/core/object/Component.h"

namespace Basketball::PathMaster {

// The trigger under a hoop: a "Garbage" collider falling in while the level plays scores 3.
class ScoreCounter : public engine::Component {
 public:
  static constexpr int FANS_PER_SCORE = 3;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Basketball::PathMaster

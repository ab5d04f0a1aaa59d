#pragma once
#include "engine/core/object/Component.h"

namespace Basketball::FlappyDunk {

// The floor: the ball touching it fails the level.
class BottomKillArea : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Basketball::FlappyDunk

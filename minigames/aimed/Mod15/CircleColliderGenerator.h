#pragma once
#include "engine/core/object/Component.h"

namespace Brisko::BasketballMod15 {

// Marks an obstacle whose round collider the scene builder generated (a convex prism of `segments`
// sides); it has no behaviour of its own.
class CircleColliderGenerator : public engine::Component {
 public:
  float radius = 0.5f;
  float height = 1.0f;
  int segments = 24;
};

}  // namespace Brisko::BasketballMod15

#pragma once
#include <functional>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/world/Subsystem.h"

namespace engine {

// World point → screen pixel through the main camera. The render layer fills it in; the test
// driver uses it to touch world points.
struct ScreenProjection : Service {
  std::function<Vector2(const Vector3&)> worldToScreen;
};

}  // namespace engine

#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

// A point of a box, used for text alignment and layout child alignment.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// (0..1, 0..1) with y up: UpperLeft is (0, 1).
inline Vector2 AnchorFraction(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine

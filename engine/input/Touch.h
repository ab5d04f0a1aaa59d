#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. Positions are screen pixels, origin bottom-left.
struct Touch {
  int fingerId = -1;
  Vector2 position;
  // Where it was in the previous frame's input phase; zero on the frame it began.
  Vector2 deltaPosition;
  Vector2 pressPosition;
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Brisko::Action {

// The timing bar of the tip-off and needle scenes: a needle (the stick on its pivot) swinging
// between two green limit marks. Canvas units are reference pixels.
struct NeedleBarLayout {
  float limit = 25;              // the limit marks stand at +-limit about the pivot
  bool animatorOnRoot = true;    // the animator on the root (curve path "Pivot"), else on the pivot
  bool canvasGroup = false;      // the root carries a CanvasGroup
  std::string eventName;         // one clip event of "Swing" (none when empty)
  float eventTime = 0;

  engine::Vector2 size{640, 360};
  float bottom = 380;            // the root's bottom edge above the screen's bottom edge
  float pivotUp = 30;            // the pivot above the root's bottom centre
  engine::Vector2 markSize{8, 300};
  engine::Vector2 stickSize{14, 300};
  engine::Color background{0.12f, 0.12f, 0.15f, 0.85f};
  engine::Color mark{0.2f, 0.85f, 0.3f, 1};
  engine::Color stick{1, 1, 1, 1};

  // "Swing": looping, linear keys on the pivot's local z, from the rest angle out to +swing and
  // back. With the defaults that is 200 degrees/s.
  float restAngle = -60;
  float swingAngle = 60;
  float period = 1.2f;
};

struct NeedleBarParts {
  engine::GameObject* root = nullptr;
  engine::Transform* pivot = nullptr;
  engine::RectTransform* stick = nullptr;
  engine::Animator* animator = nullptr;  // plays "Swing" on unscaled time
  engine::CanvasGroup* group = nullptr;  // with layout.canvasGroup only
};

inline constexpr const char* NEEDLE_SWING_CLIP = "Swing";
inline constexpr const char* NEEDLE_PIVOT_NAME = "Pivot";

// Builds the bar under `canvas` (a screen-space canvas's transform), active, its needle at rest.
NeedleBarParts BuildNeedleBar(engine::Transform* canvas, const NeedleBarLayout& layout = {});

}  // namespace Brisko::Action

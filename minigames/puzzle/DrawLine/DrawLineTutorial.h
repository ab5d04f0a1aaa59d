#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Brisko::DrawLine {

// The hand that demonstrates the stroke on the tutorial level: from the line's first point to its
// second in 1 s, a 0.25 s pause, and again, in real time (the world stands still meanwhile).
class DrawLineTutorial : public engine::Component {
 public:
  static constexpr float PAUSE = 0.25f;

  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::Transform> handPivot;
  engine::Ref<engine::SpriteRenderer> hand;
  engine::Ref<engine::SpriteRenderer> handDownIcon;
  engine::Vector3 startPos;
  engine::Vector3 endPos;

  void Start() override;

 private:
  engine::Routine Demonstrate();
};

}  // namespace Brisko::DrawLine

#pragma once
#include <array>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Camera;
class EdgeCollider2D;
class LineRenderer;
}  // namespace engine

namespace Brisko::DrawLine {

// The drawn line: a press starts a stroke (replacing the old line), moves add fixed points at least
// `minDistanceBetweenPoints` apart with a live last point on the finger, and the edge collider
// follows the list. From level index 3 on a stroke runs in slow motion.
class DrawLine2D : public ::SingletonBehaviour<DrawLine2D> {
 public:
  // Room made once in the list, the renderer and the collider.
  static constexpr int kPointCapacity = 256;

  engine::Ref<engine::LineRenderer> lineRenderer;
  float distanceToRenderer = 0;
  engine::Ref<engine::EdgeCollider2D> edgeCollider2D;
  float minDistanceBetweenPoints = 0.1f;
  float slowMotionFactor = 0.5f;
  float initialFixedDeltaTime = 0;
  engine::Ref<engine::Camera> _camera;
  std::vector<engine::Vector2> points;
  std::array<engine::Vector2, 2> colliderResetPoints{engine::Vector2{-999, -999}, engine::Vector2{-999, -999}};
  bool pointerDown = false;
  engine::Vector3 prevMousePos;

  // The pointer on the line's plane: the camera's screen-to-world point at `distanceToRenderer`.
  engine::Vector3 PointerWorldPosition() const;
  void ResetLine();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartStroke();
  void EndStroke();
  void MoveStroke();

  int activeLevel_ = 0;
};

}  // namespace Brisko::DrawLine

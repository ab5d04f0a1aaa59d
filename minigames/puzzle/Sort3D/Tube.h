/*
 * Holds a tube's parts, wired in by the scene builder, and the ball stack that GameManager's taps
 * pop and push.
 */
#pragma once
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/puzzle/Sort3D/Ball.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace Basketball::BasketballSort3D {

// One tube: its stack of balls (top last), its slots, its mouth point, tap collider and finger.
class Tube : public engine::Component {
 public:
  engine::Ref<engine::Transform> selectedBallTransform;
  int capacity = 4;
  std::vector<engine::Ref<engine::Transform>> placeholders;  // bottom up
  engine::Ref<engine::GameObject> tutorialFinger;
  engine::Ref<engine::BoxCollider> tubeCollider;
  // Its size is what picks the free slot, so the order must match placeholders, bottom first.
  std::vector<engine::Ref<Ball>> _ballStack;

  bool isTubeCompleted() const { return completed_; }
  engine::Vector3 SelectedBallPosition() const;

  void InitializeBallList();
  Ball* PopBallFromTheStack();
  bool CheckIsThereAPlace() const;
  // The world position for the next push, so ask before pushing; the zero vector when
  // FreeSlotIndex gives -1.
  engine::Vector3 GetPlaceholderPosition() const;
  void PushNewBallToTheStack(Ball* ball);
  // Raises the tube events as well as returning the new state, which pop and push store in
  // completed_.
  bool CheckTubeBallColor();
  void SetTutorialFingerAndCollider(bool active);
  void OnLevelCompleted();
  void AddScore(int count, const engine::Vector2& screenPoint);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine DoMexicanWave();

  bool completed_ = false;
};

}  // namespace Basketball::BasketballSort3D

#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Transform;
}

// A spinner that turns in steps on the real-time clock: its own transform when `jigglyMovement`,
// else its child named "Overlay". Missed steps are caught up in one frame; a delay of 0 or less
// steps once per frame.
class LoadingBar : public engine::Component {
 public:
  LoadingBar();

  std::vector<engine::Vector3> rotations;
  float animationDelay = 0.1f;
  bool clockwise = true;
  bool jigglyMovement = false;

  int Index() const { return index; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> cachedTransform;
  float nextFrameTime = 0;
  int index = 0;
  bool warned_ = false;
};

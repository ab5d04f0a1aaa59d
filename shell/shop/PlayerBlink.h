#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/render/MeshRenderer.h"

namespace Brisko {

// Closes and opens the character's eyes (blend shape 1 of the body) at random pauses.
class PlayerBlink : public engine::Component {
 public:
  static constexpr int kEyelidShape = 1;
  static constexpr float kMinPause = 1.5f, kMaxPause = 4.0f;
  static constexpr float kMinBlink = 0.05f, kMaxBlink = 0.1f;
  static constexpr float kClosedWeight = 100.0f;

  engine::Ref<engine::SkinnedMeshRenderer> body;

  void Start() override;

 private:
  engine::Routine Blink();
};

}  // namespace Brisko

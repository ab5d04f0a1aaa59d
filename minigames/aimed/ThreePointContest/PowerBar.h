#pragma once
#include <cstdint>

#include "engine/core/object/Ref.h"
#include "minigames/aimed/ThreePointContest/MTouchType.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Slider;
}

namespace Basketball::ThreePointContest {

// The shot's power bar: whichever of the two bar objects GUIManager activates becomes the instance.
class PowerBar : public ::SingletonBehaviour<PowerBar> {
 public:
  enum class Direction : int32_t { Up = 0, Down = 1 };

  MTouchType type = MTouchType::HoldAndRelease;  // not read
  engine::Ref<engine::Slider> _slider;
  Direction dir = Direction::Up;

  // Direction Up, value 0.
  void Reset();
  float GetValue() const;
  // Swipe mode: keeps the larger value. Hold mode: rises with `amount`, then falls as 2 − amount
  // once it has reached 1 (the slider clamps to 0…1).
  void Fill(float amount);

  void Awake() override;
};

}  // namespace Basketball::ThreePointContest

#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Slider;
}

namespace Basketball::BallPump {

// The power indicator: a slider from 0 to 1 that only ever rises.
class Bar : public engine::Component {
 public:
  float indicatorSpeed = 1;
  engine::Ref<engine::Slider> _sliderBar;

  float SliderValue() const;
  void Start() override;
  // One physics step's length × indicatorSpeed up, clamped to [0, 1].
  void MoveIndicator();
};

}  // namespace Basketball::BallPump

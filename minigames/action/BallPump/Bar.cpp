/*
 * Keeps the bar's value in the slider itself: Start zeroes it, and each MoveIndicator call reads
 * it, adds a step and writes it back.
 */
#include "minigames/action/BallPump/Bar.h"

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/time/Time.h"
#include "engine/ui/Selectable.h"

namespace Basketball::BallPump {

using namespace engine;

float Bar::SliderValue() const {
  const Slider* slider = _sliderBar.Get();
  return slider ? slider->Value() : 0.0f;
}

void Bar::Start() {
  if (Slider* slider = _sliderBar.Get()) slider->SetValue(0);
  else Log::Error("BallPump: the bar has no slider");
}

void Bar::MoveIndicator() {
  Slider* slider = _sliderBar.Get();
  if (!slider) return;
  // At a fixed step of 0.02 s and speed 1, 50 calls fill the bar.
  slider->SetValue(Mathf::Clamp(slider->Value() + Time::FixedDeltaTime() * indicatorSpeed, 0.0f, 1.0f));
}

}  // namespace Basketball::BallPump

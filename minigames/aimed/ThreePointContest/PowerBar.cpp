/*
 * Drives a slider as the power bar, reading the touch mode from GameManager on each fill; without
 * a manager it behaves as in hold mode.
 */
#include "minigames/aimed/ThreePointContest/PowerBar.h"

#include "engine/core/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "minigames/aimed/ThreePointContest/GameManager.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void PowerBar::Awake() {
  SingletonBehaviour::Awake();
  _slider = GetComponent<Slider>();
  Reset();
}

void PowerBar::Reset() {
  dir = Direction::Up;
  if (Slider* slider = _slider.Get()) slider->SetValue(0);
}

float PowerBar::GetValue() const {
  const Slider* slider = _slider.Get();
  return slider ? slider->Value() : 0.0f;
}

void PowerBar::Fill(float amount) {
  Slider* slider = _slider.Get();
  if (!slider) return;
  auto manager = GameManager::Instance();
  const MTouchType mode = manager ? manager->touchType : MTouchType::HoldAndRelease;
  if (mode == MTouchType::Swipe) {
    if (amount > slider->Value()) slider->SetValue(amount);
    return;
  }
  // The test sees the value of the previous call: amounts 0.9, 1.1, 1.3 show 0.9, 1 and 0.7. The
  // direction stays Down until Reset.
  if (slider->Value() >= 1.0f) dir = Direction::Down;
  slider->SetValue(dir == Direction::Down ? 2.0f - amount : amount);
}

}  // namespace Basketball::ThreePointContest

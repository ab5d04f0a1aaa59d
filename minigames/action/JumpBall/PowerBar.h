#pragma once
#include "minigames/action/kit/TimingPowerBar.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::JumpBall {

// The timing bar on the bar's root; its window opening lets the controller take the tap.
class PowerBar : public Brisko::Action::TimingPowerBar<PowerBar, SingletonBehaviour<PowerBar>> {
 public:
  void OnWindowOpened();
};

}  // namespace Basketball::JumpBall

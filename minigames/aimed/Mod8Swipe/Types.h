#pragma once
#include <cstdint>

#include "minigames/aimed/kit/CharacterAniController.h"

namespace Basketball::Mod8Swipe {

using CharacterState = Brisko::AimedShot::ShooterState;

struct TagControl {
  static constexpr const char* ball = "Ball";
  static constexpr const char* LastBall = "Finish";
  static constexpr const char* Hoop = "Hoop";
};

// Kept with the scene's hoops; nothing reads them: every basket here pays 5 coins.
enum class HoopTypeControl : int32_t { GoldHoop = 0, PurpleHoop = 1, YellowHoop = 2, GreenHoop = 3 };
struct ScoreControl {
  static constexpr int32_t goldHoop = 75;
  static constexpr int32_t purpleHoop = 60;
  static constexpr int32_t yellowHoop = 30;
  static constexpr int32_t greenHoop = 50;
};

}  // namespace Basketball::Mod8Swipe

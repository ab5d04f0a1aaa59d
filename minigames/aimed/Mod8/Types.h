/*
 * Defines the hoop colours, what each one pays and the tags for balls, shared by the layout, the
 * scene and the scoring.
 */
#pragma once
#include <cstdint>

#include "minigames/aimed/kit/CharacterAniController.h"

namespace Basketball::Mod8 {

// A new colour also needs a case in ScoreControl::For and in the scene's ColourOf; otherwise it
// pays 0 and is drawn grey.
enum class HoopTypeControl : int32_t { GoldHoop = 0, PurpleHoop = 1, YellowHoop = 2, GreenHoop = 3 };

// Points and coins of one basket, by hoop colour.
struct ScoreControl {
  static constexpr int32_t goldHoop = 7;
  static constexpr int32_t purpleHoop = 6;
  static constexpr int32_t yellowHoop = 3;
  static constexpr int32_t greenHoop = 5;
  // 0 for a value outside the enumeration.
  static constexpr int32_t For(HoopTypeControl type) {
    switch (type) {
      case HoopTypeControl::GoldHoop: return goldHoop;
      case HoopTypeControl::PurpleHoop: return purpleHoop;
      case HoopTypeControl::YellowHoop: return yellowHoop;
      case HoopTypeControl::GreenHoop: return greenHoop;
    }
    return 0;
  }
};

struct TagControl {
  // Given to pooled balls by BallTemplate; ScoreManager ignores colliders without it.
  static constexpr const char* ball = "Ball";
  static constexpr const char* LastBall = "Finish";
};

using CharacterState = Brisko::AimedShot::ShooterState;

}  // namespace Basketball::Mod8

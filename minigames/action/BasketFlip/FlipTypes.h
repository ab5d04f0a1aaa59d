#pragma once

namespace Basketball::BasketFlip {

// The character's state, kept in the animation controller's CharacterCurrentState.
enum class FlipCharacterState { Idle = 0, Jumping = 1, Flying = 2, Fliping = 3 };

// The body part a detector stands for; only Legs is told apart by the rules.
enum class DetectArea { LeftArm = 0, LeftHand = 1, RightArm = 2, RightHand = 3, Head = 4, Legs = 5 };

enum class Arm { Left = 0, Right = 1 };

}  // namespace Basketball::BasketFlip

#pragma once
#include "engine/core/math/Vector2.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Brisko::Action {

// How the tutorial marker moves: a quick swipe or a slower drag, side to side in x.
enum class HandMotion { Swipe, Drag };

struct TutorialHandParts {
  engine::GameObject* object = nullptr;  // inactive until the game shows it
  engine::Animator* animator = nullptr;
};

// The bool the games set while the player has not touched yet.
inline constexpr const char* NOT_TOUCHED = "NotTouched";

// A flat yellow marker (no hand art ships) anchored at `anchor` of `canvas`, not a raycast target so
// it never swallows the touch it asks for. Its one looping clip runs on unscaled time: Swipe moves x
// −250 → 250 → −250 px over 1.2 s, Drag −300 → 300 → −300 px over 2 s.
TutorialHandParts BuildTutorialHand(engine::Transform* canvas, HandMotion motion, engine::Vector2 anchor);

}  // namespace Brisko::Action

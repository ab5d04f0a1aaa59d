#pragma once
#include "minigames/aimed/Mod15/Mod15Layout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Brisko::BasketballMod15 {

inline constexpr const char* SCENE_NAME = "Mod15";
inline constexpr const char* BALL_LAYER = "Ball";
inline constexpr int BALL_LAYER_INDEX = 9;
inline constexpr const char* OBSTACLE_LAYER = "Obstacle";
inline constexpr int OBSTACLE_LAYER_INDEX = 8;

// Builds the Mod15 scene from a layout into the scene being loaded.
void BuildMod15Scene(engine::Scene& scene, const Mod15Layout& layout = ShippedLayout());

}  // namespace Brisko::BasketballMod15

// Registers the "Mod15" scene (the registry's scene name of GameType Mod15) and its layers.
void AddMod15Scene(engine::Content& content);
// The same scene name with another layout (tests).
void AddMod15Scene(engine::Content& content, const Brisko::BasketballMod15::Mod15Layout& layout);

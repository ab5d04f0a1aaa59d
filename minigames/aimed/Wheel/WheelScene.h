#pragma once
#include "minigames/aimed/Wheel/WheelLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::Wheel {

inline constexpr const char* SCENE_NAME = "Wheel";
// The layer of every surface a missed ball can touch; AddWheelScene names it.
inline constexpr int OBSTACLE_LAYER_INDEX = 8;

// Builds the Wheel scene from a layout into the scene being loaded.
void BuildWheelScene(engine::Scene& scene, const WheelLayout& layout = {});

}  // namespace Basketball::Wheel

// Registers the "Wheel" scene (the registry's scene name of GameType Wheel) and the "Obstacle" layer.
void AddWheelScene(engine::Content& content);
// The same scene name with another layout (tests: seven hoops, clockwise).
void AddWheelScene(engine::Content& content, const Basketball::Wheel::WheelLayout& layout);

#pragma once
#include "minigames/aimed/FlappyDunk/FlappyDunkLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::FlappyDunk {

inline constexpr const char* SCENE_NAME = "FlappyDunk";
// Every collider of a hoop. The pool keeps its hoops on one spot, so the layer does not collide
// with itself: a waiting hoop's enabler would otherwise be armed by its neighbours.
inline constexpr const char* HOOP_LAYER = "FlappyDunkHoop";
inline constexpr int HOOP_LAYER_INDEX = 22;

// Builds the FlappyDunk scene from a layout into the scene being loaded.
void BuildFlappyDunkScene(engine::Scene& scene, const FlappyDunkLayout& layout = {});

}  // namespace Basketball::FlappyDunk

// Registers the "FlappyDunk" scene (the registry's scene name of GameType FlappyDunk).
void AddFlappyDunkScene(engine::Content& content);
// The same scene name with another layout (tests: the fade flag, short lists, an empty pool).
void AddFlappyDunkScene(engine::Content& content, const Basketball::FlappyDunk::FlappyDunkLayout& layout);

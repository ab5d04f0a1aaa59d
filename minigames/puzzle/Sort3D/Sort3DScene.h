#pragma once
#include "minigames/puzzle/Sort3D/Sort3DLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::BasketballSort3D {

inline constexpr const char* SCENE_NAME = "Sort3DGame";

// Builds the Sort3D scene from a layout into the scene being loaded.
void BuildSort3DScene(engine::Scene& scene, const Sort3DLayout& layout = {});

}  // namespace Basketball::BasketballSort3D

// Registers the "Sort3DGame" scene (the registry's scene of GameType Sort3D) and names layer 15
// "DragPlace" (from the layer table).
void AddSort3DScene(engine::Content& content);
// The same scene name with another layout (test fixtures).
void AddSort3DScene(engine::Content& content, const Basketball::BasketballSort3D::Sort3DLayout& layout);

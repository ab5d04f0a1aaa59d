#pragma once
#include "minigames/puzzle/BeadSorting/BeadSortingLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Brisko::BeadSortingGame {

inline constexpr const char* SCENE_NAME = "BeadSortingScene";

// Builds the BeadSorting scene from a layout into the scene being loaded.
void BuildBeadSortingScene(engine::Scene& scene, const BeadSortingLayout& layout = {});

}  // namespace Brisko::BeadSortingGame

// Registers the "BeadSortingScene" scene (the registry's scene of GameType BeadSorting).
void AddBeadSortingScene(engine::Content& content);
// The same scene name with another layout (test fixtures).
void AddBeadSortingScene(engine::Content& content, const Brisko::BeadSortingGame::BeadSortingLayout& layout);

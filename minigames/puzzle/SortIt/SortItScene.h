#pragma once
#include "minigames/puzzle/SortIt/SortItLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::SortIt {

inline constexpr const char* SCENE_NAME = "SortIt";

// Builds the SortIt scene from a layout into the scene being loaded.
void BuildSortItScene(engine::Scene& scene, const SortItLayout& layout = {});

}  // namespace Basketball::SortIt

// Registers the "SortIt" scene (the registry's scene of GameType SortIt); it names no layer.
void AddSortItScene(engine::Content& content);
// The same scene name with another layout (test fixtures).
void AddSortItScene(engine::Content& content, const Basketball::SortIt::SortItLayout& layout);

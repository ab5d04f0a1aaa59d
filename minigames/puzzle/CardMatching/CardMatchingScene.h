#pragma once
#include "minigames/puzzle/CardMatching/CardMatchingLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::CardMatching {

inline constexpr const char* SCENE_NAME = "CardMatchingGame";

// Which of the two start-ordered managers the builder creates first (fixtures build both orders;
// the start order, not the creation order, decides who runs first).
enum class BuildOrder { LevelManagerFirst, CardControllerFirst };

// Builds the CardMatching scene from a layout into the scene being loaded.
void BuildCardMatchingScene(engine::Scene& scene, const CardMatchingLayout& layout = {},
                            BuildOrder order = BuildOrder::LevelManagerFirst);

}  // namespace Basketball::CardMatching

// Registers the "CardMatchingGame" scene (the registry's scene of GameType CardMatching).
void AddCardMatchingScene(engine::Content& content);
// The same scene name with another layout or build order (test fixtures).
void AddCardMatchingScene(engine::Content& content, const Basketball::CardMatching::CardMatchingLayout& layout,
                          Basketball::CardMatching::BuildOrder order = Basketball::CardMatching::BuildOrder::LevelManagerFirst);

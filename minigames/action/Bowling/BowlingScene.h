#pragma once
#include "minigames/action/Bowling/BowlingLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::BowlingCPI {

inline constexpr const char* SCENE_NAME = "BowlingGame";

// Builds the bowling scene from a layout into the scene being loaded.
void BuildBowlingScene(engine::Scene& scene, const BowlingLayout& layout = {});

}  // namespace Basketball::BowlingCPI

// Registers the scene under the registry's scene name of GameType Bowling ("BowlingGame").
void AddBowlingScene(engine::Content& content);
void AddBowlingScene(engine::Content& content, const Basketball::BowlingCPI::BowlingLayout& layout);

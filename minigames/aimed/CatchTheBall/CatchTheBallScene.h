#pragma once
#include "minigames/aimed/CatchTheBall/CatchTheBallLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::CatchTheBall {

inline constexpr const char* SCENE_NAME = "CatchTheBall";
// The balls' layer, shared by name with the other games that name a "Ball" layer.
inline constexpr int BALL_LAYER_INDEX = 9;

void BuildCatchTheBallScene(engine::Scene& scene, const CatchTheBallLayout& layout = {});

}  // namespace Basketball::CatchTheBall

// Registers "CatchTheBall" (the registry's scene of GameType CatchTheBall) and its layers.
void AddCatchTheBallScene(engine::Content& content);
void AddCatchTheBallScene(engine::Content& content, const Basketball::CatchTheBall::CatchTheBallLayout& layout);

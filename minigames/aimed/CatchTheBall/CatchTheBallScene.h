#pragma once
#include "minigames/aimed/CatchTheBall/CatchTheBallLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::CatchTheBall {

inline constexpr const char* SCENE_NAME = "CatchTheBall";
// The lob harness (`CatchTheBallv2::LaunchManager`), reached only by name.
inline constexpr const char* V2_SCENE_NAME = "CatchTheBallv2";
// The balls' layer, shared by name with the other games that name a "Ball" layer.
inline constexpr int BALL_LAYER_INDEX = 9;

void BuildCatchTheBallScene(engine::Scene& scene, const CatchTheBallLayout& layout = {});
void BuildCatchTheBallV2Scene(engine::Scene& scene, const CatchTheBallLayout& layout = {});

}  // namespace Basketball::CatchTheBall

// Registers "CatchTheBall" (the registry's scene of GameType CatchTheBall), its layers, and the
// harness scene "CatchTheBallv2", which the registry does not name.
void AddCatchTheBallScene(engine::Content& content);
void AddCatchTheBallScene(engine::Content& content, const Basketball::CatchTheBall::CatchTheBallLayout& layout);

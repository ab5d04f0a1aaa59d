#pragma once
#include "minigames/aimed/Mod8Swipe/Mod8SwipeLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::Mod8Swipe {

inline constexpr const char* SCENE_NAME = "Mod8SceneV2";
// The balls' layer, shared by name with the other games that name a "Ball" layer.
inline constexpr int BALL_LAYER_INDEX = 9;

// Builds "Mod8SceneV2" from a layout into the scene being loaded.
void BuildMod8SwipeScene(engine::Scene& scene, const Mod8SwipeLayout& layout = {});

}  // namespace Basketball::Mod8Swipe

// Registers "Mod8SceneV2" (the registry's scene of GameType Mod8Swipe) and its layers.
void AddMod8SwipeScene(engine::Content& content);
void AddMod8SwipeScene(engine::Content& content, const Basketball::Mod8Swipe::Mod8SwipeLayout& layout);

#pragma once
#include "minigames/aimed/Mod8/Mod8Layout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::Mod8 {

inline constexpr const char* SCENE_NAME = "Mod8Scene";
// The balls' layer, shared by name with the other games that name a "Ball" layer.
inline constexpr int BALL_LAYER_INDEX = 9;

// Builds "Mod8Scene" from a layout into the scene being loaded.
void BuildMod8Scene(engine::Scene& scene, const Mod8Layout& layout = {});

}  // namespace Basketball::Mod8

// Registers "Mod8Scene" (the registry's scene of GameType Mod8) and its layers.
void AddMod8Scene(engine::Content& content);
void AddMod8Scene(engine::Content& content, const Basketball::Mod8::Mod8Layout& layout);

#pragma once
#include "minigames/aimed/Mod16/Mod16Layout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::Mod16 {

inline constexpr const char* SCENE_NAME = "Mod16Game";

// Builds the Mod16 scene from a layout into the scene being loaded.
void BuildMod16Scene(engine::Scene& scene, const Mod16Layout& layout = {});

}  // namespace Basketball::Mod16

// Registers "Mod16Game" (the registry's scene name of GameType Mod16) and its layers ("Obstacle" 8,
// "Ball" 9).
void AddMod16Scene(engine::Content& content);
// The same scene name with another layout (tests: fixture holders, a pool without growth).
void AddMod16Scene(engine::Content& content, const Basketball::Mod16::Mod16Layout& layout);

#pragma once
#include "minigames/aimed/Mod17/Mod17Layout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::Mod17 {

inline constexpr const char* SCENE_NAME = "Mod17Game";

// Builds the Mod17 scene from a layout into the scene being loaded.
void BuildMod17Scene(engine::Scene& scene, const Mod17Layout& layout = {});

}  // namespace Basketball::Mod17

// Registers "Mod17Game" and its layers ("Ball" 9, "SelectedBall" 10).
void AddMod17Scene(engine::Content& content);
// The same scene name with another layout (tests: no hoops, fixture hoop sets).
void AddMod17Scene(engine::Content& content, const Basketball::Mod17::Mod17Layout& layout);

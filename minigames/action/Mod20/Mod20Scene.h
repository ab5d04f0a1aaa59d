#pragma once
#include "minigames/action/Mod20/Mod20Layout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::Mod20 {

inline constexpr const char* SCENE_NAME = "Mod20";

// Builds the spin-ball scene from a layout into the scene being loaded.
void BuildMod20Scene(engine::Scene& scene, const Mod20Layout& layout = {});

}  // namespace Basketball::Mod20

// Registers the spin ball under the registry's scene name of GameType Mod20.
void AddMod20Scene(engine::Content& content);
void AddMod20Scene(engine::Content& content, const Basketball::Mod20::Mod20Layout& layout);

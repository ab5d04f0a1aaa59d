#pragma once
#include "minigames/aimed/Mod18/Mod18Layout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Brisko::BasketballMod18 {

// Builds one Mod18 scene from its table into the scene being loaded.
void BuildMod18Scene(engine::Scene& scene, const Mod18Layout& layout);

}  // namespace Brisko::BasketballMod18

// Registers "Mod18" and "Mod18v2", the registry's scenes of GameType Mod18 and Mod18v2, built from
// Mod18Table() and Mod18v2Table(); or one scene named by `layout.sceneName`.
void AddMod18Scenes(engine::Content& content);
void AddMod18Scenes(engine::Content& content, const Brisko::BasketballMod18::Mod18Layout& layout);

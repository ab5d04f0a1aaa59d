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

// Registers "Mod18", the registry's scene of GameType Mod18, built from Mod18Table() (or `layout`).
void AddMod18Scenes(engine::Content& content);
void AddMod18Scenes(engine::Content& content, const Brisko::BasketballMod18::Mod18Layout& layout);

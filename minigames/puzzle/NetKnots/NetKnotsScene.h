#pragma once
#include "minigames/puzzle/NetKnots/NetKnotsLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Brisko::NetKnotsGame {

inline constexpr const char* SCENE_NAME = "NetKnotsScene";

// Builds the NetKnots scene from a layout into the scene being loaded.
void BuildNetKnotsScene(engine::Scene& scene, const NetKnotsLayout& layout = {});

}  // namespace Brisko::NetKnotsGame

// Registers "NetKnotsScene" (the registry's scene of GameType NetKnots); it names no layer.
void AddNetKnotsScene(engine::Content& content);
// The same scene name with another layout (test fixtures).
void AddNetKnotsScene(engine::Content& content, const Brisko::NetKnotsGame::NetKnotsLayout& layout);

#pragma once
#include "minigames/puzzle/DrawLine/DrawLineLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Brisko::DrawLine {

inline constexpr const char* SCENE_NAME = "DrawLine";

// Builds the DrawLine scene from a layout into the scene being loaded.
void BuildDrawLineScene(engine::Scene& scene, const DrawLineLayout& layout = {});

}  // namespace Brisko::DrawLine

// Registers the "DrawLine" scene (the registry's scene of GameType DrawLine); it names no layer.
void AddDrawLineScene(engine::Content& content);
// The same scene name with another layout (test fixtures).
void AddDrawLineScene(engine::Content& content, const Brisko::DrawLine::DrawLineLayout& layout);

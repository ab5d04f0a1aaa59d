#pragma once
#include "minigames/puzzle/Match3D/Match3DLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::Match3D {

inline constexpr const char* SCENE_NAME = "Match3D";

// Builds the Match3D scene from a layout into the scene being loaded; the layout's
// `hasDragMechanic` picks the mode.
void BuildMatch3DScene(engine::Scene& scene, const Match3DLayout& layout = {});

}  // namespace Basketball::Match3D

// Registers the "Match3D" scene (tap mode) and names its layers.
void AddMatch3DScene(engine::Content& content);
// The same scene name with another layout, such as the drag variant (test fixtures).
void AddMatch3DScene(engine::Content& content, const Basketball::Match3D::Match3DLayout& layout);

#pragma once
#include "minigames/action/TapDunk/TapDunkLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::TapDunk {

inline constexpr const char* SCENE_NAME = "TapDunk";
inline constexpr const char* SHOW_NAME = "TapDunkShow";

// Builds the dunk scene from a layout into the scene being loaded.
void BuildTapDunkScene(engine::Scene& scene, const TapDunkLayout& layout = {});

}  // namespace Basketball::TapDunk

// Registers the dunk under the registry's scene name of GameType TapDunk (one level).
void AddTapDunkScene(engine::Content& content);
void AddTapDunkScene(engine::Content& content, const Basketball::TapDunk::TapDunkLayout& layout);

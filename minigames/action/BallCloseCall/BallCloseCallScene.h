#pragma once
#include "minigames/action/BallCloseCall/BallCloseCallLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Brisko::YetAnotherCPI {

inline constexpr const char* SCENE_NAME = "YetAnotherCPIGame";
inline constexpr const char* SHOW_NAME = "YetAnotherCPIShow";

// Builds the catch scene from a layout into the scene being loaded.
void BuildBallCloseCallScene(engine::Scene& scene, const BallCloseCallLayout& layout = {});

}  // namespace Brisko::YetAnotherCPI

// Registers the catch under the registry's scene name of GameType BallCloseCall (one level).
void AddBallCloseCallScene(engine::Content& content);
void AddBallCloseCallScene(engine::Content& content, const Brisko::YetAnotherCPI::BallCloseCallLayout& layout);

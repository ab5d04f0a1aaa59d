#pragma once
#include "minigames/action/StealBall/StealBallLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::StealBall {

inline constexpr const char* SCENE_NAME = "StealBall";

// Builds the steal scene from a layout into the scene being loaded.
void BuildStealBallScene(engine::Scene& scene, const StealBallLayout& layout = {});

}  // namespace Basketball::StealBall

// Registers the scene "StealBall". No game type names it: it is reached by its name
// (brisko --scene StealBall, tests), and its end panels move the run on like any level's.
void AddStealBallScene(engine::Content& content);
void AddStealBallScene(engine::Content& content, const Basketball::StealBall::StealBallLayout& layout);

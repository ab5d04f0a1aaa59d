#pragma once
#include "minigames/action/JumpBall/JumpBallLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::JumpBall {

inline constexpr const char* SCENE_NAME = "JumpBallGame";

// Builds the tip-off scene from a layout into the scene being loaded.
void BuildJumpBallScene(engine::Scene& scene, const JumpBallLayout& layout = {});

}  // namespace Basketball::JumpBall

// Registers the tip-off under the registry's scene name of GameType JumpBall. The level index is
// never read: all five levels play this scene.
void AddJumpBallScene(engine::Content& content);
void AddJumpBallScene(engine::Content& content, const Basketball::JumpBall::JumpBallLayout& layout);

#pragma once
#include "minigames/action/DropBall/DropBallLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::DropBall {

inline constexpr const char* SCENE_NAME = "DropBall";

// Builds the claw-drop scene from a layout into the scene being loaded. The ball template
// "DropBallBall" must be in the content (AddDropBallScene adds it).
void BuildDropBallScene(engine::Scene& scene, const DropBallLayout& layout = {});

}  // namespace Basketball::DropBall

// Registers the claw-drop level and its ball template under the registry's scene name of GameType
// DropBall.
void AddDropBallScene(engine::Content& content);
void AddDropBallScene(engine::Content& content, const Basketball::DropBall::DropBallLayout& layout);

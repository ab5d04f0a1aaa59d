#pragma once
#include "minigames/action/BallPump/BallPumpLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::BallPump {

inline constexpr const char* SCENE_NAME = "BallPump";

// Builds the pump scene from a layout into the scene being loaded.
void BuildBallPumpScene(engine::Scene& scene, const BallPumpLayout& layout = {});

}  // namespace Basketball::BallPump

// Registers the pump game under the registry's scene name of GameType BallPump.
void AddBallPumpScene(engine::Content& content);
void AddBallPumpScene(engine::Content& content, const Basketball::BallPump::BallPumpLayout& layout);

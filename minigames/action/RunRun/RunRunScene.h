#pragma once
#include "minigames/action/RunRun/RunRunLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::RunRun {

inline constexpr const char* BODY_LAYER = "RunRunBody";
inline constexpr const char* SENSOR_LAYER = "RunRunSensor";
inline constexpr const char* BALL_LAYER = "Ball";

// Builds the lanes scene from a layout into the scene being loaded, and sets its layer rules.
void BuildRunRunScene(engine::Scene& scene, const RunRunLayout& layout = {});

}  // namespace Basketball::RunRun

// Registers the lanes game under the registry's scene name of GameType RunRun.
void AddRunRunScene(engine::Content& content);
void AddRunRunScene(engine::Content& content, const Basketball::RunRun::RunRunLayout& layout);

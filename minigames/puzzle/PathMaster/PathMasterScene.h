#pragma once
#include <memory>

#include "minigames/puzzle/PathMaster/PathMasterLayout.h"

namespace engine {
class AnimatorController;
class Content;
class Scene;
}  // namespace engine

namespace Basketball::PathMaster {

// The runner's state machine: Idle, Run (its speed × "SpeedMultiplier"), StandWithBall and three
// dunks whose clips raise DunkEvents and ReleaseBall.
std::shared_ptr<engine::AnimatorController> RunnerAnimatorController();

// Builds the PathMaster scene from a layout into the scene being loaded.
void BuildPathMasterScene(engine::Scene& scene, const PathMasterLayout& layout = {});

}  // namespace Basketball::PathMaster

// Registers "PathMasterGame" (the registry's scene of GameType PathMaster) and names its layers.
void AddPathMasterScene(engine::Content& content);
// The same scene name with another layout (test fixtures).
void AddPathMasterScene(engine::Content& content, const Basketball::PathMaster::PathMasterLayout& layout);

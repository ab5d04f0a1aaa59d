#pragma once
#include <span>

namespace Basketball::Base {

// Layer names are global: the physics layer rules and masks read indices, so two scenes must never
// give one index different names. Every scene's named layers are listed here, one row each.
struct SceneLayer {
  const char* scene;
  int index;
  const char* name;
};

inline constexpr SceneLayer kSceneLayers[] = {
    {"Wheel", 8, "Obstacle"},
    {"ThreePointContest", 9, "Ball"},
    {"ThreePointContest", 10, "SelectedBall"},
    {"FlappyDunk", 22, "FlappyDunkHoop"},
    {"Mod15", 8, "Obstacle"},
    {"Mod15", 9, "Ball"},
    {"Sort3DGame", 15, "DragPlace"},
    {"YetAnotherCPIGame", 11, "Crowd"},
    {"YetAnotherCPIGame", 12, "CrowdTrigger"},
    {"Mod8Scene", 9, "Ball"},
    {"Mod8SceneV2", 9, "Ball"},
    {"CatchTheBall", 9, "Ball"},
    {"Mod16Game", 8, "Obstacle"},
    {"Mod16Game", 9, "Ball"},
    {"Mod17Game", 9, "Ball"},
    {"Mod17Game", 10, "SelectedBall"},
    {"Match3D", 18, "Garbage"},
    {"Match3D", 28, "SelectedGarbage"},
    {"Match3D", 15, "DragPlace"},
    {"BasketRace", 19, "RaceBall"},
    {"BasketFlip", 20, "FlipCharacter"},
    {"BasketFlip", 21, "FlipBody"},
    {"JumpJumpJump", 9, "Ball"},
    {"JumpJumpJump", 13, "WallBits"},
    {"JumpJumpJumpV2", 9, "Ball"},
    {"JumpJumpJumpV2", 13, "WallBits"},
    {"PathMasterGame", 18, "Garbage"},
    {"PathMasterGame", 23, "Ground"},
    {"RunRun", 26, "RunRunBody"},
    {"RunRun", 27, "RunRunSensor"},
    {"RunRun", 9, "Ball"},
};

inline std::span<const SceneLayer> SceneLayers() { return kSceneLayers; }

}  // namespace Basketball::Base

#pragma once
#include "minigames/aimed/ThreePointContest/ContestLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::ThreePointContest {

// The layer indices used when the game has not named "Ball" and "SelectedBall" yet.
inline constexpr int BALL_LAYER_INDEX = 9;
inline constexpr int SELECTED_BALL_LAYER_INDEX = 10;

// Builds one ThreePointContest scene from its table into the scene being loaded.
void BuildContestScene(engine::Scene& scene, const ContestLayout& layout);

}  // namespace Basketball::ThreePointContest

// Registers "ThreePointContestGame" and "ThreePointContestV2Game" (the registry's scene names of
// GameType ThreePointContest and ThreePointContestV2) and the layers "Ball" and "SelectedBall".
void AddThreePointContestScenes(engine::Content& content);

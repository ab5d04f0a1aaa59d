/*
 * Holds the per-game data of the shell as one compile-time array, a row per GameType, so that a
 * mini-game is described by data and not by a class of its own. Readers index the array directly
 * with the enum's number, which works only while rows and enum keep the same order; the check at
 * the end stops the build when they do not. The callout column stores a rule and not a yes or no,
 * because some answers depend on preferences that change during play.
 */
#pragma once
#include <array>

#include "shell/registry/GameType.h"

namespace Brisko {

// When a mini-game's callout shows at level start.
enum class CalloutRule {
  // These two are settled by the table alone; the three below are worked out from the tutorial
  // flags at each question.
  Always,
  Never,
  WhileMod15TutorialDone,     // not while the Mod15 tutorial is due
  WhileMod18TutorialDone,     // Mod18 and Mod18v2 share the flag
  WhileDrawLineTutorialDone,  // not on DrawLine's tutorial level
};

// Plain constant data: the text members point at string literals, so they stay valid for the whole
// run and nobody frees them.
struct LevelManagerRow {
  // Repeats the row's own index on purpose: it is what the order check compares, and the registry
  // uses it as the map key.
  GameType type;
  // Stored data: the preferences key of the level counter, spelled out so no rename can move it.
  const char* counterKey;
  // Not the same for every game: most rows have 5, but Bowling has 3 and TapDunk has 1.
  int levelCount;
  // The scene's name need not match the GameType's: Mod8Swipe plays "Mod8SceneV2" and BasketRope
  // plays "BasketballRope".
  const char* scene;
  // Independent of the text below: CardMatching has the rule Never and still carries "Match
  // Cards".
  CalloutRule callout;
  // Not unique: JumpJumpJump and JumpJumpJumpv2 share "help_jumpjumpjump", and both
  // ThreePointContest games share "help_threePointContest", so a remote value under such a key
  // changes the text of both.
  const char* calloutKey;
  // Used when there is no remote value for calloutKey; may be empty, as for Mod16.
  const char* defaultCallout;
};

// The 33 mini-games, in GameType order.
inline constexpr std::array<LevelManagerRow, GameTypeCount> LevelManagerRows = {{
    {GameType::Mod8, "Mod8LevelManager", 5, "Mod8Scene", CalloutRule::Always, "shoot_balls", "Tap To Shoot"},
    {GameType::Mod8Swipe, "Mod8SwipeLevelManager", 5, "Mod8SceneV2", CalloutRule::Always, "shoot_balls_swipe", "Swipe To Shoot"},
    {GameType::Mod15, "Mod15LevelManager", 5, "Mod15", CalloutRule::WhileMod15TutorialDone, "help_mod15", "Aim Basketball"},
    {GameType::Mod16, "Mod16LevelManager", 5, "Mod16Game", CalloutRule::Never, "help_mod16", ""},
    {GameType::Mod17, "Mod17LevelManager", 5, "Mod17Game", CalloutRule::Never, "help_mod17", ""},
    {GameType::Mod18, "Mod18LevelManager", 4, "Mod18", CalloutRule::WhileMod18TutorialDone, "help_mod18", "Aim Basketball"},
    {GameType::Mod18v2, "Mod18v2LevelManager", 5, "Mod18v2", CalloutRule::WhileMod18TutorialDone, "help_mod18v2", "Aim Basketball"},
    {GameType::BasketRope, "BasketRopeLevelManager", 5, "BasketballRope", CalloutRule::Always, "help_BasketballRope", "Cut it Rope"},
    {GameType::Mod20, "Mod20LevelManager", 5, "Mod20", CalloutRule::Always, "help_Mod20", "Swipe to Spin"},
    {GameType::CardMatching, "CardMatchingLevelManager", 5, "CardMatchingGame", CalloutRule::Never, "help_cardmatch", "Match Cards"},
    {GameType::CatchTheBall, "CatchTheBallLevelManager", 5, "CatchTheBall", CalloutRule::Always, "catch_balls", "Drag To Control Hoop"},
    {GameType::Match3D, "Match3DLevelManager", 5, "Match3D", CalloutRule::Always, "help_Match3D", "Match the Objects"},
    {GameType::BasketRace, "BasketRaceLevelManager", 5, "BasketRace", CalloutRule::Always, "help_BasketballRace", "Swipe to Basket"},
    {GameType::SortIt, "SortItLevelManager", 5, "SortIt", CalloutRule::Always, "sort_balls", "Drag To Move Ball"},
    {GameType::BeadSorting, "BeadSortingLevelManager", 5, "BeadSortingScene", CalloutRule::Always, "help_beadsorting", "Sort Balls"},
    {GameType::JumpBall, "JumpBallLevelManager", 5, "JumpBallGame", CalloutRule::Never, "help_jumpBall", ""},
    {GameType::DropBall, "DropBallLevelManager", 5, "DropBall", CalloutRule::Always, "help_DropBall", "Drag to Move the Hoop"},
    {GameType::DrawLine, "DrawLineLevelManager", 5, "DrawLine", CalloutRule::WhileDrawLineTutorialDone, "help_drawline", "Draw Path"},
    {GameType::Sort3D, "Sort3DLevelManager", 5, "Sort3DGame", CalloutRule::Never, "help_sort3D", ""},
    {GameType::BasketFlip, "BasketFlipLevelManager", 5, "BasketFlip", CalloutRule::Always, "help_BasketFlip", "Tap to Jump"},
    {GameType::Wheel, "WheelLevelManager", 5, "Wheel", CalloutRule::Always, "help_Wheel", "Tap to shoot"},
    {GameType::JumpJumpJump, "JumpJumpJumpLevelManager", 5, "JumpJumpJump", CalloutRule::Never, "help_jumpjumpjump", "Beat Opponents"},
    {GameType::JumpJumpJumpv2, "JumpJumpJumpv2LevelManager", 4, "JumpJumpJumpV2", CalloutRule::Never, "help_jumpjumpjump", "Beat Opponents"},
    {GameType::NetKnots, "NetKnotsLevelManager", 4, "NetKnotsScene", CalloutRule::Always, "help_netknots", "Untie The Knots"},
    {GameType::FlappyDunk, "FlappyDunkLevelManager", 5, "FlappyDunk", CalloutRule::Always, "dunk_balls", "Tap To Shoot"},
    {GameType::BallPump, "BallPumpLevelManager", 5, "BallPump", CalloutRule::Always, "help_BallPump", "Hold to Inflate the Ball"},
    {GameType::ThreePointContest, "ThreePointContestLevelManager", 5, "ThreePointContestGame", CalloutRule::Never, "help_threePointContest", ""},
    {GameType::ThreePointContestV2, "ThreePointContestV2LevelManager", 5, "ThreePointContestV2Game", CalloutRule::Never, "help_threePointContest", ""},
    {GameType::PathMaster, "PathMasterLevelManager", 5, "PathMasterGame", CalloutRule::Never, "help_pathMaster", ""},
    {GameType::Bowling, "BowlingLevelManager", 3, "BowlingGame", CalloutRule::Always, "help_bowlingGame", "Tap Tap"},
    {GameType::BallCloseCall, "BallCloseCallLevelManager", 1, "YetAnotherCPIGame", CalloutRule::Never, "help_ballclosecall", "Catch The Ball"},
    {GameType::TapDunk, "TapDunkLevelManager", 1, "TapDunk", CalloutRule::Never, "help_tapDunk", ""},
    {GameType::RunRun, "RunRunLevelManager", 5, "RunRun", CalloutRule::Always, "help_RunRun", "Swipe to Pass"},
}};

// Each row sits at its GameType's number.
constexpr bool RowsInGameTypeOrder() {
  // If the rows of Mod8Swipe and Mod15 changed places, i = 1 would find type 2 and the result
  // would be false.
  for (int i = 0; i < GameTypeCount; ++i)
    if (static_cast<int>(LevelManagerRows[i].type) != i) return false;
  return true;
}
// Without this a misplaced row would compile and quietly give one game another's levels and scene.
// It also catches a forgotten row: the array's last slot would then be zero-filled, so its type
// would read as 0 (Mod8) at index 32.
static_assert(RowsInGameTypeOrder());

}  // namespace Brisko

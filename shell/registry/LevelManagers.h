/*
 * Turns the rows of the level manager table into ILevelManager objects. One class template takes
 * the GameType as its parameter, finds its row from that number at compile time and answers each
 * virtual call from the row's fields. The objects hold no data of their own, so any two of the
 * same type give the same answers. Only the callout questions go further, to two ordinary
 * functions that consult tutorial flags and remote values.
 */
#pragma once
#include <string>
#include <string_view>

#include "shell/registry/ILevelManager.h"
#include "shell/registry/LevelManagerTable.h"

namespace Brisko {

// Shared by every row (kept out of the template so there is one copy).
bool ShowsCallout(CalloutRule rule);
// Takes the whole row because it needs two fields of it, the remote key and the built-in text to
// fall back on.
std::string CalloutTextOf(const LevelManagerRow& row);

// The level manager of one mini-game, read from its table row.
template <GameType Type>
class TableLevelManager final : public ILevelManager {
 public:
  // Indexes by the enum's number with no search, relying on the table's order check: Mod15 is 2
  // and so reads the third row. It is static, so the row can be had without an object, and it
  // returns a reference to the table's entry, not a copy.
  static constexpr const LevelManagerRow& Row() { return LevelManagerRows[static_cast<int>(Type)]; }

  int LevelCount() const override { return Row().levelCount; }
  // The row gives only the rule; the answer can change between two calls once a tutorial's key is
  // stored.
  bool ShowCallout() const override { return ShowsCallout(Row().callout); }
  std::string CalloutText() const override { return CalloutTextOf(Row()); }
  // The parameter has no name because the level plays no part: level 0 and level 4 of Mod8 both
  // give "Mod8Scene".
  std::string GetScene(int) const override { return Row().scene; }
  // A view of a string literal, so callers may keep it for as long as they like.
  std::string_view CounterKey() const override { return Row().counterKey; }
};

}  // namespace Brisko

// The 33 level managers under their class names.
using Mod8LevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod8>;
using Mod8SwipeLevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod8Swipe>;
using Mod15LevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod15>;
using Mod16LevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod16>;
using Mod17LevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod17>;
using Mod18LevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod18>;
using Mod18v2LevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod18v2>;
using BasketRopeLevelManager = Brisko::TableLevelManager<Brisko::GameType::BasketRope>;
using Mod20LevelManager = Brisko::TableLevelManager<Brisko::GameType::Mod20>;
using CardMatchingLevelManager = Brisko::TableLevelManager<Brisko::GameType::CardMatching>;
using CatchTheBallLevelManager = Brisko::TableLevelManager<Brisko::GameType::CatchTheBall>;
using Match3DLevelManager = Brisko::TableLevelManager<Brisko::GameType::Match3D>;
using BasketRaceLevelManager = Brisko::TableLevelManager<Brisko::GameType::BasketRace>;
using SortItLevelManager = Brisko::TableLevelManager<Brisko::GameType::SortIt>;
using BeadSortingLevelManager = Brisko::TableLevelManager<Brisko::GameType::BeadSorting>;
using JumpBallLevelManager = Brisko::TableLevelManager<Brisko::GameType::JumpBall>;
using DropBallLevelManager = Brisko::TableLevelManager<Brisko::GameType::DropBall>;
using DrawLineLevelManager = Brisko::TableLevelManager<Brisko::GameType::DrawLine>;
using Sort3DLevelManager = Brisko::TableLevelManager<Brisko::GameType::Sort3D>;
using BasketFlipLevelManager = Brisko::TableLevelManager<Brisko::GameType::BasketFlip>;
using WheelLevelManager = Brisko::TableLevelManager<Brisko::GameType::Wheel>;
using JumpJumpJumpLevelManager = Brisko::TableLevelManager<Brisko::GameType::JumpJumpJump>;
using JumpJumpJumpv2LevelManager = Brisko::TableLevelManager<Brisko::GameType::JumpJumpJumpv2>;
using NetKnotsLevelManager = Brisko::TableLevelManager<Brisko::GameType::NetKnots>;
using FlappyDunkLevelManager = Brisko::TableLevelManager<Brisko::GameType::FlappyDunk>;
using BallPumpLevelManager = Brisko::TableLevelManager<Brisko::GameType::BallPump>;
using ThreePointContestLevelManager = Brisko::TableLevelManager<Brisko::GameType::ThreePointContest>;
using ThreePointContestV2LevelManager = Brisko::TableLevelManager<Brisko::GameType::ThreePointContestV2>;
using PathMasterLevelManager = Brisko::TableLevelManager<Brisko::GameType::PathMaster>;
using BowlingLevelManager = Brisko::TableLevelManager<Brisko::GameType::Bowling>;
using BallCloseCallLevelManager = Brisko::TableLevelManager<Brisko::GameType::BallCloseCall>;
using TapDunkLevelManager = Brisko::TableLevelManager<Brisko::GameType::TapDunk>;
using RunRunLevelManager = Brisko::TableLevelManager<Brisko::GameType::RunRun>;

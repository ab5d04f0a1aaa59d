/*
 * Builds the registry of mini-games on first use and answers lookups from it; also defines the two
 * callout functions that the table's level managers call. The registry owns the manager objects in
 * a tuple, and its map holds plain pointers into that tuple, so callers share these objects and
 * must not delete them.
 */
#include "shell/registry/Minigames.h"

#include <tuple>
#include <utility>

#include "shell/registry/LevelManagers.h"
#include "shell/registry/TutorialFlags.h"
#include "shell/remote/RemoteReaders.h"

namespace Brisko {

bool ShowsCallout(CalloutRule rule) {
  switch (rule) {
    case CalloutRule::Always: return true;
    case CalloutRule::Never: return false;
    // The flag says the tutorial is due, so it is negated: the callout stays hidden until the
    // tutorial's key exists.
    case CalloutRule::WhileMod15TutorialDone: return !TutorialFlags::Mod15ShouldShowTutorial();
    case CalloutRule::WhileMod18TutorialDone: return !TutorialFlags::Mod18ShouldShowTutorial();
    case CalloutRule::WhileDrawLineTutorialDone: return !TutorialFlags::DrawLineShouldShowTutorial();
  }
  // Reached only by a number that is no CalloutRule; the switch covers every named one.
  return false;
}

std::string CalloutTextOf(const LevelManagerRow& row) {
  return shell::GetRemoteValue(row.calloutKey, row.defaultCallout);
}

namespace {

template <size_t... I>
auto MakeLevelManagers(std::index_sequence<I...>) {
  // Expands 0..32 into one TableLevelManager per number, so raising GameTypeCount adds a manager
  // here without further edits.
  return std::tuple<TableLevelManager<static_cast<GameType>(I)>...>{};
}

// Immutable after construction and holds no engine state, so one copy serves every world.
struct Registry {
  // byType points into this tuple, so a copied Registry would still point at the original's
  // managers.
  decltype(MakeLevelManagers(std::make_index_sequence<GameTypeCount>{})) instances;
  std::map<GameType, const ILevelManager*> byType;
  std::array<GameType, GameTypeCount> types{};
  // Written by hand, unlike types: a new GameType does not enter the default order by itself.
  std::vector<GameType> defaultOrder{
      GameType::ThreePointContest, GameType::Mod20,        GameType::CatchTheBall, GameType::Match3D,
      GameType::CardMatching,      GameType::Mod17,        GameType::BeadSorting,  GameType::JumpJumpJump,
      GameType::BasketRace,        GameType::Mod18,        GameType::FlappyDunk,   GameType::DropBall,
      GameType::ThreePointContestV2, GameType::SortIt,     GameType::JumpBall,     GameType::Mod8Swipe,
      GameType::Mod8,              GameType::Mod18v2,      GameType::Sort3D,       GameType::Mod16,
      GameType::BasketRope,        GameType::BallPump,     GameType::Mod15,        GameType::Wheel,
      GameType::DrawLine,          GameType::BasketFlip,   GameType::PathMaster,   GameType::Bowling,
      GameType::BallCloseCall,     GameType::TapDunk,      GameType::RunRun,
  };

  Registry() {
    // Takes each manager by reference; with a copy, the stored address would outlive its object.
    std::apply([this](const auto&... manager) { (byType.emplace(manager.Row().type, &manager), ...); }, instances);
    for (int i = 0; i < GameTypeCount; ++i) types[i] = static_cast<GameType>(i);
  }
};

const Registry& TheRegistry() {
  // Built at the first call; the language makes that initialization happen once, even with several
  // threads.
  static const Registry registry;
  return registry;
}

}  // namespace

const std::array<GameType, GameTypeCount>& Minigames::GameTypes() { return TheRegistry().types; }

const std::map<GameType, const ILevelManager*>& Minigames::LevelManagers() { return TheRegistry().byType; }

const ILevelManager* Minigames::LevelManager(GameType type) {
  const auto& managers = TheRegistry().byType;
  auto it = managers.find(type);
  return it == managers.end() ? nullptr : it->second;
}

const std::vector<GameType>& Minigames::DefaultMinigameOrder() { return TheRegistry().defaultOrder; }

}  // namespace Brisko

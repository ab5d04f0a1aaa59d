#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace Brisko {
enum class GameType : int32_t;
}
class ILevelManager;
struct GameMasterState;

// The level flow: walks the mini-game order one level at a time, keeps the stored counters, opens
// the shop on its cadence, loads every scene through the template's fade, sends the level events
// and restores the engine settings a mini-game may change. A static facade over GameMasterState,
// a world service, so every world (every test) starts clean.
//
// Level changes are latched by the template (UIModule::IsLevelTransitionInProgress()); the shell's
// hooks read that latch before they touch any counter and keep no flag of their own.
class GameMaster {
 public:
  static constexpr const char* SHOP_SCENE_NAME = "ShopScene";

  // Preferences keys.
  static constexpr const char* COMPLETED_LEVEL_COUNT_KEY = "CompletedLvlCount";
  static constexpr const char* LAST_GAME_INDEX_KEY = "LastGameIndex";
  static constexpr const char* NEXT_SHOP_TIME_KEY = "NextShopTime";
  static constexpr const char* SHOP_VISIT_COUNT_KEY = "ShopVisitCount";
  static constexpr const char* SHOULD_OPEN_SHOP_KEY = "ShouldOpenShop";

  // Start-up hook (before the first scene): default order, stored index, scenes in the build,
  // the engine settings to restore, the scene events.
  static void Init();

  static Brisko::GameType GetActiveGame();
  // Never null: every GameType has a level manager.
  static const ILevelManager* GetLevelManager();
  // The level index the active mini-game plays: its stored counter modulo its level count.
  static int GetActiveLevel();

  // Adds coins (a negative delta takes them back; the balance stays >= 0). With a screen point,
  // at most 30 icons fly from it and together carry the whole delta.
  static void IncrementFanCount(int delta, std::optional<engine::Vector2> fanIconsSpawnPointOnScreen = std::nullopt,
                                float iconScaleMultiplier = 1, float iconSpread = 30);

  // One completed level: order index, completed count, shop cadence, the mini-game's counter; saves.
  static void IncrementActiveLevel();
  // Fades to the scene that is due. False when nothing was loaded (no scene of the order is in the
  // build, or no UI module).
  static bool LoadActiveLevel();
  // Next: advance, load, then the Success event (once per level).
  static void LevelCompleted();
  // Restart: optionally take back the coins of the try, then load the level that is due.
  static void LevelRestarted(bool resetCoins);
  // The Fail event, once per level.
  static void LogLevelFailedAnalytics();

  // The remote-value readers over Bootstrap::RemoteConfigs.
  static std::string GetRemoteValue(const std::string& key, const std::string& defaultValue);
  static int GetRemoteIntValue(const std::string& key, int defaultValue);
  static float GetRemoteFloatValue(const std::string& key, float defaultValue);

  // --- the order and the shop cadence (the start-up loader replaces them) ---
  static const std::vector<Brisko::GameType>& MinigameOrder();
  static void SetMinigameOrder(std::vector<Brisko::GameType> order);
  static const std::vector<int32_t>& ShopIntervals();
  static void SetShopIntervals(std::vector<int32_t> intervals);
  static const std::vector<int32_t>& ShopCategoryOrder();
  static void SetShopCategoryOrder(std::vector<int32_t> order);
  static bool IsBonusLevel(Brisko::GameType type);
  static bool IsSceneInBuild(const std::string& name);

  // --- stored values (setters write without saving the store) ---
  static int CompletedLevelCount();
  static void SetCompletedLevelCount(int value);
  static int LastGameIndex();
  static void SetLastGameIndex(int value);
  static int NextShopTime();
  static void SetNextShopTime(int value);
  static int ShopVisitCount();
  static void SetShopVisitCount(int value);
  static bool ShouldOpenShop();
  static void SetShouldOpenShop(bool value);
  // The in-memory order index (read modulo the order's length).
  static int GameTypeIndex();

  // The label the level flow writes: "LEVEL n" or "BONUS LEVEL".
  static std::string LevelLabel();

  // Drops the current world's level-flow state (events unsubscribed) so that Init starts afresh.
  static void ResetForTests();

  static GameMasterState& State();
};

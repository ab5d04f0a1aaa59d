/*
 * Moves the player from level to level. Init subscribes two scene listeners and records which
 * scenes exist, so it has to run before LoadActiveLevel can find anything. A finished level then
 * goes through LevelCompleted: the counters advance in Prefs, the next scene is picked from them,
 * and the template fades to it. When that scene activates, OnActiveSceneChanged updates the label,
 * sends Start and re-arms the once-per-level event flag; when a scene unloads, OnSceneClosed
 * resets engine settings. The order index lives both in GameMasterState and in Prefs, and the two
 * are written together whenever a move is final.
 */
#include "shell/flow/GameMaster.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/log/Logger.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "shell/flow/GameMasterState.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "shell/remote/RemoteReaders.h"
#include "shell/sdk/PublisherServices.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

using Brisko::GameType;
using engine::Log;
using engine::Prefs;
using PlayframeNamespace::ShopModule;
using PlayframeNamespace::UIModule;

namespace {

// Stored values can be edited by hand: every index is read with a non-negative modulo.
int PositiveModulo(int64_t value, int64_t length) {
  // Guards the division: an empty order or a manager with no levels yields index 0.
  if (length <= 0) return 0;
  const int64_t r = value % length;
  // C++ remainders keep the sign of the value: -1 with length 5 gives -1 here, which becomes 4.
  return static_cast<int>(r < 0 ? r + length : r);
}

// Adds in 64 bits and clamps, so a stored count of INT_MAX stays there instead of overflowing.
int SaturatedAdd(int64_t a, int64_t b) { return static_cast<int>(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX)); }

// These games only change the label. They still count as completed levels, so the number moves on
// past them: after LEVEL 4 and a bonus level comes LEVEL 6.
constexpr GameType kBonusLevels[] = {GameType::DropBall, GameType::Mod8, GameType::Mod15, GameType::Mod17};

// Turns a build path into the bare name that IsSceneInBuild compares: "Scenes/Foo.unity" gives
// "Foo". A dot in first position is kept as part of the name.
std::string FileStem(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

void SendLevelEvent(int progress, const std::string& level, shell::LevelStatus status, double time) {
  shell::PublisherSeam::Current().LogLevelEvent(progress, level, status, time, {});
}

// Measured from the last scene activation, which OnActiveSceneChanged stamps for the shop as well
// as for levels.
float SecondsSinceActivation() { return engine::Time::TimeSinceStart() - GameMaster::State().sceneActivatedAt; }

// Shows the callout for about 1.5 s at most; a tap hides it once it has been up for 0.5 s. Real time.
engine::Routine CalloutRoutine() {
  co_await engine::WaitRealSeconds(0.15f);
  co_await engine::WaitFrames(2);
  // Looked up only after the waits, because the UI module may be gone by the time the routine
  // resumes.
  UIModule* ui = Playframe::UI();
  if (!ui) co_return;
  ui->Show(UIElementType::CalloutText, -0.25f);
  float elapsed = 0;
  for (;;) {
    elapsed += engine::Time::UnscaledDeltaTime();
    // A tap before 0.5 s is ignored and not remembered; the player has to tap again to close the
    // callout early.
    if (elapsed >= 0.5f && engine::Input::GetMouseButtonDown(0)) break;
    co_await engine::NextFrame();
    if (elapsed >= 1.5f) break;
  }
  if ((ui = Playframe::UI())) ui->Hide(UIElementType::CalloutText, -0.25f);
}

// Showing the failure menu is what triggers the Fail event; the flag check in
// LogLevelFailedAnalytics absorbs repeated showings.
void OnUIElementShown(UIElementType type) {
  if (type == UIElementType::LevelFailedMenu) GameMaster::LogLevelFailedAnalytics();
}

// Treats scenes in three ways: the shop gets its tab selected, build index 0 gets no level event,
// and anything else counts as a level start.
void OnActiveSceneChanged(const engine::Scene& /*previous*/, const engine::Scene& scene) {
  GameMasterState& s = GameMaster::State();
  UIModule* ui = Playframe::UI();
  ShopModule* shop = Playframe::Shop();
  s.sceneActivatedAt = engine::Time::TimeSinceStart();
  // Subscribed on the first activation that finds a UI module; the flag keeps later scene changes
  // from adding the listener again.
  if (!s.playframeCallbackInitialized && ui) {
    s.uiElementShown = ui->OnUIElementShown.Add(&OnUIElementShown);
    s.playframeCallbackInitialized = true;
  }
  if (ui) ui->SetCurrentLevelLabel(GameMaster::LevelLabel());

  if (scene.Name() == GameMaster::SHOP_SCENE_NAME) {
    const auto& order = s.shopCategoryOrder;
    if (shop && !order.empty()) {
      // The visit was already counted when the shop became due, so the first visit reads 1 and
      // takes position 0. With the order {3, 2, 6, 1, 4, 5}, visit 7 wraps back to position 0.
      const int position = PositiveModulo(std::max(GameMaster::ShopVisitCount() - 1, 0), order.size());
      // Order entries are one-based and tabs zero-based: entry 3 selects tab 2, and an entry of 0
      // or less selects tab 0.
      shop->SelectTab(std::max(order[position] - 1, 0));
    }
  } else if (scene.BuildIndex() != 0) {
    // Allows one Success or Fail for this activation. The flag starts out true, so neither is sent
    // before a first level has begun.
    s.analyticsSentForCurrentLevel = false;
    SendLevelEvent(GameMaster::CompletedLevelCount(), scene.Name(), shell::LevelStatus::Start, 0);
    const ILevelManager* manager = GameMaster::GetLevelManager();
    if (ui) {
      ui->SetCalloutLabel(manager->CalloutText());
      if (manager->ShowCallout()) {
        // One callout at a time: a new activation stops the old one.
        ui->StopRoutine(s.calloutRoutine);
        s.calloutRoutine = ui->StartRoutine(CalloutRoutine());
      }
    }
    // Balance at the start of the try, which LevelRestarted uses to undo coins gained or spent
    // since.
    if (shop) s.lastCoinAmount = shop->Coins();
    if (ui) ui->Show(UIElementType::TotalCoinsText, 0, 0, 0);
  }
  if (shop) {
    shop->SaveSettings();
    if (ui) ui->SetTotalCoins(shop->Coins(), false);
  }
}

// Engine settings a mini-game may change, put back before the next scene's objects exist.
void OnSceneClosed(const engine::Scene& /*scene*/) {
  // Mixes two sources: values Init captured, and fixed defaults for time scale, gravity, shadow
  // projection, input and frame rate. A new setting that mini-games change needs a line here too.
  const GameMasterState& s = GameMaster::State();
  engine::Time::SetTimeScale(1);
  engine::Time::SetFixedDeltaTime(s.initialFixedDeltaTime);
  engine::Physics::SetGravity({0, -9.81f, 0});
  engine::Physics2D::SetGravity({0, -9.81f});
  // The level goes first so that the shadow and anti-aliasing values written below have the last
  // word over a level switch.
  if (engine::QualitySettings::Level() != s.initialQualityLevel) engine::QualitySettings::SetLevel(s.initialQualityLevel, true);
  engine::QualitySettings::SetShadowDistance(s.initialShadowDistance);
  engine::QualitySettings::SetShadowProjection(engine::ShadowProjection::StableFit);
  engine::QualitySettings::SetAntiAliasing(s.initialAntiAliasing);
  engine::Input::SetMultiTouchEnabled(true);
  engine::Input::SetSimulateMouseWithTouches(true);
  engine::Time::SetTargetFrameRate(60);
}

}  // namespace

void GameMasterState::Detach() {
  // TryCurrent lets this run when no world is current; the world's listeners are then skipped.
  if (engine::World* world = engine::World::TryCurrent()) {
    world->ActiveSceneChanged().Remove(sceneChanged);
    world->SceneUnloaded().Remove(sceneUnloaded);
  }
  if (UIModule* ui = Playframe::UI()) {
    ui->OnUIElementShown.Remove(uiElementShown);
    ui->StopRoutine(calloutRoutine);
  }
  // Forgets the handles so that a later call can't use ids that were already removed.
  sceneChanged = {};
  sceneUnloaded = {};
  uiElementShown = {};
  calloutRoutine = {};
}

GameMasterState& GameMaster::State() { return engine::World::Current().Get<GameMasterState>(); }

void GameMaster::Init() {
  GameMasterState& s = State();
  // On a second Init the old listeners must go first, or each scene change would be handled twice.
  if (s.initialized) s.Detach();
  s.initialized = true;
  // Overwrites any order set earlier, so SetMinigameOrder has to come after Init. The shop
  // intervals and categories are left alone.
  s.minigameOrder = Brisko::Minigames::DefaultMinigameOrder();
  s.gameTypeIndex = LastGameIndex();
  s.scenesInBuild.clear();
  const int count = engine::SceneManager::SceneCountInBuildSettings();
  for (int i = 0; i < count; ++i) {
    const std::string path = engine::SceneManager::GetScenePathByBuildIndex(i);
    if (!path.empty()) s.scenesInBuild.insert(FileStem(path));
  }
  // Captured before a mini-game can alter them; OnSceneClosed puts these values back.
  s.initialFixedDeltaTime = engine::Time::FixedDeltaTime();
  s.initialQualityLevel = engine::QualitySettings::Level();
  s.initialShadowDistance = engine::QualitySettings::ShadowDistance();
  s.initialAntiAliasing = engine::QualitySettings::AntiAliasing();
  engine::World& world = engine::World::Current();
  s.sceneChanged = world.ActiveSceneChanged().Add(&OnActiveSceneChanged);
  s.sceneUnloaded = world.SceneUnloaded().Add(&OnSceneClosed);
}

GameType GameMaster::GetActiveGame() {
  const GameMasterState& s = State();
  const auto& order = s.minigameOrder.empty() ? Brisko::Minigames::DefaultMinigameOrder() : s.minigameOrder;
  return order[PositiveModulo(s.gameTypeIndex, order.size())];
}

const ILevelManager* GameMaster::GetLevelManager() { return Brisko::Minigames::LevelManager(GetActiveGame()); }

// Each counter key keeps growing and wraps only when read: a counter of 7 in a game with 3 levels
// plays index 1.
int GameMaster::GetActiveLevel() {
  const ILevelManager* manager = GetLevelManager();
  return PositiveModulo(Prefs::GetInt(std::string(manager->CounterKey()), 0), manager->LevelCount());
}

void GameMaster::IncrementFanCount(int delta, std::optional<engine::Vector2> point, float iconScaleMultiplier,
                                   float iconSpread) {
  if (delta == 0) return;
  ShopModule* shop = Playframe::Shop();
  if (!shop) {
    Log::Warning("GameMaster.IncrementFanCount: no shop module; coins not counted");
    return;
  }
  // The balance changes before any UI work, so the coins count even when there is no UI module.
  shop->IncrementCoins(delta, false);
  UIModule* ui = Playframe::UI();
  if (!point) {
    if (ui) ui->SetTotalCoins(shop->Coins(), true);
    shop->RefreshCoins();
  } else if (ui) {
    // Widened before taking the absolute value, since negating INT_MIN would overflow an int. A
    // delta of 12 spawns 12 icons, one of 250 spawns 30.
    const int icons = static_cast<int>(std::min<int64_t>(std::llabs(static_cast<int64_t>(delta)), 30));
    ui->SpawnCollectedCoins({point->x, point->y, 0}, icons, delta, iconScaleMultiplier, iconSpread);
  }
}

void GameMaster::IncrementActiveLevel() {
  GameMasterState& s = State();
  // Fetched before the order index moves, because GetLevelManager follows that index and the
  // counter to advance belongs to the finished game.
  const ILevelManager* finished = GetLevelManager();
  const std::string counterKey(finished->CounterKey());
  const int counter = Prefs::GetInt(counterKey, 0);
  const int length = static_cast<int>(MinigameOrder().size());
  // The inner modulo brings an edited index into range first, so adding 1 can't overflow. In an
  // order of 5, index 4 goes to 0.
  s.gameTypeIndex = PositiveModulo(PositiveModulo(s.gameTypeIndex, length) + 1, length);
  SetLastGameIndex(s.gameTypeIndex);
  const int completed = SaturatedAdd(CompletedLevelCount(), 1);
  SetCompletedLevelCount(completed);
  if (completed >= NextShopTime()) {
    const int visits = SaturatedAdd(ShopVisitCount(), 1);
    SetShopVisitCount(visits);
    const auto& intervals = s.shopIntervals;
    // The first interval already served as the default of NextShopTime, so visit 1 reads entry 1
    // and later visits repeat the last entry. Intervals {5, 5, 10, 15} open the shop after 5, 10,
    // 20, 35 and then 50 levels.
    const int interval = intervals.empty() ? 5 : intervals[std::clamp<int64_t>(visits, 0, intervals.size() - 1)];
    SetNextShopTime(SaturatedAdd(interval, completed));
    SetShouldOpenShop(true);
  }
  // An edited counter at the end of the int range wraps to its played level instead of overflowing.
  const int next = (counter < 0 || counter == INT_MAX) ? PositiveModulo(counter, finished->LevelCount()) + 1 : counter + 1;
  // With 3 levels, a counter of INT_MAX plays index 1 and becomes 2, while -1 plays index 2 and
  // becomes 3, which plays index 0.
  Prefs::SetInt(counterKey, next);
  // One save commits the index, counts, shop flag and level counter together; the setters above
  // don't save. A shop visit that is due therefore survives a quit.
  Prefs::Save();
}

bool GameMaster::LoadActiveLevel() {
  GameMasterState& s = State();
  UIModule* ui = Playframe::UI();
  if (!ui) {
    Log::Error("GameMaster.LoadActiveLevel: no UI module; nothing loaded");
    return false;
  }
  std::string name;
  // A due shop wins over the next level and is not checked against the build list.
  if (ShouldOpenShop()) {
    name = SHOP_SCENE_NAME;
  } else {
    const int length = static_cast<int>(MinigameOrder().size());
    int skipped = 0;
    for (;;) {
      name = GetLevelManager()->GetScene(GetActiveLevel());
      if (IsSceneInBuild(name)) break;
      // In an order of 3 this is reached on the fourth check, when the index is back where it
      // began.
      if (skipped >= length) {
        // A full pass found nothing: load nothing, so the template's latch is never set.
        Log::Error("No scene of the mini-game order is in the build");
        SetLastGameIndex(s.gameTypeIndex);
        Prefs::Save();
        return false;
      }
      Log::Error("Scene " + name + " isn't added to Build Settings, skipping it...");
      // Skipping moves only the order index; the skipped game's level counter and the completed
      // count stay as they were.
      s.gameTypeIndex = PositiveModulo(PositiveModulo(s.gameTypeIndex, length) + 1, length);
      ++skipped;
    }
    // Stores the index only if it moved, so a relaunch starts at the playable game instead of
    // repeating the skips.
    if (skipped > 0) {
      SetLastGameIndex(s.gameTypeIndex);
      Prefs::Save();
    }
  }
  ui->FadeToScene(name, 0.25f);
  return true;
}

void GameMaster::LevelCompleted() {
  GameMasterState& s = State();
  // Must precede the load, which reads the new order index and the shop flag set here.
  IncrementActiveLevel();
  LoadActiveLevel();
  if (!s.analyticsSentForCurrentLevel) {
    s.analyticsSentForCurrentLevel = true;
    const UIModule* ui = Playframe::UI();
    const bool textAnim = ui && ui->LevelCompleteAnimation() == UIModule::LevelCompleteAnim::LevelCompleteText;
    // Takes 2.5 s off for the text animation and 1.5 s otherwise, never below zero: 12 s since
    // activation is reported as 9.5 or 10.5.
    const double time = std::max(0.0, static_cast<double>(SecondsSinceActivation()) - (textAnim ? 2.5 : 1.5));
    // The count already includes this level, so the first level sends Start with 0 and Success
    // with 1. The scene name is read after the fade was requested and relies on the finished level
    // still being active.
    SendLevelEvent(CompletedLevelCount(), engine::SceneManager::GetActiveScene().Name(), shell::LevelStatus::Success,
                   time);
  }
}

void GameMaster::LevelRestarted(bool resetCoins) {
  GameMasterState& s = State();
  ShopModule* shop = Playframe::Shop();
  if (resetCoins && s.lastCoinAmount && shop && *s.lastCoinAmount != shop->Coins()) {
    // Applies the difference in either direction: a start of 100 and a balance of 130 gives -30.
    shop->IncrementCoins(*s.lastCoinAmount - shop->Coins(), false);
    if (UIModule* ui = Playframe::UI()) ui->SetTotalCoins(shop->Coins(), false);
  }
  // The snapshot serves one restart; the next level activation takes a new one.
  s.lastCoinAmount.reset();
  LoadActiveLevel();
}

void GameMaster::LogLevelFailedAnalytics() {
  GameMasterState& s = State();
  if (s.analyticsSentForCurrentLevel) return;
  s.analyticsSentForCurrentLevel = true;
  // The completed count has not advanced on a failure, so Fail carries the same progress as the
  // level's Start.
  const double time = std::max(0.0, static_cast<double>(SecondsSinceActivation()) - 1.5);
  SendLevelEvent(CompletedLevelCount(), engine::SceneManager::GetActiveScene().Name(), shell::LevelStatus::Fail, time);
}

std::string GameMaster::GetRemoteValue(const std::string& key, const std::string& defaultValue) {
  return shell::GetRemoteValue(key, defaultValue);
}
int GameMaster::GetRemoteIntValue(const std::string& key, int defaultValue) {
  return shell::GetRemoteIntValue(key, defaultValue);
}
float GameMaster::GetRemoteFloatValue(const std::string& key, float defaultValue) {
  return shell::GetRemoteFloatValue(key, defaultValue);
}

const std::vector<GameType>& GameMaster::MinigameOrder() {
  const GameMasterState& s = State();
  return s.minigameOrder.empty() ? Brisko::Minigames::DefaultMinigameOrder() : s.minigameOrder;
}
// Leaves the order index as it is, so the same position may now mean another game.
void GameMaster::SetMinigameOrder(std::vector<GameType> order) { State().minigameOrder = std::move(order); }
const std::vector<int32_t>& GameMaster::ShopIntervals() { return State().shopIntervals; }
void GameMaster::SetShopIntervals(std::vector<int32_t> intervals) { State().shopIntervals = std::move(intervals); }
const std::vector<int32_t>& GameMaster::ShopCategoryOrder() { return State().shopCategoryOrder; }
void GameMaster::SetShopCategoryOrder(std::vector<int32_t> order) { State().shopCategoryOrder = std::move(order); }
bool GameMaster::IsBonusLevel(GameType type) {
  return std::find(std::begin(kBonusLevels), std::end(kBonusLevels), type) != std::end(kBonusLevels);
}
bool GameMaster::IsSceneInBuild(const std::string& name) { return State().scenesInBuild.contains(name); }

int GameMaster::CompletedLevelCount() { return Prefs::GetInt(COMPLETED_LEVEL_COUNT_KEY, 0); }
void GameMaster::SetCompletedLevelCount(int value) { Prefs::SetInt(COMPLETED_LEVEL_COUNT_KEY, value); }
int GameMaster::LastGameIndex() { return Prefs::GetInt(LAST_GAME_INDEX_KEY, 0); }
void GameMaster::SetLastGameIndex(int value) { Prefs::SetInt(LAST_GAME_INDEX_KEY, value); }
// Until a shop visit has stored a threshold, this follows the current first interval; afterwards,
// new intervals take effect only from the next visit on.
int GameMaster::NextShopTime() {
  const auto& intervals = State().shopIntervals;
  return Prefs::GetInt(NEXT_SHOP_TIME_KEY, intervals.empty() ? 5 : intervals.front());
}
void GameMaster::SetNextShopTime(int value) { Prefs::SetInt(NEXT_SHOP_TIME_KEY, value); }
int GameMaster::ShopVisitCount() { return Prefs::GetInt(SHOP_VISIT_COUNT_KEY, 0); }
void GameMaster::SetShopVisitCount(int value) { Prefs::SetInt(SHOP_VISIT_COUNT_KEY, value); }
bool GameMaster::ShouldOpenShop() { return Prefs::GetInt(SHOULD_OPEN_SHOP_KEY, 0) == 1; }
void GameMaster::SetShouldOpenShop(bool value) { Prefs::SetInt(SHOULD_OPEN_SHOP_KEY, value ? 1 : 0); }
int GameMaster::GameTypeIndex() { return State().gameTypeIndex; }

std::string GameMaster::LevelLabel() {
  if (IsBonusLevel(GetActiveGame())) return "BONUS LEVEL";
  // Widened before adding 1, so a count of INT_MAX still prints a positive number.
  return "LEVEL " + std::to_string(static_cast<int64_t>(CompletedLevelCount()) + 1);
}

void GameMaster::ResetForTests() {
  GameMasterState& s = State();
  // Has to come before the reset, which would discard the ids needed to unsubscribe. Stored
  // preferences are not touched.
  s.Detach();
  s = GameMasterState{};
}

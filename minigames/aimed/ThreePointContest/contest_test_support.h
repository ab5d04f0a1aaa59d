/*
 * Boots a contest scene under the test driver and plays it through simulated touches.
 * ContestOptions become stored preferences and remote values, written by a callback before the
 * first scene, so the game reads them in its own start-up. ContestGame then owns the running game
 * and reaches its objects through their singletons. A test normally waits until a press would be
 * taken, shoots, and steps frames until the result it wants shows.
 */
#pragma once
// ThreePointContest booted as the game boots it (template, shell, both scenes), and the test's hands.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/storage/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/ThreePointContest/Ball.h"
#include "minigames/aimed/ThreePointContest/BallStand.h"
#include "minigames/aimed/ThreePointContest/CameraController.h"
#include "minigames/aimed/ThreePointContest/ContestScene.h"
#include "minigames/aimed/ThreePointContest/EventManager.h"
#include "minigames/aimed/ThreePointContest/GameManager.h"
#include "minigames/aimed/ThreePointContest/LevelManager.h"
#include "minigames/aimed/ThreePointContest/Player.h"
#include "minigames/aimed/ThreePointContest/PowerBar.h"
#include "minigames/aimed/ThreePointContest/StandAndPositionsGroup.h"
#include "minigames/aimed/ThreePointContest/SwipeSetting.h"
#include "minigames/aimed/ThreePointContest/ThreePointContestController.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/remote/RemoteConfigs.h"
#include "template/content/PlayframeTemplate.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

namespace contest_test {

using namespace engine;
using namespace Basketball::ThreePointContest;

// A power of two, so frame times add up without rounding error and tests can compare bar values
// closely.
inline constexpr double FRAME = 1.0 / 64.0;

// Tests also fill this by position, as in {v2, level, true, swipe}, so the order of the fields
// matters. activeLevel counts from 0: 3 is level 4.
struct ContestOptions {
  bool v2 = false;
  int activeLevel = 0;
  bool tutorialSeen = true;
  std::optional<std::string> swipe;  // the remote "point3_swipe"; absent: not set
};

inline const ContestLayout& LayoutOf(const ContestOptions& options) { return options.v2 ? V2Layout() : ClassicLayout(); }
// Each scene keeps its level counter under its own key, so progress in one does not move the
// other.
inline std::string CounterKey(bool v2) { return v2 ? "ThreePointContestV2LevelManager" : "ThreePointContestLevelManager"; }

inline Content ContestContent(const ContestOptions& options) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddThreePointContestScenes(content);
  // The options are captured by value because the callback runs at boot, when the caller's object
  // may be gone.
  content.BeforeFirstScene("contest test", [options] {
    GameMaster::SetMinigameOrder({options.v2 ? Brisko::GameType::ThreePointContestV2 : Brisko::GameType::ThreePointContest});
    Prefs::SetInt(CounterKey(options.v2), options.activeLevel);
    // False writes nothing, so the tutorial shows only if the key was not already stored.
    if (options.tutorialSeen) Prefs::SetInt(GameManager::TUTORIAL_KEY, 1);
    if (options.swipe) shell::RemoteConfigs::Current().Set(SWIPE_REMOTE_KEY, *options.swipe);
  });
  return content;
}

inline engine::testing::TestGame::Options DriverOptions() {
  engine::testing::TestGame::Options o;
  o.frameTime = FRAME;
  return o;
}

class ContestGame {
 public:
  // Uses EXPECT since the fatal ASSERT macros return from the function, which a constructor does
  // not allow. After a failed boot the test therefore carries on.
  explicit ContestGame(ContestOptions options = {}) : options_(options), game_(ContestContent(options), DriverOptions()) {
    EXPECT_TRUE(game_.Boot(LayoutOf(options).sceneName));
    // The scene opens behind the template's fade (0.2 s, then 0.25 s in), which takes the touches.
    game_.StepSeconds(0.5);
  }

  engine::testing::TestGame& Game() { return game_; }
  const ContestLayout& Layout() const { return LayoutOf(options_); }
  // This and the next three accessors dereference the singleton unchecked, so the scene and the
  // object must be alive.
  GameManager& Manager() { return *GameManager::Instance(); }
  ThreePointContestController& Controller() { return *ThreePointContestController::Instance(); }
  CameraController& Camera() { return *CameraController::Instance(); }
  Player& Character() { return *Player::Instance(); }
  // A missing bar reads -1, which can't be mistaken for an empty one, so Ready stays false without
  // it.
  float Bar() { return PowerBar::Instance() ? PowerBar::Instance()->GetValue() : -1.0f; }
  int64_t Balance() { return Playframe::Shop() ? Playframe::Shop()->Coins() : -1; }
  bool Shown(UIElementType type) { return Playframe::UI() && Playframe::UI()->IsVisible(type); }
  bool Swipe() const { return Manager_().touchType == MTouchType::Swipe; }

  // Every ball of the level's racks, in play order.
  std::vector<Ball*> Balls() {
    std::vector<Ball*> all;
    for (auto& group : Controller().ballStandAndPositionsGroups)
      for (auto& ball : group->ballStand->balls) all.push_back(ball.Get());
    return all;
  }
  // The coins a level pays when every ball goes in exactly once.
  int CoinsOfLevel() {
    int sum = 0;
    for (Ball* ball : Balls()) sum += ball->score;
    return sum;
  }

  // A press would be taken and a ball is in the hand.
  bool Ready() {
    // The bar must be empty as well, because a press is refused while it is up, and after a shot
    // it stays up until 0.2 s past the launch.
    auto controller = ThreePointContestController::Instance();
    auto manager = GameManager::Instance();
    return controller && manager && manager->CanPlay && controller->HasBallInHand() && Bar() == 0.0f &&
           !controller->_pointerDown;
  }
  bool WaitReady(int maxFrames = 400) { return game_.StepUntil([this] { return Ready(); }, maxFrames); }

  static Vector2 Centre() { return {540, 900}; }
  // The reference band: apex at the scene's Height.
  void ReferenceShot() {
    // The swipe fills 250 / 500 = 0.5, between 0.35 and 0.66. The hold of 0.27 s fills about 0.27
    // * 3 = 0.81, between 0.62 and 1.
    if (Swipe()) {
      game_.Swipe(Centre(), Centre() + Vector2{0, 250}, 6);
    } else {
      game_.Hold(Centre(), 0.27);
    }
  }
  // The weak band: apex 2.
  void WeakShot() {
    // The swipe fills 60 / 500 = 0.12, under 0.15; the hold of 0.1 s fills about 0.3, under 0.35.
    if (Swipe()) {
      game_.Swipe(Centre(), Centre() + Vector2{0, 60}, 6);
    } else {
      game_.Hold(Centre(), 0.1);
    }
  }

  // Waits for the ball, shoots, and waits until that ball is launched.
  bool Shoot(bool reference) {
    if (!WaitReady()) return false;
    // Taken before the shot, since the controller's current ball may change once this one is on
    // its way.
    Ball* ball = Controller()._currentBall.Get();
    reference ? ReferenceShot() : WeakShot();
    // Returns at the launch, not the landing: a test that needs the basket counted has to step
    // further.
    return game_.StepUntil([ball] { return ball->isMoving; }, 120);
  }

 private:
  // A const way to the manager, needed because Swipe is const and Manager is not.
  const GameManager& Manager_() const { return *GameManager::Instance(); }
  ContestOptions options_;
  engine::testing::TestGame game_;
};

}  // namespace contest_test

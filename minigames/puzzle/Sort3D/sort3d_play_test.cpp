// Sort3D played headless through the test driver by the reference player: each solver move is two
// taps on the tubes' collider centres, waiting for play (and on the tutorial for the pointed tube).
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/Sort3D/sort3d_solver.h"
#include "minigames/puzzle/Sort3D/sort3d_test_support.h"
#include "shell/flow/GameMaster.h"

namespace {

using namespace sort3d_test;

// The tutorial's tap order is read in pairs, so {a, b, c, d} becomes the moves a→b and c→d. Other
// levels are solved with weight 2, which searches fewer states but may give more than the fewest
// moves.
std::vector<TubeMove> Plan(const Sort3DLayout& layout, int level) {
  const Sort3DLevel& data = layout.levels[static_cast<size_t>(level)];
  if (data.tutorial) {
    std::vector<TubeMove> moves;
    for (size_t i = 0; i + 1 < data.tutorialTubeOrder.size(); i += 2) moves.push_back({data.tutorialTubeOrder[i], data.tutorialTubeOrder[i + 1]});
    return moves;
  }
  return SolveTubes(data.tubes, layout.capacity, data.goal, 2).moves;
}

// One tap once play is given back (and, on the tutorial, once the tube is the pointed one).
bool TapWhenReady(Sort3DGame& game, int tube) {
  if (!game.Game().StepUntil(
          [&] { return game.Manager().CanPlay && game.TubeAt(tube)->tubeCollider->Enabled(); }, 120)) {
    return false;
  }
  game.TapTube(tube);
  return true;
}

// Plays each plan on the game and on the plain model side by side, so a difference shows at the
// move that causes it.
TEST(Sort3DPlay, TheReferencePlayerWinsEveryLevel) {
  const Sort3DLayout layout;
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Sort3DOptions options;
    options.activeLevel = level;
    // With the default key of 1, active level 0 would be played as level 1; the tutorial needs the
    // key absent.
    if (level == 0) options.tutorialKey.reset();
    Sort3DGame game(options);
    ASSERT_EQ(game.LevelNo(), level);
    ASSERT_EQ(game.Stacks(), layout.levels[static_cast<size_t>(level)].tubes);
    const std::vector<TubeMove> plan = Plan(layout, level);
    ASSERT_FALSE(plan.empty());
    const int64_t start = game.Balance();
    const int counter = Prefs::GetInt("Sort3DLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    Tubes model = game.Stacks();
    for (const TubeMove& m : plan) {
      ASSERT_TRUE(ApplyTubeMove(model, m, layout.capacity));
      ASSERT_TRUE(TapWhenReady(game, m.from));
      ASSERT_TRUE(TapWhenReady(game, m.to));
      // The stacks already match right after the second tap, because the ball changes stacks at
      // the tap and not when it lands.
      ASSERT_EQ(game.Stacks(), model);
    }
    ASSERT_TRUE(game.StepUntilEnded(300));
    EXPECT_TRUE(game.Completed());
    // A win pays 10 for each tube that holds balls. With every colour gathered that is one tube
    // per colour, so a goal of 3 pays 30.
    EXPECT_EQ(game.Balance(), start + 10 * layout.levels[static_cast<size_t>(level)].goal);
    if (level == 0) {
      EXPECT_EQ(Prefs::GetInt(LevelManager::TUTORIAL_KEY, 0), 1);
    }
    const int32_t played = SceneManager::GetActiveScene().Id().handle;
    ASSERT_TRUE(game.NextLevel());
    EXPECT_EQ(Prefs::GetInt("Sort3DLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
    if (level == 0) {
      // The next scene plays level 1: the tutorial is not played again.
      ASSERT_TRUE(game.Game().StepUntil(
          [&] {
            // The handle must differ first, or LevelNo would still read the scene just won; the
            // level must be set before the tubes can be looked up.
            return SceneManager::GetActiveScene().Id().handle != played && LevelManager::Instance() &&
                   LevelManager::Instance()->level;
          }, 600));
      game.Game().Step(2);
      EXPECT_EQ(game.LevelNo(), 1);
    }
  }
}

// Even rounds tap 0 then 5, odd rounds 5 then 0. The loop ends after 200 rounds or at frame 3600,
// a minute at 60 frames a second.
TEST(Sort3DPlay, NoLossExistsMovingOneBallBackAndForthShowsNoPanel) {
  Sort3DOptions options;
  options.activeLevel = 4;
  Sort3DGame game(options);
  const int64_t start = game.Balance();
  for (int i = 0; i < 200 && game.Game().Frame() < 60 * 60; ++i) {
    ASSERT_TRUE(TapWhenReady(game, i % 2 == 0 ? 0 : 5));
    ASSERT_TRUE(TapWhenReady(game, i % 2 == 0 ? 5 : 0));
  }
  game.Game().StepSeconds(1);
  EXPECT_FALSE(game.Ended());
  EXPECT_EQ(game.Balance(), start);
}

}  // namespace

// BeadSorting played headless through the test driver: the reference player sorts every level,
// and idle play never ends a level (there is no way to lose).
#include "engine/core/random/Random.h"
#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/BeadSorting/bead_sorting_test_support.h"
#include "shell/flow/GameMaster.h"

namespace {

using namespace bead_sorting_test;

TEST(BeadSortingPlay, TheReferencePlayerSortsEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BeadSortingOptions options;
    options.activeLevel = level;
    BeadSortingGame game(options);
    const int64_t start = game.Balance();
    const std::string counterKey = game.CounterKey();
    const int counter = Prefs::GetInt(counterKey);
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    game.Seconds(2.5);  // the beads settle and the wall goes
    // Held, so that a level the flow moves on from is not mistaken for the next one.
    const Ref<GameManager> manager = GameManager::Instance();
    ASSERT_TRUE(manager);
    const int colours = static_cast<int>(manager->level.colors.size());
    int moved = 0;
    const double deadline = 120;
    double played = 0;
    while (manager && !manager->Won() && played < deadline) {
      const int64_t before = game.Game().Frame();
      for (int c = 0; c < colours && manager && !manager->Won(); ++c) moved += game.CarryRound(c);
      game.Frames(10);
      played += static_cast<double>(game.Game().Frame() - before) / 60.0;
    }
    ASSERT_LT(played, deadline);
    ASSERT_TRUE(game.Until([&] { return game.SawCompleted(); }, 180)) << "played " << played << " s";
    EXPECT_FALSE(game.SawFailed());
    EXPECT_GE(game.Balance(), start + moved);
    ASSERT_TRUE(game.NextLevel());
    EXPECT_EQ(Prefs::GetInt(counterKey), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(BeadSortingPlay, IdlePlayEndsNoLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BeadSortingOptions options;
    options.activeLevel = level;
    BeadSortingGame game(options);
    game.Seconds(30);
    EXPECT_FALSE(game.SawCompleted());
    EXPECT_FALSE(game.SawFailed());
    EXPECT_FALSE(game.Manager().Won());
  }
}

}  // namespace

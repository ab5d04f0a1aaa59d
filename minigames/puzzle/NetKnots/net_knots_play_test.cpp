// NetKnots played headless through the test driver by the reference player, every level; and idle
// play, which never ends a level.
#include "engine/core/random/Random.h"
#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/NetKnots/net_knots_test_support.h"
#include "shell/flow/GameMaster.h"

namespace {

using namespace net_knots_test;

// Moves the reference player may make per level. Its greedy passes untie four ropes in about 51
// moves (the shuffled braid is longest there), the others within 25.
constexpr int kMoves[] = {25, 25, 25, 60};

TEST(NetKnotsPlay, TheReferencePlayerWinsEveryLevel) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    KnotsGame game(level);
    const int64_t start = game.Balance();
    const std::string counterKey = game.CounterKey();
    const int counter = Prefs::GetInt(counterKey);
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    ASSERT_TRUE(game.StepUntilPlaying());
    const int n = static_cast<int>(game.Plugs().size());
    EXPECT_EQ(n, level == 0 ? 2 : level + 1);
    const int moves = game.PlayToWin(kMoves[level]);
    ASSERT_GE(moves, 0) << "not won";
    EXPECT_LE(moves, kMoves[level]);
    EXPECT_TRUE(game.Completed() || Prefs::GetInt(counterKey) == counter + 1);
    EXPECT_EQ(game.Balance(), start + 8 * n);
    if (Prefs::GetInt(counterKey) == counter) {
      ASSERT_TRUE(game.NextLevel());
    }
    EXPECT_EQ(Prefs::GetInt(counterKey), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(NetKnotsPlay, IdlePlayShowsNoPanelAndTheShuffleKnots) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    KnotsGame game(level);
    ASSERT_TRUE(game.StepUntilPlaying());
    if (level > 0) {
      EXPECT_LE(game.Manager().ShuffleCount(), GameManager::MAX_SHUFFLES);
      EXPECT_GE(game.Manager().CalculateScore(), 1) << "the shuffle left no knot";
    } else {
      EXPECT_EQ(game.Manager().ShuffleCount(), 1);
    }
    game.Game().StepSeconds(30);
    EXPECT_FALSE(game.Ended());
  }
}

}  // namespace

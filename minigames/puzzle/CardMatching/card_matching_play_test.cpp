// CardMatching played headless through the test driver by the reference player: it waits for
// play and taps the two cards of each pair; and a player of mismatches only, who never ends it.
#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/CardMatching/card_matching_test_support.h"
#include "shell/flow/GameMaster.h"

namespace {

using namespace card_matching_test;

TEST(CardMatchingPlay, TheReferencePlayerWinsEveryLevel) {
  const CardMatchingLayout layout;
  for (int level = 0; level < static_cast<int>(layout.levels.size()); ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    CardMatchingOptions options;
    options.activeLevel = level;
    CardMatchingGame game(options);
    game.StepPastFade();
    ASSERT_EQ(LevelManager::Instance()->levelNo, level + 1);
    const auto pairs = game.Pairs();
    ASSERT_EQ(static_cast<int>(pairs.size()), game.Controller().itemCount);
    const int64_t start = game.Balance();
    const int counter = Prefs::GetInt("CardMatchingLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    for (const auto& [a, b] : pairs) {
      ASSERT_TRUE(game.WaitCanPlay());
      game.TapCard(a);
      game.TapCard(b);
    }
    ASSERT_TRUE(game.StepUntilEnded(400));
    EXPECT_TRUE(game.Completed());
    EXPECT_EQ(game.Balance(), start + 5 * static_cast<int64_t>(pairs.size()));
    ASSERT_TRUE(game.NextLevel());
    EXPECT_EQ(Prefs::GetInt("CardMatchingLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(CardMatchingPlay, NoLossExistsMismatchesForAMinuteShowNoPanel) {
  CardMatchingOptions options;
  options.activeLevel = 4;
  CardMatchingGame game(options);
  game.StepPastFade();
  const int pairs = game.Controller().itemCount;
  const int64_t start = game.Balance();
  // Cards 0 (A) and 1 (B) of level 5 never match.
  const int64_t end = game.Game().Frame() + 60 * 60;
  int tries = 0;
  while (game.Game().Frame() < end) {
    ASSERT_TRUE(game.WaitCanPlay());
    game.TapCard(0);
    game.TapCard(1);
    ++tries;
  }
  game.Game().StepSeconds(1.5);
  EXPECT_GT(tries, 30);
  EXPECT_FALSE(game.Ended());
  EXPECT_EQ(game.Controller().itemCount, pairs);
  EXPECT_EQ(game.Balance(), start);
}

}  // namespace

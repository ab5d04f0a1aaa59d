// Match3D played headless through the test driver by the reference player: in tap mode it taps
// the two items of each kind, waiting for each match to sink; in drag mode (levels 1 and 5 of the
// variant) it drags each item until its body is over the drop zone's centre. And a player of
// mismatches only, who never ends it.
#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/Match3D/match3d_test_support.h"
#include "shell/flow/GameMaster.h"

namespace {

using namespace match3d_test;

void PlayToTheEnd(int level, bool drag) {
  SCOPED_TRACE(std::string(drag ? "drag" : "tap") + " level " + std::to_string(level + 1));
  Match3DOptions options;
  options.activeLevel = level;
  options.layout.hasDragMechanic = drag;
  Match3DGame game(options);
  ASSERT_EQ(LevelManager::Instance()->levelNo, level + 1);
  const auto pairs = game.Pairs();
  ASSERT_EQ(static_cast<int>(pairs.size()), game.Controller().itemCount);
  const int64_t start = game.Balance();
  const int counter = Prefs::GetInt("Match3DLevelManager");
  const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
  for (const auto& [a, b] : pairs) {
    for (int i : {a, b}) {
      ASSERT_TRUE(game.WaitIdle());
      if (drag) {
        game.DragItemTo(i, game.Layout().dropZoneCentre);
      } else {
        game.TapItem(i);
      }
      game.Game().StepSeconds(0.6);
    }
    // A copy: clang 14 cannot capture a structured binding.
    const int sunk = b;
    ASSERT_TRUE(game.Game().StepUntil([&] { return !game.ItemAt(sunk)->GetGameObject()->ActiveSelf(); }, 180))
        << Match3DLayout::NameOf(game.ItemAt(a)->ItemType) << " did not sink";
  }
  ASSERT_TRUE(game.StepUntilEnded(400));
  EXPECT_TRUE(game.Completed());
  EXPECT_EQ(game.Balance(), start + 4 * static_cast<int64_t>(pairs.size()));
  ASSERT_TRUE(game.NextLevel());
  EXPECT_EQ(Prefs::GetInt("Match3DLevelManager"), counter + 1);
  EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
}

TEST(Match3DPlay, TheReferencePlayerWinsEveryLevelInTapMode) {
  for (int level = 0; level < 5; ++level) PlayToTheEnd(level, false);
}

TEST(Match3DPlay, TheReferencePlayerWinsLevelsOneAndFiveInDragMode) {
  for (int level : {0, 4}) PlayToTheEnd(level, true);
}

TEST(Match3DPlay, NoLossExistsMismatchesForAMinuteShowNoPanel) {
  Match3DOptions options;
  options.activeLevel = 4;
  Match3DGame game(options);
  const int pairs = game.Controller().itemCount;
  const int64_t start = game.Balance();
  // Items 0 (Sock_6) and 1 (Sock_7) of level 5 never match: the first waits in the slot.
  game.TapItem(0);
  game.Game().StepSeconds(0.7);
  const int64_t end = game.Game().Frame() + 60 * 60;
  int tries = 0;
  while (game.Game().Frame() < end) {
    ASSERT_TRUE(game.WaitIdle());
    game.TapItem(1);
    ++tries;
  }
  game.Game().StepSeconds(1.5);
  EXPECT_GT(tries, 30);
  EXPECT_FALSE(game.Ended());
  EXPECT_EQ(game.Controller().itemCount, pairs);
  EXPECT_EQ(game.Balance(), start);
  EXPECT_TRUE(game.ItemAt(0)->isPlaced);
}

}  // namespace

// The swipe ladder, the remote countdown text and the level choice, as tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "minigames/aimed/Mod17/GameManager.h"
#include "minigames/aimed/Mod17/LevelManager.h"
#include "minigames/aimed/Mod17/Mod17Controller.h"

namespace mod17_test {
namespace {

using namespace Basketball::Mod17;

// The lower bound of each step belongs to that step: 149.9 px still gives 4.0 and 150 px gives
// 4.2. Below 50 px there is no height at all, which means no throw.
TEST(Mod17Rules, SwipeLengthGivesTheLadderHeight) {
  struct Row {
    float length;
    std::optional<float> height;
  };
  const Row rows[] = {{49.9f, std::nullopt}, {50, 4.0f},     {149.9f, 4.0f}, {150, 4.2f},    {249.9f, 4.2f},
                      {250, 5.05f},          {850, 5.05f},    {7999.9f, 5.05f}, {8000, 7.2f}, {20000, 7.2f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    EXPECT_EQ(Mod17Controller::HeightForSwipe(row.length), row.height);
  }
}

// Zero and negative numbers are readable and pass through unchanged, and blanks around a number
// are ignored. The fallback also covers nan and inf, although they name floating-point values.
TEST(Mod17Rules, RemoteTimerTextIsReadStrictlyWithFifteenForTheUnreadable) {
  const std::pair<const char*, float> rows[] = {{"15", 15},  {" 15 ", 15}, {"7.5", 7.5f}, {"0", 0},    {"-3", -3},
                                                {"", 15},    {"abc", 15},  {"nan", 15},   {"inf", 15}};
  for (const auto& [text, seconds] : rows) {
    SCOPED_TRACE(text);
    EXPECT_FLOAT_EQ(GameManager::ParseTimer(text), seconds);
  }
}

// The active level counts from 0 and the result from 1, so 4 of 5 gives level 5, while -1 and 5
// lie outside 0 to 4.
TEST(Mod17Rules, AnActiveLevelOutsideTheLevelsPlaysLevelOne) {
  const std::pair<int, int> rows[] = {{-1, 1}, {0, 1}, {4, 5}, {5, 1}};
  for (const auto& [active, level] : rows) EXPECT_EQ(LevelManager::LevelNoFor(active, 5), level) << active;
}

}  // namespace
}  // namespace mod17_test

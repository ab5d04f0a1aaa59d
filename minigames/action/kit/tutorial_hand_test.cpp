// The kit's tutorial marker, the saved frame rate and the one-based level rule, on fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/Content.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "minigames/action/kit/SavedSettings.h"
#include "minigames/action/kit/TutorialHand.h"
#include "shell/kit/LevelNo.h"

namespace {

using namespace engine;
using namespace Brisko::Action;

// Boots a game whose only scene holds the marker. The scene builder runs inside Boot and writes to
// parts through the captured this, so parts is ready once the constructor returns.
struct HandScene {
  TutorialHandParts parts;
  std::unique_ptr<engine::testing::TestGame> game;

  explicit HandScene(HandMotion motion) {
    Content content;
    content.AddScene("Hand", [this, motion](Scene&) {
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
      canvas->AddComponent<CanvasScaler>();
      parts = BuildTutorialHand(canvas->GetTransform(), motion, {0.5f, 0.3f});
    });
    game = std::make_unique<engine::testing::TestGame>(std::move(content));
    // An expectation, because the asserting macros return from the function and cannot be used in
    // a constructor. The test asserts the pointers in parts instead.
    EXPECT_TRUE(game->Boot("Hand"));
  }
  float X() const { return parts.object->GetTransform()->LocalPosition().x; }
};

TEST(TutorialHand, AnInactiveMarkerThatMovesOnRealTimeEvenWithTimeStopped) {
  const struct {
    HandMotion motion;
    // The expected half-width of the movement, and the seconds in which both ends must be reached.
    float reach, length;
  } rows[] = {{HandMotion::Swipe, 250, 1.2f}, {HandMotion::Drag, 300, 2.0f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reach);
    HandScene s(row.motion);
    ASSERT_NE(s.parts.object, nullptr);
    ASSERT_NE(s.parts.animator, nullptr);
    EXPECT_FALSE(s.parts.object->ActiveSelf());
    EXPECT_FALSE(s.parts.object->GetComponent<Image>()->RaycastTarget());
    EXPECT_FALSE(s.parts.animator->GetBool(NOT_TOUCHED));

    // With the time scale at 0 scaled time stands still, so any movement seen below has to come
    // from unscaled time.
    Time::SetTimeScale(0);
    s.parts.object->SetActive(true);
    s.parts.animator->SetBool(NOT_TOUCHED, true);
    s.game->Step(1);
    float lowest = s.X(), highest = s.X();
    // Covers one full length at 60 frames a second plus two spare frames: 1.2 s gives 74 steps and
    // 2.0 s gives 122.
    for (int i = 0; i < static_cast<int>(row.length * 60) + 2; ++i) {
      s.game->Step(1);
      lowest = std::min(lowest, s.X());
      highest = std::max(highest, s.X());
    }
    // The position is sampled once a frame and can miss the exact turning point, hence the margin
    // of 15.
    EXPECT_NEAR(lowest, -row.reach, 15);
    EXPECT_NEAR(highest, row.reach, 15);
    // The scale is set through a static call, not on this row's game, so it is put back before the
    // next row.
    Time::SetTimeScale(1);
  }
}

TEST(SavedSettings, PutsBackTheTargetFrameRateOnce) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  Time::SetTargetFrameRate(30);
  SavedSettings saved;
  saved.SetTargetFrameRate(60);
  // The second change must not replace the remembered 30 with 60; Restore has to return to the
  // rate from before the first change.
  saved.SetTargetFrameRate(90);
  EXPECT_EQ(Time::TargetFrameRate(), 90);
  EXPECT_TRUE(saved.HasSaved());
  saved.Restore();
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  Time::SetTargetFrameRate(45);
  // Nothing is saved any more, so a second Restore must leave the 45 set in between alone.
  saved.Restore();
  EXPECT_EQ(Time::TargetFrameRate(), 45);
}

TEST(OneBasedLevelNo, OutOfRangeCountersPlayTheFirstLevel) {
  // The counter is zero-based and there are five levels: 4 gives level 5, while 5 is past the end
  // and gives level 1.
  const struct {
    int active, expected;
  } rows[] = {{-1, 1}, {0, 1}, {1, 2}, {4, 5}, {5, 1}, {99, 1}};
  for (const auto& row : rows) EXPECT_EQ(Basketball::Base::OneBasedLevelNo(row.active, 5), row.expected) << row.active;
  // With no levels at all the answer is still 1.
  EXPECT_EQ(Basketball::Base::OneBasedLevelNo(0, 0), 1);
}

}  // namespace

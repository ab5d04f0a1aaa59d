/*
 * Checks the points of lines and trails: how bad input is refused, how bounds and width are
 * derived, that reserved storage is reused, and how a trail grows and fades as game time is
 * stepped. A trail samples its object as frames run, so these tests move the object first and then
 * step.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

TEST(LineRenderer, PointsCountAndBadIndices) {
  TestGame game;
  game.Boot();
  auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(1, {1, 2, 3});
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
  EXPECT_EQ(line->GetPosition(2), Vector3::Zero());
  // With three points the last index is 2, so this write is refused; the NaN point after it is
  // refused too and leaves point 0 at zero.
  line->SetPosition(3, {9, 9, 9});
  line->SetPosition(0, {std::nanf(""), 0, 0});
  EXPECT_EQ(line->GetPosition(0), Vector3::Zero());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "index 3 outside 3 points"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "non-finite point"));
  line->SetPositionCount(-2);
  EXPECT_EQ(line->PositionCount(), 0);

  // World-space points give the world box whatever the object's pose; local ones move with it.
  line->SetPositions({{0, 0, 0}, {4, 0, 0}});
  line->GetTransform()->SetPosition({100, 0, 0});
  // The middle of 0 and 4 is 2 and the object's offset of 100 is ignored; in local space the same
  // points give 102.
  EXPECT_EQ(line->WorldBounds().center, Vector3(2, 0, 0));
  line->useWorldSpace = false;
  EXPECT_EQ(line->WorldBounds().center, Vector3(102, 0, 0));
  line->startWidth = 1;
  line->endWidth = 0;
  line->widthMultiplier = 2;
  // Halfway between widths 1 and 0 is 0.5, and the multiplier of 2 makes it 1.
  EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 1.0f);
}

TEST(LineRenderer, ReservedPositionsGrowWithoutAllocating) {
  TestGame game;
  game.Boot();
  auto* line = GameObject::Create("Stroke")->AddComponent<LineRenderer>();
  // Reserved before counting starts, so the one expected allocation is not counted.
  line->ReservePositions(256);
  engine::testing::CountAllocations count;
  for (int i = 1; i <= 256; ++i) {
    line->SetPositionCount(i);
    line->SetPosition(i - 1, {0.05f * static_cast<float>(i), 0, 0});
  }
  // Dropping to zero points must keep the storage, or growing again would allocate.
  line->SetPositionCount(0);
  line->SetPositionCount(2);
  EXPECT_EQ(count.Count(), 0u);
  EXPECT_EQ(line->PositionCount(), 2);
}

TEST(TrailRenderer, FollowsItsObjectFadesAfterItsTimeAndClears) {
  TestGame game;
  game.Boot();
  GameObject* ball = GameObject::Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  // Each move of 1 exceeds the minimum distance of 0.1, so every step adds one point.
  for (int i = 0; i < 10; ++i) {
    ball->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
    game.Step();
  }
  EXPECT_EQ(trail->PositionCount(), 10);
  EXPECT_EQ(trail->Points().back().position, Vector3(9, 0, 0));
  game.Step();  // standing still adds nothing
  EXPECT_EQ(trail->PositionCount(), 10);
  // Longer than the trail's time of 0.5 seconds, so every earlier point expires.
  game.StepSeconds(0.6);
  // Older points are gone; a standing object keeps one point where it is.
  ASSERT_EQ(trail->PositionCount(), 1);
  EXPECT_EQ(trail->Points()[0].position, Vector3(9, 0, 0));

  // Switched off before the move, so position 20 never becomes a point.
  trail->emitting = false;
  ball->GetTransform()->SetPosition({20, 0, 0});
  game.StepSeconds(0.6);
  EXPECT_EQ(trail->PositionCount(), 0) << "not emitting: nothing new, the rest fades";
  trail->emitting = true;
  ball->GetTransform()->SetPosition({21, 0, 0});
  game.Step();
  // Only the new position counts; the gap travelled while not emitting is not filled in.
  EXPECT_EQ(trail->PositionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace

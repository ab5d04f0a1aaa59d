/*
 * Checks touches, the simulated mouse and key states by driving a TestGame frame by frame. Each
 * test queues raw events with calls such as Press, MoveTo or PressKey, runs the input phase, in
 * all but one test through Step alone, and then reads the outcome, mainly through Input. Queued
 * events show no effect until that phase runs, so the number of steps between two checks is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

namespace engine {
namespace {

using testing::TestGame;

struct InputTest : ::testing::Test {
  TestGame game;
  // Must stay declared after game: members initialize in declaration order and this one is reached
  // through game.
  InputSystem& input = game.GetWorld().Get<InputSystem>();
};

TEST_F(InputTest, PressMoveReleaseWalkThePhasesAndDriveMouseButtonZero) {
  game.Press({100, 200});
  game.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vector2(100, 200));
  EXPECT_TRUE(Input::AnyTouchBegan());
  // The press frame: both the press test and the held test see it.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));

  game.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  game.MoveTo({130, 190});
  game.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // The delta is measured from the previous frame: (130, 190) minus (100, 200) is (30, -10). The
  // press position stays where the finger landed.
  EXPECT_EQ(t.deltaPosition, Vector2(30, -10));
  EXPECT_EQ(t.pressPosition, Vector2(100, 200));
  EXPECT_EQ(Input::MousePosition(), Vector2(130, 190));

  game.Release();
  game.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  // An ended finger is listed for one frame and erased at the start of the next.
  game.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, HoverWithoutPressListsNoTouchButMovesTheMouse) {
  game.MoveTo({300, 400});
  game.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(300, 400));
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
  game.Press({10, 10});
  // The finger is still in its Began frame, so this release is deferred and applied by the next
  // step.
  game.Release();
  game.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  game.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  game.Step();
  EXPECT_EQ(Input::TouchCount(), 0);

  // A release and a fresh press in one frame: the end is seen, then the new press.
  game.Press({10, 10});
  game.Step();
  game.Release();
  // The finger has just Ended, so this press waits. The next input phase erases the old finger
  // first and then applies the press as a new one.
  game.Press({50, 50});
  game.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  game.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 50));
}

TEST_F(InputTest, MultiTouchSwitchListsOnlyTheFirstFinger) {
  game.Press({1, 1}, 0);
  game.Press({2, 2}, 1);
  game.Step();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  game.Release(0);
  game.Release(1);
  // The first step lists both fingers as Ended and the second drops them, so no finger is listed
  // when multi-touch goes off.
  game.Step(2);

  Input::SetMultiTouchEnabled(false);
  game.Press({1, 1}, 3);
  game.Step();
  game.Press({2, 2}, 4);
  game.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  // The ignored finger stays ignored after the first one lifts.
  game.Release(3);
  // Finger 4 is still down here, but its ignored flag was fixed when it landed, so the list is
  // empty once finger 3 has gone.
  game.Step(2);
  EXPECT_EQ(Input::TouchCount(), 0);
}

// The simulated mouse adopts a finger only when it is first in the list and in its Began phase.
// Finger 1 moves up to first place while Stationary, so it is not adopted.
TEST_F(InputTest, MouseFollowsTheFingerThatPressedFirst) {
  game.Press({1, 1}, 0);
  game.Press({9, 9}, 1);
  game.Step();
  game.Release(0);
  game.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  game.Step();
  // Finger 1 is now touch 0, but it never pressed the simulated button.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, WithoutMouseSimulationTouchesLeaveTheButtonUp) {
  Input::SetSimulateMouseWithTouches(false);
  game.Press({5, 5});
  game.Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, CancelEndsEveryFingerAsCanceled) {
  game.Press({5, 5});
  game.Step();
  // This only sets a flag; the fingers turn Canceled in the next input phase, are listed for that
  // frame, and then leave.
  input.CancelAllTouches();
  game.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  game.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleased) {
  game.PressKey("space");
  // Names match in any letter case, so "Q" sets KeyCode::Q. The unknown name below maps to None
  // and is skipped without disturbing the other keys.
  game.PressKey("Q");
  game.PressKey("no such key");
  game.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown("q"));
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
  EXPECT_TRUE(Input::AnyKeyDown());
  game.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  // No new event arrives in this frame: held state persists until a release, while the down state
  // is cleared each input phase.
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  game.ReleaseKey("space");
  game.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(KeyCodeFromName("t"), KeyCode::T);
  EXPECT_EQ(KeyName(KeyCode::W), "w");
  EXPECT_EQ(KeyCodeFromName(""), KeyCode::None);
}

TEST_F(InputTest, OutOfRangeTouchIsALoggedErrorAndAnEmptyTouch) {
  game.Step();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "out of range"));
}

TEST_F(InputTest, SteadyFramesDoNotAllocate) {
  game.Press({5, 5});
  game.PressKey("space");
  // Steps past the press and lets buffers reach their working size before counting starts.
  game.Step(3);
  uint64_t allocations = 0;
  for (int i = 0; i < 5; ++i) {
    game.MoveTo({5.0f + static_cast<float>(i), 5});  // queues outside the counted span
    testing::AllocationCounter::Start();
    input.OnInput();
    allocations += testing::AllocationCounter::Stop();
    // OnInput is called directly and does not empty the raw queue itself, so it is cleared here to
    // keep old events from being applied again.
    game.GetWorld().Input().Clear();
  }
  EXPECT_EQ(allocations, 0u);
  // The first move repeats the press position (5, 5) and leaves the finger Stationary; the later
  // ones shift x by 1 each, up to 9, so the last frame is Moved.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
}

}  // namespace
}  // namespace engine

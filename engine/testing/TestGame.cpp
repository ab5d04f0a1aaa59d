/*
 * Runs a headless World on a fake clock and plays the user's part in it. Clock time advances only
 * in Step, which the timed helpers and gestures all go through. Pointer and key calls merely push
 * raw events, so a frame must follow before the game can react; Tap, Hold, Drag and Swipe step
 * those frames themselves, while Press, MoveTo and Release leave it to the caller.
 */
#include "engine/testing/TestGame.h"

#include <chrono>
#include <cmath>

#include "engine/core/input/ScreenProjection.h"

namespace engine::testing {

TestGame::TestGame(Content content) : TestGame(std::move(content), Options{}) {}

TestGame::TestGame(Content content, Options options) : options_(std::move(options)) {
  clock_ = std::make_shared<FakeClock>();
  clock_->SetUnixMilliseconds(1'767'225'600'000);  // 2026-01-01 00:00 UTC
  WorldConfig config;
  config.seed = options_.seed;
  config.headless = true;
  config.dataDir = options_.dataDir;
  config.clock = clock_;
  config.app = options_.app;
  config.echoLog = options_.echoLog;
  world_ = std::make_unique<World>(std::move(content), std::move(config));
  world_->Log().StartCapture();
}

TestGame::~TestGame() { world_.reset(); }

bool TestGame::Boot(std::string_view scene) { return world_->Boot(scene); }

bool TestGame::LoadScene(std::string_view name) {
  if (!SceneManager::LoadScene(name)) return false;
  // One frame runs after a successful request; a refused one leaves time untouched.
  Step(1);
  return true;
}

void TestGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the frame, so code in the frame already reads the new time.
    clock_->Advance(std::chrono::duration<double>(options_.frameTime));
    world_->Frame(options_.frameTime);
  }
}

void TestGame::StepSeconds(double seconds) {
  // Rounds up to whole frames, so 2.5 becomes 3. The small subtraction stops a rounding error such
  // as 3.0000000000000004 from costing a fourth frame.
  int frames = static_cast<int>(std::ceil(seconds / options_.frameTime - 1e-9));
  Step(frames);
}

bool TestGame::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before each frame, so a condition that already holds costs none; the test after the
    // loop covers the last frame.
    if (condition()) return true;
    Step(1);
  }
  return condition();
}

void TestGame::Press(Vector2 screen, int finger) {
  world_->Input().Push(RawPointerEvent{RawPointerEvent::Kind::Down, finger, screen});
  // Remembered so that Release can lift the finger where it last was. A finger outside the array
  // still sends its events, but is released at a default Vector2.
  if (finger >= 0 && finger < static_cast<int>(lastPosition_.size())) lastPosition_[static_cast<size_t>(finger)] = screen;
}

void TestGame::MoveTo(Vector2 screen, int finger) {
  world_->Input().Push(RawPointerEvent{RawPointerEvent::Kind::Move, finger, screen});
  if (finger >= 0 && finger < static_cast<int>(lastPosition_.size())) lastPosition_[static_cast<size_t>(finger)] = screen;
}

void TestGame::Release(int finger) {
  Vector2 at = finger >= 0 && finger < static_cast<int>(lastPosition_.size()) ? lastPosition_[static_cast<size_t>(finger)] : Vector2();
  world_->Input().Push(RawPointerEvent{RawPointerEvent::Kind::Up, finger, at});
}

void TestGame::Tap(Vector2 screen, int finger) {
  Press(screen, finger);
  // Down and up go into separate frames, so the press is seen as held for one.
  Step(1);
  Release(finger);
  Step(1);
}

void TestGame::Hold(Vector2 screen, double seconds, int finger) {
  Press(screen, finger);
  StepSeconds(seconds);
  Release(finger);
  Step(1);
}

void TestGame::Drag(const std::vector<Vector2>& path, int finger) {
  if (path.empty()) return;
  Press(path.front(), finger);
  Step(1);
  for (size_t i = 1; i < path.size(); ++i) {
    MoveTo(path[i], finger);
    Step(1);
  }
  Release(finger);
  Step(1);
}

void TestGame::Swipe(Vector2 from, Vector2 to, int frames, int finger) {
  std::vector<Vector2> path;
  // At least one frame, which also avoids dividing by zero. Four frames give five points at 0,
  // 0.25, 0.5, 0.75 and 1: the press and four moves.
  frames = std::max(frames, 1);
  for (int i = 0; i <= frames; ++i) path.push_back(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Drag(path, finger);
}

void TestGame::PressKey(const std::string& key) { world_->Input().Push(RawKeyEvent{key, true}); }
void TestGame::ReleaseKey(const std::string& key) { world_->Input().Push(RawKeyEvent{key, false}); }

Vector2 TestGame::Project(const Vector3& world) const {
  auto* projection = world_->TryGet<ScreenProjection>();
  // Without a projection the error is logged and a default point returned, so TapWorld and
  // PressWorld still send their events, at that point.
  if (!projection || !projection->worldToScreen) {
    world_->Log().Error("no world-to-screen projection is installed (no main camera)");
    return Vector2();
  }
  return projection->worldToScreen(world);
}

void TestGame::TapWorld(const Vector3& world, int finger) { Tap(Project(world), finger); }
void TestGame::PressWorld(const Vector3& world, int finger) { Press(Project(world), finger); }

int TestGame::FireClipEvent(GameObject& object, std::string_view name, const MethodArg& arg) {
  return object.SendMessage(name, arg);
}

void TestGame::SetReachable(bool reachable) {
  world_->SetInternetReachability(reachable ? Reachability::ViaLocalArea : Reachability::NotReachable);
}

}  // namespace engine::testing

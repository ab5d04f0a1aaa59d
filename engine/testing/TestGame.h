#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/time/Clock.h"
#include "engine/core/world/World.h"

namespace engine::testing {

// The headless test driver: a fresh world with a fixed frame time, a fixed seed, a fake clock and
// in-memory preferences. Its destructor tears the world down, so no state outlives a test.
class TestGame {
 public:
  struct Options {
    uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;
    std::string dataDir;  // empty: in-memory preferences
    bool echoLog = false;
    AppInfo app;
    // The screen size touches are given in (origin bottom-left).
    float screenWidth = 1080;
    float screenHeight = 1920;
  };

  explicit TestGame(Content content = {});
  TestGame(Content content, Options options);
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  World& GetWorld() { return *world_; }
  FakeClock& Clock() { return *clock_; }
  Logger& Log() { return world_->Log(); }
  const Options& GetOptions() const { return options_; }

  // Start-up hooks and the first scene (build index 0 unless named).
  bool Boot(std::string_view scene = {});
  // Requests the scene and steps one frame, so that it is loaded when this returns.
  bool LoadScene(std::string_view name);

  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of unscaled time passed.
  void StepSeconds(double seconds);
  // Steps until `condition` holds, at most `maxFrames` frames. True when it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
  int64_t Frame() const { return world_->TimeData().frameCount; }

  // --- pointer input, in screen pixels; each call queues events for the next frame ---
  void Press(Vector2 screen, int finger = 0);
  void MoveTo(Vector2 screen, int finger = 0);
  void Release(int finger = 0);
  // Press, one frame, release, one frame.
  void Tap(Vector2 screen, int finger = 0);
  void Hold(Vector2 screen, double seconds, int finger = 0);
  // Press at the first point, move through the rest one frame per point, release at the last.
  void Drag(const std::vector<Vector2>& path, int finger = 0);
  // A straight drag of `frames` steps.
  void Swipe(Vector2 from, Vector2 to, int frames = 6, int finger = 0);
  void PressKey(const std::string& key);
  void ReleaseKey(const std::string& key);
  // The same at a world point, through the world's ScreenProjection (the main camera).
  void TapWorld(const Vector3& world, int finger = 0);
  void PressWorld(const Vector3& world, int finger = 0);

  // --- notices and switches ---
  // Fires a clip event by name on an object: every component that registered it, enabled or not.
  int FireClipEvent(GameObject& object, std::string_view name, const MethodArg& arg = {});
  void Pause(bool paused) { world_->NotifyPause(paused); }
  void Focus(bool focused) { world_->NotifyFocus(focused); }
  void Quit() { world_->NotifyQuit(); }
  void SetReachable(bool reachable);

 private:
  Vector2 Project(const Vector3& world) const;

  Options options_;
  std::shared_ptr<FakeClock> clock_;
  std::unique_ptr<World> world_;
  std::vector<Vector2> lastPosition_ = std::vector<Vector2>(10);
};

}  // namespace engine::testing

#pragma once
#include <memory>
#include <string>

#include "engine/core/time/Clock.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/FramePacer.h"
#include "engine/gfx/Window.h"

namespace engine {

class World;
class SceneRenderer;
class UiRenderer;

// The desktop front end: the window, and the drawing of the world's render and UI data into it.
class Frontend {
 public:
  // Null, with `error` set, when no window can be opened.
  static std::unique_ptr<Frontend> Open(const WindowOptions& options, std::string& error);
  ~Frontend();

  // The frame's window events into the world. False once the window was closed.
  bool PollEvents(World& world);
  // Draws the scene through every camera, then the UI, and shows it.
  void Draw(World& world);
  // From now on each drawn frame is copied before it is shown, for Capture in a real window: after
  // the swap its back buffer is undefined and not every driver keeps the front one. It costs a
  // read-back per frame; offscreen drawing needs none.
  void KeepFrames(bool keep) { keepFrames_ = keep; }
  // The last drawn frame: read from the surface offscreen; in a real window the kept copy, which is
  // empty unless frames are kept.
  Bitmap Capture() const;
  // False (and a logged error) when the file cannot be written or there is no picture.
  bool SaveScreenshot(const std::string& path) const;
  // Sleeps the rest of the frame, so a real window keeps the world's target frame rate
  // (`Time::TargetFrameRate()`) where vertical sync is off or not honoured. Offscreen drawing steps
  // fixed frames as fast as the machine allows and returns at once.
  void PaceFrame(World& world);

  Window& GetWindow() { return *window_; }
  UiRenderer& Ui() { return *ui_; }
  // Fixed 1/60 s frames when drawing offscreen (no display to keep pace with).
  bool WantsFixedFrames() const { return window_->IsOffscreen(); }

 private:
  Frontend();
  std::unique_ptr<Window> window_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  bool keepFrames_ = false;
  SystemClock clock_;
  FramePacer pacer_;
  Bitmap kept_;
};

}  // namespace engine

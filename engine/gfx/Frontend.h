#pragma once
#include <memory>
#include <string>

#include "engine/gfx/Bitmap.h"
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
  // The last drawn frame.
  Bitmap Capture() const;
  bool SaveScreenshot(const std::string& path) const;

  Window& GetWindow() { return *window_; }
  UiRenderer& Ui() { return *ui_; }
  // Fixed 1/60 s frames when drawing offscreen (no display to keep pace with).
  bool WantsFixedFrames() const { return window_->IsOffscreen(); }

 private:
  Frontend() = default;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
};

}  // namespace engine

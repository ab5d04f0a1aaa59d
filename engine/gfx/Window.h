#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class World;

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Brisko";
  bool vsync = true;
};

// The desktop window with its OpenGL 3.3 context. SDL_VIDEODRIVER=offscreen gives one with no
// display (EGL on the software renderer).
class Window {
 public:
  // Null, with `error` set, when there is no display and no offscreen driver.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds the frame's events to the world: the held left button as touch 0, keys, resizes, focus.
  // Returns false once the window was closed (the pause and quit notices have been sent then).
  bool PollEvents(World& world);
  void Present();

  // Drawable size in pixels; 0 × 0 while minimised.
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsOffscreen() const { return offscreen_; }

 private:
  Window() = default;
  void RefreshSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool offscreen_ = false;
  bool buttonHeld_ = false;
};

}  // namespace engine

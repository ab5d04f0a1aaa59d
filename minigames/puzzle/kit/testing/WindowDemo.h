#pragma once
// Test support for the puzzles' window demonstrations: an offscreen window driven by SDL mouse
// events, frame by frame, with pixel reads at screen points. Header only; needs engine_gfx.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/world/World.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Frontend.h"
#include "engine/testing/TestGame.h"

namespace Basketball::Puzzle::testing {

struct Rgb {
  int r, g, b;
};

// The pixel at a screen point (y counted up from the bottom, as the camera gives it).
inline Rgb PixelAt(const engine::Bitmap& image, float x, float y) {
  const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
  const int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
  const uint8_t* p = image.Pixel(px, py);
  return {p[0], p[1], p[2]};
}

// The demonstrations' window: 540 × 960, offscreen and silent unless the environment says otherwise.
inline std::unique_ptr<engine::Frontend> OpenDemoWindow(const char* title, std::string& error) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return engine::Frontend::Open(engine::WindowOptions{540, 960, title, false}, error);
}

class WindowDemo {
 public:
  WindowDemo(engine::Frontend& frontend, engine::testing::TestGame& game, int windowHeight)
      : frontend_(frontend), game_(game), height_(windowHeight) {}

  void Frame() {
    frontend_.PollEvents(game_.GetWorld());
    game_.Step(1);
    frontend_.Draw(game_.GetWorld());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // Mouse events at screen points (y up from the bottom); each is followed by one frame.
  void MouseDown(float x, float y) { Push(SDL_MOUSEBUTTONDOWN, x, y); }
  void MouseMove(float x, float y) { Push(SDL_MOUSEMOTION, x, y); }
  void MouseUp(float x, float y) { Push(SDL_MOUSEBUTTONUP, x, y); }

 private:
  void Push(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    const int sx = static_cast<int>(x);
    const int sy = height_ - 1 - static_cast<int>(y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = sx, e.motion.y = sy, e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = sx, e.button.y = sy;
    }
    SDL_PushEvent(&e);
    Frame();
  }

  engine::Frontend& frontend_;
  engine::testing::TestGame& game_;
  int height_;
};

}  // namespace Basketball::Puzzle::testing

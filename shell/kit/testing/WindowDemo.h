#pragma once
// Test support for the mini-games' window demonstrations: an offscreen window driven by SDL mouse
// events, frame by frame, with pixel reads at screen points. Header only; needs engine_gfx.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/world/World.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Frontend.h"
#include "engine/testing/TestGame.h"

namespace Basketball::Base::testing {

struct Rgb {
  int r, g, b;
};

// The pixel at a screen point (y counted up from the bottom, as the camera gives it); the bitmap's
// row 0 is the top. Points off the picture read its nearest edge.
inline Rgb PixelAt(const engine::Bitmap& image, int x, int y) {
  const int px = std::clamp(x, 0, image.width - 1);
  const int py = std::clamp(image.height - 1 - y, 0, image.height - 1);
  const uint8_t* p = image.Pixel(px, py);
  return {p[0], p[1], p[2]};
}
inline Rgb PixelAt(const engine::Bitmap& image, float x, float y) {
  return PixelAt(image, static_cast<int>(x), static_cast<int>(y));
}
inline Rgb PixelAt(const engine::Bitmap& image, const engine::Vector2& screen) { return PixelAt(image, screen.x, screen.y); }
inline Rgb PixelAt(const engine::Bitmap& image, const engine::Vector3& screen) { return PixelAt(image, screen.x, screen.y); }

// Hue-like comparison: each colour as its share of r, g and b, so the light's brightness drops out.
inline float ChromaDistance(Rgb a, const engine::Color& b) {
  const float sa = static_cast<float>(a.r + a.g + a.b) + 1e-3f, sb = b.r + b.g + b.b + 1e-3f;
  return std::abs(static_cast<float>(a.r) / sa - b.r / sb) + std::abs(static_cast<float>(a.g) / sa - b.g / sb) +
         std::abs(static_cast<float>(a.b) / sa - b.b / sb);
}

// Whether any pixel within `radius` of the screen point passes `test`.
template <class Test>
bool Near(const engine::Bitmap& image, const engine::Vector3& screen, int radius, Test test) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (test(PixelAt(image, screen.x + static_cast<float>(dx), screen.y + static_cast<float>(dy)))) return true;
    }
  }
  return false;
}

// The demonstrations' window: 540 × 960, offscreen and silent unless the environment says otherwise.
inline std::unique_ptr<engine::Frontend> OpenDemoWindow(const char* title, std::string& error) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return engine::Frontend::Open(engine::WindowOptions{540, 960, title, false}, error);
}

// A left-button mouse event at a window pixel (SDL's y runs down from the top); a motion holds the
// button down.
inline void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// The same at a screen point (y up from the bottom) of a window `windowHeight` pixels high.
inline void PushMouseAt(Uint32 type, float x, float y, int windowHeight) {
  PushMouse(type, static_cast<int>(x), windowHeight - 1 - static_cast<int>(y));
}

class WindowDemo {
 public:
  WindowDemo(engine::Frontend& frontend, engine::testing::TestGame& game, int windowHeight = 960)
      : frontend_(frontend), game_(game), height_(windowHeight) {}

  // One step of the game between the window's events and its picture.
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

  // A mouse event at a window pixel (SDL's y down from the top), followed by one frame.
  void WindowMouse(Uint32 type, int x, int y) {
    PushMouse(type, x, y);
    Frame();
  }
  // Press and release at a window pixel, a frame after each.
  void WindowClick(int x, int y) {
    WindowMouse(SDL_MOUSEBUTTONDOWN, x, y);
    WindowMouse(SDL_MOUSEBUTTONUP, x, y);
  }

 private:
  void Push(Uint32 type, float x, float y) {
    PushMouseAt(type, x, y, height_);
    Frame();
  }

  engine::Frontend& frontend_;
  engine::testing::TestGame& game_;
  int height_;
};

}  // namespace Basketball::Base::testing

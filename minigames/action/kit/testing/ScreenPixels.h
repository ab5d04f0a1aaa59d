#pragma once
// Colour checks on a front-end capture, for the action games' demonstration tests. Header only.
#include <algorithm>
#include <cstdint>

#include "engine/core/math/Vector3.h"
#include "engine/gfx/Bitmap.h"

namespace Brisko::Action::testing {

struct Rgb {
  int r, g, b;
};

// The pixel at a screen point (origin bottom-left, y up); the bitmap's row 0 is the top.
inline Rgb PixelAt(const engine::Bitmap& image, const engine::Vector3& screen) {
  const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
  const int y = std::clamp(image.height - 1 - static_cast<int>(screen.y), 0, image.height - 1);
  const uint8_t* p = image.Pixel(x, y);
  return {p[0], p[1], p[2]};
}

inline bool IsOrange(Rgb c) { return c.r > 120 && c.r > c.g + 40 && c.g > c.b; }
inline bool IsBlue(Rgb c) { return c.b > c.r + 40 && c.b > c.g + 20; }
inline bool IsRed(Rgb c) { return c.r > c.g + 60 && c.r > c.b + 60; }
inline bool IsWhite(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }

}  // namespace Brisko::Action::testing

#pragma once
// Colour checks on a front-end capture, for the action games' demonstration tests, beside the shell
// kit's window support under the action kit's testing names. Header only.
#include "shell/kit/testing/WindowDemo.h"

namespace Brisko::Action::testing {

// The pixel at a screen point (origin bottom-left, y up), and the demonstrations' window.
using Basketball::Base::testing::Near;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::PixelAt;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

inline bool IsOrange(Rgb c) { return c.r > 120 && c.r > c.g + 40 && c.g > c.b; }
inline bool IsBlue(Rgb c) { return c.b > c.r + 40 && c.b > c.g + 20; }
inline bool IsRed(Rgb c) { return c.r > c.g + 60 && c.r > c.b + 60; }
inline bool IsWhite(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }

}  // namespace Brisko::Action::testing

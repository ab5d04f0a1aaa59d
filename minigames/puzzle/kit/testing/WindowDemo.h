#pragma once
// The puzzles' window demonstrations use the shell kit's window support under the puzzle kit's
// testing names. Header only; needs engine_gfx.
#include "shell/kit/testing/WindowDemo.h"

namespace Basketball::Puzzle::testing {

using Base::testing::ChromaDistance;
using Base::testing::OpenDemoWindow;
using Base::testing::PixelAt;
using Base::testing::Rgb;
using Base::testing::WindowDemo;

}  // namespace Basketball::Puzzle::testing

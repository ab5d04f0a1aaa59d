#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels, row 0 at the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
};

// The bound framebuffer's pixels (bottom-left origin in GL) as an image with row 0 at the top.
Bitmap ReadFramebuffer(int width, int height);
// The same into a kept image, reusing its room.
void ReadFramebuffer(int width, int height, Bitmap& into);
// False (and a logged error) when the file cannot be written.
bool WritePng(const std::string& path, const Bitmap& image);
// Null image (and a logged error) when the file cannot be read.
Bitmap ReadImageFile(const std::string& path);

}  // namespace engine

#include "engine/gfx/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/core/log/Logger.h"
#include "engine/gfx/Gl.h"

namespace engine {

Bitmap ReadFramebuffer(int width, int height) {
  Bitmap image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL rows go bottom-up; files and tests read top-down.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &image.rgba[static_cast<size_t>(y) * row];
    uint8_t* b = &image.rgba[static_cast<size_t>(height - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  return image;
}

bool WritePng(const std::string& path, const Bitmap& image) {
  if (image.Empty()) {
    Log::Error("screenshot: nothing to write to " + path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    Log::Error("screenshot: cannot write " + path);
    return false;
  }
  return true;
}

Bitmap ReadImageFile(const std::string& path) {
  Bitmap image;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) {
    Log::Error("image: cannot read " + path + " (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")");
    return Bitmap{};
  }
  image.rgba.assign(data, data + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  stbi_image_free(data);
  return image;
}

}  // namespace engine

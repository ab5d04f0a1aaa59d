/*
 * Moves RGBA images between the GL framebuffer, PNG files and memory. Reads from GL are flipped so
 * that a Bitmap has its top row first, the order in which the stb calls read and write files.
 * Failures in the file functions are logged and reported by a false result or an empty image.
 */
#include "engine/gfx/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>

#include "engine/core/log/Logger.h"
#include "engine/gfx/Gl.h"

namespace engine {

void ReadFramebuffer(int width, int height, Bitmap& into) {
  if (width <= 0 || height <= 0) {
    into.width = into.height = 0;
    into.rgba.clear();
    return;
  }
  into.width = width;
  into.height = height;
  // Resizing keeps the vector's capacity, so repeated reads of the same size do not allocate.
  into.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Rows must be packed without padding, as the flip below steps by exactly width * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into.rgba.data());
  // GL rows go bottom-up; files and tests read top-down.
  const size_t row = static_cast<size_t>(width) * 4;
  // Swaps pairs up to the middle: with 5 rows, 0 and 4 then 1 and 3 change places and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &into.rgba[static_cast<size_t>(y) * row];
    uint8_t* b = &into.rgba[static_cast<size_t>(height - 1 - y) * row];
    std::swap_ranges(a, a + row, b);
  }
}

Bitmap ReadFramebuffer(int width, int height) {
  Bitmap image;
  ReadFramebuffer(width, height, image);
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
  // The final 4 makes stb expand any file to RGBA; channels receives the file's own count and is
  // not used.
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) {
    Log::Error("image: cannot read " + path + " (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")");
    return Bitmap{};
  }
  image.rgba.assign(data, data + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  // The pixels were copied above, so stb's buffer is released here.
  stbi_image_free(data);
  return image;
}

}  // namespace engine

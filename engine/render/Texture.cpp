/*
 * Keeps images as bottom-up rows of 8-bit RGBA in main memory and moves pixels between them, the
 * active render target and PNG or JPEG bytes. Reads bring coordinates back into the image through
 * the wrap mode, while writes drop those outside it. Reinitialize and LoadImage raise the version
 * themselves; the pixel setters, Fill and ReadPixels do not, so a caller must finish with Apply()
 * before the front end sees the change. Image files store the top row first, so encoding and
 * decoding both flip the rows.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world/World.h"
#include "engine/render/RenderTexture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
// Static, so another library bundling the same single-header codecs cannot clash with ours.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

// Returns a usable size in every case: -5 gives 0 and 20000 gives 16384, each with an error in the
// log. A zero side is legal and makes an empty image.
int Texture::CheckedSize(int size, const char* what) {
  if (size >= 0 && size <= maxSize) return size;
  World::Current().Log().Error(std::string(what) + ": size " + std::to_string(size) + " outside 0.." +
                               std::to_string(maxSize));
  return std::clamp(size, 0, maxSize);
}

namespace {
// Maps any index to 0..size - 1. The size must be at least 1, since the modes divide by it or
// clamp to size - 1; callers return early for empty images.
int Wrap(int i, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp:
      return std::clamp(i, 0, size - 1);
    case TextureWrapMode::Mirror: {
      // One period is the image followed by its reflection, with the edge pixel doubled. For size
      // 4, index 5 gives 7 - 5 = 2, and index -1 becomes 7 and then 0.
      const int period = 2 * size;
      int m = i % period;
      if (m < 0) m += period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::Repeat:
    default: {
      int m = i % size;
      // The remainder takes the sign of i in C++, so -1 with size 4 gives -1 and needs the added
      // size to become 3.
      return m < 0 ? m + size : m;
    }
  }
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : format_(format), mipChain_(mipChain) {
  Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
  width_ = CheckedSize(width, "Texture2D");
  height_ = CheckedSize(height, "Texture2D");
  // Widened before multiplying so that the product is computed in size_t. Every pixel becomes
  // transparent black, even when the size is unchanged.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
  Touch();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // An empty image has no pixel to wrap to, and Wrap would divide by zero.
  if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
  x = Wrap(x, width_, wrapMode);
  y = Wrap(y, height_, wrapMode);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::Clear();
  // Pixel centres lie at half units, so the shift makes whole numbers fall on centres. With width
  // 4, u = 0.5 gives 1.5: pixels 1 and 2, blended half and half.
  const float fx = u * static_cast<float>(width_) - 0.5f;
  const float fy = v * static_cast<float>(height_) - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const float tx = fx - x0f, ty = fy - y0f;
  // Far-off coordinates would overflow an int; wrapping makes their exact value irrelevant.
  const int x0 = static_cast<int>(std::fmod(x0f, static_cast<float>(width_) * 2.0f));
  const int y0 = static_cast<int>(std::fmod(y0f, static_cast<float>(height_) * 2.0f));
  // The neighbour at x0 + 1 or y0 + 1 may lie past the edge. GetPixel wraps it, so under Repeat
  // the last column blends with the first.
  const Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0);
  const Color c = GetPixel(x0, y0 + 1), d = GetPixel(x0 + 1, y0 + 1);
  return Color::LerpUnclamped(Color::LerpUnclamped(a, b, tx), Color::LerpUnclamped(c, d, tx), ty);
}

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
  // The wrap mode plays no part in writes: a stray coordinate must not change a pixel on the
  // opposite side.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, color.ToColor32()); }

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  // pixels_ must stay exactly width times height long, because every access computes its index
  // from those two sizes.
  if (pixels.size() != pixels_.size()) {
    World::Current().Log().Error("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " +
                                 std::to_string(width_) + " x " + std::to_string(height_) + " image");
    return false;
  }
  pixels_ = pixels;
  return true;
}

void Texture2D::Fill(const Color& color) { std::fill(pixels_.begin(), pixels_.end(), color.ToColor32()); }

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  std::shared_ptr<RenderTexture> target = RenderTexture::Active();
  if (!target) {
    World::Current().Log().Error("Texture2D::ReadPixels: no render target is active");
    return false;
  }
  if (!std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.width) ||
      !std::isfinite(source.height)) {
    World::Current().Log().Error("Texture2D::ReadPixels: source rect is not finite");
    return false;
  }
  const std::vector<Color32>& from = target->Pixels();
  // The casts drop fractions toward zero, so a source x of 2.9 starts at pixel 2. A zero or
  // negative width or height copies nothing and still returns true.
  const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  for (int row = 0; row < h; ++row) {
    const int ty = sy + row, dy = destY + row;
    // Source and destination are clipped pixel by pixel, so an overlapping part still lands in its
    // right place. With destX = -2, the first two columns are skipped and the third goes to column
    // 0.
    if (ty < 0 || ty >= target->Height() || dy < 0 || dy >= height_) continue;
    for (int col = 0; col < w; ++col) {
      const int tx = sx + col, dx = destX + col;
      if (tx < 0 || tx >= target->Width() || dx < 0 || dx >= width_) continue;
      pixels_[static_cast<size_t>(dy) * static_cast<size_t>(width_) + static_cast<size_t>(dx)] =
          from[static_cast<size_t>(ty) * static_cast<size_t>(target->Width()) + static_cast<size_t>(tx)];
    }
  }
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (width_ == 0 || height_ == 0) return out;
  // Alpha8 writes its alpha as the single grey channel; RGB24 drops alpha.
  const int channels = format_ == TextureFormat::RGB24 ? 3 : (format_ == TextureFormat::Alpha8 ? 1 : 4);
  // PNG rows run top to bottom; ours bottom to top.
  std::vector<uint8_t> rows(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(channels));
  size_t at = 0;
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Color32& p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      if (channels == 1) {
        rows[at++] = p.a;
      } else {
        rows[at++] = p.r;
        rows[at++] = p.g;
        rows[at++] = p.b;
        if (channels == 4) rows[at++] = p.a;
      }
    }
  }
  // The encoder hands its output to the callback, which appends it to the vector passed as
  // context. The last argument is the row stride in bytes; rows are packed without padding.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
      },
      &out, width_, height_, channels, rows.data(), width_ * channels);
  return out;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  int w = 0, h = 0, n = 0;
  // The decoder takes the length as an int, so a larger buffer has to be refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    World::Current().Log().Error("Texture2D::LoadImage: no image data");
    return false;
  }
  // Reads only the header, so an oversized image is turned away before memory for its pixels is
  // allocated.
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n) || w > maxSize ||
      h > maxSize) {
    World::Current().Log().Error("Texture2D::LoadImage: unreadable or oversized image");
    return false;
  }
  // The final 4 makes the decoder deliver RGBA whatever the file holds; n receives the file's own
  // channel count and is not used. Up to here a failure leaves the current image untouched.
  unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) {
    World::Current().Log().Error(std::string("Texture2D::LoadImage: ") + stbi_failure_reason());
    return false;
  }
  width_ = w;
  height_ = h;
  pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Flips the rows: in an image 3 high, our row 0 is read from decoded row 2.
    const unsigned char* row = data + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = row + static_cast<size_t>(x) * 4;
      pixels_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = Color32(p[0], p[1], p[2], p[3]);
    }
  }
  // The decoder allocated this buffer, so it must be released through the decoder's own function,
  // after the last pixel is copied.
  stbi_image_free(data);
  Touch();
  return true;
}

}  // namespace engine

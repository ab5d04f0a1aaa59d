#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureFormat { RGBA32, RGB24, Alpha8 };

// Base of every image the front end can sample. Textures are assets shared through
// std::shared_ptr; the front end uploads one again when its Version() changes.
class Texture {
 public:
  // Larger sides are refused: they are a caller's fault, not something to allocate.
  static constexpr int maxSize = 16384;

  virtual ~Texture() = default;

  std::string name;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint64_t Version() const { return version_; }

 protected:
  Texture() = default;
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;
  // Clamps a requested size into [0, maxSize], logging when it had to.
  static int CheckedSize(int size, const char* what);
  void Touch() { ++version_; }

  int width_ = 0;
  int height_ = 0;
  uint64_t version_ = 1;
};

class RenderTexture;

// A CPU-side image, row 0 at the bottom. Pixels are kept as 8-bit RGBA whatever the format; the
// format says which channels PNG encoding and the front end keep.
//   auto tex = std::make_shared<Texture2D>(64, 64);
//   tex->SetPixel(3, 4, Color::Red()); tex->Apply();
class Texture2D : public Texture {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  TextureFormat Format() const { return format_; }
  bool MipChain() const { return mipChain_; }

  // Coordinates outside the image follow the wrap mode.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  // u, v in [0, 1] over the image (pixel centres at (i + 0.5) / size), filtered between the four
  // nearest pixels. An empty image reads clear.
  Color GetPixelBilinear(float u, float v) const;
  // Out-of-range coordinates are ignored.
  void SetPixel(int x, int y, const Color& color);
  void SetPixel32(int x, int y, const Color32& color);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // The count must be width × height; otherwise refused (logged).
  bool SetPixels32(const std::vector<Color32>& pixels);
  void Fill(const Color& color);
  // Hands the changes to the front end.
  void Apply() { Touch(); }
  // Changes the size; the content is cleared.
  void Reinitialize(int width, int height);

  // Copies `source` (pixels of the active render target) to (destX, destY) here. Parts outside
  // either image are skipped. False, logged, when no render target is active.
  bool ReadPixels(const Rect& source, int destX, int destY);
  // PNG bytes (RGB for RGB24, grey for Alpha8, RGBA otherwise); empty for an empty image.
  std::vector<uint8_t> EncodeToPNG() const;
  // Replaces the image with decoded PNG or JPEG bytes. False, logged, for bytes it cannot read.
  bool LoadImage(const std::vector<uint8_t>& bytes);

 private:
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipChain_ = true;
  std::vector<Color32> pixels_;
};

}  // namespace engine

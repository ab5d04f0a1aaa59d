#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"
#include "engine/gfx/Bitmap.h"

namespace engine {

// A TrueType face baked once into an alpha atlas (Latin-1), scaled to any size when drawn.
class Font {
 public:
  struct Quad {
    Rect screen;  // pixels, origin bottom-left
    Vector4 uv;   // atlas coordinates as Batch2D::Quad takes them (bottom-left, top-right)
  };

  // Null (and a logged error) when the file is missing or not a font.
  static std::unique_ptr<Font> Load(const std::string& path, float bakeSize = 48);
  // The game's faces from fonts-dejavu-core.
  static std::string DefaultPath(bool bold);

  // Width in pixels of one line at `size` pixels per em.
  float Measure(std::string_view utf8, float size) const;
  float LineHeight(float size) const { return size * lineHeight_; }
  float Ascent(float size) const { return size * ascent_; }
  // Quads of one line whose baseline starts at `origin`.
  void Layout(std::string_view utf8, float size, Vector2 origin, std::vector<Quad>& out) const;

  const Bitmap& Atlas() const { return atlas_; }

 private:
  struct Glyph {
    float x0, y0, x1, y1;      // atlas pixels
    float xoff, yoff, xoff2, yoff2;  // bake-size pixels relative to the pen, y down
    float advance;
  };
  const Glyph* Find(uint32_t codepoint) const;

  Bitmap atlas_;
  std::vector<Glyph> glyphs_;  // code points 32..255
  float bakeSize_ = 48;
  float ascent_ = 0.8f;
  float lineHeight_ = 1.2f;
};

// Decodes UTF-8, one code point at a time; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& index);

}  // namespace engine

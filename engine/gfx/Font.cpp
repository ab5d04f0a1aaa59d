/*
 * Bakes the glyphs of a TrueType file into one atlas image and lays out text as textured quads.
 * Load fills the atlas and a glyph table indexed by code point; Measure and Layout both decode
 * UTF-8 with NextCodepoint, look glyphs up with Find and scale from the bake size. They add the
 * same advances, so a measured width matches where the pen ends. Kerning is not applied.
 */
#include "engine/gfx/Font.h"

#include <stb/stb_truetype.h>

#include "engine/core/log/Logger.h"
#include "engine/core/storage/FileSystem.h"

namespace engine {

namespace {
constexpr uint32_t kFirst = 32;
constexpr uint32_t kCount = 224;  // through U+00FF
constexpr int kAtlasSize = 1024;
}  // namespace

// The index must be inside the text on entry, and it always moves on by at least one byte, so the
// callers' loops end. For the bytes C3 A9, the lead byte keeps its low 5 bits, 3, and (3 << 6) |
// 0x29 gives U+00E9.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so it is decoded afresh on the next call.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

std::string Font::DefaultPath(bool bold) {
  return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<Font> Font::Load(const std::string& path, float bakeSize) {
  auto bytes = FileSystem::ReadBytes(path);
  if (!bytes) {
    Log::Error("font: cannot read " + path);
    return nullptr;
  }
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, bytes->data(), stbtt_GetFontOffsetForIndex(bytes->data(), 0))) {
    Log::Error("font: not a TrueType font: " + path);
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  font->bakeSize_ = bakeSize;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // Scaled to an em of one pixel, so LineHeight and Ascent need only multiply by the wanted size.
  float scale = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
  font->ascent_ = static_cast<float>(ascent) * scale;
  // Descent is normally negative in a font, so subtracting it adds the depth below the baseline.
  font->lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

  std::vector<unsigned char> alpha(static_cast<size_t>(kAtlasSize) * kAtlasSize);
  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context pack;
  stbtt_PackBegin(&pack, alpha.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr);
  // Glyphs are drawn at twice the resolution each way, so atlas boxes are larger than bake-size
  // pixels. Layout therefore takes screen sizes from the offsets, not from the boxes.
  stbtt_PackSetOversampling(&pack, 2, 2);
  stbtt_pack_range range{};
  // The macro makes the size mean pixels per em, matching the metrics above, instead of the height
  // from ascent to descent.
  range.font_size = STBTT_POINT_SIZE(bakeSize);
  range.first_unicode_codepoint_in_range = kFirst;
  range.num_chars = kCount;
  range.chardata_for_range = packed.data();
  int ok = stbtt_PackFontRanges(&pack, bytes->data(), 0, &range, 1);
  stbtt_PackEnd(&pack);
  if (!ok) Log::Warning("font: some glyphs of " + path + " did not fit the atlas");

  font->atlas_.width = kAtlasSize;
  font->atlas_.height = kAtlasSize;
  font->atlas_.rgba.resize(alpha.size() * 4);
  // Each texel is white, with the glyph's coverage in alpha alone.
  for (size_t i = 0; i < alpha.size(); ++i) {
    font->atlas_.rgba[i * 4 + 0] = 255;
    font->atlas_.rgba[i * 4 + 1] = 255;
    font->atlas_.rgba[i * 4 + 2] = 255;
    font->atlas_.rgba[i * 4 + 3] = alpha[i];
  }
  font->glyphs_.reserve(kCount);
  for (auto& p : packed) {
    font->glyphs_.push_back({static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1),
                             static_cast<float>(p.y1), p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance});
  }
  return font;
}

// Never null: a code point outside 32 to 255, including the U+FFFD of malformed text, falls back
// to the question mark.
const Font::Glyph* Font::Find(uint32_t cp) const {
  if (cp >= kFirst && cp < kFirst + kCount) return &glyphs_[cp - kFirst];
  return &glyphs_['?' - kFirst];
}

float Font::Measure(std::string_view text, float size) const {
  float width = 0;
  const float k = size / bakeSize_;
  for (size_t i = 0; i < text.size();) width += Find(NextCodepoint(text, i))->advance * k;
  return width;
}

// Appends to the list without clearing it, so several lines can share one.
void Font::Layout(std::string_view text, float size, Vector2 origin, std::vector<Quad>& out) const {
  const float k = size / bakeSize_;
  float penX = origin.x;
  const float inv = 1.0f / static_cast<float>(kAtlasSize);
  for (size_t i = 0; i < text.size();) {
    const Glyph* g = Find(NextCodepoint(text, i));
    // A glyph with an empty atlas box adds no quad, yet its advance below still moves the pen.
    if (g->x1 > g->x0) {
      // Glyph offsets are y-down from the baseline; the screen is y-up.
      float left = penX + g->xoff * k, right = penX + g->xoff2 * k;
      // With a baseline at 100, k = 0.5, yoff = -20 and yoff2 = 4, the top is 110 and the bottom
      // 98.
      float top = origin.y - g->yoff * k, bottom = origin.y - g->yoff2 * k;
      // The atlas's first row is its top, uploaded as v = 0: a glyph's bottom is its larger row.
      out.push_back({Rect(left, bottom, right - left, top - bottom), Vector4(g->x0 * inv, g->y1 * inv, g->x1 * inv, g->y0 * inv)});
    }
    penX += g->advance * k;
  }
}

}  // namespace engine

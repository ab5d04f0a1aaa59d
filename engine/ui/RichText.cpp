/*
 * Turns tagged text into positioned glyph boxes, and draws, measures and hit-tests them. Setters
 * only mark the results stale; the work is done on the next read. Parse strips the tags and fills
 * plain_, glyphs_ and links_, and Layout then breaks the glyphs into lines and gives each one a
 * box in the rect's local space. Ensure runs whichever step is due, so readers of boxes or lines
 * go through it, while readers of plain text, links or unwrapped width need only Parse.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/world/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
constexpr size_t kMaxNesting = 8;

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool ParseColor(std::string_view v, Color& out) {
  v = Unquote(v);
  if (auto hex = Color::FromHex(v)) {
    out = *hex;
    return true;
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr std::array<Named, 10> kNamed = {{{"white", Color::White()}, {"black", Color::Black()},
                                                    {"red", Color::Red()}, {"green", Color::Green()},
                                                    {"blue", Color::Blue()}, {"yellow", Color::Yellow()},
                                                    {"orange", Color(1.0f, 0.5f, 0.0f)}, {"purple", Color(0.63f, 0.13f, 0.94f)},
                                                    {"grey", Color::Gray()}, {"gray", Color::Gray()}}};
  for (const auto& n : kNamed) {
    if (n.name == v) {
      out = n.color;
      return true;
    }
  }
  return false;
}

// The whole value must be a number, so 12px fails. The finite test is needed because from_chars
// also accepts inf and nan.
bool ParseFloat(std::string_view v, float& out) {
  v = Unquote(v);
  auto result = std::from_chars(v.data(), v.data() + v.size(), out);
  return result.ec == std::errc() && result.ptr == v.data() + v.size() && std::isfinite(out);
}

// Byte count from the lead byte: 0xC3 gives 2, 0xE2 gives 3. A stray or invalid byte counts as 1,
// so the scan in Parse always moves on.
int Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

void RichText::MarkDirty() {
  parsed_ = false;
  laidOut_ = false;
  SetVerticesDirty();
}

void RichText::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text.data(), text.size());
  MarkDirty();
}

void RichText::SetText(const char* chars, int start, int length) {
  if (!chars || start < 0 || length < 0) {
    World::Current().Log().Error("RichText '" + Name() + "': refused a character range (null array or negative bounds)");
    return;
  }
  SetText(std::string_view(chars + start, static_cast<size_t>(length)));
}

void RichText::SetFontSize(float size) {
  if (!std::isfinite(size) || size <= 0) {
    World::Current().Log().Error("RichText '" + Name() + "': refused font size " + std::to_string(size));
    return;
  }
  if (size != fontSize_) MarkDirty();
  fontSize_ = size;
}

void RichText::SetAlignment(TextAnchor alignment) {
  if (alignment != alignment_) MarkDirty();
  alignment_ = alignment;
}

void RichText::SetRichTextEnabled(bool enabled) {
  if (enabled != richText_) MarkDirty();
  richText_ = enabled;
}

void RichText::SetWordWrap(bool wrap) {
  if (wrap != wordWrap_) MarkDirty();
  wordWrap_ = wrap;
}

void RichText::Parse() {
  plain_.clear();
  glyphs_.clear();
  links_.clear();
  std::array<Color, kMaxNesting> colors{};
  std::array<float, kMaxNesting> sizes{};
  size_t colorDepth = 0, sizeDepth = 0;
  int bold = 0, italic = 0, link = -1;

  // Returns true when the tag was understood and is to be dropped from the text; false leaves it
  // to be shown as typed.
  auto handleTag = [&](std::string_view tag) -> bool {
    auto eq = tag.find('=');
    std::string_view name = tag.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
    // Bold and italic are counters, so an inner close does not end an outer tag, and a surplus
    // close stops at zero.
    if (tag == "b") return ++bold, true;
    if (tag == "/b") return bold = bold > 0 ? bold - 1 : 0, true;
    if (tag == "i") return ++italic, true;
    if (tag == "/i") return italic = italic > 0 ? italic - 1 : 0, true;
    if (tag == "/color") return colorDepth = colorDepth > 0 ? colorDepth - 1 : 0, true;
    if (tag == "/size") return sizeDepth = sizeDepth > 0 ? sizeDepth - 1 : 0, true;
    if (tag == "/link") return link = -1, true;
    if (name == "color") {
      Color c;
      if (!ParseColor(value, c)) return false;
      if (colorDepth < kMaxNesting) colors[colorDepth++] = c;
      return true;
    }
    if (name == "size") {
      // Percentages build on the enclosing size: with a font size of 20, 150% gives 30, and 50%
      // nested in that gives 15.
      float base = sizeDepth > 0 ? sizes[sizeDepth - 1] : fontSize_;
      bool percent = !value.empty() && value.back() == '%';
      float v;
      if (!ParseFloat(percent ? value.substr(0, value.size() - 1) : value, v) || v <= 0) return false;
      if (sizeDepth < kMaxNesting) sizes[sizeDepth++] = percent ? base * v / 100.0f : v;
      return true;
    }
    if (name == "link") {
      std::string_view id = Unquote(value);
      links_.push_back({static_cast<int>(id.data() - text_.data()), static_cast<int>(id.size())});
      // Glyphs name their link by index. A link opened inside another replaces it, and the closing
      // tag then leaves none.
      link = static_cast<int>(links_.size()) - 1;
      return true;
    }
    return false;
  };

  for (size_t i = 0; i < text_.size();) {
    if (richText_ && text_[i] == '<') {
      size_t close = text_.find('>', i + 1);
      // A tag that is not understood is not skipped whole: only its opening bracket becomes a
      // glyph and the scan resumes at the next byte, so a real tag right after a stray bracket is
      // still found.
      if (close != std::string::npos && handleTag(std::string_view(text_).substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    int len = std::min<int>(Utf8Length(static_cast<unsigned char>(text_[i])), static_cast<int>(text_.size() - i));
    Glyph g;
    g.offset = static_cast<int>(plain_.size());
    g.length = len;
    g.color = colorDepth > 0 ? colors[colorDepth - 1] : Color::White();
    g.fontSize = sizeDepth > 0 ? sizes[sizeDepth - 1] : fontSize_;
    g.bold = bold > 0;
    g.italic = italic > 0;
    g.link = link;
    // Spaces and tabs draw nothing but still take up their advance in Layout.
    g.visible = text_[i] != ' ' && text_[i] != '\n' && text_[i] != '\t' && text_[i] != '\r';
    plain_.append(text_, i, static_cast<size_t>(len));
    glyphs_.push_back(g);
    i += static_cast<size_t>(len);
  }
  parsed_ = true;
  laidOut_ = false;
}

// Breaks only at newlines and never reads the rect, so a layout can ask for it before the width is
// settled.
float RichText::MeasureUnwrappedWidth() {
  if (!parsed_) Parse();
  float widest = 0, x = 0;
  for (const Glyph& g : glyphs_) {
    if (plain_[static_cast<size_t>(g.offset)] == '\n') {
      x = 0;
      continue;
    }
    x += TextMetrics::Advance(g.fontSize, g.bold);
    widest = std::max(widest, x);
  }
  return widest;
}

void RichText::Layout() {
  if (!parsed_) Parse();
  Rect r = GetRectTransform().GetRect();
  const float maxWidth = wordWrap_ ? std::max(r.width, 0.0f) : 1e30f;
  lineStarts_.clear();

  // Break into lines: at line breaks, and at the last space before the width runs out.
  size_t lineStart = 0;
  float x = 0;
  int lastSpace = -1;
  lineStarts_.push_back(0);
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    Glyph& g = glyphs_[i];
    char c = plain_[static_cast<size_t>(g.offset)];
    if (c == '\n') {
      lineStart = i + 1;
      lineStarts_.push_back(static_cast<int>(lineStart));
      x = 0;
      lastSpace = -1;
      continue;
    }
    float advance = TextMetrics::Advance(g.fontSize, g.bold);
    // The tolerance lets text that fits exactly stay on its line despite rounding. Wrapping cannot
    // leave a line empty, however narrow the rect, and a space may hang over the edge instead of
    // starting a line.
    if (x + advance > maxWidth + 1e-3f && i > lineStart && c != ' ') {
      // With advances of 10 and a width of 50, "ab cdef" overflows at e; the last space is glyph
      // 2, so the new line starts at c, glyph 3, and x is rebuilt as 20 for c and d. A word with
      // no space before it on the line is split at i.
      size_t breakAt = lastSpace >= static_cast<int>(lineStart) ? static_cast<size_t>(lastSpace) + 1 : i;
      lineStart = breakAt;
      lineStarts_.push_back(static_cast<int>(lineStart));
      x = 0;
      for (size_t k = breakAt; k < i; ++k) x += TextMetrics::Advance(glyphs_[k].fontSize, glyphs_[k].bold);
      lastSpace = -1;
    }
    if (c == ' ') lastSpace = static_cast<int>(i);
    x += advance;
  }

  // Place lines top-down, aligned in the rect.
  Vector2 align = AnchorFraction(alignment_);
  float totalHeight = 0;
  for (size_t line = 0; line < lineStarts_.size(); ++line) {
    size_t from = static_cast<size_t>(lineStarts_[line]);
    size_t to = line + 1 < lineStarts_.size() ? static_cast<size_t>(lineStarts_[line + 1]) : glyphs_.size();
    float size = fontSize_;
    // The first glyph replaces fontSize_ rather than competing with it, so a line set wholly in a
    // smaller size is shorter; an empty line keeps fontSize_.
    for (size_t k = from; k < to; ++k) size = k == from ? glyphs_[k].fontSize : std::max(size, glyphs_[k].fontSize);
    totalHeight += TextMetrics::LineHeight(size);
  }
  preferredHeight_ = totalHeight;
  // In a rect 100 high, 40 of text with align.y 0.5 starts 30 below the top edge; 140 of text
  // starts 20 above it.
  float top = r.YMax() - (r.height - totalHeight) * (1.0f - align.y);
  for (size_t line = 0; line < lineStarts_.size(); ++line) {
    size_t from = static_cast<size_t>(lineStarts_[line]);
    size_t to = line + 1 < lineStarts_.size() ? static_cast<size_t>(lineStarts_[line + 1]) : glyphs_.size();
    float size = fontSize_, width = 0, trimmed = 0;
    for (size_t k = from; k < to; ++k) {
      size = k == from ? glyphs_[k].fontSize : std::max(size, glyphs_[k].fontSize);
      char c = plain_[static_cast<size_t>(glyphs_[k].offset)];
      if (c == '\n') continue;
      width += TextMetrics::Advance(glyphs_[k].fontSize, glyphs_[k].bold);
      if (c != ' ') trimmed = width;  // trailing spaces do not count for alignment
    }
    float height = TextMetrics::LineHeight(size);
    float left = r.XMin() + (r.width - trimmed) * align.x;
    float cursor = left;
    for (size_t k = from; k < to; ++k) {
      Glyph& g = glyphs_[k];
      float advance = plain_[static_cast<size_t>(g.offset)] == '\n' ? 0 : TextMetrics::Advance(g.fontSize, g.bold);
      g.box = Rect(cursor, top - height, advance, height);
      cursor += advance;
    }
    top -= height;
  }
  layoutSize_ = r.Size();
  laidOut_ = true;
}

void RichText::Ensure() {
  if (!parsed_) Parse();
  // The rect can be resized without MarkDirty being called, so its size is compared with the one
  // last laid out.
  if (!laidOut_ || !(GetRectTransform().Size() == layoutSize_)) Layout();
}

const std::string& RichText::PlainText() {
  if (!parsed_) Parse();
  return plain_;
}

const std::vector<RichText::Glyph>& RichText::Glyphs() {
  Ensure();
  return glyphs_;
}

int RichText::LineCount() {
  Ensure();
  // lineStarts_ holds an entry even for empty text, hence the separate zero.
  return glyphs_.empty() ? 0 : static_cast<int>(lineStarts_.size());
}

int RichText::LinkCount() {
  if (!parsed_) Parse();
  return static_cast<int>(links_.size());
}

// The view points into text_ and lasts only until the text changes. An index out of range, such as
// the -1 of a missed hit, gives an empty view, so LinkIdAt needs no check.
std::string_view RichText::LinkId(int index) {
  if (!parsed_) Parse();
  if (index < 0 || index >= static_cast<int>(links_.size())) return {};
  const Link& l = links_[static_cast<size_t>(index)];
  return std::string_view(text_).substr(static_cast<size_t>(l.idOffset), static_cast<size_t>(l.idLength));
}

// Invisible glyphs count too, so the spaces inside a link can be hit; on a shared edge the first
// glyph wins.
int RichText::FindLinkAtLocal(const Vector2& local) {
  Ensure();
  for (const Glyph& g : glyphs_) {
    if (g.link < 0) continue;
    const Rect& b = g.box;
    if (local.x >= b.XMin() && local.x <= b.XMax() && local.y >= b.YMin() && local.y <= b.YMax()) return g.link;
  }
  return -1;
}

int RichText::FindLinkAt(const Vector2& screen, const Camera* camera) {
  RectTransform& rect = GetRectTransform();
  rect.Sync();
  Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray(Vector3(screen.x, screen.y, -1000.0f), Vector3::Forward());
  Vector2 local;
  if (!rect.RayToLocalPoint(ray, local)) return -1;
  return FindLinkAtLocal(local);
}

std::string_view RichText::LinkIdAt(const Vector2& screen, const Camera* camera) {
  return LinkId(FindLinkAt(screen, camera));
}

float RichText::PreferredWidth() const { return const_cast<RichText*>(this)->MeasureUnwrappedWidth(); }

// With word wrap on, the result depends on the rect's current width, so set the width before
// reading this.
float RichText::PreferredHeight() const {
  auto* self = const_cast<RichText*>(this);
  self->Ensure();
  return preferredHeight_;
}

void RichText::PopulateMesh(UiMesh& mesh) {
  Ensure();
  for (const Glyph& g : glyphs_) {
    if (!g.visible) continue;
    mesh.AddQuad(g.box.Min(), g.box.Max(), {0, 0}, {1, 1}, g.color);
  }
}

}  // namespace engine

/*
 * Turns the visible graphics of the event system's draw order into textured triangles in one 2D
 * batch, blended over what the framebuffer already holds. Text goes glyph by glyph through a font
 * atlas, and other graphics through their own mesh. Geometry and scroll clips are projected by the
 * same rule, so they line up on overlay and camera canvases alike. Fonts load on the first draw
 * that has something to show, which needs a current GL context. Debug labels come last, on top of
 * the UI.
 */
#include "engine/gfx/UiRenderer.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/GpuCache.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {
// A graphic's local point in screen pixels: overlay canvases put world space on the screen.
Vector2 ToScreen(const Graphic& g, const Canvas* root, const Vector2& local) {
  Vector3 world = g.GetTransform()->TransformPoint(Vector3(local.x, local.y, 0));
  if (root && !root->IsOverlay()) {
    Vector3 s = root->EventCamera()->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
  }
  return Vector2(world.x, world.y);
}

// The screen rect a scroll view above the graphic clips it to; false when none.
bool ClipRect(const Graphic& g, const Canvas* root, Rect& clip) {
  // The walk starts at the parent, so a scroll view on the graphic itself does not clip it.
  bool any = false;
  for (Transform* t = g.GetTransform()->Parent(); t; t = t->Parent()) {
    auto* scroll = t->GetGameObject()->GetComponent<ScrollRect>();
    if (!scroll || !scroll->IsActiveAndEnabled() || !scroll->Viewport()) continue;
    auto corners = scroll->Viewport()->GetWorldCorners();
    // The extremes start inverted so that the first corner replaces them. The result is an
    // axis-aligned box, so a rotated viewport clips to its bounds.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
      Vector2 s(c.x, c.y);
      if (root && !root->IsOverlay()) {
        Vector3 p = root->EventCamera()->WorldToScreenPoint(c);
        s = Vector2(p.x, p.y);
      }
      x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    Rect r(x0, y0, x1 - x0, y1 - y0);
    // Nested scroll views intersect: x ranges 0 to 100 and 60 to 160 leave 60 to 100, width 40.
    // Ranges that do not meet would give a negative size, which is held at 0; the result is then
    // still true, with an empty clip.
    if (any) {
      float ax = std::max(clip.x, r.x), ay = std::max(clip.y, r.y);
      float bx = std::min(clip.x + clip.width, r.x + r.width), by = std::min(clip.y + clip.height, r.y + r.height);
      r = Rect(ax, ay, std::max(0.0f, bx - ax), std::max(0.0f, by - ay));
    }
    clip = r;
    any = true;
  }
  return any;
}
}  // namespace

UiRenderer::UiRenderer() = default;

// The flag is set before loading, so a missing file is tried once and not again each frame. A path
// set after that has no effect. A custom path serves both faces.
void UiRenderer::EnsureFonts() {
  if (fontsTried_) return;
  fontsTried_ = true;
  regular_ = Font::Load(fontPath_.empty() ? Font::DefaultPath(false) : fontPath_);
  bold_ = Font::Load(fontPath_.empty() ? Font::DefaultPath(true) : fontPath_);
  if (regular_) regularAtlas_ = std::make_unique<GlTexture>(regular_->Atlas());
  if (bold_) boldAtlas_ = std::make_unique<GlTexture>(bold_->Atlas());
}

void UiRenderer::Draw(World& world, GpuCache& cache, int screenWidth, int screenHeight) {
  auto* events = world.TryGet<EventSystem>();
  auto* debug = world.TryGet<DebugLines>();
  if ((!events && !debug) || screenWidth <= 0 || screenHeight <= 0) return;
  EnsureFonts();
  glViewport(0, 0, screenWidth, screenHeight);
  // The UI is layered by draw order alone, so depth left by the scene must not hide it.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  batch_.Begin(screenWidth, screenHeight);
  // These mirror the clip last given to the batch, so neighbours inside one scroll view do not set
  // it again.
  bool clipping = false;
  Rect currentClip;
  std::vector<Font::Quad> quads;

  static const std::vector<Graphic*> none;
  for (Graphic* g : events ? events->DrawOrder() : none) {
    if (!g || !g->IsActiveAndEnabled()) continue;
    Canvas* canvas = g->GetCanvas();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    const Color tint = g->DrawColor();
    if (tint.a <= 0.001f) continue;

    Rect clip;
    bool clipped = ClipRect(*g, root, clip);
    // The rects are compared only when clipping is on, since the rect means nothing otherwise.
    if (clipped != clipping || (clipped && !(clip == currentClip))) {
      batch_.Clip(clip, clipped);
      clipping = clipped;
      currentClip = clip;
    }

    if (auto* text = dynamic_cast<RichText*>(g)) {
      const std::string& plain = text->PlainText();
      for (const RichText::Glyph& glyph : text->Glyphs()) {
        if (!glyph.visible) continue;
        // Bold text falls back to the regular face. Font and atlas follow the same condition,
        // because a glyph's texture coordinates fit only its own face's atlas.
        Font* font = glyph.bold && bold_ ? bold_.get() : regular_.get();
        GlTexture* atlas = glyph.bold && bold_ ? boldAtlas_.get() : regularAtlas_.get();
        Vector2 lo = ToScreen(*g, root, Vector2(glyph.box.x, glyph.box.y));
        Vector2 hi = ToScreen(*g, root, Vector2(glyph.box.x + glyph.box.width, glyph.box.y + glyph.box.height));
        float boxW = hi.x - lo.x, boxH = hi.y - lo.y;
        if (boxH <= 0) continue;
        if (!font || !atlas) {
          // No font file: a block per character keeps the text's place visible.
          batch_.Quad(Rect(lo.x + boxW * 0.15f, lo.y + boxH * 0.2f, boxW * 0.7f, boxH * 0.6f), Vector4(0, 0, 1, 1),
                      Color(tint.r, tint.g, tint.b, tint.a * 0.6f), 0);
          continue;
        }
        // The layout's boxes come from a fixed advance: centre the real glyph in its box.
        std::string_view ch(plain.data() + glyph.offset, static_cast<size_t>(glyph.length));
        // The size is chosen so that one line fills the box: a 24 px box and a line height of 1.2
        // at size 1 give size 20. The baseline then sits above the box bottom by line height minus
        // ascent, for example 24 - 19 = 5 px.
        float size = boxH / font->LineHeight(1.0f);
        float advance = font->Measure(ch, size);
        float baseline = lo.y + (boxH - font->LineHeight(size)) * 0.5f + (font->LineHeight(size) - font->Ascent(size));
        quads.clear();
        font->Layout(ch, size, Vector2(lo.x + (boxW - advance) * 0.5f, baseline), quads);
        Color c(glyph.color.r * tint.r, glyph.color.g * tint.g, glyph.color.b * tint.b, glyph.color.a * tint.a);
        for (auto& q : quads) batch_.Quad(q.screen, q.uv, c, atlas->Id());
      }
      continue;
    }

    // Texture 0 stays for graphics without a picture and draws them in flat vertex colour.
    unsigned texture = 0;
    if (auto* image = dynamic_cast<Image*>(g)) {
      if (const Sprite* sprite = image->ActiveSprite(); sprite && sprite->texture) texture = cache.TextureFor(sprite->texture);
    } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
      texture = cache.TextureFor(raw->GetTexture());
    }
    const UiMesh& mesh = g->Mesh();
    // The bound skips an incomplete last triangle and copes with an empty mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Vertex2D v[3];
      for (int k = 0; k < 3; ++k) {
        const UiMesh::Vertex& src = mesh.vertices[mesh.indices[i + static_cast<size_t>(k)]];
        Vector2 s = ToScreen(*g, root, src.position);
        v[k] = Vertex2D{s.x, s.y, src.uv.x, src.uv.y, src.color.r * tint.r, src.color.g * tint.g, src.color.b * tint.b,
                        src.color.a * tint.a};
      }
      batch_.Triangle(v[0], v[1], v[2], texture);
    }
  }
  // Without this reset the last scroll view's clip would also cut the debug labels.
  if (clipping) batch_.Clip(Rect(), false);
  // Labels have no block fallback: without the regular face they are left out.
  if (auto* debug = world.TryGet<DebugLines>(); debug && regular_ && regularAtlas_) {
    for (const DebugLabel& label : debug->Labels()) {
      quads.clear();
      // Raises the baseline by a quarter of the size: a size 30 label at y 10 has its baseline at
      // 17.5.
      regular_->Layout(label.text, label.size, Vector2(label.screen.x, label.screen.y + label.size * 0.25f), quads);
      for (auto& q : quads) batch_.Quad(q.screen, q.uv, label.color, regularAtlas_->Id());
    }
  }
  batch_.Flush();
}

}  // namespace engine

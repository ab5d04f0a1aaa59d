#pragma once
#include <memory>
#include <string>

#include "engine/gfx/Font.h"
#include "engine/gfx/GlObjects.h"

namespace engine {

class GpuCache;
class World;

// Draws the UI over the scene: every graphic in the event system's draw order, in screen pixels,
// with canvas-group alpha already in its draw colour; text through the DejaVu faces; scroll views
// clip their content.
class UiRenderer {
 public:
  UiRenderer();
  // Another face than DejaVu Sans (before the first draw); a missing file draws blocks for text.
  void SetFontPath(std::string path) { fontPath_ = std::move(path); }
  void Draw(World& world, GpuCache& cache, int screenWidth, int screenHeight);

 private:
  void EnsureFonts();
  Batch2D batch_;
  std::unique_ptr<Font> regular_, bold_;
  std::unique_ptr<GlTexture> regularAtlas_, boldAtlas_;
  bool fontsTried_ = false;
  std::string fontPath_;
};

}  // namespace engine

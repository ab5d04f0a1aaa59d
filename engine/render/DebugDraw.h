#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/world/Subsystem.h"

namespace engine {

// Lines and labels for development views, drawn by the front end over the scene. A line lasts `duration`
// seconds of unscaled time; 0 means this frame only.
//   DebugDraw::Line(a, b, Color::Red());
struct DebugDraw {
  static void Line(const Vector3& from, const Vector3& to, const Color& color = Color::White(), float duration = 0.0f);
  static void Ray(const Vector3& from, const Vector3& direction, const Color& color = Color::White(),
                  float duration = 0.0f) {
    Line(from, from + direction, color, duration);
  }
  // A text drawn over everything this frame only, at a screen point (pixels, origin bottom-left,
  // the text's lower-left corner): frame counters and the like.
  static void Label(std::string text, const Vector2& screen, const Color& color = Color::White(), float size = 28.0f);
};

struct DebugLabel {
  std::string text;
  Vector2 screen;
  Color color;
  float size = 28.0f;
  int64_t frame = 0;  // the frame it belongs to
};

struct DebugLine {
  Vector3 from;
  Vector3 to;
  Color color;
  float expiry = 0.0f;  // unscaled time it disappears at
};

// The world's debug lines and labels; expired ones are dropped at the start of each frame.
class DebugLines : public Subsystem {
 public:
  // Lines kept at most: more in a frame are dropped, so a loop drawing without end cannot grow memory.
  static constexpr size_t maxLines = 4096;

  const std::vector<DebugLine>& Lines() const { return lines_; }
  void Add(const DebugLine& line);
  // Labels of this frame (the front end draws them after the frame).
  const std::vector<DebugLabel>& Labels() const { return labels_; }
  void Add(DebugLabel label);
  void OnInput() override;

 private:
  std::vector<DebugLine> lines_;
  std::vector<DebugLabel> labels_;
};

}  // namespace engine

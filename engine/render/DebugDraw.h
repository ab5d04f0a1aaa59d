#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/world/Subsystem.h"

namespace engine {

// Lines for development views, drawn by the front end over the scene. A line lasts `duration`
// seconds of unscaled time; 0 means this frame only.
//   DebugDraw::Line(a, b, Color::Red());
struct DebugDraw {
  static void Line(const Vector3& from, const Vector3& to, const Color& color = Color::White(), float duration = 0.0f);
  static void Ray(const Vector3& from, const Vector3& direction, const Color& color = Color::White(),
                  float duration = 0.0f) {
    Line(from, from + direction, color, duration);
  }
};

struct DebugLine {
  Vector3 from;
  Vector3 to;
  Color color;
  float expiry = 0.0f;  // unscaled time it disappears at
};

// The world's debug lines; expired ones are dropped at the start of each frame.
class DebugLines : public Subsystem {
 public:
  // Lines kept at most: more in a frame are dropped, so a loop drawing without end cannot grow memory.
  static constexpr size_t maxLines = 4096;

  const std::vector<DebugLine>& Lines() const { return lines_; }
  void Add(const DebugLine& line);
  void OnInput() override;

 private:
  std::vector<DebugLine> lines_;
};

}  // namespace engine

#include "engine/render/DebugDraw.h"

#include <cmath>

#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"

namespace engine {

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float duration) {
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(from.z) || !std::isfinite(to.x) ||
      !std::isfinite(to.y) || !std::isfinite(to.z)) {
    return;  // nothing to draw; a development aid does not log every frame
  }
  const float life = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
  World::Current().Get<DebugLines>().Add(DebugLine{from, to, color, Time::UnscaledTime() + life});
}

void DebugLines::Add(const DebugLine& line) {
  if (lines_.capacity() == 0) lines_.reserve(256);
  if (lines_.size() < maxLines) lines_.push_back(line);
}

void DebugDraw::Label(std::string text, const Vector2& screen, const Color& color, float size) {
  World::Current().Get<DebugLines>().Add(DebugLabel{std::move(text), screen, color, size, Time::FrameCount()});
}

void DebugLines::Add(DebugLabel label) {
  if (labels_.size() < maxLines) labels_.push_back(std::move(label));
}

void DebugLines::OnInput() {
  const int64_t frame = Time::FrameCount();
  std::erase_if(labels_, [frame](const DebugLabel& l) { return l.frame < frame; });
  const float now = Time::UnscaledTime();
  // A line drawn in the last frame with no duration has expiry == its frame's time < now.
  std::erase_if(lines_, [now](const DebugLine& l) { return l.expiry < now; });
}

}  // namespace engine

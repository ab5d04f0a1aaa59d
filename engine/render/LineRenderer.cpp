/*
 * Stores the points of lines and moving trails and works out line widths and bounding boxes from
 * them. Line points come in through setters that log and refuse non-finite input, while trail
 * points are recorded by Sample from the object's own world position. Bounds are recomputed from
 * the points on each call. Enabling a trail puts its raw pointer in the registry's trails_ list,
 * so both disabling and destruction have to take it out.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    World::Current().Log().Error("LineRenderer '" + Name() + "': negative position count");
    count = 0;
  }
  positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= PositionCount()) {
    World::Current().Log().Error("LineRenderer '" + Name() + "': index " + std::to_string(index) + " outside " +
                                 std::to_string(PositionCount()) + " points");
    return;
  }
  if (!Finite(position)) {
    World::Current().Log().Error("LineRenderer '" + Name() + "': non-finite point refused");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    World::Current().Log().Error("LineRenderer '" + Name() + "': index " + std::to_string(index) + " outside " +
                                 std::to_string(PositionCount()) + " points");
    return {};
  }
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
  for (const Vector3& p : positions) {
    if (!Finite(p)) {
      World::Current().Log().Error("LineRenderer '" + Name() + "': non-finite point refused");
      return;
    }
  }
  // Reached only once the whole input has passed, so a refused call leaves the old points and
  // count as they were.
  positions_.assign(positions.begin(), positions.end());
}

float LineRenderer::WidthAt(float t) const {
  // With widths 1 to 0, multiplier 2 and t = 0.25 this gives 0.75 * 2 = 1.5. A t outside [0, 1]
  // takes the width of the nearer end.
  return Mathf::Lerp(startWidth, endWidth, Mathf::Clamp01(t)) * widthMultiplier;
}

namespace {
Bounds Around(const std::vector<Vector3>& points) {
  if (points.empty()) return {};
  // Seeding with the first point keeps the origin out of the box: points at x = 2 and x = 4 span 2
  // to 4, not 0 to 4.
  Bounds b(points[0], {});
  for (const Vector3& p : points) b.Encapsulate(p);
  return b;
}
}  // namespace

Bounds LineRenderer::LocalBounds() const {
  const Bounds b = Around(positions_);
  return useWorldSpace ? b.Transformed(GetTransform()->WorldToLocalMatrix()) : b;
}

Bounds LineRenderer::WorldBounds() const {
  // World-space points answer directly, without the growth of a box carried there and back.
  return useWorldSpace ? Around(positions_) : Renderer::WorldBounds();
}

void TrailRenderer::Sample(float now) {
  // Age first, so a trail stops at `time` seconds even while standing still.
  size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].birth > time) ++expired;
  // Points are stored oldest first, so the expired ones form a prefix. With time = 5, now = 7.5
  // and births 1, 2 and 6, the first two go.
  if (expired > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  if (!emitting) return;
  const Vector3 position = GetTransform()->Position();
  if (!Finite(position)) return;
  // Measured from the last stored point, not from last frame's position, so slow motion adds up:
  // at 0.04 per frame with a minimum of 0.1, the third frame stores a point.
  if (!points_.empty() && Vector3::Distance(points_.back().position, position) < minVertexDistance) return;
  // Dropping the oldest before the push keeps the size within the capacity reserved in OnEnable.
  if (points_.size() >= static_cast<size_t>(maxPoints)) points_.erase(points_.begin());
  points_.push_back(Point{position, now});
}

Bounds TrailRenderer::WorldBounds() const {
  if (points_.empty()) return Bounds(GetTransform()->Position(), {});
  Bounds b(points_[0].position, {});
  for (const Point& p : points_) b.Encapsulate(p.position);
  return b;
}

Bounds TrailRenderer::LocalBounds() const { return WorldBounds().Transformed(GetTransform()->WorldToLocalMatrix()); }

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  points_.reserve(static_cast<size_t>(maxPoints));
  RenderRegistry::Add(World::Current().Get<RenderRegistry>().trails_, this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  if (auto* registry = World::Current().TryGet<RenderRegistry>()) RenderRegistry::Remove(registry->trails_, this);
}

TrailRenderer::~TrailRenderer() {
  // The world or its registry may already be gone when the trail is destroyed, so neither is
  // assumed or created here.
  if (World* world = World::TryCurrent()) {
    if (auto* registry = world->TryGet<RenderRegistry>()) RenderRegistry::Remove(registry->trails_, this);
  }
}

}  // namespace engine

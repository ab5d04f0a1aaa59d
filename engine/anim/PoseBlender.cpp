/*
 * Sums weighted curve samples in groups, one per transform and property, and writes each group
 * back once. A frame runs BeginFrame, then BeginLayer, the AddClip calls and EndLayer for each
 * layer, then Apply. AddClip loads a group's present value when the frame first touches it,
 * EndLayer folds the layer's sums into that value, and Apply sets it. Frame and layer counters
 * tell stale groups from current ones, so no pass has to clear them all.
 */
#include "engine/anim/PoseBlender.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"

namespace engine {

namespace {
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace

void WriteChannel(Transform& target, const AnimatedProperty& property, float value) {
  if (!std::isfinite(value)) return;
  // An axis outside 0 to 2 lands on the nearest one: 5 writes z.
  const int axis = std::clamp(property.axis, 0, 2);
  switch (property.property) {
    case TransformProperty::Position: {
      // The setter takes a whole vector, so the two other axes are read first and written back
      // unchanged.
      Vector3 p = target.LocalPosition();
      Axis(p, axis) = value;
      target.SetLocalPosition(p);
      break;
    }
    case TransformProperty::Rotation: {
      Vector3 e = target.LocalEulerAngles();
      Axis(e, axis) = value;
      target.SetLocalEulerAngles(e);
      break;
    }
    case TransformProperty::Scale: {
      Vector3 s = target.LocalScale();
      Axis(s, axis) = value;
      target.SetLocalScale(s);
      break;
    }
    case TransformProperty::Custom:
      if (property.custom && property.custom->set) property.custom->set(*target.GetGameObject(), value);
      break;
  }
}

void PoseBlender::SetRoot(GameObject* root) {
  // An unchanged root keeps the cache, which lets callers set it before every pose at little cost.
  if (root_.Get() == root) return;
  root_ = root;
  Rebind();
}

// Clip maps and touched lists hold indices into groups_, so all of them are dropped together.
// Calling this between BeginFrame and Apply discards what the frame has gathered.
void PoseBlender::Rebind() {
  groups_.clear();
  clips_.clear();
  frameTouched_.clear();
  layerTouched_.clear();
}

// The cached map counts as current while the number of curves is the same. The returned reference
// holds only until another clip is added to clips_.
PoseBlender::ClipMap& PoseBlender::MapFor(const ClipPtr& clip) {
  for (auto& map : clips_) {
    if (map.clip == clip && map.curveCount == clip->Curves().size()) return map;
  }
  // First sight of this clip (or its curves changed): resolve its paths once.
  auto existing = std::find_if(clips_.begin(), clips_.end(), [&](const ClipMap& m) { return m.clip == clip; });
  ClipMap& map = existing != clips_.end() ? *existing : clips_.emplace_back();
  map.clip = clip;
  map.curveCount = clip->Curves().size();
  map.groupOfCurve.assign(map.curveCount, -1);
  GameObject* root = root_.Get();
  // Without a root every curve stays at -1 and AddClip skips it. Setting a root later clears this
  // map, so the paths are then looked up.
  if (!root) return map;
  for (size_t i = 0; i < map.curveCount; ++i) {
    const CurveBinding& binding = clip->Curves()[i];
    Transform* target = binding.path.empty() ? root->GetTransform() : root->GetTransform()->Find(binding.path);
    if (target) map.groupOfCurve[i] = GroupFor(target, binding.property, binding.path.empty());
  }
  // Reserve so that a frame touching every group never grows the lists.
  frameTouched_.reserve(groups_.size());
  layerTouched_.reserve(groups_.size());
  return map;
}

// Clips that drive the same property of the same transform share a group, which is what lets them
// blend. The three axes share one too, so Apply sets the vector once. Returns an index, since
// groups_ may move as it grows.
int PoseBlender::GroupFor(Transform* target, const AnimatedProperty& property, bool isRoot) {
  for (size_t i = 0; i < groups_.size(); ++i) {
    Group& g = groups_[i];
    if (g.transform.Get() == target && g.property == property.property &&
        (property.property != TransformProperty::Custom ||
         (g.custom && property.custom && g.custom->name == property.custom->name))) {
      return static_cast<int>(i);
    }
  }
  Group& g = groups_.emplace_back();
  g.transform = target;
  g.property = property.property;
  g.custom = property.custom;
  g.isRoot = isRoot;
  return static_cast<int>(groups_.size() - 1);
}

void PoseBlender::ReadBase(Group& g) {
  Transform* t = g.transform.Get();
  Vector3 v;
  switch (g.property) {
    case TransformProperty::Position: v = t->LocalPosition(); break;
    case TransformProperty::Scale: v = t->LocalScale(); break;
    case TransformProperty::Rotation:
      // Read-back can name the same rotation with other angles; keep our own while it still holds.
      v = g.hasLastEuler && Quaternion::Euler(g.lastEuler) == t->LocalRotation() ? g.lastEuler : t->LocalEulerAngles();
      break;
    case TransformProperty::Custom:
      v.x = g.custom && g.custom->get ? g.custom->get(*t->GetGameObject()) : 0.0f;
      break;
  }
  // All three axes are loaded, so an axis that no curve drives is written back as it was.
  g.value[0] = v.x;
  g.value[1] = v.y;
  g.value[2] = v.z;
  g.written[0] = g.written[1] = g.written[2] = false;
}

void PoseBlender::BeginFrame() {
  // Counted up before use: the first frame is 1, so a new group, marked 0, is seen as stale.
  ++frame_;
  frameTouched_.clear();
}

void PoseBlender::BeginLayer() {
  // Runs on across frames without a reset, so a group cannot mistake last frame's layer for this
  // one.
  ++layer_;
  layerTouched_.clear();
}

void PoseBlender::AddClip(const ClipPtr& clip, float clipTime, float weight, bool skipRoot) {
  // Written as a negated test so that a NaN weight is refused as well.
  if (!clip || !(weight > 0.0f)) return;
  ClipMap& map = MapFor(clip);
  const auto& curves = clip->Curves();
  for (size_t i = 0; i < map.groupOfCurve.size(); ++i) {
    const int index = map.groupOfCurve[i];
    if (index < 0) continue;
    Group& g = groups_[static_cast<size_t>(index)];
    if (!g.transform) continue;
    if (skipRoot && g.isRoot && (g.property == TransformProperty::Position || g.property == TransformProperty::Rotation)) {
      continue;
    }
    if (g.frame != frame_) {
      g.frame = frame_;
      ReadBase(g);
      frameTouched_.push_back(index);
    }
    if (g.layer != layer_) {
      g.layer = layer_;
      for (int a = 0; a < 3; ++a) g.acc[a] = g.weight[a] = 0.0f;
      layerTouched_.push_back(index);
    }
    const float v = curves[i].curve.Evaluate(clipTime);
    // A sample that is not finite adds neither value nor weight, so the clip counts as not
    // covering this channel.
    if (!std::isfinite(v)) continue;
    const int axis = g.property == TransformProperty::Custom ? 0 : std::clamp(curves[i].property.axis, 0, 2);
    g.acc[axis] += weight * v;
    g.weight[axis] += weight;
  }
}

void PoseBlender::EndLayer(float layerWeight) {
  const float lw = std::clamp(std::isfinite(layerWeight) ? layerWeight : 0.0f, 0.0f, 1.0f);
  for (int index : layerTouched_) {
    Group& g = groups_[static_cast<size_t>(index)];
    for (int a = 0; a < 3; ++a) {
      const float w = g.weight[a];
      if (w <= 0.0f) continue;
      // Full cover replaces the value beneath; partial cover keeps the uncovered share of it.
      const float result = w >= 1.0f ? g.acc[a] / w : g.value[a] * (1.0f - w) + g.acc[a];
      // With 10 beneath and one clip of weight 0.25 sampling 2, the sum is 0.5 and the result 7.5
      // + 0.5 = 8. A layer weight of 0.5 then moves the value halfway, to 9.
      g.value[a] += (result - g.value[a]) * lw;
      g.written[a] = true;
    }
  }
}

void PoseBlender::Apply() {
  for (int index : frameTouched_) {
    Group& g = groups_[static_cast<size_t>(index)];
    Transform* t = g.transform.Get();
    if (!t) continue;
    // A group that was loaded but got no usable sample is left alone, so its setter is not called.
    if (!g.written[0] && !g.written[1] && !g.written[2]) continue;
    const Vector3 v(g.value[0], g.value[1], g.value[2]);
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) continue;
    switch (g.property) {
      case TransformProperty::Position: t->SetLocalPosition(v); break;
      case TransformProperty::Scale: t->SetLocalScale(v); break;
      case TransformProperty::Rotation:
        t->SetLocalEulerAngles(v);
        // Kept for the next ReadBase, which goes on from these angles while the transform still
        // holds this rotation.
        g.lastEuler = v;
        g.hasLastEuler = true;
        break;
      case TransformProperty::Custom:
        if (g.custom && g.custom->set) g.custom->set(*t->GetGameObject(), v.x);
        break;
    }
  }
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace engine {

class GameObject;

// Writes one value of a property (one axis of a local pose, or a custom float) onto `target`.
void WriteChannel(Transform& target, const AnimatedProperty& property, float value);

// Blends weighted clip samples into the pose of one object hierarchy. Layers stack: each layer's
// clips are mixed by their weights, a channel that the layer's clips cover only partly keeps the
// rest of the value below it, and the layer's weight blends its result over the layers beneath.
// Bindings are resolved once per clip and cached, so steady play does not allocate.
class PoseBlender {
 public:
  void SetRoot(GameObject* root);
  // Forgets every resolved binding (after the hierarchy under the root changed).
  void Rebind();

  // Resolves the clip's bindings ahead of its first AddClip.
  void Prepare(const ClipPtr& clip) {
    if (clip) MapFor(clip);
  }

  void BeginFrame();
  void BeginLayer();
  // Adds clip at `clipTime` (already wrapped) with `weight`. With `skipRoot`, the root's position
  // and rotation curves are left to root motion.
  void AddClip(const ClipPtr& clip, float clipTime, float weight, bool skipRoot = false);
  void EndLayer(float layerWeight);
  // Writes every channel touched this frame.
  void Apply();

 private:
  struct Group {
    Ref<Transform> transform;
    TransformProperty property = TransformProperty::Position;
    std::shared_ptr<const CustomProperty> custom;
    bool isRoot = false;
    float value[3] = {0, 0, 0};   // running result of the layers so far
    float acc[3] = {0, 0, 0};     // this layer's weighted sum
    float weight[3] = {0, 0, 0};  // this layer's weight sum
    bool written[3] = {false, false, false};
    uint64_t frame = 0;
    uint64_t layer = 0;
    Vector3 lastEuler;  // the Euler angles last written, kept to avoid read-back flips
    bool hasLastEuler = false;
  };
  struct ClipMap {
    ClipPtr clip;
    size_t curveCount = 0;
    std::vector<int> groupOfCurve;  // -1: the path does not resolve
  };

  ClipMap& MapFor(const ClipPtr& clip);
  int GroupFor(Transform* target, const AnimatedProperty& property, bool isRoot);
  void ReadBase(Group& group);

  Ref<GameObject> root_;
  std::vector<Group> groups_;
  std::vector<ClipMap> clips_;
  std::vector<int> frameTouched_, layerTouched_;
  uint64_t frame_ = 0, layer_ = 0;
};

}  // namespace engine

#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {

class Transform;

// How a virtual camera places itself relative to its follow target.
enum class CameraBody {
  None,          // stays where it is (it may still look at its target)
  FollowOffset,  // target position + followOffset (in world axes, or the target's own)
  Framing,       // keeps its rotation and backs off cameraDistance from target + trackedObjectOffset
};

// A stand-in for a scripted camera rig: after late update it moves its own transform to follow a
// target with an offset and turns to look at another. With `output` set, the live camera of that
// output (the highest priority, the latest enabled on ties) copies its pose onto it, so a scene's
// real camera follows whichever rig is live.
class VirtualCamera : public Component {
 public:
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  CameraBody body = CameraBody::FollowOffset;
  Vector3 followOffset{0.0f, 2.0f, -5.0f};
  bool offsetInTargetSpace = false;
  Vector3 trackedObjectOffset;  // added to the followed and looked-at points
  float cameraDistance = 10.0f;
  // Seconds to close about 63% of the gap; 0 snaps.
  float damping = 0.0f;
  int priority = 10;
  Ref<Transform> output;

  void OnEnable() override;
  void OnDisable() override;
  // Called by the engine after late update.
  void Follow();
  void DriveOutput();
  bool IsLive() const;

 private:
  uint64_t enabledOrder_ = 0;
};

}  // namespace engine

#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Camera;
class Object;
class Transform;
}  // namespace engine

namespace Brisko::AimedShot {

// The follow-camera fields an aimed-shot controller keeps (Mod15, Mod18, ThreePointContest), with
// their defaults. The controller owns the record; the tweens of the follow start write into it and
// are targeted at the controller, so they die with it.
struct FollowCamera {
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> cameraTR;
  engine::Vector3 cameraOffset;
  float cameraFollowFOV = 60;
  float cameraFollowPositionLerp = 10;
  float cameraFollowRotationLerp = 5;
  float cameraFollowDistanceModifier = 1.5f;
  float cameraFollowDistanceLerp = 0;
};

// One physics step of the follow: the camera moves toward ball + offset (the offset scaled up with
// the ball's speed as cameraFollowDistanceLerp reaches 1) and, when `turn` is set, turns toward the
// ball. Mod15 passes turn = false until its ball has left the launch zone. Nothing happens without
// a camera transform.
void StepFollowCamera(FollowCamera& follow, const engine::Vector3& ballPosition, const engine::Vector3& ballVelocity,
                      float fixedStep, bool turn);

// The follow start, in two calls so that Mod15 can split it (launch, then leaving the launch zone);
// the others call both at once. All tweens are linear; ContinueFollow's target `owner` (the
// controller holding the record), the field-of-view tween targets the camera.
//   BeginFollow: field of view to cameraFollowFOV over 1 s; remembers cameraOffset.x and sets it to
//   0 so the camera first follows straight behind the ball. Returns the remembered x.
float BeginFollow(FollowCamera& follow);
//   ContinueFollow: when rememberedX is not 0, cameraFollowRotationLerp ×7.5, cameraOffset.x back to
//   rememberedX over 1 s and the rotation lerp down to a fifth of its new value over 2 s; then
//   cameraFollowDistanceLerp to 1 over 1 s and the engine's shadow distance to `shadowDistance` over 1 s.
void ContinueFollow(FollowCamera& follow, engine::Object* owner, float rememberedX, float shadowDistance);

}  // namespace Brisko::AimedShot

#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/EventWindow.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,          // once per frame on scaled time
  AnimatePhysics,  // once per fixed step, before the physics simulation
  UnscaledTime,    // once per frame on unscaled time
};

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  // Grows past 1 while the state plays on: the integer part counts the loops.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one loop
  float speed = 1.0f;
  bool loop = false;
  bool IsName(std::string_view name) const {
    const int h = AnimatorHash(name);
    return h == fullPathHash || h == shortNameHash;
  }
};

// Plays a controller's state machine on its object. Parameters, Play and CrossFade are read at the
// next update (the frame's animation phase, a fixed step in AnimatePhysics mode, or a manual
// Update(dt)); the state info reflects them after it. Clip events call named methods on every
// component of this object that registered them, enabled or not. Switching the component off
// freezes the pose; deactivating the object resets the animator to its default state when the
// object comes back.
class Animator : public Component {
 public:
  // Pass as the normalised time of Play: start the state from its beginning, or keep its time when
  // it already plays.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
  const std::shared_ptr<const RuntimeAnimatorController>& Controller() const { return controller_; }

  // --- parameters (by name or by AnimatorHash of the name) ---
  void SetFloat(std::string_view name, float value) { SetFloat(AnimatorHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(AnimatorHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(AnimatorHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(AnimatorHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(AnimatorHash(name)); }
  bool GetBool(int id) const;
  // Stays set until a transition consumes it or it is reset; setting it twice counts once.
  void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
  void ResetTrigger(int id);
  bool HasParameter(int id) const;

  // --- playback (layer -1: the first layer that has the state) ---
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime) {
    Play(AnimatorHash(state), layer, normalizedTime);
  }
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  // A blend into the state over `normalizedDuration` of the current state's length.
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f) {
    CrossFade(AnimatorHash(state), normalizedDuration, layer, normalizedOffset);
  }
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f);
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0.0f) {
    CrossFadeInFixedTime(AnimatorHash(state), seconds, layer, normalizedOffset);
  }
  void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0.0f);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended into; empty (hash 0) outside a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateHash) const;

  int LayerCount() const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  // Clamped to 0..1. Layer 0 always plays at full weight.
  void SetLayerWeight(int layer, float weight);

  float Speed() const { return speed_; }
  // Any finite value; negative plays backwards. NaN and infinities are refused (logged).
  void SetSpeed(float speed);
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Advances by `deltaTime` seconds now (0 poses the current state without moving it), whatever
  // the update mode and the enabled switch. Negative or non-finite values are refused (logged).
  void Update(float deltaTime);
  using Component::Update;
  // Back to the default states at their start and the parameters' defaults.
  void Rebind();

  // --- root motion: the root's position and rotation curves move the object relative to itself ---
  bool ApplyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
  // The last update's root motion, in world space.
  Vector3 DeltaPosition() const { return deltaPosition_; }
  Quaternion DeltaRotation() const { return deltaRotation_; }
  // What an AnimatorMoveHandler calls to apply the motion as the animator would.
  void ApplyBuiltinRootMotion();

  // --- inverse kinematics: goals set in the IK pass move the bound bones towards them ---
  void SetIKBone(AvatarIKGoal goal, Transform* bone);
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return goals_[Index(goal)].position; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return goals_[Index(goal)].rotation; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].rotationWeight; }
  void SetLookAtBone(Transform* head) { lookAtBone_ = head; }
  void SetLookAtPosition(const Vector3& position);
  void SetLookAtWeight(float weight);
  float GetLookAtWeight() const { return lookAtWeight_; }

  // --- called by the engine ---
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // One scheduled update by the runner.
  void Tick(float deltaTime);

 private:
  struct ParamValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Request {
    bool set = false;
    int stateHash = 0;
    int layer = -1;
    float normalizedTime = 0.0f;
    float fade = 0.0f;  // <= 0: a plain play
    bool fixedFade = false;
  };
  struct LayerRun {
    int current = -1;
    double time = 0.0;  // normalised
    bool fresh = true;  // the next update's event window includes its start
    int next = -1;
    double nextTime = 0.0;
    bool nextFresh = true;
    float elapsed = 0.0f;   // seconds into the transition
    float duration = 0.0f;  // seconds
    float weight = 1.0f;
    Request request;
  };
  struct Goal {
    Ref<Transform> bone;
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };

  static size_t Index(AvatarIKGoal goal) { return static_cast<size_t>(goal); }
  const AnimatorController* Base() const { return controller_ ? controller_->Base() : nullptr; }
  void Prepare();
  ParamValue* Param(int id, AnimatorParameterType type, const char* op);
  const ParamValue* Param(int id, AnimatorParameterType type, const char* op) const;
  void Warn(int id, const std::string& message) const;
  void QueueRequest(int stateHash, int layer, float normalizedTime, float fade, bool fixedFade, const char* op);
  ClipPtr ClipOf(const AnimatorState& state) const;
  double LengthOf(const AnimatorState& state) const;
  float SpeedOf(const AnimatorState& state) const;
  void StepLayer(int index, float dt);
  void EnterState(LayerRun& run, int state, double normalizedTime);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitReached(const AnimatorTransition& t, double prev, double now, bool fresh) const;
  void StartTransition(int layerIndex, const AnimatorTransition& t);
  AnimatorStateInfo InfoOf(int layer, int state, double time) const;
  void Pose();
  void RootMotion();
  void IKPass();
  void FireEvents();

  std::shared_ptr<const RuntimeAnimatorController> controller_;
  const AnimatorController* prepared_ = nullptr;
  std::vector<ParamValue> params_;
  std::vector<LayerRun> layers_;
  std::vector<EventWindow> windows_;  // two per layer: current and next state
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool applyRootMotion_ = false;
  bool resetOnEnable_ = false;
  Vector3 deltaPosition_;
  Quaternion deltaRotation_;
  Goal goals_[4];
  Ref<Transform> lookAtBone_;
  Vector3 lookAtPosition_;
  float lookAtWeight_ = 0.0f;
  PoseBlender blender_;
  mutable std::vector<int> warned_;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/util/Hash.h"

namespace engine {

// The animator's id of a parameter or state name: NameHash read as a signed int.
inline constexpr int AnimatorHash(std::string_view name) { return static_cast<int>(NameHash(name)); }

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test of a transition. If / IfNot read bools and triggers; Greater / Less read floats and
// ints; Equals / NotEqual read ints.
struct AnimatorCondition {
  int parameter = 0;  // hash of the parameter name
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int destination = -1;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;       // normalised time of the source state
  float duration = 0.0f;       // normalised to the source state's length, or seconds when fixedDuration
  bool fixedDuration = false;
  float offset = 0.0f;         // normalised start time in the destination
  bool canTransitionToSelf = true;  // any-state transitions only

  // Builder helpers: idle.AddTransition(run).When("Run").Duration(0.1f);
  AnimatorTransition& When(std::string_view parameter, ConditionMode mode = ConditionMode::If, float threshold = 0.0f);
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorTransition& Duration(float normalized) {
    duration = normalized;
    fixedDuration = false;
    return *this;
  }
  AnimatorTransition& DurationSeconds(float seconds) {
    duration = seconds;
    fixedDuration = true;
    return *this;
  }
  AnimatorTransition& Offset(float normalized) {
    offset = normalized;
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;      // hash of "name"
  int fullPathHash = 0;  // hash of "Layer.name"
  int index = 0;
  ClipPtr clip;          // may be empty: the state then lasts 1 s and writes nothing
  float speed = 1.0f;
  // A float parameter that multiplies speed; empty: none. Missing or not a float: factor 1.
  std::string speedParameter;
  float cycleOffset = 0.0f;  // normalised start time when entered by a transition or as default
  std::vector<AnimatorTransition> transitions;

  AnimatorTransition& AddTransition(const AnimatorState& destination);
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1.0f;
  bool ikPass = false;  // the animator calls the IK handlers after this layer's pose
  int defaultState = 0;
  std::vector<std::unique_ptr<AnimatorState>> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  // The first state added becomes the default one.
  AnimatorState& AddState(std::string name, ClipPtr clip = nullptr);
  AnimatorTransition& AddAnyStateTransition(const AnimatorState& destination);
  void SetDefaultState(const AnimatorState& state) { defaultState = state.index; }
  // A state by name, short-name hash or full-path hash; null when absent.
  const AnimatorState* FindState(int hash) const;
  const AnimatorState* FindState(std::string_view name) const;
};

// What an animator plays: the controller itself, or an override of one.
class RuntimeAnimatorController {
 public:
  virtual ~RuntimeAnimatorController() = default;
  virtual const class AnimatorController* Base() const = 0;
  // The clip to play where the controller names `clip`.
  virtual ClipPtr Resolve(const ClipPtr& clip) const { return clip; }
};

// A state machine built in C++:
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Shoot", AnimatorParameterType::Trigger);
//   AnimatorLayer& base = c->AddLayer("Base Layer");
//   AnimatorState& idle = base.AddState("Idle", idleClip);
//   AnimatorState& shoot = base.AddState("Shoot", shootClip);
//   idle.AddTransition(shoot).When("Shoot").Duration(0.1f);
//   shoot.AddTransition(idle).ExitTime(1.0f).Duration(0.1f);
class AnimatorController : public RuntimeAnimatorController {
 public:
  const AnimatorController* Base() const override { return this; }

  // A second parameter of the same name is refused (logged) and the first is returned.
  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
  AnimatorParameter& AddFloat(std::string name, float value = 0.0f);
  AnimatorParameter& AddInt(std::string name, int value = 0);
  AnimatorParameter& AddBool(std::string name, bool value = false);
  AnimatorParameter& AddTrigger(std::string name);
  AnimatorLayer& AddLayer(std::string name, float weight = 1.0f);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  int ParameterIndex(int hash) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  const AnimatorLayer& Layer(int index) const { return *layers_.at(static_cast<size_t>(index)); }
  AnimatorLayer& Layer(int index) { return *layers_.at(static_cast<size_t>(index)); }
  int LayerIndex(std::string_view name) const;
  // Every distinct clip of every state, in state order.
  std::vector<ClipPtr> Clips() const;

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<std::unique_ptr<AnimatorLayer>> layers_;
};

// Plays another controller's state machine with some of its clips swapped. Copyable, so an
// animator can take its own copy and change it.
class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  using Override = std::pair<ClipPtr, ClipPtr>;  // (base clip, replacement or null)

  explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base = nullptr)
      : base_(std::move(base)) {}

  const AnimatorController* Base() const override { return base_.get(); }
  const std::shared_ptr<const AnimatorController>& BaseController() const { return base_; }
  ClipPtr Resolve(const ClipPtr& clip) const override;

  // One pair per distinct clip of the base controller; the replacement is null where none is set.
  void GetOverrides(std::vector<Override>& out) const;
  // Sets every pair whose base clip is in the base controller; a null replacement restores it.
  void ApplyOverrides(const std::vector<Override>& overrides);
  void SetOverride(const ClipPtr& baseClip, ClipPtr replacement);
  // By the base clip's name; false when no base clip has that name.
  bool SetOverride(std::string_view baseClipName, ClipPtr replacement);
  int OverridesCount() const { return static_cast<int>(overrides_.size()); }

 private:
  std::shared_ptr<const AnimatorController> base_;
  std::vector<Override> overrides_;  // only pairs with a replacement
};

}  // namespace engine

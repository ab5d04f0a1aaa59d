/*
 * Plays a controller's layered state machines on one object. Each tick steps every layer, then
 * poses the object, moves it by root motion, runs the inverse kinematics pass and fires clip
 * events, in that order. Play and fade calls only leave a request, which the layer takes up on its
 * next step. Stepping a layer moves its playheads and fills two time windows, which root motion
 * and events read afterwards. prepared_ holds the base controller that the parameter, layer and
 * window arrays were built for; ticks, parameter access and requests rebuild them when the base
 * has changed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/AnimatorHandlers.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"

namespace engine {

namespace {
// A clip shorter than this still takes this long, so normalised time stays finite.
constexpr double kMinLength = 1e-3;

// Only curves with an empty path count, those of the root itself. An axis without one reads 0 at
// both ends of a step and so adds no motion; a non-finite value also reads 0.
Vector3 RootValue(const AnimationClip& clip, TransformProperty property, float time) {
  Vector3 v;
  for (const auto& c : clip.Curves()) {
    if (!c.path.empty() || c.property.property != property) continue;
    const float value = c.curve.Evaluate(time);
    if (!std::isfinite(value)) continue;
    (c.property.axis == 0 ? v.x : c.property.axis == 1 ? v.y : v.z) = value;
  }
  return v;
}

// The root curves' change from `from` to `to` seconds of playhead, loops counted in.
Vector3 RootDelta(const AnimationClip& clip, TransformProperty property, double from, double to, double length) {
  // A step backwards is the forward step negated, so the code below may take from as the earlier
  // time.
  if (to < from) return -RootDelta(clip, property, to, from, length);
  auto at = [&](double s) { return RootValue(clip, property, clip.WrapTime(s)); };
  // WrapTime holds a clip that does not loop at its ends, so once the playhead has passed the
  // length both values are equal and the motion stops.
  if (!clip.Loop() || length <= 0.0) return at(to) - at(from);
  const double loops = std::min(std::floor(to / length) - std::floor(from / length), 1e6);
  if (loops <= 0.0) return at(to) - at(from);
  // The end is read straight from the curve, because WrapTime would turn the length of a looping
  // clip into 0.
  const Vector3 start = RootValue(clip, property, 0.0f), end = RootValue(clip, property, static_cast<float>(length));
  // Rest of the first loop, whole loops between, then the part of the last one. With length 2, a
  // curve rising 1 per second and a step from 1.5 to 4.5, loops is 2 and the sum is 0.5 + 2 * 1 +
  // 0.5 = 3.
  return (end - at(from)) + (end - start) * static_cast<float>(loops - 1.0) + (at(to) - start);
}
}  // namespace

// --- lifecycle ---

void Animator::Awake() { blender_.SetRoot(GetGameObject()); }

// A pending reset runs before the animator joins the run list, so its next tick starts from the
// default states.
void Animator::OnEnable() {
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    Rebind();
  }
  World::Current().Get<AnimationRunner>().Animators().Add(this);
}

void Animator::OnDisable() {
  // Switching the component off freezes the pose; deactivating the object forgets the state.
  if (!GetGameObject()->ActiveInHierarchy()) resetOnEnable_ = true;
  if (auto* runner = World::Current().TryGet<AnimationRunner>()) runner->Animators().Remove(this);
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  controller_ = std::move(controller);
  // Prepare compares base controllers only. Clearing this makes a new controller start afresh even
  // when it has the same base as the old one.
  prepared_ = nullptr;
  Prepare();
}

void Animator::Prepare() {
  const AnimatorController* base = Base();
  if (base == prepared_) return;
  // Set before Rebind is called below: Rebind calls Prepare as long as the two differ, so a later
  // assignment would recurse without end.
  prepared_ = base;
  params_.clear();
  layers_.clear();
  windows_.clear();
  warned_.clear();
  blender_.SetRoot(GetGameObject());
  blender_.Rebind();
  if (!base) return;
  params_.resize(base->Parameters().size());
  layers_.resize(static_cast<size_t>(base->LayerCount()));
  // Two windows per layer: the current state's at index * 2 and the incoming state's right after
  // it. Layer 1 uses windows 2 and 3.
  windows_.resize(layers_.size() * 2);
  Rebind();
}

// Puts parameters, layer weights and states back to the controller's defaults. If the base has
// changed it hands over to Prepare, which resizes the arrays and then comes back here.
void Animator::Rebind() {
  const AnimatorController* base = Base();
  if (!base) return;
  if (base != prepared_) {
    Prepare();
    return;
  }
  for (size_t i = 0; i < params_.size(); ++i) {
    const AnimatorParameter& p = base->Parameters()[i];
    params_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
  }
  for (int i = 0; i < base->LayerCount(); ++i) {
    const AnimatorLayer& layer = base->Layer(i);
    LayerRun& run = layers_[static_cast<size_t>(i)];
    // This also drops a request that has not been taken up and any running transition.
    run = LayerRun{};
    run.weight = i == 0 ? 1.0f : std::clamp(layer.defaultWeight, 0.0f, 1.0f);
    if (!layer.states.empty()) {
      // A default state outside the list is moved to the nearest valid one: with three states, 7
      // becomes 2.
      const int state = std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1);
      EnterState(run, state, layer.states[static_cast<size_t>(state)]->cycleOffset);
    }
  }
  for (auto& w : windows_) w = EventWindow{};
  blender_.Rebind();  // the hierarchy may have changed since the paths were resolved
  deltaPosition_ = Vector3::Zero();
  deltaRotation_ = Quaternion::Identity();
}

// --- parameters ---

void Animator::Warn(int id, const std::string& message) const {
  // One warning per id until Prepare clears the list, so a different complaint about the same id
  // stays silent too. This keeps a call made on every frame from flooding the log.
  if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
  warned_.push_back(id);
  World::Current().Log().Warning("Animator on '" + GetGameObject()->Name() + "': " + message);
}

// The getters share the lookup below, which may have to prepare the arrays or record a warning,
// hence the cast.
const Animator::ParamValue* Animator::Param(int id, AnimatorParameterType type, const char* op) const {
  return const_cast<Animator*>(this)->Param(id, type, op);
}

// Returns the live value, or null after a warning when there is no controller, no such parameter
// or a type mismatch. The pointer aims into params_, so it must not be kept across a Prepare.
Animator::ParamValue* Animator::Param(int id, AnimatorParameterType type, const char* op) {
  const AnimatorController* base = Base();
  if (!base) {
    Warn(id, std::string(op) + ": no controller");
    return nullptr;
  }
  if (base != prepared_) Prepare();
  const int index = base->ParameterIndex(id);
  if (index < 0) {
    Warn(id, std::string(op) + ": parameter " + std::to_string(id) + " does not exist");
    return nullptr;
  }
  const AnimatorParameter& p = base->Parameters()[static_cast<size_t>(index)];
  // Bool and Trigger share one field and stand in for each other here, so SetBool works on a
  // trigger. Float and Int must match exactly.
  const bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  const bool pBoolish = p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger;
  if (p.type != type && !(boolish && pBoolish)) {
    Warn(id, std::string(op) + ": parameter '" + p.name + "' has another type");
    return nullptr;
  }
  return &params_[static_cast<size_t>(index)];
}

// Non-finite values are refused here because the parameter can feed transition conditions and,
// through SpeedOf, the playhead.
void Animator::SetFloat(int id, float value) {
  if (!std::isfinite(value)) {
    World::Current().Log().Error("Animator.SetFloat on '" + GetGameObject()->Name() + "': value is not finite; ignored");
    return;
  }
  if (ParamValue* p = Param(id, AnimatorParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(int id) const {
  const ParamValue* p = Param(id, AnimatorParameterType::Float, "GetFloat");
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
  if (ParamValue* p = Param(id, AnimatorParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(int id) const {
  const ParamValue* p = Param(id, AnimatorParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
  if (ParamValue* p = Param(id, AnimatorParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(int id) const {
  const ParamValue* p = Param(id, AnimatorParameterType::Bool, "GetBool");
  return p && p->b;
}
// The trigger stays up across ticks until a transition that tests it starts, or until it is reset.
void Animator::SetTrigger(int id) {
  if (ParamValue* p = Param(id, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
  if (ParamValue* p = Param(id, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
// Unlike the getters, this gives no warning, so it suits asking about a parameter that may not
// exist.
bool Animator::HasParameter(int id) const {
  const AnimatorController* base = Base();
  return base && base->ParameterIndex(id) >= 0;
}

// --- playback requests ---

void Animator::QueueRequest(int stateHash, int layer, float normalizedTime, float fade, bool fixedFade, const char* op) {
  // Nothing plays yet: StepLayer carries the request out. A layer has one slot, so of several
  // calls before the next step the last one wins.
  const AnimatorController* base = Base();
  if (!base) {
    World::Current().Log().Warning(std::string("Animator.") + op + " on '" + GetGameObject()->Name() + "': no controller");
    return;
  }
  if (base != prepared_) Prepare();
  int target = -1;
  if (layer >= 0 && layer < base->LayerCount()) {
    if (base->Layer(layer).FindState(stateHash)) target = layer;
  } else if (layer < 0) {
    // A negative layer means the first layer, in order, that has the state.
    for (int i = 0; i < base->LayerCount() && target < 0; ++i) {
      if (base->Layer(i).FindState(stateHash)) target = i;
    }
  }
  if (target < 0) {
    World::Current().Log().Warning(std::string("Animator.") + op + " on '" + GetGameObject()->Name() + "': state " +
                                   std::to_string(stateHash) + " could not be found");
    return;
  }
  // Other values pass unchanged, since StepLayer has to recognise kKeepTime.
  if (std::isnan(normalizedTime) || normalizedTime == std::numeric_limits<float>::infinity()) {
    World::Current().Log().Error(std::string("Animator.") + op + ": normalised time is not finite; playing from the start");
    normalizedTime = 0.0f;
  }
  if (!std::isfinite(fade) || fade < 0.0f) fade = 0.0f;
  layers_[static_cast<size_t>(target)].request = {true, stateHash, target, normalizedTime, fade, fixedFade};
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  QueueRequest(stateHash, layer, normalizedTime, 0.0f, false, "Play");
}

// The duration is a fraction of the length of the state being left. StepLayer turns it into
// seconds when the fade starts: 0.25 of a 2 s state is 0.5 s.
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
  if (!std::isfinite(normalizedOffset)) normalizedOffset = 0.0f;
  QueueRequest(stateHash, layer, normalizedOffset, normalizedDuration, false, "CrossFade");
}

// Only the fade is in seconds; the offset is still a fraction of the target state's length.
void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
  if (!std::isfinite(normalizedOffset)) normalizedOffset = 0.0f;
  QueueRequest(stateHash, layer, normalizedOffset, seconds, true, "CrossFadeInFixedTime");
}

// --- state info ---

ClipPtr Animator::ClipOf(const AnimatorState& state) const {
  if (!state.clip) return nullptr;
  // Length, pose, events and root motion all take their clip from here, so they agree on whatever
  // clip the controller resolves to.
  return controller_ ? controller_->Resolve(state.clip) : state.clip;
}

// A state without a clip counts as one second long, so its normalised time still runs and exit
// times can be reached.
double Animator::LengthOf(const AnimatorState& state) const {
  const ClipPtr clip = ClipOf(state);
  if (!clip) return 1.0;
  return std::max(static_cast<double>(clip->Length()), kMinLength);
}

// The parameter multiplies the state's own speed: 2 with a parameter of 0.5 plays at 1, and a
// parameter of 0 halts the state. If the lookup fails, the state's speed is used alone.
float Animator::SpeedOf(const AnimatorState& state) const {
  if (state.speedParameter.empty()) return state.speed;
  const ParamValue* p = Param(AnimatorHash(state.speedParameter), AnimatorParameterType::Float, "speedParameter");
  return p ? state.speed * p->f : state.speed;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, double time) const {
  AnimatorStateInfo info;
  const AnimatorController* base = Base();
  if (!base || state < 0 || layer < 0 || layer >= base->LayerCount()) return info;
  const AnimatorState& s = *base->Layer(layer).states[static_cast<size_t>(state)];
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.nameHash;
  // Whole loops stay in the number: 2.25 is a quarter of the way through the third pass.
  info.normalizedTime = static_cast<float>(time);
  info.length = static_cast<float>(LengthOf(s));
  info.speed = SpeedOf(s);
  const ClipPtr clip = ClipOf(s);
  info.loop = clip && clip->Loop();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Until the arrays are rebuilt for a changed base, their indices belong to the old controller,
  // so an empty info is returned. A queued Play does not show here before the next step.
  if (Base() != prepared_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  return InfoOf(layer, run.current, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (Base() != prepared_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  return run.next < 0 ? AnimatorStateInfo{} : InfoOf(layer, run.next, run.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  if (Base() != prepared_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
  return layers_[static_cast<size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, int stateHash) const {
  const AnimatorController* base = Base();
  return base && layer >= 0 && layer < base->LayerCount() && base->Layer(layer).FindState(stateHash);
}

int Animator::LayerCount() const {
  const AnimatorController* base = Base();
  return base ? base->LayerCount() : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
  const AnimatorController* base = Base();
  return base ? base->LayerIndex(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (Base() != prepared_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
  return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Base() != prepared_) Prepare();
  // Layer 0 is refused because Pose always blends it at full weight.
  if (layer <= 0 || layer >= static_cast<int>(layers_.size())) return;
  if (!std::isfinite(weight)) {
    World::Current().Log().Error("Animator.SetLayerWeight: weight is not finite; ignored");
    return;
  }
  layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Negative speeds are accepted and run the playheads backwards; 0 freezes playheads and fades
// alike.
void Animator::SetSpeed(float speed) {
  if (!std::isfinite(speed)) {
    World::Current().Log().Error("Animator.SetSpeed on '" + GetGameObject()->Name() + "': speed is not finite; ignored");
    return;
  }
  speed_ = speed;
}

// --- stepping ---

void Animator::Update(float deltaTime) {
  // For stepping by hand: a valid delta runs a whole tick at once, handlers and events included.
  if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
    World::Current().Log().Error("Animator.Update on '" + GetGameObject()->Name() + "': delta " +
                                 std::to_string(deltaTime) + " refused");
    return;
  }
  Tick(deltaTime);
}

// A hard cut, which also abandons a running transition. fresh marks that the starting time itself
// has not been covered yet, so the next step includes it.
void Animator::EnterState(LayerRun& run, int state, double normalizedTime) {
  run.current = state;
  run.time = normalizedTime;
  run.fresh = true;
  run.next = -1;
  run.elapsed = run.duration = 0.0f;
}

// All conditions must hold, so an empty list is true; StepLayer skips transitions that have
// neither conditions nor an exit time. An unknown parameter makes the transition fail.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  const AnimatorController* base = Base();
  for (const AnimatorCondition& c : t.conditions) {
    const int index = base->ParameterIndex(c.parameter);
    if (index < 0) return false;
    const AnimatorParameter& p = base->Parameters()[static_cast<size_t>(index)];
    const ParamValue& v = params_[static_cast<size_t>(index)];
    // Integers are compared as floats, so beyond 16,777,216 neighbouring values can count as
    // equal.
    const float number = p.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v.b; break;
      case ConditionMode::IfNot: ok = !v.b; break;
      case ConditionMode::Greater: ok = number > c.threshold; break;
      case ConditionMode::Less: ok = number < c.threshold; break;
      case ConditionMode::Equals: ok = number == c.threshold; break;
      case ConditionMode::NotEqual: ok = number != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// True when the step from prev to now reaches the exit mark. The mark must lie after prev, or may
// equal it on a fresh state, so a mark counts once. A playhead moving backwards reaches none.
bool Animator::ExitReached(const AnimatorTransition& t, double prev, double now, bool fresh) const {
  if (!t.hasExitTime) return true;
  // Negative exit times count as 0 and non-finite ones as 1, the end of the first pass.
  const double e = std::isfinite(t.exitTime) ? std::max(0.0f, t.exitTime) : 1.0;
  double mark = e;
  // Below 1 the exit time recurs on every loop: the first mark not behind the playhead.
  if (e < 1.0) {
    // With e = 0.75 and prev = 1.7, ceil(0.95) + 0.75 gives 1.75, which a step to 1.8 reaches.
    // From prev = 1.75 on a state that is not fresh, the mark moves on to 2.75.
    mark = std::ceil(prev - e) + e;
    if (!fresh && mark <= prev) mark += 1.0;
    // A negative start offset would give marks before the first pass; the earliest that counts is
    // e itself.
    if (mark < e) mark = e;
  }
  return (fresh ? prev <= mark : prev < mark) && mark <= now;
}

void Animator::StartTransition(int layerIndex, const AnimatorTransition& t) {
  const AnimatorController* base = Base();
  const AnimatorLayer& layer = base->Layer(layerIndex);
  LayerRun& run = layers_[static_cast<size_t>(layerIndex)];
  // The transition takes the triggers it tested.
  for (const AnimatorCondition& c : t.conditions) {
    // Layers step in order over the same parameters, so a trigger taken by layer 0 is already down
    // when layer 1 tests it in the same tick.
    const int index = base->ParameterIndex(c.parameter);
    if (index >= 0 && base->Parameters()[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger) {
      params_[static_cast<size_t>(index)].b = false;
    }
  }
  const AnimatorState& from = *layer.states[static_cast<size_t>(run.current)];
  const double offset = std::isfinite(t.offset) ? t.offset : 0.0;
  const float raw = std::isfinite(t.duration) ? std::max(0.0f, t.duration) : 0.0f;
  const float seconds = t.fixedDuration ? raw : static_cast<float>(raw * LengthOf(from));
  if (seconds <= 0.0f) {
    // Without a duration the new state is current at once and this tick already shows its pose.
    // The old state's window is filled by now, so its events still fire.
    EnterState(run, t.destination, offset);
    return;
  }
  // Only the destination is set up here. Its playhead starts to move on the next step, while the
  // current state goes on playing beneath it.
  run.next = t.destination;
  run.nextTime = offset;
  run.nextFresh = true;
  run.elapsed = 0.0f;
  run.duration = seconds;
}

void Animator::StepLayer(int index, float dt) {
  const AnimatorController* base = Base();
  const AnimatorLayer& layer = base->Layer(index);
  LayerRun& run = layers_[static_cast<size_t>(index)];
  EventWindow& curWindow = windows_[static_cast<size_t>(index) * 2];
  EventWindow& nextWindow = windows_[static_cast<size_t>(index) * 2 + 1];
  // Cleared before any early return, so that a layer that does not advance leaves no old window
  // for root motion or events to use again.
  curWindow.active = nextWindow.active = false;
  if (layer.states.empty()) return;

  if (run.request.set) {
    const Request r = run.request;
    run.request.set = false;
    const AnimatorState* target = layer.FindState(r.stateHash);
    if (target) {
      // kKeepTime goes on from the present playhead if the state is already current, and starts at
      // 0 for another state.
      const double start = r.normalizedTime == kKeepTime ? (target->index == run.current ? run.time : 0.0)
                                                         : static_cast<double>(r.normalizedTime);
      // Playing the state that is already current, with no time given, changes nothing: the
      // playhead runs on and so does a transition in progress.
      const bool keep = r.normalizedTime == kKeepTime && target->index == run.current && r.fade <= 0.0f;
      if (r.fade <= 0.0f || run.current < 0) {
        if (!keep) EnterState(run, target->index, start);
      } else {
        const float seconds = r.fixedFade ? r.fade
                                          : static_cast<float>(r.fade * LengthOf(*layer.states[static_cast<size_t>(run.current)]));
        if (seconds <= 0.0f) {
          EnterState(run, target->index, start);
        } else {
          // A fade requested during a transition replaces its destination and blends from the
          // current state again, with elapsed back at 0.
          run.next = target->index;
          run.nextTime = start;
          run.nextFresh = true;
          run.elapsed = 0.0f;
          run.duration = seconds;
        }
      }
    }
  }
  if (run.current < 0) return;

  // Moves one playhead and records the stretch it covered, in seconds with loops counted in. It
  // returns whether the state was fresh, which the exit test needs after the flag has been
  // cleared.
  auto advance = [&](int stateIndex, double& time, bool& fresh, EventWindow& window) {
    const AnimatorState& s = *layer.states[static_cast<size_t>(stateIndex)];
    const double length = LengthOf(s);
    const double prev = time;
    // Playheads are normalised: with dt 0.5, both speeds 1 and length 2, time grows by 0.25 and
    // the window spans 0.5 s.
    time += static_cast<double>(dt) * speed_ * SpeedOf(s) / length;
    window.clip = ClipOf(s);
    window.length = length;
    window.from = prev * length;
    window.to = time * length;
    window.includeStart = fresh;
    window.active = window.clip != nullptr;
    const bool wasFresh = fresh;
    fresh = false;
    return wasFresh;
  };
  const double prev = run.time;
  const bool wasFresh = advance(run.current, run.time, run.fresh, curWindow);
  if (run.next >= 0) {
    advance(run.next, run.nextTime, run.nextFresh, nextWindow);
    // The absolute value lets a fade finish when the animator plays backwards. The states' own
    // speeds do not affect it.
    run.elapsed += std::abs(dt * speed_);
    if (run.elapsed >= run.duration) {
      run.current = run.next;
      run.time = run.nextTime;
      // The incoming state has just been advanced, so its start is already covered by nextWindow;
      // a fresh flag here would count that start again.
      run.fresh = false;
      run.next = -1;
      run.elapsed = run.duration = 0.0f;
    }
    return;  // no new transition while one runs
  }
  // Transitions from any state are tested before the state's own, and within each list the first
  // that passes wins, so list order is priority.
  for (const AnimatorTransition& t : layer.anyStateTransitions) {
    if (t.destination < 0 || t.destination >= static_cast<int>(layer.states.size())) continue;
    // Without this, a condition that stays true would restart the current state on every step.
    if (!t.canTransitionToSelf && t.destination == run.current) continue;
    if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire on every update
    if (ConditionsHold(t) && ExitReached(t, prev, run.time, wasFresh)) {
      StartTransition(index, t);
      return;
    }
  }
  const AnimatorState& state = *layer.states[static_cast<size_t>(run.current)];
  for (const AnimatorTransition& t : state.transitions) {
    if (t.destination < 0 || t.destination >= static_cast<int>(layer.states.size())) continue;
    if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire on every update
    if (ConditionsHold(t) && ExitReached(t, prev, run.time, wasFresh)) {
      StartTransition(index, t);
      return;
    }
  }
}

void Animator::Tick(float deltaTime) {
  if (!controller_ || IsDestroyPending()) return;
  if (Base() != prepared_) Prepare();
  const AnimatorController* base = Base();
  if (!base) return;
  // All layers step before anything is written or any handler runs, so one pose is blended from a
  // consistent set of playheads. Inverse kinematics must follow Pose, which would otherwise
  // overwrite the bones, and events come last because their handlers may change the state.
  for (int i = 0; i < base->LayerCount(); ++i) StepLayer(i, deltaTime);
  Pose();
  RootMotion();
  IKPass();
  FireEvents();
}

void Animator::Pose() {
  const AnimatorController* base = Base();
  blender_.BeginFrame();
  for (int i = 0; i < base->LayerCount(); ++i) {
    const AnimatorLayer& layer = base->Layer(i);
    const LayerRun& run = layers_[static_cast<size_t>(i)];
    if (run.current < 0) continue;
    blender_.BeginLayer();
    // Share of the incoming state: 0.1 s into a 0.4 s fade gives 0.25, so the current state keeps
    // 0.75.
    const float w = run.next >= 0 && run.duration > 0.0f ? std::clamp(run.elapsed / run.duration, 0.0f, 1.0f) : 0.0f;
    auto add = [&](int stateIndex, double time, float weight) {
      const AnimatorState& s = *layer.states[static_cast<size_t>(stateIndex)];
      const ClipPtr clip = ClipOf(s);
      // Normalised time goes back to seconds before it is wrapped or held. A state without a clip
      // adds nothing to the blend.
      if (clip) blender_.AddClip(clip, clip->WrapTime(time * LengthOf(s)), weight, applyRootMotion_);
    };
    add(run.current, run.time, 1.0f - w);
    if (run.next >= 0) add(run.next, run.nextTime, w);
    blender_.EndLayer(i == 0 ? 1.0f : run.weight);
  }
  blender_.Apply();
}

void Animator::RootMotion() {
  // Reset first, so that the deltas read as no motion when root motion is off.
  deltaPosition_ = Vector3::Zero();
  deltaRotation_ = Quaternion::Identity();
  if (!applyRootMotion_ || layers_.empty()) return;
  // Root motion comes from the base layer.
  Vector3 dp, de;
  const float w = layers_[0].next >= 0 && layers_[0].duration > 0.0f
                      ? std::clamp(layers_[0].elapsed / layers_[0].duration, 0.0f, 1.0f)
                      : 0.0f;
  auto add = [&](const EventWindow& window, float weight) {
    if (!window.active || weight <= 0.0f) return;
    dp += RootDelta(*window.clip, TransformProperty::Position, window.from, window.to, window.length) * weight;
    de += RootDelta(*window.clip, TransformProperty::Rotation, window.from, window.to, window.length) * weight;
  };
  // An incoming state without a clip has no active window; the current state's motion then counts
  // in full instead of fading out.
  add(windows_[0], windows_[1].active ? 1.0f - w : 1.0f);
  add(windows_[1], w);
  Transform* t = GetTransform();
  // The curves move in the object's own axes, so its rotation turns the step into world space.
  deltaPosition_ = t->Rotation() * dp;
  deltaRotation_ = Quaternion::Euler(de);
  GameObject* go = GetGameObject();
  bool handled = false;
  // Indexing with a fresh size on each turn tolerates handlers that add components, which would
  // break iterators.
  for (size_t i = 0; i < go->Components().size(); ++i) {
    Component* c = go->Components()[i].get();
    auto* handler = dynamic_cast<AnimatorMoveHandler*>(c);
    if (!handler || !c->Enabled() || c->IsDestroyPending()) continue;
    handled = true;
    World::Current().Guard(*c, "OnAnimatorMove", [&] { handler->OnAnimatorMove(*this); });
  }
  // One enabled move handler is enough to take over: the object is then moved only if a handler
  // does it.
  if (!handled) ApplyBuiltinRootMotion();
}

void Animator::ApplyBuiltinRootMotion() {
  Transform* t = GetTransform();
  if (!std::isfinite(deltaPosition_.x) || !std::isfinite(deltaPosition_.y) || !std::isfinite(deltaPosition_.z)) return;
  // The position step is already in world space and is added; the rotation step multiplies on the
  // right, so it turns about the object's own axes.
  t->SetPositionAndRotation(t->Position() + deltaPosition_, t->Rotation() * deltaRotation_);
}

// --- inverse kinematics ---

void Animator::SetIKBone(AvatarIKGoal goal, Transform* bone) { goals_[Index(goal)].bone = bone; }

// A refused position leaves the goal's earlier one in force, whereas a non-finite weight sets the
// weight to 0 and so switches that part of the goal off.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
    World::Current().Log().Error("Animator.SetIKPosition: position is not finite; ignored");
    return;
  }
  goals_[Index(goal)].position = position;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[Index(goal)].positionWeight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
  if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) || !std::isfinite(rotation.w)) {
    World::Current().Log().Error("Animator.SetIKRotation: rotation is not finite; ignored");
    return;
  }
  // Slerp in IKPass expects a unit quaternion.
  goals_[Index(goal)].rotation = rotation.Normalized();
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  goals_[Index(goal)].rotationWeight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

void Animator::SetLookAtPosition(const Vector3& position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
    World::Current().Log().Error("Animator.SetLookAtPosition: position is not finite; ignored");
    return;
  }
  lookAtPosition_ = position;
}

void Animator::SetLookAtWeight(float weight) {
  lookAtWeight_ = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

// Handlers run first, once for each layer with ikPass, and set goals; the bones move once after
// all of them. Goals and weights carry over to later ticks until they are set again.
void Animator::IKPass() {
  const AnimatorController* base = Base();
  bool any = false;
  GameObject* go = GetGameObject();
  for (int layer = 0; layer < base->LayerCount(); ++layer) {
    if (!base->Layer(layer).ikPass) continue;
    any = true;
    for (size_t i = 0; i < go->Components().size(); ++i) {
      Component* c = go->Components()[i].get();
      auto* handler = dynamic_cast<AnimatorIKHandler*>(c);
      if (!handler || !c->Enabled() || c->IsDestroyPending()) continue;
      World::Current().Guard(*c, "OnAnimatorIK", [&] { handler->OnAnimatorIK(*this, layer); });
    }
  }
  if (!any) return;
  for (Goal& g : goals_) {
    Transform* bone = g.bone.Get();
    if (!bone) continue;
    // Only the goal's bone itself is moved, straight towards the target: from x = 0 with a goal at
    // 4 and weight 0.25 it lands at 1.
    if (g.positionWeight > 0.0f) bone->SetPosition(Vector3::Lerp(bone->Position(), g.position, g.positionWeight));
    if (g.rotationWeight > 0.0f) bone->SetRotation(Quaternion::Slerp(bone->Rotation(), g.rotation, g.rotationWeight));
  }
  if (Transform* head = lookAtBone_.Get(); head && lookAtWeight_ > 0.0f) {
    const Vector3 dir = lookAtPosition_ - head->Position();
    // A target within about 1e-6 of the head gives no usable direction, so the head keeps its
    // pose.
    if (dir.SqrMagnitude() > 1e-12f) {
      head->SetRotation(Quaternion::Slerp(head->Rotation(), Quaternion::LookRotation(dir), lookAtWeight_));
    }
  }
}

// --- events ---

void Animator::FireEvents() {
  // Handlers may play, switch controllers or step this animator again: copy each window first.
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (!windows_[i].active) continue;
    EventWindow window = windows_[i];
    // Cleared before the handlers run, so this window is not fired twice. If a handler steps the
    // animator, the nested tick refills and fires the windows itself. The loop reads the size
    // again each turn, as a new controller may shrink the array.
    windows_[i].active = false;
    FireClipEvents(*GetGameObject(), window);
  }
}

}  // namespace engine

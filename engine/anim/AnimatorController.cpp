/*
 * Builds an animation state machine out of layers, states, transitions and parameters, and swaps
 * its clips through a table of overrides. Conditions refer to a parameter by hash, and transitions
 * to a state by its position in the layer. Layers and states sit behind unique_ptr, so references
 * to them survive later additions. Parameters and transitions sit directly in vectors, so a
 * reference to one may dangle once another is added beside it.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/log/Logger.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, ConditionMode mode, float threshold) {
  // Only the hash is kept and nothing is looked up here, so a condition may name a parameter that
  // is added later.
  conditions.push_back({AnimatorHash(parameter), mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorState::AddTransition(const AnimatorState& destination) {
  AnimatorTransition& t = transitions.emplace_back();
  // The index has meaning only inside one layer, so the destination must belong to the same layer
  // as this state.
  t.destination = destination.index;
  return t;
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, ClipPtr clip) {
  auto state = std::make_unique<AnimatorState>();
  state->nameHash = AnimatorHash(stateName);
  // Uses the layer's name as it is now: "Idle" in "Base Layer" hashes "Base Layer.Idle". Both
  // hashes must be taken before stateName is moved from below.
  state->fullPathHash = AnimatorHash(name + "." + stateName);
  state->name = std::move(stateName);
  // The size before the push is the new state's position: 0 for the first, which matches the
  // initial defaultState.
  state->index = static_cast<int>(states.size());
  state->clip = std::move(clip);
  states.push_back(std::move(state));
  return *states.back();
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(const AnimatorState& destination) {
  AnimatorTransition& t = anyStateTransitions.emplace_back();
  t.destination = destination.index;
  return t;
}

const AnimatorState* AnimatorLayer::FindState(int hash) const {
  for (auto& s : states) {
    // Either hash matches, and the earliest added state wins when two share a short name.
    if (s->nameHash == hash || s->fullPathHash == hash) return s.get();
  }
  return nullptr;
}

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
  return FindState(AnimatorHash(stateName));
}

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
  const int hash = AnimatorHash(name);
  // Duplicates are found by hash, whatever their type.
  if (int existing = ParameterIndex(hash); existing >= 0) {
    Log::Error("AnimatorController: parameter '" + name + "' already exists");
    return parameters_[static_cast<size_t>(existing)];
  }
  parameters_.push_back({std::move(name), hash, type});
  return parameters_.back();
}

AnimatorParameter& AnimatorController::AddFloat(std::string name, float value) {
  AnimatorParameter& p = AddParameter(std::move(name), AnimatorParameterType::Float);
  p.defaultFloat = value;
  return p;
}
AnimatorParameter& AnimatorController::AddInt(std::string name, int value) {
  AnimatorParameter& p = AddParameter(std::move(name), AnimatorParameterType::Int);
  p.defaultInt = value;
  return p;
}
AnimatorParameter& AnimatorController::AddBool(std::string name, bool value) {
  AnimatorParameter& p = AddParameter(std::move(name), AnimatorParameterType::Bool);
  p.defaultBool = value;
  return p;
}
AnimatorParameter& AnimatorController::AddTrigger(std::string name) {
  return AddParameter(std::move(name), AnimatorParameterType::Trigger);
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight) {
  auto layer = std::make_unique<AnimatorLayer>();
  layer->name = std::move(name);
  layer->defaultWeight = weight;
  layers_.push_back(std::move(layer));
  return *layers_.back();
}

int AnimatorController::ParameterIndex(int hash) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::LayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i]->name == name) return static_cast<int>(i);
  }
  return -1;
}

std::vector<ClipPtr> AnimatorController::Clips() const {
  std::vector<ClipPtr> out;
  for (auto& layer : layers_) {
    for (auto& state : layer->states) {
      // Compares pointers, so two clip objects with equal names both stay; states without a clip
      // are skipped.
      if (state->clip && std::find(out.begin(), out.end(), state->clip) == out.end()) out.push_back(state->clip);
    }
  }
  return out;
}

ClipPtr AnimatorOverrideController::Resolve(const ClipPtr& clip) const {
  for (auto& [from, to] : overrides_) {
    // SetOverride stores no null on either side, so a hit is a real clip and a null clip comes
    // back as null.
    if (from == clip) return to;
  }
  return clip;
}

void AnimatorOverrideController::GetOverrides(std::vector<Override>& out) const {
  out.clear();
  if (!base_) return;
  for (auto& clip : base_->Clips()) {
    ClipPtr replacement;
    for (auto& [from, to] : overrides_) {
      if (from == clip) replacement = to;
    }
    out.emplace_back(clip, replacement);
  }
}

void AnimatorOverrideController::SetOverride(const ClipPtr& baseClip, ClipPtr replacement) {
  if (!baseClip) return;
  auto at = std::find_if(overrides_.begin(), overrides_.end(), [&](const Override& o) { return o.first == baseClip; });
  // Null or the clip itself means no override, so the pair is erased and OverridesCount drops.
  if (!replacement || replacement == baseClip) {
    if (at != overrides_.end()) overrides_.erase(at);
    return;
  }
  if (at != overrides_.end()) {
    at->second = std::move(replacement);
  } else {
    overrides_.emplace_back(baseClip, std::move(replacement));
  }
}

bool AnimatorOverrideController::SetOverride(std::string_view baseClipName, ClipPtr replacement) {
  if (!base_) return false;
  for (auto& clip : base_->Clips()) {
    // The first clip with this name wins; a null replacement still returns true.
    if (clip->Name() == baseClipName) {
      SetOverride(clip, std::move(replacement));
      return true;
    }
  }
  return false;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<Override>& overrides) {
  // Pairs are applied in order, so the last one for a clip wins; overrides not listed stay.
  for (auto& [from, to] : overrides) SetOverride(from, to);
}

}  // namespace engine

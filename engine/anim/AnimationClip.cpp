/*
 * Edits and samples one clip: curves keyed by path and property, events in time order, and a
 * playhead mapped into the clip's length. SampleAnimation wraps the time once, then evaluates each
 * curve there and writes it to the object its path finds.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/PoseBlender.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop) : name_(std::move(name)), loop_(loop) {
  SetLength(length);
}

void AnimationClip::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Error("AnimationClip '" + name_ + "': length " + std::to_string(seconds) + " is not a valid length; using 0");
    seconds = 0.0f;
  }
  length_ = seconds;
}

void AnimationClip::SetCurve(std::string path, const AnimatedProperty& property, AnimationCurve curve) {
  for (auto& binding : curves_) {
    if (binding.path == path && binding.property.SameChannel(property)) {
      binding.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string method, MethodArg argument) {
  if (!std::isfinite(time)) {
    Log::Error("AnimationClip '" + name_ + "': event '" + method + "' has no finite time; not added");
    return;
  }
  AnimationEvent event{time, std::move(method), std::move(argument)};
  // upper_bound places a new event after those with an equal time, so events at one moment keep
  // the order in which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

float AnimationClip::WrapTime(double seconds) const {
  if (!std::isfinite(seconds)) return 0.0f;
  if (length_ <= 0.0f) return 0.0f;
  if (loop_) {
    // Subtracts whole loops: with length 2, 5.5 s gives 5.5 - 2 * 2 = 1.5, and -0.5 s gives -0.5 +
    // 2 = 1.5.
    double r = seconds - std::floor(seconds / length_) * length_;
    // Rounding can leave the remainder at the length itself, which is the start of the next loop.
    if (r < 0.0 || r >= length_) r = 0.0;
    return static_cast<float>(r);
  }
  return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length_)));
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  const float t = WrapTime(time);
  for (const auto& binding : curves_) {
    Transform* target = binding.path.empty() ? root.GetTransform() : root.GetTransform()->Find(binding.path);
    if (!target) continue;
    WriteChannel(*target, binding.property, binding.curve.Evaluate(t));
  }
}

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/object/MethodArg.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

class GameObject;

// A named method called when the playhead crosses `time` (seconds into the clip).
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  MethodArg argument;  // none, int, float or text
};

// One curve of a clip: the object at `path` below the animated root ("" is the root itself,
// "Arm/Hand" a grandchild) and the property the curve writes.
struct CurveBinding {
  std::string path;
  AnimatedProperty property;
  AnimationCurve curve;
};

// Key-framed motion as plain data: a length, a loop flag, curves and events. Clips are shared
// (std::shared_ptr) by controllers, players and timelines; playing one never changes it.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "Clip", float length = 1.0f, bool loop = false);

  const std::string& Name() const { return name_; }
  // Seconds; a negative or non-finite length reads 0 (logged).
  float Length() const { return length_; }
  void SetLength(float seconds);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Replaces any curve already bound to the same path and property.
  void SetCurve(std::string path, const AnimatedProperty& property, AnimationCurve curve);
  const std::vector<CurveBinding>& Curves() const { return curves_; }

  // Events are kept sorted by time; a non-finite time is refused (logged).
  void AddEvent(float time, std::string method, MethodArg argument = {});
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // The clip time for a playhead that has run `seconds` from the clip start: wrapped when the
  // clip loops, held at the ends otherwise.
  float WrapTime(double seconds) const;

  // Poses `root` and its descendants at `time` seconds (wrapped or held as above). Paths that do
  // not resolve are skipped.
  void SampleAnimation(GameObject& root, float time) const;

 private:
  std::string name_;
  float length_ = 1.0f;
  bool loop_ = false;
  std::vector<CurveBinding> curves_;
  std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine

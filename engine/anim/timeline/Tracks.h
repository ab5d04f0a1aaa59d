#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PoseBlender.h"
#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/core/object/MethodArg.h"
#include "engine/core/object/Ref.h"

namespace engine {

// The object a binding stands for: a game object itself, or the object of a bound component.
GameObject* BoundObject(Object* binding);

// --- activation: the bound object is active while one of the track's clips is ---

enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };

class ActivationTrack : public TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  // What the bound object is left as when the graph is torn down.
  PostPlaybackState postPlaybackState = PostPlaybackState::Revert;
  TimelineClip& AddActivation(double start, double duration) { return AddClip(nullptr, start, duration); }
  std::unique_ptr<TrackMixer> CreateTrackMixer(PlayableDirector& director, GameObject& owner) const override;
};

// --- animation: clips posed onto the bound object (or the bound animator's object), blended by weight ---

class AnimationClipBehaviour : public PlayableBehaviour {
 public:
  explicit AnimationClipBehaviour(ClipPtr c = nullptr) : clip(std::move(c)) {}
  ClipPtr clip;
};

class AnimationPlayableAsset : public PlayableAsset {
 public:
  explicit AnimationPlayableAsset(ClipPtr c = nullptr) : clip(std::move(c)) {}
  ClipPtr clip;
  std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&, GameObject&) const override {
    return std::make_unique<AnimationClipBehaviour>(clip);
  }
};

class AnimationTrack : public TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  // A negative duration takes the clip's length.
  TimelineClip& AddAnimation(ClipPtr clip, double start, double duration = -1.0);
  std::unique_ptr<TrackMixer> CreateTrackMixer(PlayableDirector& director, GameObject& owner) const override;
};

// --- signals: named methods called when the playhead crosses a marker ---

struct SignalEmitter {
  double time = 0.0;
  std::string method;
  MethodArg argument;
};

// Calls each marker's method on every component of the bound object (the director's own object
// when nothing is bound) that registered it, enabled or not. A method nobody registered is warned
// about once per track and name.
class SignalTrack : public TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  // A non-finite or negative time is refused (logged).
  void AddSignal(double time, std::string method, MethodArg argument = {});
  const std::vector<SignalEmitter>& Signals() const { return signals_; }
  void OnTimeCrossed(PlayableDirector& director, double from, double to, bool includeStart, Object* binding) const override;
  double EndTime() const override;

 private:
  std::vector<SignalEmitter> signals_;
};

}  // namespace engine

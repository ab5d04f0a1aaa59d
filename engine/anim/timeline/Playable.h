#pragma once
#include <vector>

namespace engine {

class Object;
class PlayableDirector;
class TrackAsset;
struct TimelineClip;

// What a behaviour is told about the frame being evaluated.
struct FrameInfo {
  double time = 0.0;       // timeline time
  double deltaTime = 0.0;  // timeline time since the last evaluation (0 after a jump or in Evaluate)
  float weight = 1.0f;     // a clip behaviour's input weight; 1 for a mixer
  bool manual = false;     // an Evaluate call, not a played frame
};

// The runtime object of a timeline clip (or, as TrackMixer, of a track). Made when the director
// builds its graph and destroyed when it is torn down (stop, a new asset, or the director's end).
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  virtual void OnGraphStart() {}
  virtual void OnGraphStop() {}
  // The clip became active (entered its range, or the director resumed) / stopped being active.
  virtual void OnBehaviourPlay(const FrameInfo& /*info*/) {}
  virtual void OnBehaviourPause(const FrameInfo& /*info*/) {}
  virtual void PrepareFrame(const FrameInfo& /*info*/) {}
  // `binding` is the track's bound object, or null when none is bound or it was destroyed.
  virtual void ProcessFrame(const FrameInfo& /*info*/, Object* /*binding*/) {}
  virtual void OnPlayableDestroy() {}
};

// One clip as its track's mixer sees it this frame.
struct PlayableInput {
  PlayableBehaviour* behaviour = nullptr;
  const TimelineClip* clip = nullptr;
  float weight = 0.0f;     // 0 outside the clip (and its extrapolation), ramps over blends
  double localTime = 0.0;  // seconds into the clip's own content
  double duration = 0.0;   // the clip's duration on the timeline
  bool active = false;     // inside the clip's range or its extrapolation
};

// Mixes a track's clips each evaluated frame: read the inputs and write the bound object.
class TrackMixer : public PlayableBehaviour {
 public:
  int InputCount() const { return static_cast<int>(inputs_.size()); }
  float GetInputWeight(int i) const { return Valid(i) ? inputs_[static_cast<size_t>(i)].weight : 0.0f; }
  const PlayableInput& GetInput(int i) const { return inputs_.at(static_cast<size_t>(i)); }
  template <class T>
  T* GetInputBehaviour(int i) const {
    return Valid(i) ? dynamic_cast<T*>(inputs_[static_cast<size_t>(i)].behaviour) : nullptr;
  }
  PlayableDirector* Director() const { return director_; }
  const TrackAsset* Track() const { return track_; }

 private:
  friend class PlayableDirector;
  bool Valid(int i) const { return i >= 0 && i < static_cast<int>(inputs_.size()); }
  std::vector<PlayableInput> inputs_;
  PlayableDirector* director_ = nullptr;
  const TrackAsset* track_ = nullptr;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timeline/Playable.h"

namespace engine {

class GameObject;

// What a clip does outside its own range, up to its neighbour (or the timeline's ends).
enum class ClipExtrapolation { None, Hold, Loop, PingPong, Continue };

// The asset placed on a track: makes the clip's behaviour when the director builds its graph.
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  // `owner` is the director's object; scene references resolve through director.GetReferenceValue.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) const = 0;
};

// A clip asset whose behaviour is a copy of a template: PlayableAssetOf<DribbleBehaviour>.
template <class Behaviour>
class PlayableAssetOf : public PlayableAsset {
 public:
  Behaviour templateBehaviour;
  PlayableAssetOf() = default;
  explicit PlayableAssetOf(Behaviour b) : templateBehaviour(std::move(b)) {}
  std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&, GameObject&) const override {
    return std::make_unique<Behaviour>(templateBehaviour);
  }
};

struct TimelineClip {
  std::string displayName;
  double start = 0.0;
  double duration = 1.0;
  // Linear ramps at the ends. Where clips overlap, the overlap is the blend of both instead,
  // so their weights sum to 1 across it.
  double blendIn = 0.0;
  double blendOut = 0.0;
  double clipIn = 0.0;     // local time at the clip's start
  double timeScale = 1.0;  // local seconds per timeline second
  ClipExtrapolation preExtrapolation = ClipExtrapolation::None;
  ClipExtrapolation postExtrapolation = ClipExtrapolation::None;
  std::shared_ptr<const PlayableAsset> asset;

  double End() const { return start + duration; }
};

// A track holds clips and makes the mixer that writes its bound object. Derive to make custom
// tracks: override CreateTrackMixer (and, for markers, OnTimeCrossed and EndTime).
class TrackAsset {
 public:
  explicit TrackAsset(std::string name = "Track") : name_(std::move(name)) {}
  virtual ~TrackAsset() = default;

  const std::string& Name() const { return name_; }
  bool muted = false;

  // A negative or non-finite start or duration is refused (logged) and read as 0.
  TimelineClip& AddClip(std::shared_ptr<const PlayableAsset> asset, double start, double duration);
  const std::vector<std::unique_ptr<TimelineClip>>& Clips() const { return clips_; }

  // One mixer per track, with one input per clip (in start order).
  virtual std::unique_ptr<TrackMixer> CreateTrackMixer(PlayableDirector& director, GameObject& owner) const;
  // Markers crossed while playing: (from, to], or [from, to] on the first frame of a play.
  virtual void OnTimeCrossed(PlayableDirector& /*director*/, double /*from*/, double /*to*/, bool /*includeStart*/,
                             Object* /*binding*/) const {}
  // The latest time a clip or marker of this track needs.
  virtual double EndTime() const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<TimelineClip>> clips_;
};

// A sequence of tracks. Build it once (in C++) and share it between directors.
class TimelineAsset {
 public:
  explicit TimelineAsset(std::string name = "Timeline") : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  template <class Track, class... Args>
  Track& AddTrack(Args&&... args) {
    auto track = std::make_unique<Track>(std::forward<Args>(args)...);
    Track& out = *track;
    tracks_.push_back(std::move(track));
    return out;
  }
  const std::vector<std::unique_ptr<TrackAsset>>& Tracks() const { return tracks_; }
  const TrackAsset* FindTrack(std::string_view name) const;

  // When > 0, the timeline lasts this long; otherwise until its last clip or marker ends.
  double fixedDuration = 0.0;
  double Duration() const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<TrackAsset>> tracks_;
};

}  // namespace engine

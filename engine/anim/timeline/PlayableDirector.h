#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {

// What the director does when the time reaches the timeline's end.
enum class DirectorWrapMode {
  Hold,  // stay on the last frame, still playing
  Loop,  // go on from the start
  None,  // stop (tearing the graph down)
};

enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

enum class PlayState { Stopped, Playing, Paused };

// Plays a timeline on its object: builds the graph (one behaviour per clip, one mixer per track),
// advances the time each frame, evaluates every track and tears the graph down on stop and when
// the director is destroyed (also when its scene unloads mid-play).
class PlayableDirector : public Component {
 public:
  // A graph built on a director that never woke (so gets no OnDestroy) is torn down here.
  ~PlayableDirector() override;
  void SetAsset(std::shared_ptr<const TimelineAsset> asset);
  const std::shared_ptr<const TimelineAsset>& Asset() const { return asset_; }

  // Plays once, as soon as the director is enabled and has an asset.
  bool playOnAwake = true;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  double initialTime = 0.0;

  // From the start (initialTime) when stopped, on from the same time when paused.
  void Play();
  void Play(std::shared_ptr<const TimelineAsset> asset);
  void Pause();
  void Resume() { Play(); }
  void Stop();
  // Builds the graph when needed and evaluates the current time now, without advancing it.
  void Evaluate();
  void RebuildGraph();

  double Time() const { return time_; }
  // A jump: markers between the old and the new time do not fire. Clamped to [0, duration].
  void SetTime(double time);
  double Duration() const { return asset_ ? asset_->Duration() : 0.0; }
  PlayState State() const { return state_; }
  bool IsGraphBuilt() const { return built_; }

  // --- bindings: the object each track writes ---
  void SetGenericBinding(const TrackAsset* track, Object* value);
  // By track name in the current asset; false when there is no such track.
  bool SetGenericBinding(std::string_view trackName, Object* value);
  Object* GetGenericBinding(const TrackAsset* track) const;
  // --- exposed references: scene objects that clip assets resolve by name ---
  void SetReferenceValue(std::string name, Object* value);
  Object* GetReferenceValue(std::string_view name) const;
  template <class T>
  T* GetReference(std::string_view name) const {
    return dynamic_cast<T*>(GetReferenceValue(name));
  }
  void ClearReferenceValue(std::string_view name);

  Event<PlayableDirector&>& Played() { return played_; }
  Event<PlayableDirector&>& Paused() { return paused_; }
  Event<PlayableDirector&>& Stopped() { return stopped_; }

  // --- called by the engine ---
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Tick(float scaledDelta, float unscaledDelta);
  // Advances by `deltaTime` seconds now, as a played frame (manual update mode).
  void Advance(double deltaTime);

 private:
  struct ClipRun {
    const TimelineClip* clip = nullptr;
    std::unique_ptr<PlayableBehaviour> behaviour;
    double blendIn = 0.0, blendOut = 0.0;  // with overlaps counted in
    double extrapolateFrom = 0.0, extrapolateTo = 0.0;
    bool playing = false;
  };
  struct TrackRun {
    const TrackAsset* track = nullptr;
    std::unique_ptr<TrackMixer> mixer;
    std::vector<ClipRun> clips;
  };

  void AutoPlay();
  void Build();
  void Teardown();
  void EvaluateAt(double from, double to, bool includeStart, bool manual, double delta);
  void PauseClips(const FrameInfo& info);
  template <class F>
  void Call(const char* what, F&& call);
  void FinishDeferred();

  std::shared_ptr<const TimelineAsset> asset_;
  std::shared_ptr<const TimelineAsset> builtAsset_;
  std::vector<TrackRun> graph_;
  std::vector<std::pair<const TrackAsset*, Ref<Object>>> bindings_;
  std::vector<std::pair<std::string, Ref<Object>>> references_;
  double time_ = 0.0;
  PlayState state_ = PlayState::Stopped;
  bool built_ = false;
  bool fresh_ = true;        // the next played frame's marker window includes its start
  bool evaluating_ = false;  // inside an evaluation: stops and rebuilds wait until it ends
  bool stopDeferred_ = false;
  bool autoPlayed_ = false;
  Event<PlayableDirector&> played_, paused_, stopped_;
};

}  // namespace engine

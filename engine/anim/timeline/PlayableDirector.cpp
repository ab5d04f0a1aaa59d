/*
 * Play builds a graph from the asset's tracks and clips, and each Advance then moves time_ on and
 * hands the frame to EvaluateAt. That works out a weight and local time per clip, runs the clip
 * behaviours, then their track's mixer, and lastly, on played frames, the markers. Calls into
 * behaviours, mixers and assets can reenter the director, so evaluating_ blocks nested evaluation
 * and turns Stop into a request that FinishDeferred carries out afterwards.
 */
#include "engine/anim/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/anim/AnimationRunner.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

namespace {
// Maps a time relative to the clip's start, but outside its range, to a time in its content. With
// duration 2, Loop turns 5 into 1 and -0.5 into 1.5, while PingPong turns 3 into 1 and -0.5 into
// 0.5.
double Extrapolate(ClipExtrapolation mode, double rel, double duration) {
  if (duration <= 0.0) return 0.0;
  switch (mode) {
    case ClipExtrapolation::Hold: return std::clamp(rel, 0.0, duration);
    case ClipExtrapolation::Loop: {
      double r = rel - std::floor(rel / duration) * duration;
      // For a tiny negative rel the result can round up to exactly duration, which counts as the
      // start of a pass.
      return r >= duration ? 0.0 : r;
    }
    case ClipExtrapolation::PingPong: {
      double r = rel - std::floor(rel / (2.0 * duration)) * 2.0 * duration;
      return duration - std::abs(r - duration);
    }
    case ClipExtrapolation::Continue:
    case ClipExtrapolation::None: return rel;
  }
  return rel;
}
}  // namespace

template <class F>
void PlayableDirector::Call(const char* what, F&& call) {
  World::Current().Guard(*this, what, std::forward<F>(call));
}

void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
  if (asset == asset_) return;
  if (built_) {
    if (evaluating_) {
      World::Current().Log().Error("PlayableDirector: the asset cannot change during its own evaluation");
      return;
    }
    Stop();
  }
  asset_ = std::move(asset);
  // Covers a director that was enabled before it had an asset.
  AutoPlay();
}

// --- bindings and references ---

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
  if (!track) return;
  for (auto& [t, ref] : bindings_) {
    if (t == track) {
      ref = value;
      return;
    }
  }
  bindings_.emplace_back(track, value);
}

bool PlayableDirector::SetGenericBinding(std::string_view trackName, Object* value) {
  const TrackAsset* track = asset_ ? asset_->FindTrack(trackName) : nullptr;
  if (!track) {
    World::Current().Log().Error("PlayableDirector on '" + Name() + "': no track named '" + std::string(trackName) + "'");
    return false;
  }
  SetGenericBinding(track, value);
  return true;
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
  for (auto& [t, ref] : bindings_) {
    if (t == track) return ref.Get();
  }
  return nullptr;
}

void PlayableDirector::SetReferenceValue(std::string name, Object* value) {
  for (auto& [n, ref] : references_) {
    if (n == name) {
      ref = value;
      return;
    }
  }
  references_.emplace_back(std::move(name), value);
}

Object* PlayableDirector::GetReferenceValue(std::string_view name) const {
  for (auto& [n, ref] : references_) {
    if (n == name) return ref.Get();
  }
  return nullptr;
}

void PlayableDirector::ClearReferenceValue(std::string_view name) {
  std::erase_if(references_, [&](const auto& r) { return r.first == name; });
}

// --- graph ---

void PlayableDirector::Build() {
  if (built_ || !asset_) return;
  // The graph holds raw pointers to tracks and clips; this reference keeps them alive until
  // Teardown has made its last callback.
  builtAsset_ = asset_;
  graph_.clear();
  graph_.reserve(asset_->Tracks().size());
  GameObject& owner = *GetGameObject();
  const double timelineEnd = asset_->Duration();
  for (auto& trackPtr : asset_->Tracks()) {
    const TrackAsset& track = *trackPtr;
    TrackRun& run = graph_.emplace_back();
    run.track = &track;
    Call("timeline mixer", [&] { run.mixer = track.CreateTrackMixer(*this, owner); });
    if (!run.mixer) run.mixer = std::make_unique<TrackMixer>();
    run.mixer->director_ = this;
    run.mixer->track_ = &track;
    const auto& clips = track.Clips();
    run.clips.resize(clips.size());
    run.mixer->inputs_.resize(clips.size());
    // Neighbours in time decide the blends of overlaps and how far extrapolation reaches.
    std::vector<size_t> order(clips.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts indices, not clips: a clip's start can be edited after AddClip, and input i must stay
    // clip i of the track.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return clips[a]->start < clips[b]->start; });
    for (size_t k = 0; k < order.size(); ++k) {
      const size_t i = order[k];
      const TimelineClip& c = *clips[i];
      ClipRun& cr = run.clips[i];
      cr.clip = &c;
      const double d = std::max(0.0, c.duration);
      const TimelineClip* prev = k > 0 ? clips[order[k - 1]].get() : nullptr;
      const TimelineClip* next = k + 1 < order.size() ? clips[order[k + 1]].get() : nullptr;
      // With the previous clip at 0 to 3 and this one at 2 to 6, overlapIn is 1, so this clip
      // fades in over 2 to 3 while the other fades out. An overlap replaces the authored blend,
      // and either is limited to the clip's length.
      const double overlapIn = prev ? prev->End() - c.start : 0.0;
      const double overlapOut = next ? c.End() - next->start : 0.0;
      cr.blendIn = std::clamp(overlapIn > 0.0 ? overlapIn : (std::isfinite(c.blendIn) ? c.blendIn : 0.0), 0.0, d);
      cr.blendOut = std::clamp(overlapOut > 0.0 ? overlapOut : (std::isfinite(c.blendOut) ? c.blendOut : 0.0), 0.0, d);
      // The gap before a clip belongs to the previous clip's post-extrapolation when it has one.
      const bool prevHolds = prev && prev->postExtrapolation != ClipExtrapolation::None;
      // With clips at 0 to 2 and 5 to 6, the second one's pre-extrapolation reaches back to 2, or
      // not at all if the first has a post-extrapolation, which may run up to 5.
      cr.extrapolateFrom = prevHolds ? c.start : (prev ? std::min(prev->End(), c.start) : 0.0);
      cr.extrapolateTo = next ? std::max(next->start, c.End()) : std::max(timelineEnd, c.End());
      if (c.asset) {
        Call("timeline clip", [&] { cr.behaviour = c.asset->CreatePlayable(*this, owner); });
      }
      PlayableInput& in = run.mixer->inputs_[i];
      in.behaviour = cr.behaviour.get();
      in.clip = &c;
      in.duration = d;
    }
  }
  built_ = true;
  for (auto& run : graph_) {
    for (auto& cr : run.clips) {
      if (cr.behaviour) Call("OnGraphStart", [&] { cr.behaviour->OnGraphStart(); });
    }
    Call("OnGraphStart", [&] { run.mixer->OnGraphStart(); });
  }
}

// Clearing playing makes the next evaluation call OnBehaviourPlay again on active clips, which is
// how a resume reaches them.
void PlayableDirector::PauseClips(const FrameInfo& info) {
  for (auto& run : graph_) {
    for (auto& cr : run.clips) {
      if (!cr.playing) continue;
      cr.playing = false;
      if (cr.behaviour) Call("OnBehaviourPause", [&] { cr.behaviour->OnBehaviourPause(info); });
    }
  }
}

// Pause, stop and destroy run as three full passes, so each OnGraphStop comes before the first
// OnPlayableDestroy. The objects themselves are freed when the local graph goes out of scope.
void PlayableDirector::Teardown() {
  if (!built_) return;
  // Taken out first, so a behaviour that stops the director from its teardown finds nothing left.
  std::vector<TrackRun> graph;
  graph.swap(graph_);
  built_ = false;
  FrameInfo info;
  info.time = time_;
  for (auto& run : graph) {
    for (auto& cr : run.clips) {
      if (cr.playing && cr.behaviour) Call("OnBehaviourPause", [&] { cr.behaviour->OnBehaviourPause(info); });
      cr.playing = false;
    }
  }
  for (auto& run : graph) {
    for (auto& cr : run.clips) {
      if (cr.behaviour) Call("OnGraphStop", [&] { cr.behaviour->OnGraphStop(); });
    }
    Call("OnGraphStop", [&] { run.mixer->OnGraphStop(); });
  }
  for (auto& run : graph) {
    for (auto& cr : run.clips) {
      if (cr.behaviour) Call("OnPlayableDestroy", [&] { cr.behaviour->OnPlayableDestroy(); });
    }
    Call("OnPlayableDestroy", [&] { run.mixer->OnPlayableDestroy(); });
  }
  builtAsset_.reset();
}

void PlayableDirector::RebuildGraph() {
  if (evaluating_) {
    World::Current().Log().Error("PlayableDirector: the graph cannot be rebuilt during its own evaluation");
    return;
  }
  const PlayState state = state_;
  Teardown();
  Build();
  if (state == PlayState::Playing) fresh_ = true;
}

// --- playback ---

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
  SetAsset(std::move(asset));
  Play();
}

void PlayableDirector::Play() {
  if (!asset_) {
    World::Current().Log().Error("PlayableDirector.Play on '" + Name() + "': no timeline asset");
    return;
  }
  if (state_ == PlayState::Playing) return;
  stopDeferred_ = false;
  // Only a stopped director goes back to initialTime, so a SetTime made while stopped is lost
  // here. A paused one keeps its time.
  if (state_ == PlayState::Stopped) {
    time_ = std::isfinite(initialTime) ? std::clamp(initialTime, 0.0, Duration()) : 0.0;
    fresh_ = true;
  }
  Build();
  state_ = PlayState::Playing;
  played_.Invoke(*this);
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  FrameInfo info;
  info.time = time_;
  PauseClips(info);
  paused_.Invoke(*this);
}

void PlayableDirector::Stop() {
  if (evaluating_) {
    // A playing director stays Playing until the evaluation ends, so a Play right after this
    // returns early and the stop still happens.
    stopDeferred_ = true;
    return;
  }
  stopDeferred_ = false;
  // built_ counts too, because Evaluate can build a graph on a director that was never played. A
  // repeated Stop raises no event.
  const bool wasRunning = state_ != PlayState::Stopped || built_;
  Teardown();
  state_ = PlayState::Stopped;
  time_ = std::isfinite(initialTime) ? std::max(0.0, initialTime) : 0.0;
  if (wasRunning) stopped_.Invoke(*this);
}

void PlayableDirector::SetTime(double time) {
  if (!std::isfinite(time)) {
    World::Current().Log().Error("PlayableDirector.SetTime on '" + Name() + "': time is not finite; ignored");
    return;
  }
  time_ = std::clamp(time, 0.0, std::max(0.0, Duration()));
  // A marker exactly at the new time does not fire either: after SetTime(2) the next frame's
  // window starts just past 2.
  fresh_ = false;
}

void PlayableDirector::Evaluate() {
  if (!asset_ || evaluating_) return;
  Build();
  // Leaves state_ and fresh_ alone, so a later first played frame still includes the markers at
  // its start.
  EvaluateAt(time_, time_, false, true, 0.0);
  FinishDeferred();
}

void PlayableDirector::FinishDeferred() {
  if (stopDeferred_) Stop();
}

void PlayableDirector::Tick(float scaledDelta, float unscaledDelta) {
  if (state_ != PlayState::Playing) return;
  switch (timeUpdateMode) {
    case DirectorUpdateMode::GameTime: Advance(scaledDelta); break;
    case DirectorUpdateMode::UnscaledGameTime: Advance(unscaledDelta); break;
    case DirectorUpdateMode::Manual: break;
  }
}

void PlayableDirector::Advance(double deltaTime) {
  if (state_ != PlayState::Playing || evaluating_ || IsDestroyPending()) return;
  if (!std::isfinite(deltaTime) || deltaTime < 0.0) {
    World::Current().Log().Error("PlayableDirector on '" + Name() + "': delta is not a valid time; ignored");
    return;
  }
  if (!built_) Build();
  const double duration = std::max(0.0, Duration());
  const double from = time_;
  const bool start = fresh_;
  fresh_ = false;
  double to = from + deltaTime;
  // Reaching the end exactly is an ordinary frame for Hold, but already the end for None and Loop.
  if (to < duration || (to == duration && extrapolationMode == DirectorWrapMode::Hold)) {
    time_ = to;
    EvaluateAt(from, to, start, false, deltaTime);
  } else {
    switch (extrapolationMode) {
      case DirectorWrapMode::Hold:
        time_ = duration;
        EvaluateAt(from, duration, start, false, duration - from);
        break;
      case DirectorWrapMode::None:
        time_ = duration;
        EvaluateAt(from, duration, start, false, duration - from);
        // The last frame is evaluated first, since Stop destroys the graph and resets time_.
        Stop();
        break;
      case DirectorWrapMode::Loop: {
        // A zero length would make the fmod below return NaN.
        if (duration <= 0.0) {
          time_ = 0.0;
          EvaluateAt(0.0, 0.0, start, false, 0.0);
          break;
        }
        // The end of this loop's markers, then the next loop's from its start.
        EvaluateAt(from, duration, start, false, duration - from);
        // A callback in the first part may have paused or stopped the director.
        if (state_ != PlayState::Playing || stopDeferred_) break;
        // With a duration of 4, from 3 and a delta of 10, to is 13: the frame evaluates 3 to 4,
        // then 0 to 1. The two whole loops between are skipped, markers included.
        const double wrapped = std::fmod(to - duration, duration);
        time_ = wrapped;
        EvaluateAt(0.0, wrapped, true, false, wrapped);
        break;
      }
    }
  }
  FinishDeferred();
}

void PlayableDirector::EvaluateAt(double from, double to, bool includeStart, bool manual, double delta) {
  if (!built_) return;
  evaluating_ = true;
  const double t = to;
  FrameInfo info;
  info.time = t;
  info.deltaTime = delta;
  info.manual = manual;
  for (auto& run : graph_) {
    if (run.track->muted) continue;
    Object* binding = GetGenericBinding(run.track);
    for (size_t i = 0; i < run.clips.size(); ++i) {
      ClipRun& cr = run.clips[i];
      const TimelineClip& c = *cr.clip;
      PlayableInput& in = run.mixer->inputs_[i];
      const double d = in.duration;
      double rel = t - c.start;
      float w = 0.0f;
      bool active = false;
      // Both ends count as inside, so a clip that ends with the timeline is still active on the
      // last frame.
      if (t >= c.start && t <= c.start + d) {
        active = true;
        double weight = 1.0;
        // With a length of 4, blendIn 1 and blendOut 2, rel 0.25 gives 0.25 and rel 3 gives 0.5.
        // Where the two ramps overlap, the lower one wins.
        if (cr.blendIn > 0.0 && rel < cr.blendIn) weight = std::min(weight, rel / cr.blendIn);
        if (cr.blendOut > 0.0 && rel > d - cr.blendOut) weight = std::min(weight, (d - rel) / cr.blendOut);
        w = static_cast<float>(std::clamp(weight, 0.0, 1.0));
      } else if (t < c.start && c.preExtrapolation != ClipExtrapolation::None && t >= cr.extrapolateFrom) {
        active = true;
        // A blend has its ramp at 0 on this edge, so a weight of 1 beyond it would make the clip
        // pop.
        w = cr.blendIn > 0.0 ? 0.0f : 1.0f;
        rel = Extrapolate(c.preExtrapolation, rel, d);
      } else if (t > c.start + d && c.postExtrapolation != ClipExtrapolation::None && t <= cr.extrapolateTo) {
        active = true;
        w = cr.blendOut > 0.0 ? 0.0f : 1.0f;
        rel = Extrapolate(c.postExtrapolation, rel, d);
      }
      in.active = active;
      in.weight = w;
      // An inactive clip reads the nearest end of its own content.
      in.localTime = c.clipIn + (active ? rel : std::clamp(rel, 0.0, d)) * c.timeScale;
      if (!cr.behaviour) continue;
      FrameInfo clipInfo = info;
      clipInfo.weight = w;
      if (active && !cr.playing) {
        cr.playing = true;
        Call("OnBehaviourPlay", [&] { cr.behaviour->OnBehaviourPlay(clipInfo); });
      } else if (!active && cr.playing) {
        cr.playing = false;
        Call("OnBehaviourPause", [&] { cr.behaviour->OnBehaviourPause(clipInfo); });
      }
      if (active) {
        Call("PrepareFrame", [&] { cr.behaviour->PrepareFrame(clipInfo); });
        Call("ProcessFrame", [&] { cr.behaviour->ProcessFrame(clipInfo, binding); });
      }
    }
    // The mixer runs after its inputs are refreshed, even when no clip is active, so that it can
    // react to that, as ActivationMixer does by switching its object off.
    Call("PrepareFrame", [&] { run.mixer->PrepareFrame(info); });
    Call("ProcessFrame", [&] { run.mixer->ProcessFrame(info, binding); });
  }
  // Markers wait until the tracks have written their objects. The binding is read again because a
  // callback may have changed it.
  if (!manual) {
    for (auto& run : graph_) {
      if (run.track->muted) continue;
      Object* binding = GetGenericBinding(run.track);
      Call("timeline markers", [&] { run.track->OnTimeCrossed(*this, from, to, includeStart, binding); });
    }
  }
  evaluating_ = false;
}

// --- lifecycle ---

void PlayableDirector::OnEnable() {
  World::Current().Get<AnimationRunner>().Directors().Add(this);
  AutoPlay();
}

void PlayableDirector::AutoPlay() {
  if (!playOnAwake || autoPlayed_ || !asset_ || !IsActiveAndEnabled()) return;
  // Stays set for good, so disabling and enabling the director does not start it again.
  autoPlayed_ = true;
  Play();
}

void PlayableDirector::OnDisable() {
  // The state and graph are kept. TryGet allows for a world that no longer has the runner.
  if (auto* runner = World::Current().TryGet<AnimationRunner>()) runner->Directors().Remove(this);
}

void PlayableDirector::OnDestroy() { Stop(); }

// Runs Teardown rather than Stop, so no Stopped event is raised. Call needs a current world;
// without one the graph is freed with no callbacks.
PlayableDirector::~PlayableDirector() {
  evaluating_ = false;
  if (built_ && World::TryCurrent()) Teardown();
}

}  // namespace engine

/*
 * Turns timeline tracks into effects on game objects: one mixer switches the bound object on and
 * off, another blends animation clips onto it, and signals send it messages. The mixers read
 * inputs that the director refreshes on each evaluation, while signals go out in the marker pass
 * that follows.
 */
#include "engine/anim/timeline/Tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

// A component stands for the object it sits on; other kinds of binding give null, which the tracks
// treat as nothing to write.
GameObject* BoundObject(Object* binding) {
  if (!binding) return nullptr;
  if (auto* go = dynamic_cast<GameObject*>(binding)) return go;
  if (auto* c = dynamic_cast<Component*>(binding)) return c->GetGameObject();
  return nullptr;
}

namespace {

class ActivationMixer : public TrackMixer {
 public:
  explicit ActivationMixer(PostPlaybackState post) : post_(post) {}

  void ProcessFrame(const FrameInfo&, Object* binding) override {
    GameObject* go = BoundObject(binding);
    if (!go) return;
    // The object's state is saved before this mixer first writes it, so Revert can bring it back.
    // Binding another object saves that one's state instead.
    if (target_.Get() != go) {
      target_ = go;
      initial_ = go->ActiveSelf();
    }
    bool on = false;
    // Uses active rather than weight, because a clip at the very start of its fade has weight 0.
    for (int i = 0; i < InputCount(); ++i) on = on || GetInput(i).active;
    go->SetActive(on);
  }

  void OnGraphStop() override {
    GameObject* go = target_.Get();
    if (!go || go->IsDestroyPending()) return;
    switch (post_) {
      case PostPlaybackState::Active: go->SetActive(true); break;
      case PostPlaybackState::Inactive: go->SetActive(false); break;
      case PostPlaybackState::Revert: go->SetActive(initial_); break;
      case PostPlaybackState::LeaveAsIs: break;
    }
  }

 private:
  PostPlaybackState post_;
  Ref<GameObject> target_;
  bool initial_ = true;
};

class AnimationMixer : public TrackMixer {
 public:
  void ProcessFrame(const FrameInfo&, Object* binding) override {
    GameObject* root = BoundObject(binding);
    if (!root) return;
    // Set on each evaluation, since the binding can change while playing.
    blender_.SetRoot(root);
    blender_.BeginFrame();
    blender_.BeginLayer();
    for (int i = 0; i < InputCount(); ++i) {
      const PlayableInput& in = GetInput(i);
      auto* b = dynamic_cast<AnimationClipBehaviour*>(in.behaviour);
      if (!b || !b->clip || !in.active || in.weight <= 0.0f) continue;
      blender_.AddClip(b->clip, b->clip->WrapTime(in.localTime), in.weight);
    }
    blender_.EndLayer(1.0f);
    blender_.Apply();
  }

 private:
  PoseBlender blender_;
};

}  // namespace

std::unique_ptr<TrackMixer> ActivationTrack::CreateTrackMixer(PlayableDirector&, GameObject&) const {
  return std::make_unique<ActivationMixer>(postPlaybackState);
}

TimelineClip& AnimationTrack::AddAnimation(ClipPtr clip, double start, double duration) {
  // With a clip of 2 seconds, a start of 1 and a duration of -1 cover 1 to 3.
  if (duration < 0.0) duration = clip ? clip->Length() : 0.0;
  auto asset = std::make_shared<AnimationPlayableAsset>(clip);
  TimelineClip& c = AddClip(std::move(asset), start, duration);
  if (clip) c.displayName = clip->Name();
  return c;
}

std::unique_ptr<TrackMixer> AnimationTrack::CreateTrackMixer(PlayableDirector&, GameObject&) const {
  return std::make_unique<AnimationMixer>();
}

void SignalTrack::AddSignal(double time, std::string method, MethodArg argument) {
  if (!std::isfinite(time) || time < 0.0) {
    Log::Error("SignalTrack '" + Name() + "': signal '" + method + "' needs a time of 0 or more; not added");
    return;
  }
  SignalEmitter s{time, std::move(method), std::move(argument)};
  auto at = std::upper_bound(signals_.begin(), signals_.end(), time,
                             [](double t, const SignalEmitter& e) { return t < e.time; });
  signals_.insert(at, std::move(s));
}

void SignalTrack::OnTimeCrossed(PlayableDirector& director, double from, double to, bool includeStart,
                                Object* binding) const {
  // Without a binding the director's own object receives the signals; a binding that leads to no
  // game object sends none.
  GameObject* target = binding ? BoundObject(binding) : director.GetGameObject();
  if (!target) return;
  for (const SignalEmitter& s : signals_) {
    // A signal at 2 fires in the frame from 1.9 to 2 and not again in the one from 2 to 2.1, whose
    // start is left out.
    const bool crossed = (includeStart ? s.time >= from : s.time > from) && s.time <= to;
    if (!crossed) continue;
    if (target->SendMessage(s.method, s.argument) > 0) continue;
    World& world = World::Current();
    if (world.Get<AnimationRunner>().FirstMissingReceiver(this, s.method)) {
      world.Log().Warning("signal '" + s.method + "' of track '" + Name() + "' has no receiver on '" + target->Name() + "'");
    }
  }
}

double SignalTrack::EndTime() const {
  // A signal after the last clip lengthens the timeline, unless its length is fixed, so that
  // playback reaches it.
  double end = TrackAsset::EndTime();
  for (auto& s : signals_) end = std::max(end, s.time);
  return end;
}

}  // namespace engine

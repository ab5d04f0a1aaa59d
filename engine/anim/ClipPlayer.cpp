/*
 * Steps named clips along their own playheads and poses the object's hierarchy from the ones that
 * play. Tick moves each playhead, keeps the stretch it crossed as an EventWindow, poses through
 * the blender, then clears the clips that ended and last of all fires events. Play and Stop change
 * only flags and times in the state list; the pose follows at the next Tick or Sample.
 * AnimationRunner lists the player between OnEnable and OnDisable.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/EventWindow.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

void ClipState::SetNormalizedTime(float t) {
  if (!std::isfinite(t)) return;
  // The result is not wrapped: 2.5 on a 2 s clip puts the playhead at 5 s, halfway through the
  // third loop if the clip loops.
  time = static_cast<double>(t) * Length();
  fresh = true;
}

void ClipState::SetTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  time = seconds;
  fresh = true;
}

ClipState* ClipPlayer::AddClip(ClipPtr clip, std::string name) {
  if (!clip) {
    World::Current().Log().Error("ClipPlayer.AddClip on '" + Name() + "': no clip");
    return nullptr;
  }
  if (name.empty()) name = clip->Name();
  // Must come before the clip is moved into a state below, and before AutoPlay, which does nothing
  // without a default.
  if (!defaultClip_) defaultClip_ = clip;
  for (auto& s : states_) {
    if (s->name == name) {
      // Swapping the clip in place keeps the state's address, speed and playhead, so pointers
      // returned earlier stay valid.
      s->clip = std::move(clip);
      return s.get();
    }
  }
  auto state = std::make_unique<ClipState>();
  state->name = std::move(name);
  state->clip = std::move(clip);
  states_.push_back(std::move(state));
  ClipState* added = states_.back().get();
  AutoPlay();
  return added;
}

void ClipPlayer::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const std::unique_ptr<ClipState>& s) { return s->name == name; });
}

void ClipPlayer::SetDefaultClip(ClipPtr clip) {
  if (clip) {
    bool known = false;
    // Play() finds the default by comparing clip pointers in the state list, so an unlisted clip
    // has to be added first.
    for (auto& s : states_) known = known || s->clip == clip;
    if (!known) AddClip(clip);
  }
  defaultClip_ = std::move(clip);
  AutoPlay();
}

ClipState* ClipPlayer::GetState(std::string_view name) {
  for (auto& s : states_) {
    if (s->name == name) return s.get();
  }
  return nullptr;
}

bool ClipPlayer::Play() {
  if (!defaultClip_) {
    World::Current().Log().Error("ClipPlayer.Play on '" + Name() + "': no default clip");
    return false;
  }
  for (auto& s : states_) {
    if (s->clip == defaultClip_) return Play(s->name);
  }
  return false;
}

bool ClipPlayer::Play(std::string_view name) {
  ClipState* target = GetState(name);
  if (!target) {
    World::Current().Log().Error("ClipPlayer.Play on '" + Name() + "': no clip named '" + std::string(name) + "'");
    return false;
  }
  for (auto& s : states_) {
    if (s.get() != target) s->playing = false;
  }
  if (!target->playing) {
    // A clip resting at the end it moves towards is rewound, or the next Tick would end it at
    // once. At speed -1 and time 0, play starts again from Length().
    const bool atEnd = target->clip->Loop() ? false
                       : target->speed >= 0.0f ? target->time >= target->Length()
                                               : target->time <= 0.0;
    if (atEnd) target->time = target->speed >= 0.0f ? 0.0 : target->Length();
    target->fresh = true;
    target->playing = true;
  }
  return true;
}

void ClipPlayer::Stop() {
  for (auto& s : states_) {
    s->playing = false;
    s->time = 0.0;
  }
}

void ClipPlayer::Stop(std::string_view name) {
  if (ClipState* s = GetState(name)) {
    s->playing = false;
    s->time = 0.0;
  }
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) { return s->playing && s->name == name; });
}

void ClipPlayer::OnEnable() {
  World::Current().Get<AnimationRunner>().Players().Add(this);
  AutoPlay();
}

void ClipPlayer::AutoPlay() {
  // Called wherever the last missing condition may be met: on enabling, on adding a clip, on
  // setting the default. Nothing resets autoPlayed_, so enabling again does not start the clip a
  // second time.
  if (!playAutomatically || autoPlayed_ || !defaultClip_ || !IsActiveAndEnabled()) return;
  autoPlayed_ = true;
  Play();
}

void ClipPlayer::OnDisable() {
  if (auto* runner = World::Current().TryGet<AnimationRunner>()) runner->Players().Remove(this);
}

void ClipPlayer::Sample() { Pose(); }

void ClipPlayer::PrepareBindings() {
  blender_.SetRoot(GetGameObject());
  for (auto& s : states_) blender_.Prepare(s->clip);
  // Tick adds at most one window per state, so this is enough room until more clips are added.
  windows_.reserve(states_.size());
}

void ClipPlayer::Pose() {
  blender_.SetRoot(GetGameObject());
  blender_.BeginFrame();
  blender_.BeginLayer();
  for (auto& s : states_) {
    // Equal weights: should a caller set `playing` on two states, a channel both drive gets their
    // average.
    if (s->playing) blender_.AddClip(s->clip, s->clip->WrapTime(s->time), 1.0f);
  }
  blender_.EndLayer(1.0f);
  blender_.Apply();
}

void ClipPlayer::Tick(float deltaTime) {
  if (IsDestroyPending() || !std::isfinite(deltaTime)) return;
  bool any = false;
  // Windows are gathered first and fired after the pose; a receiver may change this player.
  windows_.clear();
  for (auto& s : states_) {
    if (!s->playing) continue;
    any = true;
    const double prev = s->time;
    const double length = s->Length();
    s->time += static_cast<double>(deltaTime) * s->speed;
    bool ended = false;
    if (!s->clip->Loop()) {
      // A 1 s clip at 0.95 stepped by 0.1 is held at 1.0, so an event at 1.0 still fires. At speed
      // 0 a playhead on the end does not count as ended, unless the clip has no length.
      if (s->time >= length && s->speed >= 0.0f) s->time = length, ended = s->speed > 0.0f || length <= 0.0;
      if (s->time <= 0.0 && s->speed < 0.0f) s->time = 0.0, ended = true;
    }
    windows_.push_back(EventWindow{s->clip, prev, s->time, length, s->fresh, true});
    s->fresh = false;
    s->finishing = ended;
  }
  if (!any) return;
  Pose();  // a clip that reached its end is posed there once more, then stops
  for (auto& s : states_) {
    // Cleared before events fire, so a receiver sees the ended clip as stopped and can call Play
    // without having it undone here.
    if (s->finishing) s->playing = s->finishing = false;
  }
  // Loops by index over copies, because a receiver that ticks this player refills windows_ and
  // would invalidate iterators and references.
  for (size_t i = 0; i < windows_.size(); ++i) {
    const EventWindow window = windows_[i];
    FireClipEvents(*GetGameObject(), window);
  }
}

}  // namespace engine

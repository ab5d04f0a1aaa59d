#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/EventWindow.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/object/Component.h"

namespace engine {

// One clip of a player: where its playhead is and how fast it moves.
struct ClipState {
  std::string name;
  ClipPtr clip;
  float speed = 1.0f;
  double time = 0.0;  // seconds, unwrapped: a looping clip's second loop starts at its length
  bool playing = false;
  bool fresh = true;  // the next step's events include the start point
  bool finishing = false;

  float Length() const { return clip ? clip->Length() : 0.0f; }
  float NormalizedTime() const { return Length() > 0.0f ? static_cast<float>(time / Length()) : 0.0f; }
  // A jump, not a crossing: events between the old and the new time do not fire.
  void SetNormalizedTime(float t);
  void SetTime(float seconds);
};

// The plain clip-list player: named clips, one playing at a time, no state machine. A clip that
// does not loop stops at its end and holds its last pose. Events reach every component of this
// object that registered their names.
class ClipPlayer : public Component {
 public:
  // Names default to the clip's own name; a second clip of the same name replaces the first.
  ClipState* AddClip(ClipPtr clip, std::string name = {});
  void RemoveClip(std::string_view name);
  int ClipCount() const { return static_cast<int>(states_.size()); }
  // The default clip (the first added unless set).
  const ClipPtr& DefaultClip() const { return defaultClip_; }
  void SetDefaultClip(ClipPtr clip);

  // Plays the default clip once, as soon as the player is enabled and has one.
  bool playAutomatically = true;
  bool useUnscaledTime = false;

  // Plays the default or the named clip from its start (or on from where it is when it already
  // plays) and stops the others. False (logged) when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Null when there is no such clip.
  ClipState* GetState(std::string_view name);
  // Poses the object at the playing clips' current times now.
  void Sample();
  // Resolves every clip's bindings now, without posing, so that a first play in steady play does
  // not allocate. The hierarchy under the player should be complete.
  void PrepareBindings();

  void OnEnable() override;
  void OnDisable() override;
  void Tick(float deltaTime);

 private:
  void Pose();
  void AutoPlay();
  std::vector<std::unique_ptr<ClipState>> states_;
  ClipPtr defaultClip_;
  PoseBlender blender_;
  std::vector<EventWindow> windows_;
  bool autoPlayed_ = false;
};

}  // namespace engine

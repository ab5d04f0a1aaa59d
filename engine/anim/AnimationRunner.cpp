/*
 * Ticks the registered animators, clip players, directors and cameras, passing over those that are
 * not active and enabled. An animator's update mode decides whether it moves in the fixed step or
 * in the frame pass, and on which clock.
 */
#include "engine/anim/AnimationRunner.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/time/Time.h"

namespace engine {

void AnimationRunner::OnFixedStep(float dt) {
  animators_.ForEach([&](Animator& a) {
    if (a.UpdateMode() == AnimatorUpdateMode::AnimatePhysics && a.IsActiveAndEnabled()) a.Tick(dt);
  });
}

void AnimationRunner::OnAnimate() {
  const float scaled = Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  animators_.ForEach([&](Animator& a) {
    if (!a.IsActiveAndEnabled()) return;
    switch (a.UpdateMode()) {
      case AnimatorUpdateMode::Normal: a.Tick(scaled); break;
      case AnimatorUpdateMode::UnscaledTime: a.Tick(unscaled); break;
      // Already ticked in OnFixedStep; a tick here would advance it twice.
      case AnimatorUpdateMode::AnimatePhysics: break;
    }
  });
  players_.ForEach([&](ClipPlayer& p) {
    if (p.IsActiveAndEnabled()) p.Tick(p.useUnscaledTime ? unscaled : scaled);
  });
  directors_.ForEach([&](PlayableDirector& d) {
    if (d.IsActiveAndEnabled()) d.Tick(scaled, unscaled);
  });
}

void AnimationRunner::OnLateFrame() {
  cameras_.ForEach([&](VirtualCamera& c) {
    if (c.IsActiveAndEnabled()) c.Follow();
  });
  // A second pass, so that no camera drives its output while another has still to follow its
  // target.
  cameras_.ForEach([&](VirtualCamera& c) {
    if (c.IsActiveAndEnabled()) c.DriveOutput();
  });
}

// Sources are told apart by address, so two clips that name the same method each get one true.
bool AnimationRunner::FirstMissingReceiver(const void* clip, std::string_view method) {
  for (auto& [c, name] : warned_) {
    if (c == clip && name == method) return false;
  }
  warned_.emplace_back(clip, std::string(method));
  return true;
}

}  // namespace engine

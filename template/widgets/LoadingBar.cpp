/*
 * Steps a transform through a list of Euler rotations, filled by the constructor with twelve that
 * lie 30 degrees apart. Awake picks the transform and sets the first deadline, which Update
 * compares with the unscaled time.
 */
#include "template/widgets/LoadingBar.h"

#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"

LoadingBar::LoadingBar() {
  rotations.reserve(12);
  for (int k = 0; k < 12; ++k) rotations.push_back({0, 0, 30.0f * static_cast<float>(k)});
}

void LoadingBar::Awake() {
  engine::Transform* self = GetTransform();
  cachedTransform = jigglyMovement ? self : self->Find("Overlay");
  nextFrameTime = engine::Time::UnscaledTime() + animationDelay;
}

void LoadingBar::Update() {
  engine::Transform* target = cachedTransform.Get();
  if (!target) {
    if (!warned_) {
      warned_ = true;
      engine::Log::Error("LoadingBar on '" + GetGameObject()->Name() + "' has no \"Overlay\" child; it stands still");
    }
    return;
  }
  if (rotations.empty()) return;
  const int count = static_cast<int>(rotations.size());
  // The list may have been shortened since the last step.
  if (index >= count) index = 0;
  // Clockwise counts the index down and wraps from 0 to the last entry; otherwise it counts up.
  auto step = [&] { index = clockwise ? (index - 1 < 0 ? count - 1 : index - 1) : (index + 1) % count; };
  const float now = engine::Time::UnscaledTime();
  if (!(animationDelay > 0)) {
    step();
  } else {
    // The deadline moves by whole delays, not from `now`, so the rhythm holds: at a delay of 0.1,
    // being 0.35 late runs four steps.
    while (now >= nextFrameTime) {
      nextFrameTime += animationDelay;
      step();
    }
  }
  target->SetLocalEulerAngles(rotations[static_cast<size_t>(index)]);
}

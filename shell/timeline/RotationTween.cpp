/*
 * Sets a bound transform's Euler angles from the blend weights of the track's clips. Each clip is
 * built as a plain copy of its template, and the mixer interpolates between that copy's two
 * orientations. Inputs are not summed: a later clip with a positive weight overwrites an earlier
 * one.
 */
#include "shell/timeline/RotationTween.h"

#include "engine/core/math/Mathf.h"
#include "shell/timeline/TrackTypes.h"

std::unique_ptr<engine::PlayableBehaviour> RotationTweenClip::CreatePlayable(engine::PlayableDirector&,
                                                                             engine::GameObject&) const {
  return std::make_unique<RotationTweenBehaviour>(templateBehaviour);
}

void RotationTweenMixerBehaviour::ProcessFrame(const engine::FrameInfo&, engine::Object* binding) {
  m_TrackBinding = dynamic_cast<engine::Transform*>(binding);
  if (!m_TrackBinding) return;
  for (int i = 0; i < InputCount(); ++i) {
    const float w = GetInputWeight(i);
    if (!(w >= shell::timeline::kTrackEpsilon)) continue;
    auto* behaviour = GetInputBehaviour<RotationTweenBehaviour>(i);
    if (!behaviour) continue;
    const float k = engine::Mathf::Clamp01(w);
    const engine::Vector3& a = behaviour->eulerAnglesStart;
    const engine::Vector3& b = behaviour->eulerAnglesEnd;
    // Each axis is interpolated as a plain number: 10 to 90 at weight 0.5 gives 50, and 350 to 10
    // passes through 180 rather than 0.
    m_TrackBinding->SetEulerAngles({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k});
  }
}

std::unique_ptr<engine::TrackMixer> RotationTweenTrack::CreateTrackMixer(engine::PlayableDirector&,
                                                                       engine::GameObject&) const {
  return std::make_unique<RotationTweenMixerBehaviour>();
}

/*
 * Declares a track that turns an object by clip weight, not by clip time. The clip's template
 * carries the two orientations into its behaviour, and the mixer reads them on each evaluated
 * frame. Without a blend the weight has no ramp to follow, so the turn is a jump to the end
 * angles.
 */
#pragma once
#include <memory>

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Transform.h"

// Turns the bound transform from one orientation to another as its clip blends in.
class RotationTweenBehaviour : public engine::PlayableBehaviour {
 public:
  engine::Vector3 eulerAnglesStart;
  // Reached at weight 1; larger weights are clamped to it.
  engine::Vector3 eulerAnglesEnd;
};

class RotationTweenClip : public engine::PlayableAsset {
 public:
  RotationTweenBehaviour templateBehaviour;

  std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector& director,
                                                            engine::GameObject& owner) const override;
};

class RotationTweenMixerBehaviour : public engine::TrackMixer {
 public:
  // ProcessFrame sets it anew from its binding, to null when that is not a transform.
  engine::Transform* m_TrackBinding = nullptr;  // the bound transform of the frame being evaluated

  void ProcessFrame(const engine::FrameInfo& info, engine::Object* binding) override;
};

class RotationTweenTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  std::unique_ptr<engine::TrackMixer> CreateTrackMixer(engine::PlayableDirector& director,
                                                       engine::GameObject& owner) const override;
};

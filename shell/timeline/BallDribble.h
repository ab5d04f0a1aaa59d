#pragma once
#include <memory>

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "shell/timeline/TrackTypes.h"

// Bounces the bound ball between two heights under a hand.
class BallDribbleBehaviour : public engine::PlayableBehaviour {
 public:
  engine::Ref<engine::Transform> playerHandPos;
  float yMin = 0.0f;
  float yMax = 1.0f;
  float interval = 0.25f;  // seconds of one way from yMin to yMax; 0 or less holds the ball at yMin
  float offset = 0.0f;     // seconds added to the clip time
  float dribbleEnd = 0.0f; // the last seconds of the clip in which the ball stays up

  // The height at `clipTime` of a clip lasting `duration`.
  float HeightAt(float clipTime, float duration) const;
};

class BallDribbleClip : public engine::PlayableAsset {
 public:
  BallDribbleBehaviour templateBehaviour;
  shell::timeline::ExposedReference<engine::Transform> playerHandPos;

  std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector& director,
                                                            engine::GameObject& owner) const override;
};

class BallDribbleMixerBehaviour : public engine::TrackMixer {
 public:
  void ProcessFrame(const engine::FrameInfo& info, engine::Object* binding) override;
};

class BallDribbleTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  std::unique_ptr<engine::TrackMixer> CreateTrackMixer(engine::PlayableDirector& director,
                                                       engine::GameObject& owner) const override;
};

#pragma once
#include <memory>

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/core/object/Ref.h"
#include "engine/render/PostProcessVolume.h"

namespace PostProcessingPlayable {

// The volume made for one clip; destroyed with its object when the sequence is torn down.
class PostProcessBehaviour : public engine::PlayableBehaviour {
 public:
  engine::Ref<engine::PostProcessVolume> postProcessVolume;  // empty for a clip without a profile

  void OnPlayableDestroy() override;
};

// Fades a profile in and out with the clip's weight (blends and extrapolation).
class PostProcessClip : public engine::PlayableAsset {
 public:
  static constexpr const char* kVolumeLayer = "Default";

  PostProcessBehaviour templateBehaviour;
  std::shared_ptr<engine::PostProcessProfile> postProcessProfile;

  std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector& director,
                                                            engine::GameObject& owner) const override;
};

class PostProcessMixerBehaviour : public engine::TrackMixer {
 public:
  void ProcessFrame(const engine::FrameInfo& info, engine::Object* binding) override;
};

// Binds nothing: its volumes are global.
class PostProcessTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  std::unique_ptr<engine::TrackMixer> CreateTrackMixer(engine::PlayableDirector& director,
                                                       engine::GameObject& owner) const override;
};

}  // namespace PostProcessingPlayable

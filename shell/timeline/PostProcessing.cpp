/*
 * Gives a clip that has a profile its own global volume and drives that volume's weight from the
 * timeline. CreatePlayable makes the volume at weight 0, the mixer copies the input weights to the
 * volumes on each evaluated frame, and OnPlayableDestroy removes the volume with its object. The
 * behaviour's reference is the one link between these steps.
 */
#include "shell/timeline/PostProcessing.h"

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"

namespace PostProcessingPlayable {

void PostProcessBehaviour::OnPlayableDestroy() {
  engine::PostProcessVolume* volume = postProcessVolume.Get();
  // Cleared before anything is destroyed, so a second call finds no volume and returns.
  postProcessVolume = nullptr;
  if (!volume) return;
  // The profile is shared with the clip asset and stays; the volume goes, then its object.
  engine::GameObject* object = volume->GetGameObject();
  engine::Destroy(volume);
  engine::Destroy(object);
}

std::unique_ptr<engine::PlayableBehaviour> PostProcessClip::CreatePlayable(engine::PlayableDirector& director,
                                                                           engine::GameObject&) const {
  auto behaviour = std::make_unique<PostProcessBehaviour>(templateBehaviour);
  // The copy must not keep a volume from the template, or a clip without a profile would drive and
  // later destroy it.
  behaviour->postProcessVolume = nullptr;
  if (!postProcessProfile) {
    engine::Log::Warning("PostProcessClip on '" + director.Name() +
                         "': the clip has no profile; it plays without a volume");
    return behaviour;
  }
  const int layer = engine::LayerMask::NameToLayer(kVolumeLayer);
  engine::PostProcessVolume* volume = engine::PostProcessVolume::CreateQuick(
      "PostProcessClip.CreatePlayable: QuickVolume [Profile " + postProcessProfile->name + "]", layer, 1.0f,
      postProcessProfile);
  // No effect shows until the mixer writes the clip's weight.
  volume->SetWeight(0.0f);
  volume->priority = 1.0f;
  volume->isGlobal = true;
  volume->SetSharedProfile(postProcessProfile);
  behaviour->postProcessVolume = volume;
  return behaviour;
}

// Zero weights are written too; skipping them would leave a volume at its last strength after its
// clip ends.
void PostProcessMixerBehaviour::ProcessFrame(const engine::FrameInfo&, engine::Object*) {
  for (int i = 0; i < InputCount(); ++i) {
    auto* behaviour = GetInputBehaviour<PostProcessBehaviour>(i);
    // A clip without a profile has no volume; a volume of an unloaded scene reads absent.
    engine::PostProcessVolume* volume = behaviour ? behaviour->postProcessVolume.Get() : nullptr;
    if (volume) volume->SetWeight(GetInputWeight(i));
  }
}

std::unique_ptr<engine::TrackMixer> PostProcessTrack::CreateTrackMixer(engine::PlayableDirector&,
                                                                     engine::GameObject&) const {
  return std::make_unique<PostProcessMixerBehaviour>();
}

}  // namespace PostProcessingPlayable

#pragma once
#include <memory>
#include <optional>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "template/audio/WaitForClipAnimation.h"
#include "template/util/SimplePool.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace PlayframeNamespace {

// The template's sound switch and clip player (Playframe::Audio): the player's sound preference as
// the listener volume, short 2D and 3D clips on pooled sources, and the three button clicks.
//   Playframe::Audio()->PlayButtonClickAudio(AudioModule::ButtonState::Positive);
class AudioModule : public engine::Component {
 public:
  static constexpr const char* AUDIO_ENABLED_KEY = "AudioEnabled";
  static constexpr const char* SOURCE_NAME = "ReusableAudioSource";

  enum class ButtonState { Neutral = 0, Positive = 1, Negative = 2 };
  using WaitForClipAnimation = PlayframeNamespace::WaitForClipAnimation;

  // Makes the source pool and applies the switch to the listener volume.
  void Awake() override;

  // Read once from the preferences (1 on, 0 off, absent on), then cached.
  bool AudioEnabled();
  // Caches, sets the listener volume to 1 or 0 and stores 1 or 0, saving the preferences at once.
  void SetAudioEnabled(bool enabled);

  // The playing source, or none without a clip. A looping clip's source stays with the caller, who
  // gives it back through Pool; a one-shot source returns by itself when the clip ends.
  engine::AudioSource* Play2DClip(const std::shared_ptr<engine::AudioClip>& clip, bool isLooping = false);
  engine::AudioSource* Play3DClip(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
                                  bool isLooping = false);
  // The matching click, only while the sound is on.
  void PlayButtonClickAudio(ButtonState buttonState);

  engine::AudioSource* FetchAudioSource();
  void Pool(engine::AudioSource* audioSource);

  std::shared_ptr<engine::AudioClip> neutralButtonClick;
  std::shared_ptr<engine::AudioClip> positiveButtonClick;
  std::shared_ptr<engine::AudioClip> negativeButtonClick;

  std::unique_ptr<SimplePool<engine::AudioSource>> audioSources;
  std::optional<bool> audioEnabled;

 private:
  // 2D without a position, 3D at it.
  engine::AudioSource* Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLooping, const engine::Vector3* position);
  SimplePool<engine::AudioSource>& Sources();
};

}  // namespace PlayframeNamespace

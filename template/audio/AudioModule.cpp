/*
 * Plays clips on pooled audio sources and keeps the player's sound switch. A play takes a source
 * from the pool, sets it up and, for a one-shot, starts a job that hands the source back when the
 * clip has run its length. The switch works through the global listener volume and is cached after
 * its first read.
 */
#include "template/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "template/anim/AnimationSystem.h"

namespace PlayframeNamespace {

void AudioModule::Awake() {
  Sources();
  engine::AudioListener::SetVolume(AudioEnabled() ? 1.0f : 0.0f);
}

// Built on first use, so callers need not wait for Awake. The pool starts empty and makes sources
// on demand.
SimplePool<engine::AudioSource>& AudioModule::Sources() {
  if (!audioSources) {
    audioSources = std::make_unique<SimplePool<engine::AudioSource>>(
        0,
        [] {
          // Made in the active scene: it dies with it, and the pool then makes a new one.
          engine::GameObject* object = engine::GameObject::Create(SOURCE_NAME);
          auto* source = object->AddComponent<engine::AudioSource>();
          source->playOnAwake = false;
          source->rolloffMode = engine::AudioRolloffMode::Linear;
          return source;
        },
        nullptr, [](engine::AudioSource* const& source) { source->SetVolume(1.0f); });
  }
  return *audioSources;
}

// A stored value other than 1 reads as off.
bool AudioModule::AudioEnabled() {
  if (!audioEnabled) audioEnabled = engine::Prefs::GetInt(AUDIO_ENABLED_KEY, 1) == 1;
  return *audioEnabled;
}

void AudioModule::SetAudioEnabled(bool enabled) {
  audioEnabled = enabled;
  engine::AudioListener::SetVolume(enabled ? 1.0f : 0.0f);
  engine::Prefs::SetInt(AUDIO_ENABLED_KEY, enabled ? 1 : 0);
  engine::Prefs::Save();
}

engine::AudioSource* AudioModule::Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLooping,
                                       const engine::Vector3* position) {
  if (!clip) return nullptr;
  engine::AudioSource* source = FetchAudioSource();
  if (!source) return nullptr;
  // The clip must be set before the wait job is initialized below, because the job reads its
  // length from the source.
  source->clip = clip;
  source->loop = isLooping;
  // Set on both paths, since a reused source may still be 3D from its last clip.
  source->SetSpatialBlend(position ? 1.0f : 0.0f);
  if (position) source->GetTransform()->SetLocalPosition(*position);
  source->Play();
  if (!isLooping) AnimationSystem<WaitForClipAnimation>::NewAnimation().Initialize(source, this);
  return source;
}

engine::AudioSource* AudioModule::Play2DClip(const std::shared_ptr<engine::AudioClip>& clip, bool isLooping) {
  return Play(clip, isLooping, nullptr);
}

engine::AudioSource* AudioModule::Play3DClip(const std::shared_ptr<engine::AudioClip>& clip,
                                             const engine::Vector3& position, bool isLooping) {
  return Play(clip, isLooping, &position);
}

void AudioModule::PlayButtonClickAudio(ButtonState buttonState) {
  // Only clicks are gated here; other clips still play while the sound is off, at listener volume
  // 0. A state outside the enum matches no case and plays nothing.
  if (!AudioEnabled()) return;
  switch (buttonState) {
    case ButtonState::Neutral: Play2DClip(neutralButtonClick, false); break;
    case ButtonState::Positive: Play2DClip(positiveButtonClick, false); break;
    case ButtonState::Negative: Play2DClip(negativeButtonClick, false); break;
  }
}

engine::AudioSource* AudioModule::FetchAudioSource() { return Sources().Pop(); }

void AudioModule::Pool(engine::AudioSource* audioSource) { Sources().Push(audioSource); }

}  // namespace PlayframeNamespace

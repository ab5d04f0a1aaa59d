/*
 * Turns calls on a source into voices held by the world's AudioSystem. The source keeps only its
 * settings; whether it plays, and how far, is looked up from its main voice each time. The
 * listener's volume, pause flag and list of enabled listeners live in that same system, and
 * EffectiveVolume brings both sides together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"

namespace engine {

namespace {
AudioSystem& System() { return World::Current().Get<AudioSystem>(); }
// Gives null when there is no world or no audio system, so stopping, querying and destroying still
// work then.
AudioSystem* TrySystem() {
  World* world = World::TryCurrent();
  return world ? world->TryGet<AudioSystem>() : nullptr;
}
// Returns true when the value was refused, and the caller then keeps its old setting. Finite
// values out of range pass through for the caller to handle.
bool Refuse(const AudioSource& s, float value, const char* what) {
  if (std::isfinite(value)) return false;
  World::Current().Log().Error("AudioSource '" + s.Name() + "': non-finite " + what + " refused");
  return true;
}
}  // namespace

void AudioSource::SetVolume(float volume) {
  if (!Refuse(*this, volume, "volume")) volume_ = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
  if (!Refuse(*this, pitch, "pitch")) pitch_ = Mathf::Clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
  if (!Refuse(*this, blend, "spatial blend")) spatialBlend_ = Mathf::Clamp01(blend);
}

void AudioSource::SetMinDistance(float distance) {
  if (Refuse(*this, distance, "min distance")) return;
  if (distance < 0.0f) {
    World::Current().Log().Error("AudioSource '" + Name() + "': negative min distance refused");
    return;
  }
  minDistance_ = distance;
  // Raising min drags max along: min 600 with max 500 moves max to 600.01. Lowering min later does
  // not bring it back.
  if (maxDistance_ <= minDistance_) maxDistance_ = minDistance_ + 0.01f;
}

void AudioSource::SetMaxDistance(float distance) {
  if (Refuse(*this, distance, "max distance")) return;
  if (distance < 0.0f) {
    World::Current().Log().Error("AudioSource '" + Name() + "': negative max distance refused");
    return;
  }
  // A max below min is raised, not refused: asking for 5 with min 10 gives 10.01.
  maxDistance_ = std::max(distance, minDistance_ + 0.01f);
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  AudioSystem& system = System();
  // Restarting drops the old main voice quietly; its one-shots play on.
  if (AudioVoice* voice = system.MainVoice(this)) {
    // The existing voice is rewound in place, so a source has one main voice at most. This is also
    // where a newly assigned clip takes over; until then the voice keeps the old one.
    voice->time = 0.0f;
    voice->paused = false;
    voice->clip = clip;
    voice->loop = loop;
    system.Note(AudioEvent::Kind::Play, *this, clip.get(), 1.0f);
    return;
  }
  system.Start(this, clip, false, 1.0f);
}

void AudioSource::Stop() {
  if (AudioSystem* system = TrySystem()) system->StopAll(this, true);
}

void AudioSource::Pause() {
  if (AudioSystem* system = TrySystem()) {
    // Only the main voice is held; one-shots run on.
    if (AudioVoice* voice = system->MainVoice(this)) voice->paused = true;
  }
}

void AudioSource::UnPause() {
  if (AudioSystem* system = TrySystem()) {
    if (AudioVoice* voice = system->MainVoice(this)) voice->paused = false;
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  if (!std::isfinite(volumeScale)) {
    World::Current().Log().Error("AudioSource '" + Name() + "': non-finite one-shot volume refused");
    return;
  }
  // Negative scales become 0, but there is no upper limit, so a one-shot can be louder than the
  // source's own volume.
  System().Start(this, std::move(oneShot), true, std::max(0.0f, volumeScale));
}

bool AudioSource::IsPlaying() const {
  AudioSystem* system = TrySystem();
  const AudioVoice* voice = system ? system->MainVoice(this) : nullptr;
  // Looks at the voice's own pause flag only, so it stays true while the listener pauses all
  // sound.
  return voice && !voice->paused;
}

float AudioSource::Time() const {
  AudioSystem* system = TrySystem();
  const AudioVoice* voice = system ? system->MainVoice(this) : nullptr;
  return voice ? voice->time : 0.0f;
}

float AudioSource::Attenuation(float distance) const {
  // Past this line distance is above min, and so above 0, which keeps the last division valid.
  if (!(distance > minDistance_)) return 1.0f;  // also for NaN
  if (rolloffMode == AudioRolloffMode::Linear) {
    if (distance >= maxDistance_) return 0.0f;
    // With min 1 and max 5, a distance of 2 gives 1 - 1/4 = 0.75.
    return 1.0f - (distance - minDistance_) / (maxDistance_ - minDistance_);
  }
  // With min 1, a distance of 4 gives 0.25. Max distance plays no part in this mode.
  return minDistance_ / distance;
}

float AudioSource::EffectiveVolume() const {
  if (mute) return 0.0f;
  const AudioListener* listener = AudioListener::Active();
  // Without a listener, sounds are heard from the world origin.
  const Vector3 ear = listener ? listener->GetTransform()->Position() : Vector3::Zero();
  const float distance = Vector3::Distance(ear, GetTransform()->Position());
  // Attenuation 0.25 at blend 0.5 gives 0.625.
  const float spatial = Mathf::Lerp(1.0f, Attenuation(distance), spatialBlend_);
  return volume_ * AudioListener::Volume() * spatial;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSource::~AudioSource() {
  // Records no stop event, because writing one would read the transform and settings of a source
  // that is being destroyed.
  if (AudioSystem* system = TrySystem()) system->StopAll(this, false);
}

// --- listener ---

float AudioListener::Volume() {
  AudioSystem* system = TrySystem();
  return system ? system->listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (!std::isfinite(volume)) {
    World::Current().Log().Error("AudioListener::SetVolume: non-finite volume refused");
    return;
  }
  System().listenerVolume = Mathf::Clamp01(volume);
}

bool AudioListener::Paused() {
  AudioSystem* system = TrySystem();
  return system && system->paused;
}

void AudioListener::SetPaused(bool paused) { System().paused = paused; }

AudioListener* AudioListener::Active() {
  AudioSystem* system = TrySystem();
  // Listeners are kept in the order they were enabled, so disabling the last one makes the one
  // before it active again.
  return system && !system->listeners.empty() ? system->listeners.back() : nullptr;
}

void AudioListener::OnEnable() {
  auto& list = System().listeners;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* system = TrySystem()) std::erase(system->listeners, this);
}

AudioListener::~AudioListener() {
  // The list holds raw pointers, so the entry has to go even if OnDisable did not run.
  if (AudioSystem* system = TrySystem()) std::erase(system->listeners, this);
}

}  // namespace engine

/*
 * Keeps the list of current voices and a bounded record of what was played, stopped or finished.
 * Sources add and remove voices through Start and StopAll, and OnLateFrame moves them forward and
 * ends them. Voices point to their source without owning it and are read each frame, so a source
 * must leave through StopAll before it dies.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"

namespace engine {

// Counts only events still in the record, so plays that have been trimmed away are missing.
int AudioSystem::PlayCount(const std::string& clipName) const {
  int n = 0;
  for (const AudioEvent& e : record_) {
    if ((e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::OneShot) && e.clip == clipName) ++n;
  }
  return n;
}

AudioVoice* AudioSystem::MainVoice(const AudioSource* source) {
  for (AudioVoice& v : voices_) {
    if (v.source == source && !v.oneShot) return &v;
  }
  return nullptr;
}

uint64_t AudioSystem::Start(AudioSource* source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale) {
  if (voices_.capacity() == 0) voices_.reserve(64);
  if (record_.capacity() == 0) record_.reserve(256);
  AudioVoice voice;
  voice.id = nextId_++;
  voice.source = source;
  voice.clip = std::move(clip);
  voice.oneShot = oneShot;
  voice.loop = !oneShot && source->loop;
  voice.volumeScale = volumeScale;
  // Noted before the voice is moved into the list, while its clip pointer is still valid here.
  Note(oneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play, *source, voice.clip.get(), volumeScale);
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void AudioSystem::StopAll(AudioSource* source, bool recordStop) {
  for (size_t i = 0; i < voices_.size();) {
    if (voices_[i].source == source) {
      // Noted before the erase, which may release the clip.
      if (recordStop) Note(AudioEvent::Kind::Stop, *source, voices_[i].clip.get(), voices_[i].volumeScale);
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void AudioSystem::Note(AudioEvent::Kind kind, const AudioSource& source, const AudioClip* clip, float volumeScale) {
  // Drops the oldest half in one go, so a full record is not shifted for every new event.
  if (record_.size() >= maxEvents) record_.erase(record_.begin(), record_.begin() + maxEvents / 2);
  AudioEvent e;
  e.kind = kind;
  e.clip = clip ? clip->Name() : std::string();
  e.source = source.Name();
  e.volume = source.EffectiveVolume() * volumeScale;
  e.pitch = source.Pitch();
  e.loop = source.loop && kind == AudioEvent::Kind::Play;
  e.spatialBlend = source.SpatialBlend();
  e.position = source.GetTransform()->Position();
  e.frame = Time::FrameCount();
  record_.push_back(std::move(e));
}

void AudioSystem::OnLateFrame() {
  if (paused) return;
  const float dt = Time::UnscaledDeltaTime();
  for (size_t i = 0; i < voices_.size();) {
    AudioVoice& v = voices_[i];
    const float length = v.clip ? v.clip->Length() : 0.0f;
    // Read again each frame, so changing loop on the source affects a sound already playing.
    v.loop = !v.oneShot && v.source->loop;
    // Negative pitch also moves time forward: -2 over 0.1 s adds 0.2 s.
    if (!v.paused) v.time += dt * std::fabs(v.source->Pitch());
    if (v.time >= length) {
      // An empty clip has length 0 and finishes at once even when looping, which also keeps fmod
      // from dividing by zero.
      if (v.loop && length > 0.0f) {
        // Keeps the overshoot: 1.05 s into a 1 s clip continues at 0.05.
        v.time = std::fmod(v.time, length);
      } else {
        Note(AudioEvent::Kind::Finish, *v.source, v.clip.get(), v.volumeScale);
        voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    ++i;
  }
}

}  // namespace engine

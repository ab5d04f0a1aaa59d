#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/world/Subsystem.h"

namespace engine {

class AudioClip;
class AudioSource;
class AudioListener;

// One sound being played: a source's main clip or one of its one-shots.
struct AudioVoice {
  uint64_t id = 0;
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> clip;
  float time = 0.0f;  // seconds into the clip
  float volumeScale = 1.0f;
  bool oneShot = false;
  bool loop = false;
  bool paused = false;
};

// What happened, in order: what a test asserts on and the front end can follow.
struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, Finish };
  Kind kind = Kind::Play;
  std::string clip;    // the clip's name
  std::string source;  // the source's object name
  float volume = 1.0f;  // the effective volume when it started
  float pitch = 1.0f;
  bool loop = false;
  float spatialBlend = 0.0f;
  Vector3 position;
  int64_t frame = 0;
};

// Keeps the voices that play, advances them on unscaled time after late update and keeps the
// event record. The front end mixes Voices() (SDL2); headless, the record is the output.
class AudioSystem : public Subsystem {
 public:
  static constexpr int priority = 950;
  // Events kept at most; the oldest half goes when full.
  static constexpr size_t maxEvents = 4096;

  const std::vector<AudioVoice>& Voices() const { return voices_; }
  const std::vector<AudioEvent>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }
  // How many Play and OneShot events name this clip.
  int PlayCount(const std::string& clipName) const;

  float listenerVolume = 1.0f;
  bool paused = false;

  void OnLateFrame() override;

  // --- used by AudioSource and AudioListener ---
  AudioVoice* MainVoice(const AudioSource* source);
  uint64_t Start(AudioSource* source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale);
  void StopAll(AudioSource* source, bool recordStop);
  void Note(AudioEvent::Kind kind, const AudioSource& source, const AudioClip* clip, float volumeScale);
  std::vector<AudioListener*> listeners;

 private:
  std::vector<AudioVoice> voices_;
  std::vector<AudioEvent> record_;
  uint64_t nextId_ = 1;
};

}  // namespace engine

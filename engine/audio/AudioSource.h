#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object/Component.h"

namespace engine {

class AudioClip;

enum class AudioRolloffMode { Logarithmic, Linear };

// Plays clips at its object's position. The source is a scene component: it dies with the scene
// it was made in unless its object is kept across loads, and switching it off stops it.
// Playback runs on unscaled time, so a paused time scale does not hold sounds.
//   source->clip = click; source->loop = false; source->Play();
//   source->PlayOneShot(whoosh, 0.5f);
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

  // 0..1, clamped; non-finite values are refused (logged).
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Playback speed, -3..3, clamped; non-finite values are refused (logged).
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  // 0 is flat (2D), 1 fully positioned (3D); clamped.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  // Full volume up to min distance; with linear roll-off silent from max distance on.
  // Negative or non-finite values are refused (logged); max is kept above min.
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);

  // Starts the clip from the beginning (again, when it is playing). Nothing without a clip or
  // while the component is not active and enabled.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays the clip once on top of whatever plays, at volume × volumeScale; Stop ends it too.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // The main clip plays (one-shots do not count).
  bool IsPlaying() const;
  // Seconds into the main clip.
  float Time() const;

  // The volume the listener hears it at: volume, mute, the listener's volume and the roll-off
  // towards the listener, blended by the spatial blend.
  float EffectiveVolume() const;
  float Attenuation(float distance) const;

  void OnEnable() override;
  void OnDisable() override;
  ~AudioSource() override;

 private:
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
};

// The ear: the active listener's position is where positioned sources are heard from. Its volume
// is global, and is the game's mute switch.
class AudioListener : public Component {
 public:
  // 0..1, clamped; non-finite values are refused (logged).
  static float Volume();
  static void SetVolume(float volume);
  static bool Paused();
  static void SetPaused(bool paused);
  // The most recently enabled listener, or null.
  static AudioListener* Active();

  void OnEnable() override;
  void OnDisable() override;
  ~AudioListener() override;
};

}  // namespace engine

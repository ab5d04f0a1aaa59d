/*
 * Builds clips in memory from given samples or a generated sine wave. Invalid input is logged
 * through the current world and replaced by usable values or an empty clip, so callers still get a
 * clip object back.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/world/World.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)) {
  if (channels < 1 || frequency < 1) {
    World::Current().Log().Error("AudioClip '" + name_ + "': channels and frequency must be at least 1");
  }
  channels_ = channels < 1 ? 1 : channels;
  frequency_ = frequency < 1 ? defaultFrequency : frequency;
  // Drops a trailing partial frame: 7 samples in 2 channels give 7 / 2 * 2 = 6.
  samples_.resize(samples_.size() / static_cast<size_t>(channels_) * static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hertz, float seconds, float volume, int frequency) {
  if (frequency < 1) frequency = defaultFrequency;
  // Checked before the frame count is computed, since that count decides how much is allocated.
  if (!std::isfinite(hertz) || hertz < 0.0f || !std::isfinite(seconds) || seconds < 0.0f || seconds > maxSeconds ||
      !std::isfinite(volume)) {
    World::Current().Log().Error("AudioClip::Tone '" + name + "': invalid pitch, length or volume");
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, 1, frequency);
  }
  const auto frames = static_cast<size_t>(std::lround(seconds * static_cast<float>(frequency)));
  std::vector<float> samples(frames);
  const float amplitude = Mathf::Clamp(volume, 0.0f, 1.0f);
  const double step = 2.0 * 3.14159265358979323846 * static_cast<double>(hertz) / frequency;
  // The phase is computed from the index, so rounding errors do not add up over long tones.
  for (size_t i = 0; i < frames; ++i) samples[i] = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int frequency) {
  // Zero pitch and amplitude make every sample 0, and Tone's length checks apply here too.
  return Tone(std::move(name), 0.0f, seconds, 0.0f, frequency);
}

}  // namespace engine

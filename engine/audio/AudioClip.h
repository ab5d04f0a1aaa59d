#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sampled sound: mono or interleaved channels of floats in [-1, 1]. Clips are assets shared
// through std::shared_ptr.
//   auto click = AudioClip::Tone("Click", 880.0f, 0.05f);
class AudioClip {
 public:
  static constexpr int defaultFrequency = 44100;
  // Longer clips are refused: they are a caller's fault, not something to allocate.
  static constexpr float maxSeconds = 600.0f;

  AudioClip() = default;
  // samples.size() is rounded down to whole frames of `channels`; channels and frequency below 1
  // are logged and read as 1 and 44100.
  AudioClip(std::string name, std::vector<float> samples, int channels = 1, int frequency = defaultFrequency);

  // A sine tone; an invalid pitch, length or volume is logged and gives an empty clip.
  static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds, float volume = 0.5f,
                                         int frequency = defaultFrequency);
  static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int frequency = defaultFrequency);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Frames (one sample per channel).
  int SampleFrames() const { return static_cast<int>(samples_.size() / static_cast<size_t>(channels_)); }
  const std::vector<float>& Samples() const { return samples_; }
  // Seconds.
  float Length() const { return static_cast<float>(SampleFrames()) / static_cast<float>(frequency_); }

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_ = 1;
  int frequency_ = defaultFrequency;
};

}  // namespace engine

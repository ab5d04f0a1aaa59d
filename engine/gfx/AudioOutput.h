#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class World;

// Plays the world's audio voices through an SDL audio device: each frame mixes the stretch of
// every voice that the frame advanced over and queues it.
class AudioOutput {
 public:
  // Null when no audio device can be opened (the game goes on silent).
  static std::unique_ptr<AudioOutput> Open();
  ~AudioOutput();
  void Mix(World& world, float frameSeconds);

 private:
  AudioOutput() = default;
  uint32_t device_ = 0;
  int frequency_ = 44100;
  std::vector<float> buffer_;
};

}  // namespace engine

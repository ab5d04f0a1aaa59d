/*
 * Turns the world's playing voices into one mono float stream and pushes it to an SDL device
 * queue. Open acquires the audio subsystem and a device, and the destructor gives both back. Mix
 * reads voice positions and volumes without advancing them, so the audio system must have moved
 * the voices on before it is called for a frame.
 */
#include "engine/gfx/AudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/log/Logger.h"
#include "engine/core/world/World.h"

namespace engine {

std::unique_ptr<AudioOutput> AudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio device; playing silent (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  // Passing 0 for the allowed changes makes SDL convert to the requested format, so Mix can rely
  // on mono floats.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    Log::Warning(std::string("no audio device; playing silent (") + SDL_GetError() + ")");
    // Balances the successful init above, because no AudioOutput exists yet whose destructor would
    // do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<AudioOutput> out(new AudioOutput());
  out->device_ = device;
  out->frequency_ = have.freq;
  // SDL opens devices paused; queued sound is not heard until this call.
  SDL_PauseAudioDevice(device, 0);
  return out;
}

AudioOutput::~AudioOutput() {
  // The device has to be closed before its subsystem is released.
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Mix(World& world, float frameSeconds) {
  auto* audio = world.TryGet<AudioSystem>();
  if (!audio || frameSeconds <= 0) return;
  // Keep at most a fifth of a second queued, so sound stays close to the picture.
  if (SDL_GetQueuedAudioSize(device_) > static_cast<uint32_t>(frequency_ / 5) * sizeof(float)) return;
  // A frame of 1/60 s at 44,100 Hz gives 735 samples.
  const size_t count = static_cast<size_t>(frameSeconds * static_cast<float>(frequency_));
  // Starts from silence, so a paused system still queues a frame of zeros.
  buffer_.assign(count, 0.0f);
  if (!audio->paused) {
    for (const AudioVoice& voice : audio->Voices()) {
      if (voice.paused || !voice.clip || !voice.source || voice.clip->SampleFrames() == 0) continue;
      const AudioClip& clip = *voice.clip;
      const float pitch = std::max(0.0f, voice.source->Pitch());
      const float volume = voice.source->EffectiveVolume() * voice.volumeScale * audio->listenerVolume;
      if (volume <= 0 || pitch <= 0) continue;
      const auto& samples = clip.Samples();
      const int channels = clip.Channels();
      const double frames = clip.SampleFrames();
      // The voice's time is already past this frame: mix the stretch it just covered.
      double t = std::max(0.0, static_cast<double>(voice.time) - frameSeconds * pitch);
      // Clip seconds per output sample. Working in seconds lets a clip of another rate play at its
      // own speed: at pitch 1, a 22,050 Hz clip has each of its frames used twice at 44,100 Hz.
      const double step = static_cast<double>(pitch) / frequency_;
      for (size_t i = 0; i < count; ++i, t += step) {
        double frame = t * clip.Frequency();
        if (frame >= frames) {
          if (!voice.loop) break;
          frame = std::fmod(frame, frames);
        }
        // Samples are interleaved, so frame 10 of a stereo clip starts at index 20. Its channels
        // are averaged into one sample.
        size_t at = static_cast<size_t>(frame) * static_cast<size_t>(channels);
        float sample = 0;
        for (int c = 0; c < channels; ++c) sample += samples[at + static_cast<size_t>(c)];
        buffer_[i] += sample / static_cast<float>(channels) * volume;
      }
    }
  }
  // Voices add up and can pass full scale, so the sum is limited once, after all are mixed.
  for (float& s : buffer_) s = std::clamp(s, -1.0f, 1.0f);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<uint32_t>(buffer_.size() * sizeof(float)));
}

}  // namespace engine

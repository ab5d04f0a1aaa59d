#pragma once
#include "template/audio/AudioModule.h"
#include "template/core/Playframe.h"

namespace PlayframeNamespace {

// The button click of the hub's audio module; silent when the hub has none.
inline void PlayClick(AudioModule::ButtonState state) {
  if (AudioModule* audio = Playframe::Audio()) audio->PlayButtonClickAudio(state);
}

}  // namespace PlayframeNamespace

/*
 * Generates the three click clips and stores them in the module, replacing any set before; the
 * third argument is the length in seconds.
 */
#include "template/audio/ClickTones.h"

#include "engine/audio/AudioClip.h"
#include "template/audio/AudioModule.h"

namespace PlayframeNamespace {

void AssignGeneratedClickTones(AudioModule& audio) {
  audio.neutralButtonClick = engine::AudioClip::Tone("ClickNeutral", 880.0f, 0.06f, 0.35f);
  audio.positiveButtonClick = engine::AudioClip::Tone("ClickPositive", 1320.0f, 0.08f, 0.35f);
  audio.negativeButtonClick = engine::AudioClip::Tone("ClickNegative", 220.0f, 0.09f, 0.4f);
}

}  // namespace PlayframeNamespace

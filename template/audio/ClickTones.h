#pragma once

namespace PlayframeNamespace {

class AudioModule;

// Fills the module's three button clicks with short generated tones (60-90 ms): a mid neutral
// tick, a higher positive one and a low negative one.
void AssignGeneratedClickTones(AudioModule& audio);

}  // namespace PlayframeNamespace

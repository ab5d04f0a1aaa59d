#pragma once
#include <vector>

#include "engine/core/object/Component.h"

namespace PlayframeNamespace {

// A rolling average of the frame rate over the last `frameRange` frames (slots not yet written
// count as 0).
class FPSCounter : public engine::Component {
 public:
  int frameRange = 60;
  int AverageFPS() const { return averageFPS_; }
  int HighestFPS() const { return highestFPS_; }
  int LowestFPS() const { return lowestFPS_; }

  // One frame's sample; a frame time of 0 or less (or NaN) is not sampled.
  void Sample(float unscaledDeltaTime);
  void Update() override;

 private:
  std::vector<int> fpsBuffer;
  int fpsBufferIndex = 0;
  int averageFPS_ = 0;
  int highestFPS_ = 0;
  int lowestFPS_ = 0;
};

}  // namespace PlayframeNamespace

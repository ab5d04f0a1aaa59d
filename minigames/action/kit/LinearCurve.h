#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace Brisko::Action {

// A curve of straight lines between (time, value) points, for the scenes' clips and show tracks.
inline engine::AnimationCurve LinearCurve(std::initializer_list<std::pair<float, float>> points) {
  std::vector<engine::Keyframe> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0, 0});
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return engine::AnimationCurve(std::move(keys));
}

}  // namespace Brisko::Action

#pragma once

namespace Basketball::Base {

struct FloatExtension {
  // The linear map of [fromMin, fromMax] onto [toMin, toMax], not clamped.
  static float Mapping(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
  }
};

}  // namespace Basketball::Base

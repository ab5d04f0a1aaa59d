#pragma once
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod16 {

// The camera's shake when the level is lost.
class CameraController : public SingletonBehaviour<CameraController> {
 public:
  void ShakeCamera(float duration, float strength, int vibrato);
};

}  // namespace Basketball::Mod16

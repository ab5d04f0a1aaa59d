#pragma once
#include <optional>
#include <string_view>

#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::JumpBall {

// The camera's clip events: a shake when the jumpers leave the floor, a turn towards the winner.
class CameraController : public SingletonBehaviour<CameraController> {
 public:
  struct Shake {
    float duration;
    float strength;
    int vibrato;
  };
  // "duration;strength;vibrato": three finite values, duration > 0, strength >= 0, vibrato >= 0
  // (an integer). None otherwise.
  static std::optional<Shake> ParseShake(std::string_view text);

  void Awake() override;
  // A position shake (randomness 90, no snapping, fading out); a malformed text logs and does nothing.
  void ShakeCamera(const std::string& text);
  // Turns the camera to (-2, 52, 0) over 2 s.
  void RotateCamera();
};

}  // namespace Basketball::JumpBall

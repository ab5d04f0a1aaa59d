/*
 * Carries out the camera clip's two events as tweens on the camera's transform. The shake's
 * settings come as text in the event, so they are parsed and checked before use.
 */
#include "minigames/action/JumpBall/CameraController.h"

#include <cmath>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "shell/remote/RemoteReaders.h"

namespace Basketball::JumpBall {

using namespace engine;

std::optional<CameraController::Shake> CameraController::ParseShake(std::string_view text) {
  std::string_view parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t end = text.find(';', start);
    // The first two fields must end in a semicolon and the third must not: "0.25;0.12;10" passes,
    // "1;2" fails on the second field and "1;2;3;4" on the third.
    if ((i < 2) != (end != std::string_view::npos)) return std::nullopt;
    parts[i] = text.substr(start, i < 2 ? end - start : std::string_view::npos);
    start = end + 1;
  }
  const std::optional<float> duration = shell::ParseRemoteFloat(parts[0]);
  const std::optional<float> strength = shell::ParseRemoteFloat(parts[1]);
  const std::optional<int32_t> vibrato = shell::ParseStrictInt32(parts[2]);
  if (!duration || !strength || !vibrato) return std::nullopt;
  // NaN fails every comparison, so the range checks alone would let it through.
  if (!std::isfinite(*duration) || !std::isfinite(*strength) || *duration <= 0 || *strength < 0 || *vibrato < 0) {
    return std::nullopt;
  }
  return Shake{*duration, *strength, *vibrato};
}

void CameraController::Awake() {
  // This override replaces the base Awake, which therefore has to be called by hand.
  SingletonBehaviour::Awake();
  RegisterMethod("ShakeCamera", &CameraController::ShakeCamera);
  RegisterMethod("RotateCamera", &CameraController::RotateCamera);
}

void CameraController::ShakeCamera(const std::string& text) {
  const std::optional<Shake> shake = ParseShake(text);
  if (!shake) {
    Log::Error("JumpBall: ShakeCamera needs \"duration;strength;vibrato\", got \"" + text + "\"");
    return;
  }
  Tweens::ShakePosition(GetTransform(), shake->duration, shake->strength, shake->vibrato, 90.0f, false, true);
}

void CameraController::RotateCamera() { Tweens::Rotate(GetTransform(), {-2, 52, 0}, 2.0f); }

}  // namespace Basketball::JumpBall

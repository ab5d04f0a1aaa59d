/*
 * Shakes its own object's position with a tween; the caller picks duration, strength and vibrato.
 */
#include "minigames/aimed/Mod16/CameraController.h"

#include "engine/tween/Tweens.h"

namespace Basketball::Mod16 {

void CameraController::ShakeCamera(float duration, float strength, int vibrato) {
  engine::Tweens::ShakePosition(GetTransform(), duration, strength, vibrato, 90, false, true);
}

}  // namespace Basketball::Mod16

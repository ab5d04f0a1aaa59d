#include "shell/timeline/Obstacle.h"

#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/Tweens.h"

void Obstacle::Start() {
  rotationDir = rotationClockwise ? -1 : 1;
  Spin();
}

void Obstacle::Spin() {
  // Beyond360 reads the current angle back (0 after a whole turn), so each turn is a full 360.
  engine::Tweens::LocalRotate(GetTransform(), {0.0f, 0.0f, 360.0f * static_cast<float>(rotationDir)},
                              360.0f / rotationSpeed, engine::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<Obstacle>(this)] {
        if (Obstacle* obstacle = self.Get()) obstacle->Spin();
      });
}

#include "minigames/aimed/Mod16/Types.h"

#include "engine/device/Screen.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::Mod16 {

int ObstacleLayer() { return Base::NamedLayer(OBSTACLE_LAYER, OBSTACLE_LAYER_INDEX); }
int BallLayer() { return Base::NamedLayer(BALL_LAYER, BALL_LAYER_INDEX); }

Ratio RatioFor(int width, int height) {
  // The division by zero is answered here rather than left to the floats.
  if (width == 0) return height == 0 ? Ratio::p3_5 : Ratio::p9_19;
  const double r = static_cast<double>(static_cast<float>(height) / static_cast<float>(width));
  if (r >= 1.87) return Ratio::p9_19;
  if (r >= 1.74) return Ratio::p9_16;
  return Ratio::p3_5;
}

Ratio ScreenRatio() { return RatioFor(engine::Screen::Width(), engine::Screen::Height()); }

}  // namespace Basketball::Mod16

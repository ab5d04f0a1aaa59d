#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace PlayframeNamespace {

// Hands a coin reward out tap by tap: every touch flies the next share from the source to the HUD
// counter. Only animates; the caller pays the wallet.
//   StartRoutine(TapToCollectCoinsLogic(chest, 100, 3, 1, 30, {}).Run());
class TapToCollectCoinsLogic {
 public:
  TapToCollectCoinsLogic(engine::Transform* coinSource, int gainedCoins, int requiredClicks, float coinScaleMultiplier,
                         float coinsSpreadAmount, std::function<void()> onClick);

  // The sequence; it keeps its own copy of the collector, so the object may go out of scope.
  engine::Routine Run();
  static bool AnyPointerPressedThisFrame();

  engine::Ref<engine::Transform> coinSource;
  engine::Ref<engine::Camera> camera;
  int32_t gainedCoins = 0;
  int32_t coinsPerClick = 1;
  float coinScaleMultiplier = 1;
  float coinsSpreadAmount = 30;
  float clickTutorialShowTime = 0;
  std::function<void()> onClick;

 private:
  static engine::Routine RunCopy(TapToCollectCoinsLogic self);
};

}  // namespace PlayframeNamespace

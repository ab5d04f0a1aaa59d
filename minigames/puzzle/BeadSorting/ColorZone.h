#pragma once
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/routine/RoutineHandle.h"

namespace engine {
class RichText;
}

namespace Brisko::BeadSortingGame {

// One colour's sector of the bowl: counts the beads of its colour lying in its low trigger wedges
// (a bead inside two overlapping wedges counts once) and shows the share as a percentage.
class ColorZone : public engine::Component {
 public:
  static constexpr float FAN_FREE_SECONDS = 2;
  static constexpr float LABEL_PERIOD = 0.1f;

  engine::Ref<engine::RichText> percentageText;
  float beadSpawnAngleMin = 0;
  float beadSpawnAngleMax = 0;
  int colorIndex = 0;
  int totalBeadCount = 0;
  int prevPercentage = -999;

  int MatchingBeadCount() const { return matching_; }
  int Percentage() const { return PercentageOf(matching_, totalBeadCount); }
  // 100 for a total of 0, else min(100, matching × 100 / total) in integers.
  static int PercentageOf(int matching, int total);
  bool IsCompleted() const { return matching_ >= totalBeadCount; }

  void Initialize(const engine::Color& color, int colorIndex, int totalBeadCount);
  engine::Vector3 GetRandomSpawnPosInside() const;
  // Stops the label routine and switches the label's parent off.
  void HidePercentage();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine UpdateLabel();

  int matching_ = 0;
  engine::RoutineHandle labelRoutine_;
};

}  // namespace Brisko::BeadSortingGame

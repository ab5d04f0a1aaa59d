/*
 * Counts the beads of one colour inside the zone's triggers and turns the count into a percentage
 * label. Trigger events change matching_, a routine polls it for the label, and GameManager polls
 * it for the win. The wedge counter sits on the bead, and only the zone of the bead's own colour
 * touches it.
 */
#include "minigames/puzzle/BeadSorting/ColorZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichText.h"
#include "minigames/puzzle/BeadSorting/Bead.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"
#include "shell/flow/GameMaster.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/widgets/TMP_IntegerText.h"

namespace Brisko::BeadSortingGame {

using namespace engine;

// Integer division rounds down, so 199 of 200 reads 99, not 100.
int ColorZone::PercentageOf(int matching, int total) {
  if (total <= 0) return 100;
  return std::min(100, matching * 100 / total);
}

void ColorZone::Initialize(const Color& color, int index, int total) {
  colorIndex = index;
  totalBeadCount = total;
  if (RichText* label = percentageText.Get()) label->SetColor(color);
  labelRoutine_ = StartRoutine(UpdateLabel());
}

Routine ColorZone::UpdateLabel() {
  for (;;) {
    const int percentage = Percentage();
    // prevPercentage starts at -999, which no percentage equals, so the first pass writes the
    // label even at 0; later passes write only on a change.
    if (percentage != prevPercentage) {
      TMP_IntegerText::SetText(percentageText.Get(), static_cast<int32_t>(percentage), {}, "%");
      prevPercentage = percentage;
    }
    co_await BetterWaitForSeconds::Wait(LABEL_PERIOD);
  }
}

// Gives a unit direction in the XZ plane, not a position: 0 degrees is +X and 90 is +Z.
// SpawnBeads() scales it and adds the spawn point.
Vector3 ColorZone::GetRandomSpawnPosInside() const {
  const float theta = Random::Range(beadSpawnAngleMin, beadSpawnAngleMax) * Mathf::Deg2Rad;
  return {std::cos(theta), 0, std::sin(theta)};
}

void ColorZone::HidePercentage() {
  StopRoutine(labelRoutine_);
  if (RichText* label = percentageText.Get()) {
    if (Transform* parent = label->GetTransform()->Parent()) parent->GetGameObject()->SetActive(false);
  }
}

void ColorZone::OnTriggerEnter(Collider& other) {
  auto manager = GameManager::Instance();
  Bead* bead = manager ? manager->FindBead(other) : nullptr;
  if (!bead) return;
  if (!bead->IsHeldByTube()) bead->SetShadowsEnabled(true);
  if (bead->ColorIndex() != colorIndex) return;
  // The old count is tested: the first wedge sees 0 and goes on, an overlapping second one sees 1
  // and stops.
  if (bead->CorrectColorZoneTriggerCount++ > 0) return;
  ++matching_;
  bead->SetIsInCorrectColorZone(true);
  // Beads held by the tube, or arriving in the first two seconds after load, are counted above but
  // earn no haptic and no fans.
  if (bead->IsHeldByTube() || Time::TimeSinceSceneLoad() <= FAN_FREE_SECONDS) return;
  Haptics::Play(HapticKind::LightImpact);
  std::optional<Vector2> screen;
  if (Camera* camera = manager->GetCamera()) {
    const Vector3 p = camera->WorldToScreenPoint(bead->GetTransform()->Position());
    screen = Vector2(p.x, p.y);
  }
  GameMaster::IncrementFanCount(1, screen, 1, 30);
}

void ColorZone::OnTriggerExit(Collider& other) {
  auto manager = GameManager::Instance();
  Bead* bead = manager ? manager->FindBead(other) : nullptr;
  if (!bead || bead->ColorIndex() != colorIndex) return;
  // Leaving one of two wedges takes the count from 2 to 1 and the bead still counts; leaving the
  // last one removes it from matching_.
  if (--bead->CorrectColorZoneTriggerCount > 0) return;
  bead->CorrectColorZoneTriggerCount = 0;
  --matching_;
  bead->SetIsInCorrectColorZone(false);
}

}  // namespace Brisko::BeadSortingGame

/*
 * Collects the wheel's hoops, switches them on in turn and rotates the wheel with a tween. Start
 * fills Hoops with every hoop switched off, then switches on hoop 0. Later GameManager calls
 * ActivateNextHoop and RotateWheel together after a basket that moves play on.
 */
#include "minigames/aimed/Wheel/FerrisWheel.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Wheel/Hoop.h"

namespace Basketball::Wheel {

using namespace engine;

void FerrisWheel::Start() {
  TurnDirection = isCounterClockwise ? 1 : -1;
  PopularizeHoops();
  if (!Hoops.empty() && Hoops[0]) Hoops[0]->EnableComponents();
}

void FerrisWheel::PopularizeHoops() {
  Hoops.clear();
  Transform* parent = Hoops_Parent.Get();
  if (!parent) {
    Log::Error("FerrisWheel: no Hoops_Parent");
    return;
  }
  for (Transform* child : parent->Children()) {
    Hoop* hoop = child->GetGameObject()->GetComponent<Hoop>();
    if (!hoop) continue;
    hoop->DisableComponents(0);
    Hoops.emplace_back(hoop);
  }
}

void FerrisWheel::ActivateNextHoop(int index) {
  if (index < 0 || index >= static_cast<int>(Hoops.size())) {
    Log::Error("FerrisWheel: no hoop " + std::to_string(index));
    return;
  }
  if (Hoops[index]) Hoops[index]->EnableComponents();
  if (index > 0 && Hoops[index - 1]) Hoops[index - 1]->DisableComponents(1);
}

int FerrisWheel::StepDegrees() const {
  if (Hoops.empty()) return 0;
  // The integer division comes first: 6 hoops give 60 and 7 give 51, or -51 when TurnDirection is
  // -1.
  return 360 / static_cast<int>(Hoops.size()) * TurnDirection;
}

void FerrisWheel::RotateWheel() {
  Transform* parts = rotatableParts.Get();
  if (!parts) return;
  const Vector3 to = parts->LocalEulerAngles() + Vector3(0, 0, static_cast<float>(StepDegrees()));
  // The target angle is the current one plus a step; at speed 2 the turn takes 0.5 s.
  Tweens::LocalRotate(parts, to, 1.0f / speed, RotateMode::Shortest).SetEase(Ease::InOutSine);
}

}  // namespace Basketball::Wheel

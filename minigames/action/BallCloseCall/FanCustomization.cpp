/*
 * Gives a fan its random looks and place on waking, then starts its endless bob. Awake comes
 * first, so the bob in Start begins from the shifted position.
 */
#include "minigames/action/BallCloseCall/FanCustomization.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "template/util/ExtensionFunctions.h"

namespace Brisko::YetAnotherCPI {

using namespace engine;

void FanCustomization::Awake() {
  if (Renderer* renderer = _renderer.Get()) {
    auto materials = renderer->GetSharedMaterials();
    // Guarantees that slots 0 and 1 exist before they are written; further slots are dropped.
    materials.resize(2);
    // An empty list keeps its slot's material.
    if (heads.empty()) {
      Log::Error(std::string(GetGameObject()->Name()) + ": the fan has no heads to choose from");
    } else {
      materials[0] = ExtensionFunctions::GetRandomElement(heads);
    }
    if (bodies.empty()) {
      Log::Error(std::string(GetGameObject()->Name()) + ": the fan has no bodies to choose from");
    } else {
      materials[1] = ExtensionFunctions::GetRandomElement(bodies);
    }
    renderer->SetSharedMaterials(materials);
  }
  Transform* t = GetTransform();
  // Adds to the place the fan already has, up to 0.15 forwards or backwards by default, so rows do
  // not look ruled.
  t->SetPosition(t->Position() + t->Forward() * Random::Range(-xOffset, xOffset));
}

void FanCustomization::Start() {
  // Relative and yoyo: a fan at height 0.8 that draws 0.1 and 0.4 rises to 0.9 in 0.4 s and sinks
  // back, forever. The random delay keeps neighbours out of step.
  Tweens::LocalMoveY(GetTransform(), Random::Range(jumpAmount.x, jumpAmount.y), Random::Range(jumpSpeed.x, jumpSpeed.y))
      .SetRelative()
      .SetDelay(Random::Range(0.0f, 1.0f))
      .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace Brisko::YetAnotherCPI

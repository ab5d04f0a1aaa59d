/*
 * Marks a trampoline as used and plays its mat's dip by tweening a blend shape weight.
 */
#include "minigames/action/BasketFlip/JumpHandler.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Basketball::BasketFlip {

using namespace engine;

void JumpHandler::Trambolin() {
  // Raised at once: PlayerController skips a mat with this flag, so a repeated leg contact gives
  // no second launch.
  IsDetected = true;
  dip_ = 0;
  Tween::To<float>([this] { return dip_; },
                   [this](float w) {
                     dip_ = w;
                     if (SkinnedMeshRenderer* mesh = _skinnedMesh.Get()) mesh->SetBlendShapeWeight(DIP_SHAPE, w);
                   },
                   100.0f, 0.2f)
      .SetEase(Ease::InOutBounce)
      .SetLoops(2, LoopType::Yoyo)
      .SetTarget(this);
}

}  // namespace Basketball::BasketFlip

/*
 * Plays out the end of the catch: a celebration or a throw, a pause, then the matching menu.
 * FinishSequence is a coroutine that calls Fling on a miss, and Fling moves both the player and
 * the camera.
 */
#include "minigames/action/BallCloseCall/YetAnotherCPI.h"

#include "engine/anim/VirtualCamera.h"
#include "engine/core/log/Logger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/BallCloseCall/RagdollPlayer.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::YetAnotherCPI {

using namespace engine;

Routine YetAnotherCPI::FinishSequence(bool success) {
  if (success) {
    if (auto* ui = ::Playframe::UI()) ui->PlayCelebrationParticles();
  } else {
    Fling();
  }
  co_await ::BetterWaitForSeconds::WaitRealtime(success ? SUCCESS_WAIT : FAILURE_WAIT);
  // Fetched again because the UI may have gone while the coroutine was suspended.
  if (auto* ui = ::Playframe::UI()) {
    ui->Show(success ? UIElementType::LevelCompletedMenu : UIElementType::LevelFailedMenu, -0.25f, 0, 0);
  }
}

void YetAnotherCPI::Fling() {
  // A missing ragdoll is reported but does not stop the camera's move below.
  if (RagdollPlayer* ragdoll = playerRagdoll.Get()) {
    ragdoll->SwitchToRagdoll();
    if (Rigidbody* body = ragdoll->BodyRB()) {
      // The cap first: the spin below is far above the default.
      body->SetMaxAngularVelocity(FLING_MAX_ANGULAR);
      // Towards +z, where the stands and the crowd are.
      body->SetVelocity({0, 0, 55});
      body->SetAngularVelocity({1000, 0, 0});
    } else {
      Log::Error(std::string(GetGameObject()->Name()) + ": the player's ragdoll has no bodies");
    }
  } else {
    ReportMissing("playerRagdoll");
  }
  Transform* cam = playerVirtualCam.Get();
  if (!cam) {
    ReportMissing("playerVirtualCam");
    return;
  }
  // Changes the pitch, keeps the current yaw and levels the roll.
  Tweens::LocalRotate(cam, {CAMERA_PITCH, cam->LocalEulerAngles().y, 0}, 0.5f);
  auto* virtualCamera = cam->GetGameObject()->GetComponent<VirtualCamera>();
  if (virtualCamera && virtualCamera->body == CameraBody::Framing) {
    // The lambdas hold a raw pointer; SetTarget ties the tween to the camera component so that it
    // does not outlive it.
    Tween::To<float>([virtualCamera] { return virtualCamera->trackedObjectOffset.y; },
                     [virtualCamera](const float& y) { virtualCamera->trackedObjectOffset.y = y; }, OFFSET_Y, 1.0f)
        .SetTarget(virtualCamera);
  }
}

}  // namespace Brisko::YetAnotherCPI

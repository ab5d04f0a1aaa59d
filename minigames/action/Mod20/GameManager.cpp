/*
 * Runs the level around the spinning ball, from the scene settings through the tutorial to the end
 * sequence. Awake applies the shadow distance and frame rate and OnDestroy restores them; Start
 * looks up the ball's controls and the camera, then shows or hides the tutorial. EndGame grants
 * the coins and starts three things that run side by side over the next frames: the bounce tweens,
 * the camera move and the celebration with its panel. It relies on Start having run, since the
 * camera it moves is found there.
 */
#include "minigames/action/Mod20/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/Mod20/BallControls.h"
#include "minigames/action/kit/TutorialHand.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Mod20 {

using namespace engine;

bool GameManager::ShouldShowTutorial() { return GameMaster::GetActiveLevel() == 0 && !Prefs::HasKey(TUTORIAL_KEY); }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // Read before settings_ changes them; afterwards these calls would give 12 and 60.
  old_ShadowDistance = QualitySettings::ShadowDistance();
  old_TargetFrameRate = Time::TargetFrameRate();
  settings_.SetShadowDistance(shadowDistance);
  settings_.SetTargetFrameRate(60);
}

void GameManager::OnDestroy() {
  settings_.Restore();
  // The bounce's callback holds a raw Transform pointer, so no tween may outlive the scene.
  Tweens::KillAll();
  SingletonBehaviour::OnDestroy();
}

void GameManager::Start() {
  if (GameObject* ball = Basketball.Get()) basketballControls = ball->GetComponent<BallControls>();
  if (!basketballControls) Log::Error("Mod20: the ball has no BallControls");
  MainCam = Camera::Main();
  Animator* tutorial = TutorialAnimation.Get();
  if (!tutorial) {
    Log::Error("Mod20: the scene has no tutorial animation");
    return;
  }
  if (!ShouldShowTutorial()) {
    HideTutorial();
    return;
  }
  tutorial->SetBool(Brisko::Action::NOT_TOUCHED, true);
  tutorial->GetGameObject()->SetActive(true);
  tutorial->SetEnabled(true);
  // Written when shown, so the tutorial appears at most once even if the player never touches.
  Prefs::SetInt(TUTORIAL_KEY, 1);
  Prefs::Save();
}

void GameManager::HideTutorial() {
  Animator* tutorial = TutorialAnimation.Get();
  if (!tutorial) return;
  tutorial->SetBool(Brisko::Action::NOT_TOUCHED, false);
  tutorial->SetEnabled(false);
  tutorial->GetGameObject()->SetActive(false);
}

void GameManager::ChangeBallMaterial(const std::shared_ptr<Material>& mat) {
  GameObject* ball = Basketball.Get();
  MeshRenderer* renderer = ball ? ball->GetComponentInChildren<MeshRenderer>(true) : nullptr;
  if (!renderer) {
    Log::Error("Mod20: the ball has no mesh renderer");
    return;
  }
  renderer->SetSharedMaterial(mat);
}

void GameManager::EndGame() {
  GameEnded = true;
  Haptics::Play(HapticKind::Success);
  // The upper bound is exclusive: the grant is 10 to 20 coins.
  GameMaster::IncrementFanCount(Random::Range(10, 21), std::nullopt, 1, 30);
  if (GameObject* ball = Basketball.Get()) {
    Transform* t = ball->GetTransform();
    const float rest = t->Position().y;
    // A world height, not an offset: a ball resting at 1.0 rises to 1.75 in 0.75 s, then drops
    // back within 1 s.
    const float bounce = basketballControls ? basketballControls->EndScreenBounce : 1.75f;
    Tweens::MoveY(t, bounce, 0.75f).SetEase(Ease::OutCubic).OnComplete([t, rest] {
      Tweens::MoveY(t, rest, 1.0f).SetEase(Ease::OutBounce);
    });
  }
  if (Camera* camera = MainCam.Get()) StartRoutine(MoveFunc(camera->GetTransform(), endscreenCamPos, 0.5f));
  StartRoutine(EndSequence());
}

Routine GameManager::MoveFunc(Transform* _transform, Vector3 newPos, float speed) {
  Ref<Transform> target = _transform;
  float elapsed = 0;
  while (Transform* t = target.Get()) {
    if (t->Position() == newPos) break;
    elapsed += Time::DeltaTime();
    // The fraction applies to the way still left and grows with time: at speed 0.5 it is 0.25
    // after 0.5 s and 1 after 2 s, so the camera is on newPos and the loop ends by then.
    t->SetPosition(Vector3::Lerp(t->Position(), newPos, speed * elapsed));
    co_await NextFrame{};
  }
}

Routine GameManager::EndSequence() {
  co_await BetterWaitForSeconds::Wait(0.4f);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  // 0.4 + 3.0 puts the panel 3.4 s after EndGame.
  co_await BetterWaitForSeconds::Wait(3.0f);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::Mod20

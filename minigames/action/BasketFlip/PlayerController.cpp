/*
 * Turns input and contacts into the course of a level. A tap starts the jump clip, whose event
 * reaches JumpIt for the first launch; after that, each leg contact with an unused trampoline
 * launches towards the next target, and finally the hoop. Update reads input and picks a spin for
 * the animation state, and FixedUpdate applies it to the body. TriggerListener decides between
 * bounce, dunk and failure, and both it and the input handling stop once the level manager no
 * longer reports play.
 */
#include "minigames/action/BasketFlip/PlayerController.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/BasketFlip/CameraBezier.h"
#include "minigames/action/BasketFlip/Detector.h"
#include "minigames/action/BasketFlip/FlipAniController.h"
#include "minigames/action/BasketFlip/JumpHandler.h"
#include "minigames/action/BasketFlip/LevelController.h"
#include "minigames/action/BasketFlip/TutorialController.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/Extensions.h"
#include "shell/kit/LevelManager.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::BasketFlip {

using namespace engine;

namespace {
bool Airborne(FlipCharacterState s) { return s == FlipCharacterState::Flying || s == FlipCharacterState::Fliping; }
}  // namespace

void PlayerController::Awake() {
  _playerRigid = GetComponent<Rigidbody>();
  _aniController = GetComponentInChildren<FlipAniController>(true);
  // Taken before Start moves the body to the level's marker, so the rail's origin comes from the
  // scene placement: z −10 gives −13.
  _minPos = 1.3f * GetTransform()->Position().z;
  if (!_playerRigid) Log::Error("BasketFlip: the player has no rigid body");
  if (!_aniController) Log::Error("BasketFlip: the player has no FlipAniController");
}

void PlayerController::OnEnable() {
  if (FlipAniController* ani = _aniController.Get()) {
    ani->JumpEventHandler = Base::BoundCallback<>::Bind(this, &PlayerController::JumpIt);
    ani->OnTriggerEvent = Base::BoundCallback<Detector*, Collider*>::Bind(this, &PlayerController::TriggerListener);
  }
}

void PlayerController::OnDisable() {
  if (FlipAniController* ani = _aniController.Get()) {
    ani->JumpEventHandler = nullptr;
    ani->OnTriggerEvent = nullptr;
  }
  // The tutorial may have slowed time; without this the slow motion would outlast the player.
  Time::SetTimeScale(1);
}

void PlayerController::Start() {
  _isStarted = false;
  if (auto* ui = Playframe::UI()) ui->FadeOut(0);
  LevelController* level = LevelController::Instance().Get();
  if (!level) {
    Log::Error("BasketFlip: no level object is active; the player never starts");
    return;
  }
  GetTransform()->SetPosition(level->PlayerPosition());
  if (CameraBezier* rail = _cameraBezier.Get()) rail->SetNormalizedT(RailT());
  // Gives the first RotationStep a real axis to measure from.
  _lastUp = GetTransform()->Up();
  StartRoutine(StartSequence());
}

// Update ignores input until _isStarted is set, 0.4 s after the start (0.1 + 0.3).
Routine PlayerController::StartSequence() {
  co_await WaitSeconds(0.1f);
  if (auto* ui = Playframe::UI()) ui->FadeIn(0.25f);
  co_await WaitSeconds(0.3f);
  _isStarted = true;
}

bool PlayerController::Playing() const {
  const Base::LevelManager* manager = Base::LevelManager::Instance().Get();
  return _isStarted && manager && manager->IsContinue();
}

// Not clamped here: with _minPos −13 and the hoop at z 27, a body at z −3 gives 10 / 40 = 0.25,
// and one behind _minPos gives a negative value. A missing hoop counts as z 0. The fault is logged
// once because Update calls this per frame.
float PlayerController::RailT() {
  const float hoopZ = _targetPositionHoop ? _targetPositionHoop->Position().z : 0.0f;
  const float span = hoopZ - _minPos;
  if (span == 0 || !std::isfinite(span)) {
    if (!railFaultLogged_) Log::Error("BasketFlip: the hoop stands at the rail's start; the camera rail stays at 0");
    railFaultLogged_ = true;
    return 0;
  }
  return (GetTransform()->Position().z - _minPos) / span;
}

void PlayerController::Update() {
  if (!_isStarted) return;
  FlipAniController* ani = _aniController.Get();
  // No play after the end: a limp body takes no spin and earns nothing.
  if (Playing() && ani) {
    const bool overUi = Base::Extensions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current());
    if (Input::GetMouseButtonDown(0) && !overUi && ani->State() == FlipCharacterState::Idle) {
      ani->JumpAction();
      if (TutorialController* tutorial = TutorialController::Instance().Get()) tutorial->TutorialShow();
      Haptics::Play(HapticKind::MediumImpact);
    }
    if (Input::GetMouseButton(0) && !overUi) {
      _isHeld = true;
      // The tap's own frame passes here too, but the hint waits out its delay, so a tap released
      // before then does not dismiss it.
      if (TutorialController* tutorial = TutorialController::Instance().Get()) tutorial->CloseTutorial();
      // Repeated while held, so a hold begun during the wind-up turns into a flip on the first
      // airborne frame.
      if (Airborne(ani->State())) ani->FlipAction(true);
    }
    if (Input::GetMouseButtonUp(0) && !overUi) {
      _isHeld = false;
      if (Airborne(ani->State())) ani->FlipAction(false);
    }
    if (_isHeld) RotationStep(GetTransform()->Up(), GetTransform()->Right());
  }
  // Comes after the input so that the spin matches a state changed in this frame.
  RotatationControl();
  if (CameraBezier* rail = _cameraBezier.Get()) {
    // At 0.02 s a frame the factor is 0.2, which smoothstep eases to 0.104, so the camera closes
    // about a tenth of the gap.
    rail->SetNormalizedT(Mathf::SmoothStep(rail->NormalizedT(), RailT(), 10 * Time::SmoothDeltaTime()));
  }
}

void PlayerController::FixedUpdate() {
  if (!Playing()) return;
  if (Rigidbody* body = _playerRigid.Get(); body && !body->IsKinematic()) body->SetAngularVelocity(Vector3::Right() * _curRotateSpeed);
}

// Forward spin makes the angle from the new up axis back to the old one negative, so the sum falls
// as the body flips. At −170 the quotient −0.47 rounds to 0; at −190, −0.53 rounds to −1, which
// pays one award and restarts the sum at 0, dropping the extra 10 degrees. The sum is kept between
// holds.
void PlayerController::RotationStep(const Vector3& up, const Vector3& right) {
  _rotatedAroundX += Vector3::SignedAngle(up, _lastUp, right);
  _rotateCounter = static_cast<float>(Mathf::RoundToInt(_rotatedAroundX / 360));
  if (_rotateCounter < 0) {
    _rotatedAroundX = 0;
    _rotateCounter = 0;
    if (Base::LevelManager* manager = Base::LevelManager::Instance().Get()) manager->FanIncrement();
    Haptics::Play(HapticKind::LightImpact);
  }
  _lastUp = up;
}

void PlayerController::RotatationControl() {
  const FlipAniController* ani = _aniController.Get();
  const FlipCharacterState state = ani ? ani->State() : FlipCharacterState::Idle;
  // In radians per second: at the default 9 a full flip takes about 0.7 s.
  _curRotateSpeed = state == FlipCharacterState::Flying ? FLYING_LEAN : state == FlipCharacterState::Fliping ? _rotateSpeed.x : 0.0f;
}

// Uses the level's launch height, as no mat has been left yet. With no target remaining there is
// no launch.
void PlayerController::JumpIt() {
  LevelController* level = LevelController::Instance().Get();
  JumpHandler* target = level ? level->GetTarget() : nullptr;
  if (!target) return;
  if (Base::BallLauncher* launcher = _launcher.Get()) {
    launcher->Launch(_playerRigid.Get(), target->GetTransform()->Position(), level->LaunchHeight(), _gravity);
  }
}

void PlayerController::TriggerListener(Detector* detector, Collider* other) {
  Base::LevelManager* manager = Base::LevelManager::Instance().Get();
  if (!manager || !manager->IsContinue() || !detector || !other) return;
  GameObject* object = other->GetGameObject();
  // Legs are judged before the tags, so legs touching anything but a trampoline fail, even the
  // hoop.
  if (detector->Detected() == DetectArea::Legs) {
    JumpHandler* trampoline = object->GetComponent<JumpHandler>();
    if (!trampoline) {
      Fail();
      return;
    }
    // Must precede GetTarget, or a repeated contact would use up a further trampoline.
    if (trampoline->IsDetected) return;
    trampoline->Trambolin();
    Haptics::Play(HapticKind::MediumImpact);
    LevelController* level = LevelController::Instance().Get();
    // With mats A and B, JumpIt took A, landing on A takes B, and landing on B gets null and aims
    // at the hoop. The apex height comes from the mat being left, not from the target.
    JumpHandler* next = level ? level->GetTarget() : nullptr;
    const Vector3 target = next ? next->GetTransform()->Position()
                                : (_targetPositionHoop ? _targetPositionHoop->Position() : GetTransform()->Position());
    if (Base::BallLauncher* launcher = _launcher.Get()) launcher->Launch(_playerRigid.Get(), target, trampoline->Height(), _gravity);
    return;
  }
  if (object->CompareTag("Hoop")) {
    if (FlipAniController* ani = _aniController.Get()) ani->Smac(_playerRigid.Get());
    if (Transform* ball = _fakeBall.Get()) ball->GetGameObject()->SetActive(false);
    if (Rigidbody* ball = _realBall.Get()) {
      // Activated before the push, since an inactive body would not take the impulse.
      ball->GetGameObject()->SetActive(true);
      ball->AddForce(Vector3::Down() * 10, ForceMode::Impulse);
    }
    manager->LevelCompleted();
    return;
  }
  if (object->CompareTag("Ground")) {
    Fail();
    return;
  }
  // Any other contact, such as a head or an arm on a mat, throws the body up and forward before
  // failing; the ragdoll's hips are tied to this body and get pulled along.
  if (Rigidbody* body = _playerRigid.Get()) body->SetVelocity({0, FLING_SPEED, FLING_SPEED});
  Fail();
}

void PlayerController::Fail() {
  if (FlipAniController* ani = _aniController.Get()) ani->SetRagdollActive(true, _playerRigid.Get());
  if (Transform* ball = _fakeBall.Get()) ball->GetGameObject()->SetActive(false);
  if (Base::LevelManager* manager = Base::LevelManager::Instance().Get()) manager->LevelFailed();
}

}  // namespace Basketball::BasketFlip

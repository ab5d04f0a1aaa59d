/*
 * Runs the tip-off as a chain of timed routines and events. Start fades the screen out, hooks up
 * the handlers and starts TipOff, which sets the characters going and later slows time for the
 * tap. OnPointDown or OnJumpEnded settles the result through PlayFinalAnimations, and decided_
 * keeps the later one from changing it. Tip then pushes the ball and raises the won or lost event,
 * whose routine ends by showing a menu. A tap counts only after canPlay_ has been switched on
 * through SetCanPlay.
 */
#include "minigames/action/JumpBall/GameManager.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/time/Time.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/action/JumpBall/Ball.h"
#include "minigames/action/JumpBall/BasketballPlayer.h"
#include "minigames/action/JumpBall/InputManager.h"
#include "minigames/action/JumpBall/PowerBar.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::JumpBall {

using namespace engine;

void GameManager::OnEnable() {
  prevShadowDistance = QualitySettings::ShadowDistance();
  _initialTimeScale = Time::TimeScale();
  settings_.SetShadowDistance(shadowDistance);
  settings_.SetTimeScale(1);
  // With no relay at this point nothing is bound and taps never reach OnPointDown, so the relay
  // has to be created before this object.
  if (InputManager* input = InputManager::Instance().Get()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointDown);
  }
}

void GameManager::OnDisable() {
  // Puts back the shadow distance and the time scale found at enable, whatever the slow motion did.
  settings_.Restore();
  if (InputManager* input = InputManager::Instance().Get()) input->OnPointerDownEvent.Reset();
  onLaunchBall.Clear();
  onLevelFailed.Clear();
  onLevelCompleted.Clear();
  onJumpEnded.Clear();
}

void GameManager::Start() {
  ReportMissingReferences();
  if (auto* ui = Playframe::UI()) ui->FadeOut(0);
  canPlay_ = false;
  StartRoutine(TipOff());
  onLaunchBall.Add([this] { OnLaunchBall(); });
  onLevelCompleted.Add([this] { OnLevelCompleted(); });
  onLevelFailed.Add([this] { OnLevelFailed(); });
  onJumpEnded.Add([this] { OnJumpEnded(); });
  StartRoutine(FadeInScene());
}

// Only logs. The sequence still runs, because the later steps check each of these references
// before using it.
void GameManager::ReportMissingReferences() const {
  const struct {
    bool present;
    const char* name;
  } references[] = {{static_cast<bool>(player), "player"},
                    {static_cast<bool>(opponent), "opponent"},
                    {static_cast<bool>(referee), "referee"},
                    {static_cast<bool>(ballEndPosition), "ballEndPosition"},
                    {static_cast<bool>(playerJumpPosition), "playerJumpPosition"},
                    {static_cast<bool>(starParticle), "starParticle"},
                    {static_cast<bool>(Ball::Instance()), "the ball"},
                    {static_cast<bool>(PowerBar::Instance()), "the power bar"}};
  for (const auto& reference : references) {
    if (!reference.present) Log::Error(std::string("JumpBall: the scene has no ") + reference.name);
  }
}

Routine GameManager::TipOff() {
  co_await BetterWaitForSeconds::Wait(1.0f);
  SetInitialPlayerParameters();
  co_await BetterWaitForSeconds::Wait(4.0f);
  // A jump that ended in a fault-free scene cannot come before this; a decided tip keeps time at 1.
  if (decided_) co_return;
  if (PowerBar* bar = PowerBar::Instance().Get()) bar->PlayAnimations();
  // With the default layout the jumpers start at 1 s and crouch for 3.7 s, so 5 s falls about 0.3
  // s into the jump, at its top. The 0.25 s left until the jump's end event then lasts about 3.1 s
  // (0.25 / 0.08), which is the time the player has to tap.
  settings_.SetTimeScale(SLOW_MOTION);
}

Routine GameManager::FadeInScene() {
  co_await BetterWaitForSeconds::Wait(0.2f);
  if (auto* ui = Playframe::UI()) ui->FadeIn(0.25f);
}

// The scene creates the characters with their Animators off, and these calls switch them on
// together, so the toss and the crouch run on the same clock.
void GameManager::SetInitialPlayerParameters() {
  if (BasketballPlayer* p = player.Get()) p->SetInitialAnimationParameter(false);
  if (BasketballPlayer* o = opponent.Get()) o->SetInitialAnimationParameter(true);
  if (BasketballPlayer* r = referee.Get()) r->SetAndPlayAnimation(BasketballPlayer::THROW, true);
}

void GameManager::OnLaunchBall() {
  Ball* ball = Ball::Instance().Get();
  if (!ball || !ballEndPosition) return;
  // The ball hangs from the referee's hand. It has to leave that parent before the flight, or the
  // arm's clip would carry it along.
  ball->GetTransform()->SetParent(nullptr, true);
  ball->LaunchBall(ballEndPosition->Position());
}

void GameManager::OnPointDown(PointerEventData&) {
  // The first of a tap or the jump's end decides the tip; later ones do nothing.
  if (!canPlay_ || decided_) return;
  _onClick = true;
  PowerBar* bar = PowerBar::Instance().Get();
  // Without a bar the reading is 180, which is outside the window, so the tap loses. Both ends of
  // the window win: 25 does, 25.1 does not.
  const float d = bar ? bar->GetIndicatorRotationZ() : 180.0f;
  const bool success = d >= 0 && d <= WINDOW_LIMIT;
  perfectTiming = success;
  PlayFinalAnimations(success);
}

void GameManager::OnJumpEnded() {
  // Both jumpers play the same jump clip, so this can arrive twice; the second call stops here.
  if (_onClick || decided_) return;
  perfectTiming = false;
  canPlay_ = false;
  PlayFinalAnimations(false);
}

void GameManager::PlayFinalAnimations(bool success) {
  decided_ = true;
  if (PowerBar* bar = PowerBar::Instance().Get()) bar->HidePowerBar();
  // Back to normal speed before Tip starts, as its 0.13 s wait would take about 1.6 s in slow
  // motion.
  settings_.SetTimeScale(1);
  BasketballPlayer* p = player.Get();
  BasketballPlayer* o = opponent.Get();
  if (p) p->SetAndPlayAnimation(BasketballPlayer::ON_CLICK, true);
  if (o) o->SetAndPlayAnimation(BasketballPlayer::ON_CLICK, true);
  if (p) p->SetAndPlayAnimation(BasketballPlayer::SUCCESS, success);
  if (o) o->SetAndPlayAnimation(BasketballPlayer::SUCCESS, !success);
  if (p) p->SetAndPlayAnimation(BasketballPlayer::OPPONENT, false);
  if (o) o->SetAndPlayAnimation(BasketballPlayer::OPPONENT, true);
  StartRoutine(Tip(success));
  canPlay_ = false;
}

Routine GameManager::Tip(bool success) {
  co_await BetterWaitForSeconds::Wait(0.13f);
  Ball* ball = Ball::Instance().Get();
  // A missing ball or body skips only the push; the result below is still raised. The body starts
  // frozen, so it must be freed before the force can move it.
  if (engine::Rigidbody* body = ball ? ball->Rigidbody() : nullptr) {
    body->SetUseGravity(true);
    body->SetConstraints(RigidbodyConstraints::None);
    // Won: away from the camera's side towards the player's; lost: the other way.
    body->AddForce(Vector3(0, 0, success ? -TIP_FORCE : TIP_FORCE));
  }
  if (success) {
    if (ParticleSystem* stars = starParticle.Get()) stars->Play();
    onLevelCompleted.Invoke();
    Haptics::Play(HapticKind::LightImpact);
  } else {
    onLevelFailed.Invoke();
    Haptics::Play(HapticKind::HeavyImpact);
  }
}

void GameManager::OnLevelCompleted() { StartRoutine(Completed()); }

void GameManager::OnLevelFailed() { StartRoutine(Failed()); }

Routine GameManager::Completed() {
  Vector2 point;
  if (Camera* camera = Camera::Main(); camera && ballEndPosition) {
    const Vector3 p = camera->WorldToScreenPoint(ballEndPosition->Position());
    point = {p.x, p.y};
  }
  AddScore(WIN_COINS, point);
  // Real-time waits keep the menu 5 s after the win whatever the time scale is.
  co_await BetterWaitForSeconds::WaitRealtime(0.5f);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await BetterWaitForSeconds::WaitRealtime(4.5f);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

Routine GameManager::Failed() {
  co_await BetterWaitForSeconds::WaitRealtime(2.0f);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

void GameManager::AddScore(int count, Vector2 screenPoint) { GameMaster::IncrementFanCount(count, screenPoint, 1, 30); }

void GameManager::PlayPlayerAnims(BasketballPlayer* character, std::string_view parameter, bool value) {
  if (character) character->SetAndPlayAnimation(parameter, value);
}

}  // namespace Basketball::JumpBall

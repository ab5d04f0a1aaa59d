/*
 * Turns the ball's entry into the basket box into a score, a haptic pulse, a fan payout at the
 * ball's screen point, a moving net and, on fading levels, a vanishing hoop. The entry handler
 * starts two timed routines for the net and the scored flag and does the rest in the same call. It
 * ends by switching its own collider off, so one arming gives at most one basket.
 */
#include "minigames/aimed/FlappyDunk/ScoreTrigger.h"

#include <memory>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/FlappyDunk/GameManager.h"
#include "minigames/aimed/FlappyDunk/LevelManager.h"
#include "shell/flow/GameMaster.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::FlappyDunk {

using namespace engine;

namespace {

// The alpha of a renderer's own "_BaseColor" to 0; the colour's other channels stay as they are.
void FadeOut(MeshRenderer* renderer, float duration) {
  if (!renderer) return;
  TweenProperty<Color> color = MaterialColorOf(renderer, renderer->GetMaterial(), "_BaseColor");
  // The accessors are captured by copy because the tween calls them long after this function's
  // locals are gone.
  TweenProperty<float> alpha{renderer, [get = color.get] { return get().a; },
                             [get = color.get, set = color.set](const float& a) {
                               // The colour is read afresh on each write, so a change to red,
                               // green or blue during the fade survives.
                               Color c = get();
                               c.a = a;
                               set(c);
                             }};
  Tweens::To(alpha, 0.0f, duration);
}

}  // namespace

void ScoreTrigger::OnTriggerEnter(Collider& other) {
  GameObject* ball = other.GetGameObject();
  if (!ball->CompareTag(ballTag)) return;
  StartRoutine(EnableCloth());
  ballPos = ball->GetTransform()->Position();
  auto manager = GameManager::Instance();
  if (manager) manager->SetScore(manager->Score() + 1);
  InvisibleHoop();
  Haptics::Play(HapticKind::MediumImpact);
  StartRoutine(HasScored());
  std::optional<Vector2> point;
  // The game's camera comes first, then the main one; with neither, the point stays empty and the
  // fans are still counted.
  Camera* camera = manager ? manager->MainCamera() : nullptr;
  if (!camera) camera = Camera::Main();
  if (camera) {
    const Vector3 screen = camera->WorldToScreenPoint(ballPos);
    point = Vector2(screen.x, screen.y);
  }
  GameMaster::IncrementFanCount(kFansPerBasket, point, 1, 30);
  if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
}

Routine ScoreTrigger::EnableCloth() {
  if (Cloth* cloth = _cloth.Get()) cloth->SetEnabled(true);
  co_await BetterWaitForSeconds::Wait(kClothSeconds);
  // The reference is resolved again after the wait, since the cloth may have been destroyed
  // meanwhile.
  if (Cloth* cloth = _cloth.Get()) cloth->SetEnabled(false);
}

Routine ScoreTrigger::HasScored() {
  if (auto manager = GameManager::Instance()) manager->SetHasScored(true);
  co_await BetterWaitForSeconds::Wait(kScoredSeconds);
  if (auto manager = GameManager::Instance()) manager->SetHasScored(false);
}

void ScoreTrigger::InvisibleHoop() {
  auto levels = LevelManager::Instance();
  if (!levels || !levels->hoopGoesInvis) return;
  auto manager = GameManager::Instance();
  const float duration = manager ? manager->DisappearDuration() : 0;
  FadeOut(paign.Get(), duration);
  FadeOut(net.Get(), duration);
  if (MeshCollider* board = paignCollider.Get()) board->SetEnabled(false);
}

}  // namespace Basketball::FlappyDunk

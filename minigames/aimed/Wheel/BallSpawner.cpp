#include "minigames/aimed/Wheel/BallSpawner.h"

#include <utility>
#include <vector>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "minigames/aimed/Wheel/ObjectPooler.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Wheel {

using namespace engine;

void BallSpawner::Start() {
  ReserveRoomForBalls();
  StartRoutine(SpawnAnimation());
}

// Each spawn parents its ball here, and a ball stays here once thrown, so the child list gets its
// room up front: no spawn in play allocates.
void BallSpawner::ReserveRoomForBalls() {
  auto pooler = ObjectPooler::Instance();
  if (!pooler) return;
  auto ring = pooler->PoolDictionary.find(POOL_TAG);
  if (ring == pooler->PoolDictionary.end()) return;
  Transform* self = GetTransform();
  self->ReserveChildren(self->ChildCount() + static_cast<int>(ring->second.size()));
}

Routine BallSpawner::SpawnAnimation() {
  co_await BetterWaitForSeconds::Wait(0.1f);
  auto pooler = ObjectPooler::Instance();
  GameObject* ball = pooler ? pooler->SpawnFromPool(POOL_TAG, GetTransform()->Position(), Quaternion::Identity()) : nullptr;
  if (!ball) {
    Log::Error("Wheel BallSpawner: no ball from the pool; nothing spawned");
    co_return;
  }
  Ref<GameObject> spawned(ball);
  ball->GetTransform()->SetParent(GetTransform(), true);
  ball->GetTransform()->SetLocalPosition(Vector3::Zero());
  ball->SetTag("Ball");
  if (auto* sphere = ball->GetComponent<SphereCollider>()) sphere->SetEnabled(true);
  const Vector3 scale = ball->GetTransform()->LocalScale();
  ball->GetTransform()->SetLocalScale(Vector3::Zero());
  Tween pop = Tweens::Scale(ball->GetTransform(), scale, 0.5f).SetEase(Ease::OutBounce);
  co_await pop;
  co_await BetterWaitForSeconds::Wait(0.1f);
  co_await WaitFrames(3);
  auto manager = GameManager::Instance();
  if (!manager || !spawned) co_return;
  manager->CurrentBall = spawned;
  // A spawn that ends after the level was won or lost gives no play.
  if (!manager->LevelEnded()) manager->CanPlay = true;
}

}  // namespace Basketball::Wheel

/*
 * Fills the ball, decides a win on release and bursts it when it grows too large. PumpIt first
 * lowers the flattening weight, then enlarges the transform. CheckIfLevelFinished schedules
 * FinishLevel, which a further pump cancels, while BurstCheck ends the level in failure. Both
 * endings go through the GameManager and do nothing once the level has ended.
 */
#include "minigames/action/BallPump/Ball.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/BallPump/Bar.h"
#include "minigames/action/BallPump/GameManager.h"
#include "minigames/action/BallPump/PumpController.h"

namespace Basketball::BallPump {

using namespace engine;

namespace {
// The open band of the bar: a release strictly inside it wins.
constexpr float BAND_LOW = 0.5f;
// Exactly 0.75 does not win. BallPumpLayout's bandLow and bandHigh draw these limits on screen, so
// change them together.
constexpr float BAND_HIGH = 0.75f;
}  // namespace

// Invoke and CancelInvoke find the method by this name, so it must be registered before the first
// release.
Ball::Ball() { RegisterMethod(FINISH_LEVEL, &Ball::FinishLevel); }

void Ball::Awake() {
  skinnedMesh = GetComponentInChildren<SkinnedMeshRenderer>(true);
  SkinnedMeshRenderer* mesh = skinnedMesh.Get();
  if (!mesh) {
    Log::Error("BallPump: the ball has no skinned mesh");
    return;
  }
  // Weight 100 is the flat ball the level starts from.
  mesh->SetBlendShapeWeight(ballWeightIndex, 100);
  ballWeight = mesh->GetBlendShapeWeight(ballWeightIndex);
}

float Ball::XScale() const { return GetTransform()->LocalScale().x; }

void Ball::PumpIt(float pumpValue) {
  // Pumping again within the half second after a good release withdraws the win.
  CancelInvoke(FINISH_LEVEL);
  SkinnedMeshRenderer* mesh = skinnedMesh.Get();
  // From a weight of 70 a pump of 30 leaves 40. From 20 it clamps to 0 and goes on to the growth
  // below.
  const float w = Mathf::Clamp(ballWeight - pumpValue, 0.0f, 100.0f);
  if (w > 0) {
    if (mesh) mesh->SetBlendShapeWeight(ballWeightIndex, w);
    ballWeight = w;
    return;
  }
  if (mesh && mesh->GetBlendShapeWeight(ballWeightIndex) != 0) mesh->SetBlendShapeWeight(ballWeightIndex, 0);
  // A tween still running on the transform could overwrite the size set here.
  Tweens::Kill(GetTransform());
  const float s = XScale();
  if (s <= 0) return;  // a ball of no size cannot grow by a share of itself
  // At scale 1 a pump of 10 adds 10 / 100 * 0.5, giving 1.05. The larger the ball, the smaller the
  // gain.
  const float grown = s + pumpValue / (s * 100) * 0.5f;
  GetTransform()->SetLocalScale({grown, grown, grown});
}

void Ball::CheckIfLevelFinished() {
  GameManager* manager = GameManager::Instance().Get();
  if (!manager || manager->LevelEnded()) return;
  const SkinnedMeshRenderer* mesh = skinnedMesh.Get();
  // Fully rounded but still under the burst size wins wherever the bar stands. Without a mesh only
  // the band can win.
  const bool full = mesh && mesh->GetBlendShapeWeight(ballWeightIndex) == 0 && XScale() < BurstThreshold;
  const float value = manager->bar ? manager->bar->SliderValue() : 0.0f;
  const bool inBand = value > BAND_LOW && value < BAND_HIGH;
  if (!full && !inBand) return;
  // One pending finish at most: a second good release moves it on rather than adding another.
  CancelInvoke(FINISH_LEVEL);
  Invoke(FINISH_LEVEL, 0.5f);
}

void Ball::FinishLevel() {
  GameManager* manager = GameManager::Instance().Get();
  // Checked again because the level may have ended during the delay.
  if (!manager || manager->LevelEnded()) return;
  Tweens::KillAll(false);
  if (PumpController* controller = manager->pumpController.Get()) controller->SetEnabled(false);
  manager->CanPlay = false;
  manager->OnLevelCompleted();
}

void Ball::BurstCheck() {
  if (XScale() <= BurstThreshold) return;
  GameManager* manager = GameManager::Instance().Get();
  if (!manager || manager->LevelEnded()) return;
  manager->CanPlay = false;
  // Input stops before the burst, so no further pump reaches a ball that has already failed.
  if (PumpController* controller = manager->pumpController.Get()) controller->SetEnabled(false);
  Haptics::Play(HapticKind::HeavyImpact);
  Burst();
  manager->OnLevelFailed();
}

void Ball::Burst() {
  Transform* t = GetTransform();
  // The visible mesh must stay the first child; the fragments are added after it.
  if (t->ChildCount() > 0) t->GetChild(0)->GetGameObject()->SetActive(false);
  if (!BallFragmentsTemplate) {
    Log::Error("BallPump: the ball has no fragments template");
    return;
  }
  GameObject* fragments = Instantiate(BallFragmentsTemplate, t);
  if (!fragments) return;
  fragments_ = fragments;
  Transform* ft = fragments->GetTransform();
  if (material_) {
    for (int i = 0; i < ft->ChildCount(); ++i) {
      if (auto* renderer = ft->GetChild(i)->GetGameObject()->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material_);
    }
  }
  // The fragments' world position: the ball need not stand at the origin.
  const Vector3 centre = ft->Position();
  const float radius = ft->LocalScale().x;
  // The fragments were created just now, so their colliders must be brought up to date before the
  // query can find them.
  Physics::SyncTransforms();
  const int count = Physics::OverlapSphereNonAlloc(centre, radius, hitColliders);
  for (int i = 0; i < count; ++i) {
    Rigidbody* body = hitColliders[i] ? hitColliders[i]->AttachedRigidbody() : nullptr;
    if (!body) continue;
    // Kinematic bodies ignore forces, so this must come before the explosion.
    body->SetIsKinematic(false);
    body->AddExplosionForce(Random::Range(0.0f, 0.5f) + burstPower * XScale(), centre, radius, 0, ForceMode::Impulse);
  }
}

void Ball::ChangeMaterial(const std::shared_ptr<Material>& material) {
  material_ = material;
  if (SkinnedMeshRenderer* mesh = skinnedMesh.Get()) mesh->SetSharedMaterial(material);
}

}  // namespace Basketball::BallPump

/*
 * Detects baskets and hoop markers at the target point, and moves the hoops, nets and spinners in
 * answer. A marker that enters ShotAndHoopDetector makes its hoop current through the controller;
 * a ball that enters scores, and the controller then turns the holder or moves on to the next.
 * Hoop hands net work to its Net, which feeds ball colliders to the cloth. Material, animation and
 * turn calls do nothing while CanPlay is off, so they must come before it is cleared.
 */
#include "minigames/aimed/Mod16/Hoop.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod16/Ball.h"
#include "minigames/aimed/Mod16/EventManager.h"
#include "minigames/aimed/Mod16/GameManager.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "minigames/aimed/Mod16/ObjectPooler.h"
#include "minigames/aimed/Mod16/Types.h"

using namespace engine;
using Basketball::Mod16::EventManager;
using Basketball::Mod16::GameManager;

namespace {

bool CanPlayNow() {
  auto manager = GameManager::Instance();
  return manager && manager->CanPlay;
}

}  // namespace

namespace Basketball::Mod16 {

void Net::Awake() {
  _cloth = GetComponent<Cloth>();
  _netMaterial = GetComponent<SkinnedMeshRenderer>();
  _sphereColliders.clear();
  // One slot for the first ball plus one for each pooled ball: 10 pooled balls give 11. Without a
  // pooler one slot is reserved and the list grows as needed.
  size_t room = 1;
  if (auto pooler = ObjectPooler::Instance()) room += pooler->pooledObjects.size();
  _sphereColliders.reserve(room);
  if (Cloth* cloth = _cloth.Get()) {
    cloth->ReserveSphereColliders(room);
    cloth->SetEnabled(false);
  }
}

void Net::SetClothActive(bool isActive) {
  if (Cloth* cloth = _cloth.Get()) cloth->SetEnabled(isActive);
}

void Net::ChangeNetMaterial(const std::shared_ptr<Material>& material) {
  if (SkinnedMeshRenderer* renderer = _netMaterial.Get()) renderer->SetSharedMaterial(material);
}

void Net::AddNewSphereCollider(SphereCollider* collider) {
  // Each pair holds one ball and no partner. The cloth is given the whole list again on each add.
  _sphereColliders.push_back(ClothSphereColliderPair{collider, nullptr});
  if (Cloth* cloth = _cloth.Get()) cloth->SetSphereColliders(_sphereColliders);
}

void ShotAndHoopDetector::Start() {
  auto events = EventManager::Instance();
  if (!events) return;
  Ref<ShotAndHoopDetector> self(this);
  events->onLevelFailed.Add([self] {
    if (ShotAndHoopDetector* detector = self.Get()) detector->OnLevelFailed();
  });
}

void ShotAndHoopDetector::OnLevelFailed() {
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void ShotAndHoopDetector::OnTriggerEnter(Collider& other) {
  if (!CanPlayNow()) return;
  auto controller = Mod16Controller::Instance();
  if (!controller) return;
  GameObject* object = other.GetGameObject();
  if (object->Layer() == BallLayer()) {
    Haptics::Play(HapticKind::LightImpact);
    // SetAndCheckIndexes raises basketIndex just when a basket finishes its holder, so comparing
    // before and after tells the two cases apart. With turnCount 3, the first two baskets leave it
    // unchanged and the third raises it.
    const int32_t holderBefore = controller->basketIndex;
    controller->SetAndCheckIndexes();
    Ball* ball = object->GetComponent<Ball>();
    if (!ball) return;
    // Starts the timed return for both cases below; when the holder is finished, SendBackToPool
    // deactivates the ball and so cancels that wait.
    ball->OnBallMovementCompleted();
    if (controller->basketIndex != holderBefore) {
      // The basket finished its holder, which is about to be hidden: the ball goes back now.
      ball->SendBackToPool();
      return;
    }
    // Through the net and round with the holder, until the pool takes it back.
    if (::Hoop* hoop = controller->CurrentHoop.Get()) ball->GetTransform()->SetParent(hoop->GetTransform(), true);
    // Lasts until ReturnToPool sets BALL_TAG again, 0.3 s into its run.
    object->SetTag(GARBAGE_TAG);
    return;
  }
  if (object->CompareTag(HOOP_TAG)) {
    ::Hoop* hoop = object->GetComponent<::Hoop>();
    // A turning holder can bring a marker past again; the flag keeps its hoop from being made
    // current, and given its colliders, twice.
    if (!hoop || hoop->IsTriggered) return;
    hoop->IsTriggered = true;
    controller->SetCurrentHoop(hoop);
  }
}

void ThemeTwoObstacle::Start() {
  if (oppositeDirection) _direction = -1;
  if (auto events = EventManager::Instance()) {
    Ref<ThemeTwoObstacle> self(this);
    auto stop = [self] {
      if (ThemeTwoObstacle* spinner = self.Get()) spinner->StopTweens();
    };
    events->onLevelFailed.Add(stop);
    events->onLevelCompleted.Add(stop);
  }
  Tweens::Rotate(GetTransform(), Vector3{0, 360.0f * static_cast<float>(_direction), 0}, duration, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
}

// Kills by transform, so the endless rotation from Start needs no stored handle.
void ThemeTwoObstacle::StopTweens() { Tweens::Kill(GetTransform()); }

}  // namespace Basketball::Mod16

void Hoop::Start() {
  auto events = EventManager::Instance();
  if (!events) return;
  Ref<Hoop> self(this);
  events->onGameEnded.Add([self] {
    if (Hoop* hoop = self.Get()) hoop->OnGameEnded();
  });
}

void Hoop::ChangeMaterials(const std::shared_ptr<Material>& material) {
  if (!CanPlayNow()) return;
  if (MeshRenderer* renderer = hoopMaterial.Get()) renderer->SetSharedMaterial(material);
  if (Basketball::Mod16::Net* n = net.Get()) n->ChangeNetMaterial(material);
}

void Hoop::PlaySuccessAnim() {
  if (!CanPlayNow()) return;
  if (ClipPlayer* clip = scaleAnim.Get()) clip->Play();
}

void Hoop::SetClothActive(bool isActive) {
  if (Basketball::Mod16::Net* n = net.Get()) n->SetClothActive(isActive);
}

void Hoop::AddNewSphereCollider(SphereCollider* collider) {
  if (Basketball::Mod16::Net* n = net.Get()) n->AddNewSphereCollider(collider);
}

void Hoop::OnGameEnded() { SetClothActive(false); }

void HoopsHolder::TurnIt() {
  if (!CanPlayNow()) return;
  Transform* self = GetTransform();
  // Relative to the angle at the moment of the call: from 90 degrees with a turnAngle of 90 the
  // target is 180, reached in 0.2 s.
  Tweens::Rotate(self, self->EulerAngles() + Vector3{0, turnAngle, 0}, 0.2f, RotateMode::Shortest);
}

void HoopsHolder::MoveUp(const Vector3& position) {
  Transform* parent = GetTransform()->Parent();
  if (!parent) return;
  // The parent rises while TurnIt rotates this object, so the two tweens work on different
  // transforms. The completion switches play back on after SetAndCheckIndexes switched it off for
  // the change of holder.
  Tweens::Move(parent, position, 0.2f).OnComplete([] {
    auto manager = GameManager::Instance();
    // A rise that ends after the level ended leaves play off.
    if (manager && !manager->Ended()) manager->CanPlay = true;
  });
}

void HoopsHolder::Start() {
  auto controller = Basketball::Mod16::Mod16Controller::Instance();
  if (!controller || controller->hoopHolderList.empty()) return;
  // Keeps the markers of later holders from the detector until SetHoopsHolders switches them on.
  if (controller->hoopHolderList.front().Get() != this) SetTriggerObjectActive(false);
}

void HoopsHolder::SetTriggerObjectActive(bool isActive) {
  if (GameObject* trigger = triggerObject.Get()) trigger->SetActive(isActive);
}

void HoopsHolder::SetActive(bool isActive) { GetGameObject()->SetActive(isActive); }

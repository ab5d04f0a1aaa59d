#pragma once
// The hoop holders and their hoops live in the global namespace; the net, the basket detector and
// the spinners in Basketball::Mod16.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Cloth.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
class SphereCollider;
}  // namespace engine

namespace Basketball::Mod16 {

// A hoop's net: the cloth stand-in and its drawn mesh. The ball colliders only grow in a level.
class Net : public engine::Component {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> _netMaterial;
  engine::Ref<engine::Cloth> _cloth;
  std::vector<engine::ClothSphereColliderPair> _sphereColliders;

  void SetClothActive(bool isActive);
  void ChangeNetMaterial(const std::shared_ptr<engine::Material>& material);
  void AddNewSphereCollider(engine::SphereCollider* collider);

  // Fetches its parts, switches the cloth off, and gives the collider lists room for every pooled
  // ball and the first, so a hoop becoming current allocates nothing.
  void Awake() override;
};

}  // namespace Basketball::Mod16

// One hoop of a holder, on its marker (the trigger the basket detector sees).
class Hoop : public engine::Component {
 public:
  // Before the holders: a hoop starts (and listens) while its holder's trigger part is still on.
  static constexpr int executionOrder = -5;

  engine::Ref<Basketball::Mod16::Net> net;
  engine::Ref<engine::MeshRenderer> hoopMaterial;
  engine::Ref<engine::ClipPlayer> scaleAnim;
  // Set once the hoop has become current; a hoop becomes current at most once.
  bool IsTriggered = false;

  void ChangeMaterials(const std::shared_ptr<engine::Material>& material);
  void PlaySuccessAnim();
  void SetClothActive(bool isActive);
  void AddNewSphereCollider(engine::SphereCollider* collider);
  void OnGameEnded();

  void Start() override;
};

// A turning carrier of hoops and spinners; its parent object is what rises into place.
class HoopsHolder : public engine::Component {
 public:
  engine::Ref<engine::GameObject> triggerObject;
  engine::Ref<Hoop> firstHoop;  // not read
  int32_t turnCount = 1;
  float turnAngle = 90;

  void TurnIt();
  void MoveUp(const engine::Vector3& position);
  void SetTriggerObjectActive(bool isActive);
  void SetActive(bool isActive);

  // A holder other than the level's first waits with its trigger part off.
  void Start() override;
};

namespace Basketball::Mod16 {

// The trigger at the target point: a ball is a basket, a hoop marker makes that hoop current.
class ShotAndHoopDetector : public engine::Component {
 public:
  void OnLevelFailed();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// A spinning obstacle: one full turn per `duration` about the up axis, until the level ends.
class ThemeTwoObstacle : public engine::Component {
 public:
  float duration = 2;
  bool oppositeDirection = false;
  int32_t _direction = 1;

  void StopTweens();

  void Start() override;
};

}  // namespace Basketball::Mod16

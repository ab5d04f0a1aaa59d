/*
 * Turns a ball entering the basket box into one score. The entry retags the ball, changes the
 * hoop's look and hands GameManager the box's screen position for the coin effect; the exit
 * switches the box off until the activator arms it again.
 */
#include "minigames/aimed/Wheel/ScoreTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Wheel/Ball.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "minigames/aimed/Wheel/Hoop.h"

namespace Basketball::Wheel {

using namespace engine;

void ScoreTrigger::Awake() {
  scoreTrigger = GetComponent<BoxCollider>();
  // The Hoop is looked up two levels above this object. If none is found, a basket still counts
  // but no material changes.
  Transform* ring = GetTransform()->Parent();
  Transform* hoopObject = ring ? ring->Parent() : nullptr;
  if (hoopObject) hoop = hoopObject->GetGameObject()->GetComponent<Hoop>();
}

void ScoreTrigger::OnTriggerEnter(Collider& other) {
  GameObject* ball = other.GetGameObject();
  if (!ball->CompareTag("Ball")) return;
  // Retagging comes first, so the same ball cannot pass the tag check again.
  ball->SetTag("Garbage");
  if (auto* component = ball->GetComponent<Ball>()) component->DisableCollider(0.1f);
  if (Rigidbody* body = other.AttachedRigidbody()) body->AddForce({0, kPushDown, 0}, ForceMode::Impulse);
  if (hoop) hoop->ChangeMaterial();
  Vector3 screen;
  if (Camera* camera = Camera::Main()) screen = camera->WorldToScreenPoint(GetTransform()->Position());
  if (auto manager = GameManager::Instance()) manager->OnScore(screen);
}

void ScoreTrigger::OnTriggerExit(Collider&) {
  if (scoreTrigger) scoreTrigger->SetEnabled(false);
}

}  // namespace Basketball::Wheel

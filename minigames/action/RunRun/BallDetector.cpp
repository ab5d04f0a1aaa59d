/*
 * Uses the ball's tag as its state: leaving a zone turns Ball into Garbage, and a zone that meets
 * a Garbage ball turns it back and hands it to its own runner. A PlacedGarbage collider instead
 * closes play, marks the end zone and starts this runner's decision about the hoop.
 */
#include "minigames/action/RunRun/BallDetector.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/RunRun/Ball.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/Hoop.h"
#include "minigames/action/RunRun/Player.h"

namespace Basketball::RunRun {

using namespace engine;

void BallDetector::Start() { player = GetComponentInParent<Player>(); }

void BallDetector::OnTriggerEnter(Collider& other) {
  Player* p = player.Get();
  if (!p) return;
  GameObject* o = other.GetGameObject();
  if (o->CompareTag(TAG_GARBAGE)) {
    Catch(*o);
  } else if (o->CompareTag(TAG_PLACED_GARBAGE)) {
    auto manager = GameManager::Instance();
    if (!manager) return;
    manager->CanPlay = false;
    // CanPlay alone would not hold: a later catch starts a dribble, which sets it true again
    // unless the end zone is marked.
    manager->MarkEndZone();
    if (Hoop* hoop = manager->Hoop.Get()) hoop->ActivateNetCloth();
    p->StartRoutine(p->RunToTheHoop());
  }
}

void BallDetector::OnTriggerStay(Collider& other) {
  if (other.GetGameObject()->CompareTag(TAG_GARBAGE)) Catch(*other.GetGameObject());
}

void BallDetector::Catch(GameObject& o) {
  Player* p = player.Get();
  RunRun::Ball* ball = o.GetComponent<RunRun::Ball>();
  if (!p || !ball) return;
  // Once retagged, the ball fails the Garbage test in OnTriggerStay; otherwise each further stay
  // would count as a new catch and start another dribble.
  o.SetTag(TAG_BALL);
  if (Rigidbody* body = ball->rb.Get()) {
    Tweens::Kill(body);
    body->SetAngularVelocity(Vector3::Zero());
  }
  ball->DisableParticles();
  p->GetBallAndDribble();
}

void BallDetector::OnTriggerExit(Collider& other) {
  GameObject* o = other.GetGameObject();
  if (o->CompareTag(TAG_BALL) && o->GetComponent<RunRun::Ball>()) o->SetTag(TAG_GARBAGE);
}

}  // namespace Basketball::RunRun

/*
 * Turns presses into shots and baskets into progress through the hoop holders. A press launches
 * currentBall in an arc to the target, then a coroutine fetches the next ball from the pool;
 * holding repeats this. ShotAndHoopDetector reports back through SetCurrentHoop and
 * SetAndCheckIndexes, which track the live nets, count baskets, change holders and raise
 * onLevelCompleted after the last. Shots need GameManager's CanPlay, which is off during a change
 * of holder. Launching changes the global gravity, so Start saves it and OnDisable restores it.
 */
#include "minigames/aimed/Mod16/Mod16Controller.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod16/Ball.h"
#include "minigames/aimed/Mod16/EventManager.h"
#include "minigames/aimed/Mod16/GameManager.h"
#include "minigames/aimed/Mod16/Hoop.h"
#include "minigames/aimed/Mod16/InputManager.h"
#include "minigames/aimed/Mod16/Level.h"
#include "minigames/aimed/Mod16/ObjectPooler.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/PlainApexLaunch.h"

namespace Basketball::Mod16 {

using namespace engine;

namespace {

bool CanPlayNow() {
  auto manager = GameManager::Instance();
  return manager && manager->CanPlay;
}

// Without a manager the level counts as still running, whereas CanPlayNow counts play as off.
bool LevelEnded() {
  auto manager = GameManager::Instance();
  return manager && manager->Ended();
}

}  // namespace

void Mod16Controller::OnEnable() {
  if (Instance().Get() != this) return;
  auto input = InputManager::Instance();
  if (!input) {
    Log::Error("Mod16: no InputManager; presses will not shoot");
    return;
  }
  input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &Mod16Controller::OnPointDown);
  input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &Mod16Controller::OnPointUp);
  bound_ = true;
}

void Mod16Controller::OnDisable() {
  // Restored only if Start got as far as saving it; before that initialGravity was not read from
  // the physics world.
  if (gravitySaved_) Physics::SetGravity(initialGravity);
  gravitySaved_ = false;
  // An instance that never bound the relay must not clear the handlers of the one that did.
  if (!bound_) return;
  bound_ = false;
  // The relay may already be gone at a scene unload: then there is nothing to clear.
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = nullptr;
    input->OnPointerUpEvent = nullptr;
  }
}

void Mod16Controller::Start() {
  if (Instance().Get() != this) return;
  initialGravity = Physics::Gravity();
  gravitySaved_ = true;
  if (Transform* first = initialBallTransform.Get()) {
    if (Ball* ball = first->GetGameObject()->GetComponent<Ball>()) {
      currentBall = ball;
      first->SetLocalPosition(ball->ballData.ballPosition);
      // Read back in world space, because pooled balls sit under another parent and are placed by
      // world position. ballData is ready by now, since Ball::Awake fills it.
      initialBallPosition = first->Position();
      ball->isItFirstBall = true;
      _launchHeight = ball->ballData.height;
    }
  }
  if (hoopHolderList.empty()) {
    // A layout fault: nothing to shoot at, so the controller does nothing.
    Log::Error("Mod16: the level has no hoop holders");
    noHolders_ = true;
    return;
  }
  currentHoopsHolder = hoopHolderList[0];
  if (Transform* top = topBasketTransform.Get()) TopBasketPosition = top->Position();
  hasSeenTutorial = Prefs::GetInt(TUTORIAL_KEY, 0) != 0;
  if (auto level = Level::Instance()) level->HideOrShowTutorial(!hasSeenTutorial);
}

void Mod16Controller::OnPointDown(PointerEventData&) {
  if (noHolders_ || LevelEnded()) return;
  if (_noTapYet) {
    _noTapYet = false;
    if (auto level = Level::Instance()) level->HideOrShowTutorial(false);
  }
  const float now = Time::FixedTime();
  // Zero means no press has been accepted yet, so the first is not held back. Later a press within
  // COOL_DOWN of the last accepted press or held repeat is dropped, not queued.
  if (coolDownTime != 0 && now - coolDownTime < COOL_DOWN) return;
  if (isPointerDown) return;
  coolDownTime = now;
  isPointerDown = true;
  OnPointerDownOps();
  StartRoutine(CheckIfPlayerIsHolding());
}

void Mod16Controller::OnPointUp(PointerEventData&) { isPointerDown = false; }

// Repeats the shot while the pointer stays down. OnPointDown fires at 0 s, the first repeat comes
// at 0.24 + 0.18 = 0.42 s, and further ones every 0.42 s. The flag is tested again after each
// wait, so a release during it fires nothing more.
Routine Mod16Controller::CheckIfPlayerIsHolding() {
  co_await WaitSeconds(0.24f);
  bool first = true;
  while (isPointerDown) {
    co_await WaitSeconds(first ? 0.18f : 0.42f);
    first = false;
    if (isPointerDown) {
      OnPointerDownOps();
      coolDownTime = Time::FixedTime();
    }
  }
}

void Mod16Controller::OnPointerDownOps() {
  if (!CanPlayNow() || !currentBall) return;
  prevBall = currentBall;
  Ball* ball = prevBall.Get();
  Transform* target = targetTransform.Get();
  if (target) Launch(ball->rigidBody.Get(), target->Position(), _launchHeight, GRAVITY);
  ball->OnBallMovementStarted();
  // Empty until GetNewBallCoroutine brings the next ball; the check at the top drops shots until
  // then, so a flying ball is not launched again.
  currentBall = nullptr;
  StartRoutine(GetNewBallCoroutine());
}

std::optional<Base::LaunchVelocity> Mod16Controller::CalculateLaunchVelocity(const Vector3& start, const Vector3& target,
                                                                            float height, float gravity) {
  return Base::PlainApexLaunch(start, target, height, gravity);
}

void Mod16Controller::Launch(Rigidbody* body, const Vector3& target, float height, float gravity) {
  if (!CanPlayNow() || !body) return;
  // The velocity below is worked out for this gravity, so the physics world must use the same
  // value or the arc would miss the target. The value is signed along the up axis: a negative one
  // pulls down.
  Physics::SetGravity(Vector3::Up() * gravity);
  body->SetUseGravity(true);
  const Vector3 start = body->Position();
  if (auto launch = CalculateLaunchVelocity(start, target, height, gravity)) body->SetVelocity(launch->velocity);
  // Start, target, height and gravity are kept so that DrawPath can compute the same arc again.
  _garbage = start;
  _targetPosition = target;
  _height = height;
  _gravity = gravity;
}

Routine Mod16Controller::GetNewBallCoroutine() {
  if (!CanPlayNow()) co_return;
  co_await WaitSeconds(0.1f);
  auto pooler = ObjectPooler::Instance();
  Ball* ball = pooler ? pooler->GetPooledBall() : nullptr;
  currentBall = ball;
  if (!ball) co_return;
  // Placed before activation, because OnDisable left the ball at its parent's origin and OnEnable
  // frees its body.
  ball->GetTransform()->SetPosition(initialBallPosition);
  ball->GetGameObject()->SetActive(true);
}

void Mod16Controller::HideBall() {
  auto pooler = ObjectPooler::Instance();
  if (!pooler) return;
  for (const Ref<GameObject>& object : pooler->pooledObjects) {
    if (GameObject* o = object.Get(); o && o->ActiveSelf()) o->SetActive(false);
  }
}

// Basket coins and holder bonuses are also added to _currentScore, so its negative cancels them:
// five baskets and one finished holder take back 5 + HOLDER_COINS.
void Mod16Controller::TakeFansBack() { GameMaster::IncrementFanCount(-_currentScore, std::nullopt, 1, 30); }

void Mod16Controller::ShowBall() {
  Ball* ball = currentBall.Get();
  if (!ball) return;
  ball->GetTransform()->SetPosition(initialBallPosition);
  ball->GetGameObject()->SetActive(true);
}

void Mod16Controller::DrawPath() {
  const auto launch = CalculateLaunchVelocity(_garbage, _targetPosition, _height, _gravity);
  if (!launch) return;
  const Vector3 g = Vector3::Up() * _gravity;
  const float n = static_cast<float>(path_.size() - 1);
  for (size_t i = 0; i < path_.size(); ++i) {
    // Spreads the samples evenly over the flight. With 5 points n is 4, so t runs 0, 1/4, 1/2, 3/4
    // and 1 of launch->time, and the last point lies at the arc's end.
    const float t = launch->time * static_cast<float>(i) / n;
    path_[i] = _garbage + launch->velocity * t + g * (0.5f * t * t);
  }
}

void Mod16Controller::SetAndCheckIndexes() {
  // After the last holder basketIndex equals the list size; a late basket stops here, uncounted,
  // and cannot index past the end.
  if (basketIndex >= static_cast<int32_t>(hoopHolderList.size())) return;
  _currentScore += 1;
  GameMaster::IncrementFanCount(1, std::nullopt, 1, 30);
  currentTurnCount += 1;
  if (::Hoop* hoop = CurrentHoop.Get()) {
    if (playParticles) hoop->PlaySuccessAnim();
    hoop->ChangeMaterials(passedCircleMaterial);
  } else {
    // A layout fault; the basket still counts.
    Log::Error("Mod16: a basket with no current hoop");
  }
  if (::HoopsHolder* turning = hoopHolderList[static_cast<size_t>(basketIndex)].Get()) turning->TurnIt();
  ::HoopsHolder* holder = currentHoopsHolder.Get();
  if (!holder || currentTurnCount < holder->turnCount) return;

  // Switched off only now, because the animation, material and turn calls above do nothing once
  // play is off. The end of MoveUp switches it on again.
  if (auto manager = GameManager::Instance()) manager->CanPlay = false;
  // Done while the balls still hang under this holder's markers; otherwise they would be hidden
  // along with it as its children.
  ReturnBallsOf(*holder);
  holder->SetTriggerObjectActive(false);
  basketIndex += 1;
  std::optional<Vector2> point;
  Camera* camera = Camera::Main();
  if (camera && topBasketTransform) {
    const Vector3 screen = camera->WorldToScreenPoint(topBasketTransform->Position());
    point = Vector2{screen.x, screen.y};
  }
  AddScore(HOLDER_COINS, point);
  // Reset before SetHoopsHolders activates the next markers, since SetCurrentHoop reads zero as no
  // basket on this holder yet.
  currentTurnCount = 0;
  if (basketIndex < static_cast<int32_t>(hoopHolderList.size())) {
    SetHoopsHolders();
  } else if (auto events = EventManager::Instance()) {
    events->onLevelCompleted.Invoke();
  }
}

// Looks two levels down, trigger object to marker to ball, because the detector parents a scored
// ball to its hoop. The ball that has just finished the holder is not there yet; the detector
// sends that one back itself.
void Mod16Controller::ReturnBallsOf(::HoopsHolder& holder) {
  GameObject* trigger = holder.triggerObject.Get();
  if (!trigger) return;
  for (Transform* marker : trigger->GetTransform()->Children()) {
    // Backwards: each ball leaves the marker's child list.
    for (int i = marker->ChildCount() - 1; i >= 0; --i) {
      if (Ball* ball = marker->GetChild(i)->GetGameObject()->GetComponent<Ball>()) ball->SendBackToPool();
    }
  }
}

void Mod16Controller::AddScore(int32_t scoreCount, std::optional<Vector2> screenPoint) {
  _currentScore += scoreCount;
  GameMaster::IncrementFanCount(scoreCount, screenPoint, 1, 30);
}

void Mod16Controller::SetHoopsHolders() {
  // basketIndex has already been raised, so it must lie between 1 and size - 1: here it names the
  // new holder, and basketIndex - 1 below the finished one.
  currentHoopsHolder = hoopHolderList[static_cast<size_t>(basketIndex)];
  if (::HoopsHolder* holder = currentHoopsHolder.Get()) {
    holder->MoveUp(TopBasketPosition);
    holder->SetTriggerObjectActive(true);
  }
  if (::HoopsHolder* finished = hoopHolderList[static_cast<size_t>(basketIndex - 1)].Get()) finished->SetActive(false);
}

void Mod16Controller::SetCurrentHoop(::Hoop* hoop) {
  if (!hoop) return;
  CurrentHoop = hoop;
  hoop->SetClothActive(true);
  // Appends at the ring's tail: with 4 slots, head 3 and count 2, the slot is (3 + 2) % 4 = 1. The
  // array must have more than MAX_ACTIVE_CLOTHES slots, because the new hoop goes in before the
  // oldest is taken out.
  _activeClothes[(clothHead_ + clothCount_) % _activeClothes.size()] = hoop;
  ++clothCount_;
  CheckActiveClothes();
  // Before a holder's first basket the net gets the collider of the scene's first ball alone;
  // after that, those of the pooled balls.
  if (currentTurnCount == 0) {
    Transform* first = initialBallTransform.Get();
    if (auto* sphere = first ? first->GetGameObject()->GetComponent<SphereCollider>() : nullptr) hoop->AddNewSphereCollider(sphere);
    return;
  }
  auto pooler = ObjectPooler::Instance();
  if (!pooler) return;
  for (const Ref<GameObject>& object : pooler->pooledObjects) {
    GameObject* o = object.Get();
    if (!o) continue;
    if (auto* sphere = o->GetComponent<SphereCollider>()) {
      hoop->AddNewSphereCollider(sphere);
    } else {
      Log::Warning("Mod16: pooled object '" + o->Name() + "' has no sphere collider; the net skips it");
    }
  }
}

// Limits how many nets run their cloth at once. It follows each append, so the count is at most
// one over and a single removal is enough. The oldest net is switched off, its slot emptied and
// the head moved on.
void Mod16Controller::CheckActiveClothes() {
  if (clothCount_ <= MAX_ACTIVE_CLOTHES) return;
  Ref<::Hoop>& oldest = _activeClothes[clothHead_];
  if (::Hoop* hoop = oldest.Get()) hoop->SetClothActive(false);
  oldest = nullptr;
  clothHead_ = (clothHead_ + 1) % _activeClothes.size();
  --clothCount_;
}

::Hoop* Mod16Controller::ActiveCloth(size_t i) const {
  // Counts from the oldest live net: 0 is the oldest, clothCount_ - 1 the newest, and a higher
  // index gives null.
  return i < clothCount_ ? _activeClothes[(clothHead_ + i) % _activeClothes.size()].Get() : nullptr;
}

}  // namespace Basketball::Mod16

/*
 * Runs one racer, from throwing pooled balls to jumping between trambolines. The state field gates
 * the actions: Shoot needs ReadyToShoot and leaves PendingNextBall, and FetchNextBall makes the
 * racer ready again after shootDelay. A basket sets PendingJumpToNextSector, which waits for the
 * next bed contact before the manager is told to progress the racer. JumpToNextTramboline then
 * starts the flight, and landing restores ReadyToShoot. Awake builds the pool and the racer's own
 * animator overrides, which Start and the later methods rely on.
 */
#include "minigames/action/JumpJumpJump/JumpingCharacter.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/JumpJumpJump/JumpingBall.h"
#include "minigames/action/JumpJumpJump/JumpingGameManager.h"
#include "minigames/action/JumpJumpJump/JumpingObstacles.h"
#include "minigames/action/JumpJumpJump/JumpingSpecialJump.h"
#include "minigames/action/JumpJumpJump/JumpingTrack.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::JumpJump {

using namespace engine;

namespace {

// May be null. Callers then skip their notice, and JumpSequence falls back to 3 s, height 5 and 4
// flips.
JumpingGameManager* Manager() { return JumpingGameManager::Instance().Get(); }

JumpingSpecialJump* SpecialJumpOf(JumpingTramboline* t) {
  JumpingTrambolineData* data = t ? t->Tramboline.Get() : nullptr;
  return data ? data->SpecialJump.Get() : nullptr;
}

}  // namespace

// The bounce clips' contact event reaches the racer by name.
JumpingCharacter::JumpingCharacter() { RegisterMethod("OnTrambolineContact", &JumpingCharacter::OnTrambolineContact); }

// Gives null for an index outside the list as well as for an empty entry, so callers test the
// result instead of the index.
JumpingTramboline* JumpingCharacter::Current() const {
  if (currentTramboline_ < 0 || currentTramboline_ >= static_cast<int>(trambolines.size())) return nullptr;
  return trambolines[static_cast<size_t>(currentTramboline_)].Get();
}

void JumpingCharacter::Awake() {
  if (!animator) animator = GetComponent<Animator>();
  if (ballPoolCapacity < 1) {
    Log::Error("JumpJump: " + GetGameObject()->Name() + " has a ball pool of " + std::to_string(ballPoolCapacity) + "; it counts as 1");
    ballPoolCapacity = 1;
  }
  ballsPool.reserve(static_cast<size_t>(ballPoolCapacity));
  ballColliders.reserve(static_cast<size_t>(ballPoolCapacity));
  if (!ballTemplate) ballTemplate = Assets::Prefab(BALL_TEMPLATE);
  // An object without a JumpingBall is skipped, so the pool can end up smaller than
  // ballPoolCapacity. Later code therefore wraps on ballsPool.size().
  for (int i = 0; ballTemplate && i < ballPoolCapacity; ++i) {
    GameObject* object = Instantiate(ballTemplate);
    JumpingBall* ball = object ? object->GetComponent<JumpingBall>() : nullptr;
    if (!ball) continue;
    object->SetName(GetGameObject()->Name() + "Ball" + std::to_string(i));
    Ref<JumpingCharacter> self(this);
    // The callback goes through a Ref instead of a bare this, and does nothing when the Ref yields
    // null.
    ball->OnScored = [self](JumpingBall* scored) {
      if (JumpingCharacter* c = self.Get()) c->OnBallScored(scored);
    };
    object->SetActive(false);
    ballsPool.push_back(Ref<JumpingBall>(ball));
    ballColliders.push_back(ClothSphereColliderPair{Ref<SphereCollider>(object->GetComponent<SphereCollider>()), Ref<SphereCollider>()});
  }
  jumpingPivot = GameObject::Create(GetGameObject()->Name() + "JumpPivot")->GetTransform();
  // Room for the racer on its pivot and a ball in its hand, so neither grows in play.
  jumpingPivot->ReserveChildren(1);
  if (ballParent) ballParent->ReserveChildren(1);

  Animator* a = animator.Get();
  if (!a) return;
  auto base = std::dynamic_pointer_cast<const AnimatorOverrideController>(a->Controller());
  // With another kind of controller override_ stays null, and UpdateJumpAnimationClip returns
  // without swapping clips.
  if (!base) return;
  // Each racer swaps its bounce clip on its own copy.
  override_ = std::make_shared<AnimatorOverrideController>(*base);
  a->SetController(override_);
  overrideAnimationClips.reserve(OVERRIDE_ROOM);
  override_->GetOverrides(overrideAnimationClips);
  for (size_t i = 0; i < overrideAnimationClips.size(); ++i) {
    if (overrideAnimationClips[i].first && overrideAnimationClips[i].first->Name() == "Jumping") {
      originalJumpClipIndex = static_cast<int>(i);
      break;
    }
  }
}

void JumpingCharacter::Start() {
  // A random starting point in the bounce keeps racers from bouncing in step. The clip is swapped
  // before Play, so the bounce starts with the first tramboline's own clip.
  const float t = Random::Range(0.0f, 1.0f);
  UpdateJumpAnimationClip();
  if (Animator* a = animator.Get()) a->Play("Jumping", 0, t);
  // ThrowSequence and JumpSequence use these hashes, so Start must run before a throw or a jump.
  shootingState = Animator::StringToHash("Shooting");
  flipState = Animator::StringToHash("FlipState");
  for (size_t i = 1; i < trambolines.size(); ++i) SetNet(trambolines[i].Get(), false);
  if (trambolines.empty()) return;
  SetNet(trambolines[0].Get(), true);
  JumpingTramboline* first = trambolines[0].Get();
  JumpingTrambolineData* data = first ? first->Tramboline.Get() : nullptr;
  if (data && data->PlayerPosition) {
    GetTransform()->SetPositionAndRotation(data->PlayerPosition->Position(), data->PlayerPosition->Rotation());
  }
  FetchNextBall();
  if (JumpingSpecialJump* special = SpecialJumpOf(first)) special->Enable(this);
}

// Switches one tramboline's net. Start and JumpToNextTramboline use it to keep the net on where
// the racer is or is heading, and off on the one it left. Turning it on also hands over the
// colliders of the whole pool, so whichever ball is thrown can move the net.
void JumpingCharacter::SetNet(JumpingTramboline* tramboline, bool on) {
  Cloth* net = tramboline ? tramboline->HoopCloth.Get() : nullptr;
  if (!net) return;
  net->SetEnabled(on);
  if (on) net->SetSphereColliders(ballColliders);
}

void JumpingCharacter::UpdateJumpAnimationClip() {
  if (!override_ || originalJumpClipIndex < 0) return;
  JumpingTramboline* t = Current();
  JumpingTrambolineData* data = t ? t->Tramboline.Get() : nullptr;
  if (!data) return;
  auto& pair = overrideAnimationClips[static_cast<size_t>(originalJumpClipIndex)];
  // Trambolines that share a clip need no new ApplyOverrides call.
  if (pair.second == data->JumpClip) return;
  pair.second = data->JumpClip;
  override_->ApplyOverrides(overrideAnimationClips);
}

// Takes balls from the pool in turn: with three balls the indices run 0, 1, 2, 0. A ball still
// flying is pulled back to the hand when its turn comes; with a pool of one, that is the ball just
// thrown.
void JumpingCharacter::FetchNextBall() {
  if (state == State::GameOver || ballsPool.empty()) return;
  JumpingBall* ball = ballsPool[static_cast<size_t>(nextPoolIndex)].Get();
  if (ball) {
    activeBall = ball;
    ball->SetTrail(false);
    Transform* t = ball->GetTransform();
    t->SetParent(ballParent.Get(), true);
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(Quaternion::Identity());
    if (Rigidbody* body = ball->Rigidbody()) {
      // Kinematic while held, so gravity does not pull the ball out of the hand. ThrowSequence
      // undoes this.
      body->SetIsKinematic(true);
      if (ballParent) body->SetPosition(ballParent->Position());
    }
    ball->GetGameObject()->SetActive(true);
  }
  // Other states are kept: after a basket the new ball reaches the hand, but the racer cannot
  // shoot until it has landed on the next tramboline.
  if (state == State::PendingNextBall) state = State::ReadyToShoot;
  nextPoolIndex = (nextPoolIndex + 1) % static_cast<int>(ballsPool.size());
}

bool JumpingCharacter::Shoot() {
  if (state != State::ReadyToShoot) return false;
  // Changed before the routine starts, so another call is refused until the next ball is fetched.
  state = State::PendingNextBall;
  StartRoutine(ThrowSequence());
  return true;
}

Routine JumpingCharacter::ThrowSequence() {
  if (JumpingBall* ball = activeBall.Get()) {
    // The ball leaves the hand and stops being kinematic before it gets its velocity, since a
    // kinematic body is not driven by velocity.
    ball->GetTransform()->SetParent(nullptr, true);
    if (Rigidbody* body = ball->Rigidbody()) {
      body->SetIsKinematic(false);
      body->SetVelocity(shootForce);
    }
    ball->SetTrail(true);
  }
  // Runs beside the arm animation and starts before the animator check, so a racer without an
  // animator still gets its next ball.
  StartRoutine(FetchSequence());
  Animator* a = animator.Get();
  if (!a) co_return;
  a->Play(shootingState, 1);
  float w = Time::DeltaTime();
  while (w < 1) {
    a->SetLayerWeight(1, w);
    co_await NextFrame();
    w += HANDS_FADE_IN * Time::DeltaTime();
  }
  // The loop ends once w reaches or passes 1, so the exact weight is set here. The fade out ends
  // the same way with 0.
  a->SetLayerWeight(1, 1);
  co_await BetterWaitForSeconds::Wait(HANDS_HOLD);
  w = 1 - Time::DeltaTime();
  while (w > 0) {
    a->SetLayerWeight(1, w);
    co_await NextFrame();
    w -= HANDS_FADE_OUT * Time::DeltaTime();
  }
  a->SetLayerWeight(1, 0);
}

Routine JumpingCharacter::FetchSequence() {
  co_await BetterWaitForSeconds::Wait(shootDelay);
  FetchNextBall();
}

// Baskets while IsJumping() holds or after the game is over are dropped without a score. The
// manager is told before score_ goes up, so during its call score_ is still the old count.
void JumpingCharacter::OnBallScored(JumpingBall* ball) {
  if (IsJumping() || state == State::GameOver) return;
  if (JumpingGameManager* m = Manager()) m->OnCharacterScored(this, ball);
  ++score_;
  state = State::PendingJumpToNextSector;
}

void JumpingCharacter::OnTrambolineContact() {
  JumpingTramboline* t = Current();
  JumpingTrambolineData* data = t ? t->Tramboline.Get() : nullptr;
  if (ClipPlayer* bed = data ? data->Animation.Get() : nullptr) {
    // Stopping first restarts the bed's clip from the beginning even if the last bounce is still
    // playing.
    bed->Stop();
    bed->Play();
  }
  JumpingGameManager* m = Manager();
  if (m) m->OnCharacterJumping(this);
  // The state is read after OnCharacterJumping, so a change made during that call counts for this
  // same contact.
  if (state == State::PendingJumpToNextSector && m) m->OnCharacterProgressing(this);
}

void JumpingCharacter::JumpToNextTramboline() {
  JumpingTramboline* current = Current();
  SetNet(current, false);
  // Must come before the index moves, while current is still the tramboline being left. The next
  // one's special jump is enabled only on landing, in JumpSequence.
  if (JumpingSpecialJump* special = SpecialJumpOf(current)) special->Disable();
  ++currentTramboline_;
  JumpingTramboline* next = Current();
  JumpingTrambolineData* data = next ? next->Tramboline.Get() : nullptr;
  JumpToPoint(data ? data->PlayerPosition.Get() : nullptr);
  SetNet(next, true);
}

// Without gameOver this is a jump to the next sector; true ends the race with "Victory" and false
// with "Fail". A null point is logged and leaves the state as it was.
void JumpingCharacter::JumpToPoint(Transform* point, std::optional<bool> gameOver) {
  if (!point) {
    Log::Error("JumpJump: " + GetGameObject()->Name() + " has no point to jump to");
    return;
  }
  int closing = 0;
  if (!gameOver) {
    state = State::JumpingToNextSector;
  } else {
    state = State::GameOver;
    if (JumpingBall* ball = activeBall.Get()) ball->GetGameObject()->SetActive(false);
    closing = Animator::StringToHash(*gameOver ? "Victory" : "Fail");
    if (*gameOver) {
      if (crown) crown->SetActive(true);
      if (hat) hat->SetActive(false);
    }
  }
  StartRoutine(JumpSequence(point->Position(), point->EulerAngles(), closing));
}

// Flies the racer under a pivot: the pivot carries the arc and the flips while the racer turns to
// its final angles. The point and angles are taken by value because the routine outlives the call
// that started it.
Routine JumpingCharacter::JumpSequence(Vector3 p, Vector3 r, int closing) {
  JumpingGameManager* m = Manager();
  const float d = m ? m->jumpToNextSectorTime : 3.0f;
  const float power = m ? m->jumpHeight : 5.0f;
  const int flips = m ? m->jumpFlipCount : 4;
  Animator* a = animator.Get();
  Transform* me = GetTransform();
  Transform* pivot = jumpingPivot.Get();
  if (a) a->SetInteger(flipState, 1);
  if (pivot) {
    pivot->SetPosition(me->Position() + jumpingPivotOffset);
    me->SetParent(pivot, true);
    Tweens::Jump(pivot, p + jumpingPivotOffset, power, 1, d).SetEase(Ease::Linear);
    // Whole turns, 4 flips being 1440 degrees, bring the pivot back to the rotation it started
    // with.
    Tweens::Rotate(pivot, Vector3(static_cast<float>(flips) * 360.0f, 0, 0), d, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  }
  Tweens::LocalRotate(me, r, d).SetEase(Ease::InQuad);
  // Splits the flight so the flip state changes half a second before landing: a 3 s jump waits 2.5
  // s, then 0.5 s.
  co_await BetterWaitForSeconds::Wait(d - 0.5f);
  if (a) a->SetInteger(flipState, 2);
  co_await BetterWaitForSeconds::Wait(0.5f);
  me->SetParent(nullptr, true);
  // Sets the exact landing pose, whatever small error the tweens leave.
  me->SetPosition(p);
  me->SetEulerAngles(r);
  if (state != State::GameOver) {
    state = State::ReadyToShoot;
    UpdateJumpAnimationClip();
    if (JumpingSpecialJump* special = SpecialJumpOf(Current())) special->Enable(this);
  }
  if (closing != 0 && a) a->CrossFade(closing, 0.1f, 0, Random::Range(0.0f, 1.0f));
}

void JumpingCharacter::ContinueShooting() {
  JumpingBall* ball = activeBall.Get();
  // A ball counts as in hand while it is still a child of ballParent, because ThrowSequence
  // detaches it on release.
  const bool inHand = ball && ballParent && ball->GetTransform()->Parent() == ballParent.Get();
  state = inHand ? State::ReadyToShoot : State::PendingNextBall;
}

void JumpingCharacter::ForceToNextSector() {
  // A placed racer stays placed: forcing it again would place it twice.
  if (state == State::GameOver) return;
  if (state != State::JumpingToNextSector) {
    // On the bed or in a normal bounce the racer just waits for its next contact, as after a
    // basket, but score_ does not change.
    state = State::PendingJumpToNextSector;
    return;
  }
  // In mid-jump the tweens and routines are stopped before the manager is told. Otherwise the old
  // JumpSequence could still finish and put the racer on the point it was leaving for. The pivot
  // may be caught in mid-flip, so its rotation is reset.
  if (Transform* pivot = jumpingPivot.Get()) {
    Tweens::Kill(pivot->GetGameObject());
    pivot->SetRotation(Quaternion::Identity());
  }
  Tweens::Kill(GetGameObject());
  StopAllRoutines();
  GetTransform()->SetLocalRotation(Quaternion::Identity());
  if (JumpingGameManager* m = Manager()) m->OnCharacterProgressing(this);
}

// Sets how many hoops stand on each tramboline, by index; surplus entries on either side are
// ignored. A negative count is treated as 0, which leaves the list empty.
void JumpingCharacter::EnableObstacles(const std::vector<int>& counts) {
  const size_t n = std::min(counts.size(), trambolines.size());
  PrefabRef copyTemplate;
  for (size_t i = 0; i < n; ++i) {
    JumpingTramboline* t = trambolines[i].Get();
    if (!t) continue;
    t->Obstacles.clear();
    const int c = std::max(0, counts[i]);
    JumpingHoopObstacle* first = t->Obstacle.Get();
    if (c == 0 || !first) continue;
    first->GetGameObject()->SetActive(true);  // its creation lifts the hoop
    t->Obstacles.push_back(Ref<JumpingHoopObstacle>(first));
    if (c > 1 && !copyTemplate) copyTemplate = Assets::Prefab(OBSTACLE_TEMPLATE);
    if (!copyTemplate) continue;
    Transform* at = first->GetTransform();
    for (int j = 1; j < c; ++j) {
      GameObject* copy = Instantiate(copyTemplate, at->Position(), at->Rotation(), t->GetTransform());
      JumpingHoopObstacle* obstacle = copy ? copy->GetComponent<JumpingHoopObstacle>() : nullptr;
      if (!obstacle) continue;
      // Heights are measured from the first hoop, not from the previous copy. With a count of 3
      // and a height of 2, the copies stand 2 and 4 above it.
      copy->GetTransform()->SetPosition(at->Position() + Vector3(0, static_cast<float>(j) * first->height, 0));
      t->Obstacles.push_back(Ref<JumpingHoopObstacle>(obstacle));
    }
  }
}

// Call it after EnableObstacles: it reads the Obstacles lists filled there, and hoops added later
// would still collide with the blocker.
void JumpingCharacter::EnableBreakableWalls(const std::vector<bool>& flags) {
  const size_t n = std::min(flags.size(), trambolines.size());
  for (size_t i = 0; i < n; ++i) {
    JumpingTramboline* t = trambolines[i].Get();
    JumpingBreakableWall* wall = t ? t->BreakableWall.Get() : nullptr;
    if (!flags[i] || !wall) continue;
    for (const Ref<JumpingHoopObstacle>& obstacle : t->Obstacles) {
      Collider* own = obstacle ? obstacle->GetComponent<Collider>() : nullptr;
      if (own && wall->fragmentsBlocker) Physics::IgnoreCollision(own, wall->fragmentsBlocker.Get());
    }
    wall->GetGameObject()->SetActive(true);
  }
}

}  // namespace Brisko::JumpJump

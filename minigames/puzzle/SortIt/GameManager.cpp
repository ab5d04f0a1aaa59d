/*
 * Turns pointer events into moves of one held ball. A press grabs the ball its ray meets; each
 * drag event moves it and then looks ahead for a target; the release sorts what the rays saw into
 * a DropSight, lets ResolveDrop choose, and carries the choice out with tweens and reparenting.
 * The hierarchy is the true state: a ball belongs to its parent slot, even mid-drag or mid-tween,
 * and CheckStates counts from it. Update watches that count and starts the win sequence once.
 */
#include "minigames/puzzle/SortIt/GameManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/SortIt/BallInfo.h"
#include "minigames/puzzle/SortIt/InputManager.h"
#include "minigames/puzzle/SortIt/LevelManager.h"
#include "minigames/puzzle/SortIt/TagControl.h"
#include "minigames/puzzle/kit/CameraRay.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/InputReceiver.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::SortIt {

using namespace engine;

namespace {

GameObject* ParentObject(Transform* t) {
  Transform* parent = t ? t->Parent() : nullptr;
  return parent ? parent->GetGameObject() : nullptr;
}

// Built once: the key is longer than the small-string buffer, and every grab writes it.
const std::string& TutorialKey() {
  static const std::string key(GameManager::TUTORIAL_KEY);
  return key;
}

void SetParentName(GameObject* ball) {
  if (auto* info = ball ? ball->GetComponent<BallInfo>() : nullptr) info->SetCurrentParentName();
}

}  // namespace

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  if (Instance().Get() != this) return;
  previousMultiTouch_ = Input::MultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
  oldShadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(shadowDistance);
  settingsSaved_ = true;
}

void GameManager::OnDestroy() {
  SingletonBehaviour::OnDestroy();
  // Without the flag, a duplicate that left Awake early would write its oldShadowDistance, still
  // 0, over the live value.
  if (!settingsSaved_) return;
  Input::SetMultiTouchEnabled(true);
  QualitySettings::SetShadowDistance(oldShadowDistance);
}

void GameManager::OnEnable() {
  auto input = InputManager::Instance();
  if (!input) {
    Log::Error("SortIt: no InputManager; the game takes no input");
    return;
  }
  input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointDown);
  input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointUp);
  input->OnDragEvent = Base::PointerCallback::Bind(this, &GameManager::OnDrag);
}

void GameManager::OnDisable() {
  auto input = InputManager::Instance();
  if (!input) return;
  input->OnPointerDownEvent = {};
  input->OnPointerUpEvent = {};
  input->OnDragEvent = {};
}

void GameManager::Start() {
  if (auto levels = LevelManager::Instance()) {
    // Copies the level, so LevelManager must have picked it by now. Without one the copy stays
    // empty and no shelf ever completes.
    _currentLevel = levels->CurrentLevel();
  } else {
    Log::Error("SortIt: no LevelManager; no shelves to count");
  }
  ShowSwipeUpTutorial();
}

void GameManager::ShowSwipeUpTutorial() {
  if (GameObject* hand = tutorial.Get()) hand->SetActive(Prefs::GetInt(TutorialKey(), 0) != 1);
}

void GameManager::OnPointDown(PointerEventData& data) {
  // One ball at a time: a second press cannot replace the held ball and lose its recorded home.
  if (currentBall) return;
  if (!Puzzle::CastFromMainCamera(data.position, PRESS_RAY, LayerMask::DefaultRaycastLayers, hitInfo)) return;
  if (!hitInfo.gameObject || !hitInfo.gameObject->CompareTag(TagControl::ball)) return;
  if (GameObject* hand = tutorial.Get()) hand->SetActive(false);
  Prefs::SetInt(TutorialKey(), 1);
  GameObject* ball = hitInfo.gameObject;
  currentBall = Ref<GameObject>(ball);
  initPos = ball->GetTransform()->Position();
  initialParent = Ref<GameObject>(ParentObject(ball->GetTransform()));
}

void GameManager::OnDrag(PointerEventData& data) {
  // Moves first, because the target ray starts from the ball's new position.
  MoveBall(data);
  CheckPlaceHolder();
}

void GameManager::OnPointUp(PointerEventData&) {
  if (!currentBall) return;
  MoveBallToTarget();
  leftSideEmpty = rightSideEmpty = false;
  currentBall.Reset();
  // Keeps an old target out of the next grab: a press and release without a drag then finds none
  // and resets the ball.
  placeHolder.Reset();
}

void GameManager::MoveBall(const PointerEventData& data) {
  GameObject* ball = currentBall.Get();
  if (isGameOver || !ball) return;
  Camera* camera = Camera::Main();
  if (!camera) return;
  Transform* t = ball->GetTransform();
  const Ray ray = camera->ScreenPointToRay(data.position);
  // The pointer ray is followed as far as the ball now lies from the camera, then z is pinned to
  // the drag plane. With the camera at z -10 and ball and pointer at the centre, that is 10 units
  // at first and 9.657 once the ball sits at z -0.343.
  const float distance = (t->Position() - camera->GetTransform()->Position()).Magnitude();
  const Vector3 point = ray.GetPoint(distance);
  t->SetPosition({point.x, point.y, DRAG_PLANE_Z});
  if (auto* info = ball->GetComponent<BallInfo>()) info->currentParent.Reset();
}

void GameManager::CheckPlaceHolder() {
  GameObject* ball = currentBall.Get();
  if (isGameOver || !ball) return;
  Transform* t = ball->GetTransform();
  if (!Physics::Raycast(t->Position(), t->Forward(), objectHit, TARGET_RAY)) {
    // A miss clears the hit but keeps placeHolder, so a release over a gap still has its last
    // target: a free slot takes the ball, while a ball there fails the holds-target test and the
    // dragged ball goes back.
    objectHit = RaycastHit{};
    return;
  }
  if (objectHit.collider && objectHit.collider->GetGameObject()->CompareTag(TagControl::placeHolder)) {
    placeHolder = Ref<Transform>(objectHit.collider->GetTransform());
  }
  if (objectHit.transform && objectHit.transform->GetGameObject()->CompareTag(TagControl::ball)) {
    placeHolder = Ref<Transform>(objectHit.transform);
  }
}

// Writes the shared `hit`, which a push later reads for its free slot. Whatever the ray meets that
// is neither a ball nor a wallHolder counts as a free slot.
SideHit GameManager::SideRay(Transform* ball, const Vector3& direction) {
  if (!Physics::Raycast(ball->Position(), direction, hit, SIDE_RAY) || !hit.gameObject) return SideHit::Nothing;
  if (hit.gameObject->CompareTag(TagControl::ball)) return SideHit::Ball;
  if (hit.gameObject->CompareTag(TagControl::wallHolder)) return SideHit::Blocker;
  return SideHit::FreeSlot;
}

void GameManager::MoveBallToTarget() {
  GameObject* ball = currentBall.Get();
  if (!ball) return;
  Transform* dragged = ball->GetTransform();
  Transform* target = placeHolder.Get();

  // A slot that holds another ball is a drop on that ball: a slot never takes a second ball.
  if (target && !target->GetGameObject()->CompareTag(TagControl::ball)) {
    if (auto* slot = target->GetGameObject()->GetComponent<BallPlaceHolder>()) {
      slot->Refresh();
      // The held ball can be the dragged one, still parented to its home slot: then the slot stays
      // the target and the ball settles there.
      if (BallInfo* held = slot->Contain.Get(); held && held->GetGameObject() != ball) target = held->GetTransform();
    }
  }

  DropSight sight;
  if (!target) {
    sight.target = DropTarget::None;
  } else if (target->GetGameObject()->CompareTag(TagControl::ball)) {
    sight.target = DropTarget::Ball;
  } else if (target->GetGameObject()->Name() != ball->Name()) {
    sight.target = DropTarget::Slot;
  } else {
    sight.target = DropTarget::Other;
  }
  if (sight.target == DropTarget::Ball) {
    sight.right = SideRay(target, target->Right());
    rightSideEmpty = sight.right == SideHit::FreeSlot;
    // The left ray is cast only when the right side is closed: a second cast after a free right
    // side would overwrite `hit`, and the push right would send the target ball to the wrong
    // place.
    if (!rightSideEmpty) {
      sight.left = SideRay(target, -target->Right());
      leftSideEmpty = sight.left == SideHit::FreeSlot;
    }
    Transform* seen = objectHit.gameObject ? objectHit.gameObject->GetTransform() : nullptr;
    // The slot counts too, because a target switched above from a slot to its ball was seen by the
    // ray as the slot.
    sight.objectHitHoldsTarget = seen && (seen == target || seen == target->Parent());
    sight.targetInSlot = target->Parent() != nullptr;
  }

  const DropOutcome outcome = ResolveDrop(sight);
  lastDrop_ = outcome;
  switch (outcome) {
    case DropOutcome::IntoSlot:
      Tweens::Move(dragged, target->Position(), SLOT_TIME);
      Haptics::Play(HapticKind::MediumImpact);
      // The shelf count waits for the next Update here, while a push or swap counts at once.
      dragged->SetParent(target, true);
      SetParentName(ball);
      return;
    case DropOutcome::Reset:
      ResetBallInfo();
      return;
    // In a row R G B, G lifted onto R leaves its own slot open to R's right ray, as the drag plane
    // holds G in front of the row. R is pushed into G's old slot and G takes R's, the same result
    // as a swap.
    case DropOutcome::PushRight:
    case DropOutcome::PushLeft: {
      // `hit` holds the free slot the last side ray met.
      Transform* freeSlot = hit.transform;
      // Read before either SetParent: afterwards the target's parent is already the free slot.
      Transform* targetSlot = target->Parent();
      Tweens::Move(dragged, target->Position(), PUSH_TIME);
      Tweens::Move(target, freeSlot->Position(), PUSH_TIME);
      dragged->SetParent(targetSlot, true);
      target->SetParent(freeSlot, true);
      SetParentName(target->GetGameObject());
      SetParentName(ball);
      CheckStates();
      break;
    }
    case DropOutcome::Swap: {
      Transform* targetSlot = target->Parent();
      parentOfPlaceBook = Ref<GameObject>(targetSlot->GetGameObject());
      Tweens::Move(dragged, target->Position(), SLOT_TIME);
      Tweens::Move(target, initPos, SLOT_TIME);
      dragged->SetParent(targetSlot, true);
      GameObject* home = initialParent.Get();
      target->SetParent(home ? home->GetTransform() : nullptr, true);
      SetParentName(target->GetGameObject());
      SetParentName(ball);
      CheckStates();
      break;
    }
    case DropOutcome::Back:
      Tweens::Move(dragged, initPos, BACK_TIME);
      break;
  }
  Haptics::Play(HapticKind::MediumImpact);
}

void GameManager::ResetBallInfo() {
  GameObject* ball = currentBall.Get();
  if (!ball) return;
  Transform* t = ball->GetTransform();
  t->SetPosition(initPos);
  GameObject* home = initialParent.Get();
  if (auto* info = ball->GetComponent<BallInfo>()) info->currentParent = initialParent;
  t->SetParent(home ? home->GetTransform() : nullptr, true);
  currentBall.Reset();
}

// A shelf is complete when it has slots, each holds a ball and the balls share a colour: RRR
// counts, RR. and RRG do not. The first ball found sets the colour to match, so the starting Blue
// is never compared.
void GameManager::CheckStates() {
  int complete = 0;
  for (const ShelveInfo& shelf : _currentLevel.BallHolder) {
    bool any = false, full = true, oneColour = true;
    BallType colour = BallType::Blue;
    for (const Ref<BallPlaceHolder>& slotRef : shelf.Slots) {
      BallPlaceHolder* slot = slotRef.Get();
      if (!slot) {
        full = false;
        continue;
      }
      // The hierarchy may have changed this frame (a push or swap): read it, not last frame's.
      slot->Refresh();
      BallInfo* ball = slot->Contain.Get();
      if (!ball) {
        full = false;
        continue;
      }
      if (!any) colour = ball->ballColor;
      any = true;
      oneColour = oneColour && ball->ballColor == colour;
    }
    if (any && full && oneColour) ++complete;
  }
  amountOfBallShelfCompleted = complete;
}

void GameManager::Update() {
  if (!shouldCheckState) CheckStates();
  // A win needs exactly WIN_SHELVES. Level 1 has three balls of each of three colours, enough for
  // three shelves with the fourth left empty. Setting isGameOver keeps the reward to one payment,
  // even if a later drop counts again.
  if (amountOfBallShelfCompleted == WIN_SHELVES && !isGameOver) {
    shouldCheckState = true;
    isGameOver = true;
    Pay(WIN_FANS, {fanIconPos.x, fanIconPos.y});
    amountOfBallShelfCompleted = 0;
    StartRoutine(ParticlesThenLevelCompleted());
  }
}

void GameManager::Pay(int fans, const Vector2& screenPoint) {
  if (incrementFanCount) {
    incrementFanCount(fans, screenPoint, 1, 30);
  } else {
    GameMaster::IncrementFanCount(fans, screenPoint, 1, 30);
  }
}

// The waits add up: the wave starts 0.5 s after the win, the particles at 1.5 s, the menu at 2 s.
// The UI is fetched anew for each use, as it may be gone after a wait.
Routine GameManager::ParticlesThenLevelCompleted() {
  co_await BetterWaitForSeconds::Wait(0.5f);
  DoMexicanWave();
  co_await BetterWaitForSeconds::Wait(1.0f);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await BetterWaitForSeconds::Wait(0.5f);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void GameManager::FillBallList() {
  for (const Ref<GameObject>& levelRef : _levels) {
    GameObject* level = levelRef.Get();
    if (!level || !level->ActiveInHierarchy()) continue;
    level->VisitDepthFirst(
        [this](GameObject* object) {
          if (object->CompareTag(TagControl::ball)) _balls.emplace_back(object);
          return true;
        },
        /*includeInactive*/ false);
  }
}

void GameManager::DoMexicanWave() {
  FillBallList();
  for (size_t i = 0; i < _balls.size(); ++i) {
    GameObject* ball = _balls[i].Get();
    if (!ball) continue;
    // Each ball moves 0.5 in z and returns, 0.4 s in all. With level 1's nine balls the last
    // starts at 0.4 s and ends at 0.8 s.
    Tweens::LocalMoveZ(ball->GetTransform(), -0.5f, 0.2f)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo)
        .SetDelay(static_cast<float>(i) * 0.05f);
  }
}

}  // namespace Basketball::SortIt

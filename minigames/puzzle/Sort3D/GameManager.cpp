/*
 * Turns taps into lifting a ball or dropping it, and counts completed tubes until the level is
 * won. A tap is cast into the scene, resolved to a tube through the parent of the collider it
 * hits, and then read by whether a ball is already held. Popping and pushing on the tube raise the
 * completed and incompleted events, which come back here to move the count. At the level's goal
 * the win is raised once, and a timed routine leads to the completed panel.
 */
#include "minigames/puzzle/Sort3D/GameManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "minigames/puzzle/Sort3D/InputManager.h"
#include "minigames/puzzle/Sort3D/Level.h"
#include "minigames/puzzle/Sort3D/LevelManager.h"
#include "minigames/puzzle/Sort3D/Tube.h"
#include "minigames/puzzle/Sort3D/TubeRules.h"
#include "minigames/puzzle/Sort3D/TutorialController.h"
#include "minigames/puzzle/kit/CameraRay.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::BasketballSort3D {

using namespace engine;

void GameManager::OnEnable() {
  // A manager that is not the Instance binds nothing, and as enabledOnce_ stays false its
  // OnDisable leaves the bindings and the shadow distance alone.
  if (Instance().Get() != this) return;
  prevShadowDistance = QualitySettings::ShadowDistance();
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointDown);
  } else {
    Log::Error("Sort3D: no InputManager; the game takes no taps");
  }
  // The handlers hold a Ref, so an event raised after the manager is gone does nothing.
  Ref<GameManager> self(this);
  onTubeCompleted.Add([self] { if (self) self->OnTubeCompleted(); });
  onTubeIncompleted.Add([self] { if (self) self->OnTubeIncompleted(); });
  onLevelCompleted.Add([self] { if (self) self->OnLevelCompleted(); });
  QualitySettings::SetShadowDistance(shadowDistance);
  enabledOnce_ = true;
}

void GameManager::OnDisable() {
  if (!enabledOnce_) return;
  if (auto input = InputManager::Instance()) input->OnPointerDownEvent = {};
  onTubeCompleted.Clear();
  onTubeIncompleted.Clear();
  onLevelCompleted.Clear();
  QualitySettings::SetShadowDistance(prevShadowDistance);
}

void GameManager::OnPointDown(PointerEventData&) {
  if (!CanPlay || levelWon_) return;
  RaycastHit hit;
  if (!Puzzle::CastFromMainCamera(Input::MousePosition(), TAP_RAY, _layerMask, hit) || !hit.collider) return;
  GameObject* tapped = hit.collider->GetGameObject();
  if (tapped->Layer() != LayerMask::NameToLayer(DRAG_PLACE_LAYER)) return;
  Haptics::Play(HapticKind::LightImpact);
  if (auto level = Level::Instance(); level && level->isItTutorialLevel) {
    if (auto tutorial = TutorialController::Instance()) {
      tutorial->SetNextTube();
    } else {
      Log::Error("Sort3D: the tutorial level has no TutorialController");
    }
  }
  Transform* parent = tapped->GetTransform()->Parent();
  Tube* tube = parent ? parent->GetGameObject()->GetComponent<Tube>() : nullptr;
  if (!tube) {
    Log::Error("Sort3D: tap collider \"" + tapped->Name() + "\" is not on a tube");
    return;
  }
  // On a drop _prevTube becomes the tube the ball was lifted from, since the lift set
  // _currentTube.
  _prevTube = _currentTube;
  _currentTube = Ref<Tube>(tube);

  // An empty tube pops null, so nothing is held and the next tap is a lift again.
  if (!_currentBall) {
    _currentBall = Ref<Ball>(tube->PopBallFromTheStack());
    return;
  }
  Ball* ball = _currentBall.Get();
  _prevBall = _currentBall;
  _currentBall.Reset();
  const TubeRules::Destination where = TubeRules::DestinationFor(tube->CheckIsThereAPlace());
  Tube* destination = where == TubeRules::Destination::Tapped ? tube : _prevTube.Get();
  if (!destination) {
    Log::Error("Sort3D: a lifted ball has no tube to go back to");
    return;
  }
  // Read the slot before the push: the free index is worked out from the stack's size, which the
  // push raises.
  const Vector3 slot = destination->GetPlaceholderPosition();
  const float fromX = _prevTube ? _prevTube->GetTransform()->Position().x : destination->GetTransform()->Position().x;
  const TubeRules::Legs legs = TubeRules::LegTimes(where, fromX, tube->GetTransform()->Position().x,
                                                   ball->GetTransform()->Position().y, slot.y);
  ball->Move(destination->SelectedBallPosition(), slot, legs.across, legs.down);
  destination->PushNewBallToTheStack(ball);
}

void GameManager::OnTubeCompleted() {
  ++_completedTubeCount;
  auto levels = LevelManager::Instance();
  Level* level = levels ? levels->level.Get() : nullptr;
  // With a goal of 2, the second completed tube wins. levelWon_ is set before the event goes out,
  // so its handlers already see the level as won.
  if (!level || levelWon_ || _completedTubeCount < level->goal) return;
  levelWon_ = true;
  onLevelCompleted.Invoke();
}

// Lifting from a completed tube takes it off the count; putting the ball back counts it again.
void GameManager::OnTubeIncompleted() { --_completedTubeCount; }

void GameManager::OnLevelCompleted() {
  CanPlay = false;
  if (auto level = Level::Instance(); level && level->isItTutorialLevel) Prefs::SetInt(LevelManager::TUTORIAL_KEY, 1);
  StartRoutine(WinSequence());
}

// After the win the heavy haptic comes at 0.8 s, the particles at 1.2 s and the panel at 2.2 s.
Routine GameManager::WinSequence() {
  co_await BetterWaitForSeconds::Wait(0.8f);
  Haptics::Play(HapticKind::HeavyImpact);
  co_await BetterWaitForSeconds::Wait(0.4f);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await BetterWaitForSeconds::Wait(1.0f);
  if (auto levels = LevelManager::Instance()) {
    levels->OnLevelCompleted();
  } else {
    Log::Error("Sort3D: no LevelManager to show the completed panel");
  }
}

}  // namespace Basketball::BasketballSort3D

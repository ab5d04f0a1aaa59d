/*
 * Runs a level in which a swipe throws a ball at a hoop: a press stores the ball and start point,
 * the release chooses a hoop and landing point, and the character controller's shoot event then
 * launches the body. Awake gathers balls and active hoops, Start takes the first ball, and
 * NextBall brings a replacement after each shot. ballInHand, currentBall, prevBall and
 * _isPointDown carry the state between these steps, so their order matters. FinishGame acts only
 * once every flag in turnedHoops is set.
 */
#include "minigames/aimed/Mod8Swipe/GameManager.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "minigames/aimed/Mod8Swipe/InputManager.h"
#include "minigames/aimed/Mod8Swipe/ScoreManager.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Mod8Swipe {

using namespace engine;

void PoolPolicy::Append(GameObject* copy) {
  if (auto manager = GameManager::Instance()) manager->balls.emplace_back(copy);
}

namespace {

// Switches off entry `index` of a list; an index the list does not hold is logged and skipped.
template <class T>
void Deactivate(std::vector<Ref<T>>& list, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    Log::Error("Mod8Swipe: " + std::string(what) + " has no entry " + std::to_string(index));
    return;
  }
  if (T* item = list[index].Get()) {
    if constexpr (std::is_same_v<T, GameObject>) {
      item->SetActive(false);
    } else {
      item->GetGameObject()->SetActive(false);
    }
  }
}

// Later entries move down one place, so a caller removing several must go from the highest index
// to the lowest.
template <class T>
void RemoveAt(std::vector<Ref<T>>& list, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    Log::Error("Mod8Swipe: " + std::string(what) + " has no entry " + std::to_string(index));
    return;
  }
  list.erase(list.begin() + index);
}

}  // namespace

bool GameManager::TutorialSeen() { return Prefs::GetInt(TUTORIAL_KEY, 0) == 1; }

// The yaw takes one of three values: x = 0.5 rounds to 0 and gives 0, 0.6 rounds to 1 and gives
// 24, and -2.3 rounds to -2 and gives -24.
float GameManager::ShooterYaw(float targetX) {
  const float column = Mathf::Round(targetX);
  if (column <= -1) return -SHOOTER_YAW;
  if (column >= 1) return SHOOTER_YAW;
  return 0;
}

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate leaves here with settingsSaved_ still false, so its OnDestroy does not write a
  // shadow distance it never saved.
  if (!IsInstance()) return;
  currentLevel = GameMaster::GetActiveLevel();
  _camera = Camera::Main();
  prevShadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(shadowDistance);
  settingsSaved_ = true;
  // Must precede the scan below, which takes only active children: one hidden here gets no
  // turnedHoops flag and so cannot hold up FinishGame.
  if (currentLevel == 0 || currentLevel == 1) LevelSetUp();
  if (Transform* parent = hoopParent.Get()) {
    for (Transform* child : parent->Children()) {
      if (child->GetGameObject()->ActiveSelf()) hoops.emplace_back(child->GetGameObject());
    }
  }
  if (GameObject* parent = _ballParent.Get()) {
    for (Transform* child : parent->GetTransform()->Children()) balls.emplace_back(child->GetGameObject());
  }
  turnedHoops.assign(hoops.size(), false);
  if (Transform* player = _player.Get()) _aniController = player->GetGameObject()->GetComponent<CharacterAniController>();
}

void GameManager::LevelSetUp() {
  if (currentLevel == 0) {
    if (GameObject* panel = levelOneUiIcon.Get()) panel->SetActive(true);
    for (int i : {0, 1, 2}) {
      if (i < static_cast<int>(levelHoops.size()) && levelHoops[i]) {
        levelHoops[i]->GetGameObject()->SetActive(false);
      } else {
        Log::Error("Mod8Swipe: levelHoops has no entry " + std::to_string(i));
      }
    }
    for (auto& image : darkImageUI) {
      if (image) image->GetGameObject()->SetActive(false);
    }
    for (auto& image : greenImageUI) {
      if (image) image->GetGameObject()->SetActive(false);
    }
  } else if (currentLevel == 1) {
    for (int i : {0, 4}) {
      if (i < static_cast<int>(levelHoops.size()) && levelHoops[i]) {
        levelHoops[i]->GetGameObject()->SetActive(false);
      } else {
        Log::Error("Mod8Swipe: levelHoops has no entry " + std::to_string(i));
      }
    }
    for (int i : {5, 0}) {
      Deactivate(darkImageUI, i, "darkImageUI");
      Deactivate(greenImageUI, i, "greenImageUI");
    }
    // Index 5 goes first because erasing 0 would move it to 4: six icons, 0 to 5, end as the
    // original 1 to 4.
    for (int i : {5, 0}) {
      RemoveAt(darkImageUI, i, "darkImageUI");
      RemoveAt(greenImageUI, i, "greenImageUI");
    }
  }
}

void GameManager::OnEnable() {
  if (!IsInstance()) return;
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointerDown);
    input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointerUp);
  }
  // OnPointerUp only asks the controller to shoot; the ball leaves when this handler runs.
  if (CharacterAniController* controller = _aniController.Get()) {
    controller->OnShootEventHandler = [this] { Shoot(); };
    controller->OnCharacterStateEventHandler = [this](CharacterState state) { CharacterStateChanged(state); };
  }
}

void GameManager::OnDisable() {
  if (!IsInstance()) return;
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = nullptr;
    input->OnPointerUpEvent = nullptr;
  }
}

void GameManager::OnDestroy() {
  SingletonBehaviour::OnDestroy();
  if (!settingsSaved_) return;
  QualitySettings::SetShadowDistance(prevShadowDistance);
  Input::SetMultiTouchEnabled(true);
}

void GameManager::Start() {
  // Room for the shakes, the ring turns, the shooter's turn and the shell's own tweens.
  Tweens::SetCapacity(TWEEN_CAPACITY, 0);
  // A second finger's press would overwrite prevPoint in the middle of a swipe.
  Input::SetMultiTouchEnabled(false);
  std::vector<ClothSphereColliderPair> pairs;
  for (auto& ball : balls) {
    auto* sphere = ball ? ball->GetComponent<SphereCollider>() : nullptr;
    if (sphere) pairs.push_back(ClothSphereColliderPair{sphere, sphere});
  }
  for (auto& cloth : _cloth) {
    if (cloth) cloth->SetSphereColliders(pairs);
  }
  _tempHoops.reserve(std::max(_topRowhoops.size(), _bottomRowHoops.size()));
  TakeBall();
  if (GameObject* hint = tutorial.Get()) hint->SetActive(!TutorialSeen());
}

// Clears both references when the pool gives nothing. It leaves ballInHand alone, so NextBall
// raises that flag itself once the ball is placed.
void GameManager::TakeBall() {
  GameObject* ball = nullptr;
  if (auto pool = ObjectPooler::Instance()) ball = pool->GetPooledObject(TagControl::ball);
  currentBall = ball ? ball->GetComponent<ThrowScriptTest>() : nullptr;
  currentBallRB = ball ? ball->GetComponent<Rigidbody>() : nullptr;
  if (!currentBall) Log::Warning("Mod8Swipe: the pool has no ball to hand; swipes wait for one");
}

void GameManager::OnPointerDown(PointerEventData& data) {
  // No ball in hand (between throws, after the end, or with the pool run dry): nothing to press.
  if (!ballInHand || !currentBall) return;
  _isPointDown = true;
  if (GameObject* hint = tutorial.Get()) hint->SetActive(false);
  Prefs::SetInt(TUTORIAL_KEY, 1);
  prevPoint = data.position;
  // currentBall is cleared when a throw is accepted, so prevBall and ballRB keep hold of the ball
  // until Shoot.
  prevBall = currentBall;
  ballRB = prevBall->GetComponent<Rigidbody>();
}

// A rejected release changes neither ballInHand nor currentBall, so the player can press again.
// Hoops are tried in list order and the first whose cone holds the swipe wins, even where cones
// overlap.
void GameManager::OnPointerUp(PointerEventData& data) {
  if (isGameOver || !prevBall || !_isPointDown) return;
  if (CharacterAniController* controller = _aniController.Get()) {
    if (controller->CharacterCurrentState != CharacterState::Idle) return;
  }
  const Vector2 swipe = data.position - prevPoint;
  const Vector2 direction = swipe.Normalized();
  if (swipe.Magnitude() < MIN_SWIPE || direction.y < 0 || swipe.y < MIN_RISE) return;
  // On a screen 1920 pixels high, a rise of 600 gives 0.3125 and the bottom row, while 800 gives
  // about 0.417 and the top row. Level 0 uses the bottom row whatever the rise.
  ratio = swipe.y / static_cast<float>(Screen::Height());
  const bool topRow = currentLevel != 0 && ratio > TOP_ROW_RATIO;
  const auto& row = topRow ? _topRowhoops : _bottomRowHoops;
  _tempHoops.assign(row.begin(), row.end());
  rotateDir = Vector3(swipe.x, 0, swipe.y);
  for (size_t i = 0; i < _tempHoops.size(); ++i) {
    Hoop* hoop = _tempHoops[i].Get();
    if (!hoop) continue;
    const HoopAim aim = hoop->Inside(direction, prevPoint);
    if (!aim.inside) continue;
    // A turned bottom hoop is out of the way: the throw goes on to the top hoop behind it.
    Hoop* source = hoop;
    // Index i pairs a bottom hoop with the one behind it, so both rows must be listed in the same
    // order. The cone test stays with the bottom hoop; aim point, scatter and height come from
    // source.
    if (hoop->isTurned && !topRow) {
      if (i < _topRowhoops.size() && _topRowhoops[i]) {
        source = _topRowhoops[i].Get();
      } else {
        Log::Error("Mod8Swipe: no top-row hoop behind bottom hoop " + std::to_string(i));
      }
    }
    Transform* point = source->_targetPoint.Get();
    if (!point) return;
    const float r = source->TargetRadius;
    Height = source->Height;
    // The x scatter follows the side the swipe leaned to: with r = 0.3, a clockwise swipe lands up
    // to 0.3 toward +x, any other up to 0.3 toward -x. Depth varies by up to 0.3 either way.
    const float dx = aim.clockwise ? Random::Range(0.0f, r) : Random::Range(-r, 0.0f);
    const float dz = Random::Range(-r, r);
    targetPos = point->Position() + Vector3(dx, AIM_LIFT, dz);
    // Lowered before the shot starts, so a press during it is ignored. TurnShooter reads
    // targetPos, so it has to follow the assignment above.
    ballInHand = false;
    TurnShooter();
    currentBall = nullptr;
    if (CharacterAniController* controller = _aniController.Get()) controller->ShootIt();
    return;
  }
}

void GameManager::TurnShooter() {
  if (Transform* player = _player.Get()) Tweens::LocalRotate(player, {0, ShooterYaw(targetPos.x), 0}, TURN_SECONDS);
}

void GameManager::Shoot() {
  if (GameObject* hand = fakeBall.Get()) hand->SetActive(false);
  Rigidbody* body = ballRB.Get();
  if (body) {
    GameObject* object = body->GetGameObject();
    if (Transform* launch = _launcherPosition.Get()) {
      object->GetTransform()->SetPosition(launch->Position());
      body->SetPosition(launch->Position());
    }
    object->SetActive(true);
    // Comes before the launch and the torque because a kinematic body does not respond to forces.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    if (BallLauncher* launcher = _ballLauncher.Get()) launcher->Launch(body, targetPos, Height, Gravity);
    // rotateDir is the raw swipe in pixels, so longer swipes spin harder: (30, 0, 600) gives a
    // torque of (450, 0, 9000).
    body->AddTorque(rotateDir * SPIN, ForceMode::Impulse);
  }
  prevBall = nullptr;
  StartRoutine(NextBall());
}

// The next ball is taken 0.8 s after the shot, 0.3 plus 0.5. If the pool has none, ballInHand
// stays false and presses are ignored.
Routine GameManager::NextBall() {
  co_await WaitSeconds(NEXT_BALL_START);
  co_await WaitSeconds(NEXT_BALL_DELAY);
  TakeBall();
  ThrowScriptTest* ball = currentBall.Get();
  if (!ball) co_return;
  if (Transform* hand = ballTransform.Get()) ball->GetTransform()->SetPosition(hand->Position());
  if (Rigidbody* body = currentBallRB.Get()) {
    // Keeps the waiting ball from falling out of the hand; Shoot reverses both settings.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
  }
  ballInHand = true;
}

// A press still held when the character returns to Idle is dropped here, so its release throws
// nothing.
void GameManager::CharacterStateChanged(CharacterState state) {
  if (state != CharacterState::Idle) return;
  _isPointDown = false;
  if (GameObject* hand = fakeBall.Get()) hand->SetActive(true);
}

// GameOver fires every frame rather than once, so a listener needs its own test for when to act.
void GameManager::Update() { GameOver.Invoke(); }

// isGameOver makes the ending run once and blocks later releases, even if a pending NextBall still
// hands over a ball. An empty turnedHoops counts as all turned.
void GameManager::FinishGame() {
  if (isGameOver) return;
  for (bool turned : turnedHoops) {
    if (!turned) return;
  }
  Haptics::Play(HapticKind::MediumImpact);
  currentBall = nullptr;
  prevBall = nullptr;
  isGameOver = true;
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  StartRoutine(CompletedAfterEnd());
}

Routine GameManager::CompletedAfterEnd() {
  co_await WaitSeconds(COMPLETED_DELAY);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

// Without a camera the point stays empty, and the coins are still requested.
void GameManager::PayBasket(const Vector3& ballPosition) {
  std::optional<Vector2> point;
  if (Camera* camera = _camera.Get()) {
    const Vector3 screen = camera->WorldToScreenPoint(ballPosition);
    point = Vector2(screen.x, screen.y);
  }
  GameMaster::IncrementFanCount(ScoreManager::COINS, point, 1, 30);
}

}  // namespace Basketball::Mod8Swipe

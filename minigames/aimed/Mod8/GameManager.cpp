/*
 * Runs a timed round of tap-to-shoot basketball. An accepted tap hands the held ball from
 * currentBall to prevBall, starts the character's throw and schedules the next ball; the
 * character's shoot event later launches prevBall. The first such tap also sets the hoop rows and
 * the clock going. Update counts the time down and ends the round once at zero, and the reward
 * menu follows after a delay. Awake has to come before OnEnable, which binds handlers on the
 * controller found there, and a duplicate manager skips both.
 */
#include "minigames/aimed/Mod8/GameManager.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod8/InputManager.h"
#include "shell/flow/GameMaster.h"
#include "shell/remote/RemoteReaders.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/widgets/TMP_IntegerText.h"

namespace Basketball::Mod8 {

using namespace engine;

// Start builds the cloth's collision pairs from this list once, so a copy has to be appended
// before then to be among them. Without a manager the copy is not recorded.
void PoolPolicy::Append(GameObject* copy) {
  if (auto manager = GameManager::Instance()) manager->balls.emplace_back(copy);
}

int32_t GameManager::mod8RemoteTime() {
  // The default is passed as text and goes through the same parse as a remote value. Text that
  // does not parse gives the default too, so the round gets a length either way.
  const std::string text = GameMaster::GetRemoteValue(REMOTE_TIME_KEY, std::to_string(DEFAULT_TIME));
  if (auto value = shell::ParseStrictInt32(text)) return *value;
  Log::Warning("Mod8: remote \"Mod8V1Time\" is not a whole number; the round lasts 15 s");
  return DEFAULT_TIME;
}

bool GameManager::TutorialSeen() { return Prefs::GetInt(TUTORIAL_KEY, 0) == 1; }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate stops here, before it touches the global shadow distance. Its settingsSaved_ is
  // not set by this method, so its OnDestroy has nothing to restore.
  if (!IsInstance()) return;
  _camera = Camera::Main();
  _currentLevel = GameMaster::GetActiveLevel();
  // Has to be read before the override in the next step, or OnDestroy would put back the round's
  // own distance.
  prevShadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(shadowDistance);
  settingsSaved_ = true;
  if (GameObject* player = _player.Get()) _aniController = player->GetComponent<CharacterAniController>();
  timeToFinish = static_cast<float>(mod8RemoteTime());
}

void GameManager::OnEnable() {
  if (!IsInstance()) return;
  if (auto input = InputManager::Instance()) {
    // Assigned rather than added, so enabling the manager again replaces the handler and a tap is
    // not handled twice.
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointDown);
    input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointUp);
  }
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
  if (settingsSaved_) QualitySettings::SetShadowDistance(prevShadowDistance);
}

void GameManager::Start() {
  // Room for every hoop's shake, the rows and the shell's own tweens, so play grows no pool.
  Tweens::SetCapacity(TWEEN_CAPACITY, 0);
  std::vector<ClothSphereColliderPair> pairs;
  for (auto& ball : balls) {
    // Destroyed entries and balls without a sphere are left out. A cloth pair spans a capsule
    // between its two spheres; the same sphere at both ends reduces it to that one sphere.
    auto* sphere = ball ? ball->GetComponent<SphereCollider>() : nullptr;
    if (sphere) pairs.push_back(ClothSphereColliderPair{sphere, sphere});
  }
  for (auto& cloth : _cloth) {
    if (cloth) cloth->SetSphereColliders(pairs);
  }
  TakeBall();
  if (GameObject* hint = tutorial.Get()) hint->SetActive(!TutorialSeen());
}

// Replaces both references together. When no ball is found both become null, and OnPointDown then
// ignores taps.
void GameManager::TakeBall() {
  GameObject* ball = nullptr;
  if (auto pool = ObjectPooler::Instance()) ball = pool->GetPooledObject(TagControl::ball);
  currentBall = ball ? ball->GetComponent<ThrowScriptTest>() : nullptr;
  currentBallRB = ball ? ball->GetComponent<Rigidbody>() : nullptr;
  if (!currentBall) Log::Warning("Mod8: the pool has no ball to hand; taps wait for one");
}

void GameManager::OnPointDown(PointerEventData&) {
  if (isGameOver || !ballInHand || !currentBall) return;
  // Only the first accepted tap gets in here. Update counts down only once gameStarted is set, so
  // waiting before that tap costs no time.
  if (!hoopAnimPlaying) {
    hoopAnimPlaying = true;
    firstTouch = true;
    StartRows();
    gameStarted = true;
  }
  if (GameObject* hint = tutorial.Get()) hint->SetActive(false);
  Prefs::SetInt(TUTORIAL_KEY, 1);
  ballInHand = false;
  // Must be set before ShootIt, because Shoot reads prevBall when the character's event arrives.
  // By then currentBall may already be empty or hold the next ball.
  prevBall = currentBall;
  if (CharacterAniController* controller = _aniController.Get()) controller->ShootIt();
  currentBall = nullptr;
  StartRoutine(NextBall());
}

void GameManager::OnPointUp(PointerEventData&) {}

void GameManager::StartRows() {
  if (Transform* row = topRow.Get()) {
    // The travel is relative to where the row stands. With -1 loops the tween goes back and forth
    // without end, until RewardAfterEnd kills it.
    Tweens::LocalMoveX(row, TOP_ROW_TRAVEL, hoopMovementSpeed).SetRelative().SetEase(tweenAnimationCurve).SetLoops(-1, LoopType::Yoyo);
  }
  if (Transform* row = bottomRow.Get()) {
    Tweens::LocalMoveX(row, BOTTOM_ROW_TRAVEL, hoopMovementSpeed).SetRelative().SetEase(tweenAnimationCurve).SetLoops(-1, LoopType::Yoyo);
  }
}

Routine GameManager::NextBall() {
  co_await WaitSeconds(NEXT_BALL_DELAY);
  // If the round ends during the wait, a ball is still taken here, but isGameOver keeps
  // OnPointDown from using it.
  TakeBall();
  ThrowScriptTest* ball = currentBall.Get();
  if (!ball) co_return;
  if (Transform* launch = _launchPosition.Get()) ball->GetTransform()->SetPosition(launch->Position());
  if (Rigidbody* body = currentBallRB.Get()) {
    // Kinematic and without gravity, the ball stays at the launch point until Shoot reverses both
    // settings.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
  }
  ballInHand = true;
  if (GameObject* hand = fakeBall.Get()) hand->SetActive(true);
}

void GameManager::Shoot() {
  if (GameObject* hand = fakeBall.Get()) hand->SetActive(false);
  ThrowScriptTest* ball = prevBall.Get();
  if (!ball) return;
  GameObject* object = ball->GetGameObject();
  if (Transform* launch = _launchPosition.Get()) object->GetTransform()->SetPosition(launch->Position());
  object->SetActive(true);
  auto* body = object->GetComponent<Rigidbody>();
  if (Rigidbody* b = body) {
    // The body gets the position as well as the transform, so the flight starts from the launch
    // point. Kinematic goes off before Launch, since a kinematic body does not respond to forces.
    b->SetPosition(object->GetTransform()->Position());
    b->SetUseGravity(true);
    b->SetIsKinematic(false);
  }
  BallLauncher* launcher = _launcher.Get();
  Transform* aim = target.Get();
  if (launcher && aim) launcher->Launch(body, aim->Position(), _height, Gravity);
}

void GameManager::CharacterStateChanged(CharacterState state) {
  if (state != CharacterState::Idle) return;
  if (GameObject* hand = fakeBall.Get()) hand->SetActive(true);
}

void GameManager::FinishGame() { Update(); }

void GameManager::Update() {
  if (gameStarted && !isGameOver) {
    if (timeToFinish >= 0) timeToFinish -= Time::DeltaTime();
    // Clamping to exactly 0 makes the equality test below dependable: with 0.010 s left, a frame
    // of 0.016 s gives -0.006, which becomes 0.
    if (timeToFinish < 0) timeToFinish = 0;
  }
  // Half away from zero, as the "0" format rounds.
  if (RichText* text = scoreText.Get()) TMP_IntegerText::SetText(text, static_cast<int32_t>(std::lround(timeToFinish)));
  // Judged by the time itself, not by the label, which already reads 0 with 0.4 s left. The time
  // stays at 0 afterwards, so isGameOver is what lets this block run only once.
  if (timeToFinish == 0 && !isGameOver) {
    currentBall = nullptr;
    isGameOver = true;
    Haptics::Play(HapticKind::HeavyImpact);
    if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
    StartRoutine(RewardAfterEnd());
  }
}

Routine GameManager::RewardAfterEnd() {
  co_await WaitSeconds(REWARD_DELAY);
  if (auto* ui = Playframe::UI()) {
    // The score is read after the delay, and AddBasket does not check isGameOver, so a ball still
    // in the air at the end can add to the reward.
    ui->SetBonusLevelRewardAmount(score);
    ui->Show(UIElementType::BonusLevelRewardMenu, -0.25f, 0, 0);
  }
  // Only this scene's rows: the shell's and the panels' own tweens keep running.
  if (Transform* row = topRow.Get()) Tweens::Kill(row);
  if (Transform* row = bottomRow.Get()) Tweens::Kill(row);
}

void GameManager::AddBasket(int32_t points, const Vector3& ballPosition) {
  score += points;
  // Stays empty without a camera; the fans are still counted, just with no screen point passed
  // along.
  std::optional<Vector2> point;
  if (Camera* camera = _camera.Get()) {
    const Vector3 screen = camera->WorldToScreenPoint(ballPosition);
    point = Vector2(screen.x, screen.y);
  }
  GameMaster::IncrementFanCount(points, point, 1, 30);
}

}  // namespace Basketball::Mod8

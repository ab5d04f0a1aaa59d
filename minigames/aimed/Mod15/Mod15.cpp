/*
 * Runs one round: a drag charges and aims the shot, its release launches the ball, and baskets and
 * the end arrive as calls from the ball. Awake freezes the ball, picks the course and applies the
 * scene overrides, which OnDestroy restores. Update reads the pointer until ballLaunched is set;
 * from then on FixedUpdate drives the push and the camera. LaunchSequence runs beside them and
 * waits for ballLeftLaunchZone, which the ball sets.
 */
#include "minigames/aimed/Mod15/Mod15.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTweens.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/aimed/kit/GameOverSequence.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "minigames/aimed/kit/TutorialRoutine.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/TutorialFlags.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/ExtensionFunctions.h"

namespace Brisko::BasketballMod15 {

using namespace engine;

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

bool Mod15::ShouldShowTutorial() { return TutorialFlags::Mod15ShouldShowTutorial(); }

// The product is taken in 64 bits, where two 32-bit factors cannot overflow, then clamped: 3
// baskets at 1,000,000,000 give 2,147,483,647 instead of wrapping.
int32_t Mod15::RewardAmount(int32_t score, int32_t multiplier) {
  const int64_t amount = static_cast<int64_t>(score) * static_cast<int64_t>(multiplier);
  return static_cast<int32_t>(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Mod15::RemoteMultiplier(const char* key, int32_t defaultValue) {
  const int value = GameMaster::GetRemoteIntValue(key, defaultValue);
  // Zero is accepted as a multiplier; only a negative value falls back to the default.
  if (value < 0) {
    Log::Error(std::string("Mod15: remote \"") + key + "\" is negative (" + std::to_string(value) + "); using " +
               std::to_string(defaultValue));
    return defaultValue;
  }
  return value;
}

void Mod15::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate stops here, before it can freeze the ball, switch on a course or apply overrides a
  // second time.
  if (!IsInstance()) return;
  Rigidbody* body = ball.Get();
  if (body) {
    body->SetIsKinematic(true);
    ballInitialXPos = body->Position().x;
  }
  SphereCollider* sphere = body ? body->GetComponent<SphereCollider>() : nullptr;
  if (sphere) HoopMod15::SetBallCollider(sphere);

  // Drags are measured in units of the reference resolution. A zero screen side keeps factor 1.
  const int width = Screen::Width();
  const int height = Screen::Height();
  if (width > 0) {
    // The field changes from a resolution into a factor: a reference of 1080 on a screen 540 wide
    // gives 2, so a drag of 100 pixels counts as 200. Running this twice would divide twice.
    calculationsReferenceResolution.x /= static_cast<float>(width);
  } else {
    Log::Error("Mod15: screen width is 0; drags are measured in pixels");
    calculationsReferenceResolution.x = 1;
  }
  if (height > 0) {
    calculationsReferenceResolution.y /= static_cast<float>(height);
  } else {
    Log::Error("Mod15: screen height is 0; drags are measured in pixels");
    calculationsReferenceResolution.y = 1;
  }

  if (sphere) {
    sphere->Material();  // the collider's own instance, so the ball's edits stay with it
    ballPhysxMaterial = sphere->SharedMaterial();
    ballBounciness = ballPhysxMaterial->bounciness;
    // The ball does not bounce inside the launch zone; LaunchSequence puts the remembered value
    // back once it has left.
    ballPhysxMaterial->bounciness = 0;
  }

  follow._camera = Camera::Main();
  follow.cameraTR = follow._camera ? follow._camera->GetTransform() : nullptr;

  if (Image* bar = powerBar.Get()) {
    powerBarParent = bar->GetGameObject()->GetComponent<RectTransform>();
    bar->GetGameObject()->SetActive(false);
  }

  if (minSwipeAmount >= maxSwipeAmount) {
    Log::Error("Mod15: minSwipeAmount " + std::to_string(minSwipeAmount) + " is not below maxSwipeAmount " +
               std::to_string(maxSwipeAmount));
  }

  const int level = GameMaster::GetActiveLevel();
  if (level >= 0 && level < static_cast<int>(levels.size())) {
    if (GameObject* course = levels[static_cast<size_t>(level)].Get()) course->SetActive(true);
  } else {
    Log::Error("Mod15: level " + std::to_string(level) + " has no course (" + std::to_string(levels.size()) +
               "); playing course 1");
    if (!levels.empty() && levels.front()) levels.front()->SetActive(true);
  }

  scoreMultiplier = RemoteMultiplier(SCORE_MULTIPLIER_KEY, DEFAULT_SCORE_MULTIPLIER);
  overrides = AimedShot::SceneOverrides::ApplyMod15(gravity, initialFixedTimestep, initialShadowDistance);
}

void Mod15::OnDestroy() {
  // Asked before the base call, so the answer cannot depend on what that call does to the
  // instance.
  const bool instance = IsInstance();
  SingletonBehaviour::OnDestroy();
  if (!instance) return;
  if (overrides) overrides->Restore();
}

void Mod15::Start() {
  if (!IsInstance()) return;
  StartRoutine(StartSequence());
}

Routine Mod15::StartSequence() {
  co_await NextFrame();
  Camera* camera = follow._camera.Get();
  if (camera && powerBarParent && ball) {
    powerBarParent->Sync();  // the rect writes its pivot into the transform when read
    const float barY = powerBarParent->GetTransform()->Position().y;
    // The bar's height above the ball on screen: a bar at 500 over a ball at 300 gives 200. Hold
    // adds it back, so the bar keeps this distance as the ball moves.
    powerBarYOffset = barY - camera->WorldToScreenPoint(ball->Position()).y;
  }
  if (auto* ui = Playframe::UI()) {
    ui->Hide(UIElementType::TotalCoinsText, 0, 0);
    ui->SetCurrentLevelLabelAlpha(0);
  }
  co_await AimedShot::TutorialRoutine(ShouldShowTutorial(), TutorialFlags::Mod15TutorialKey, tutorial);
}

Vector2 Mod15::MeasureDrag() const {
  const Vector2 delta = Input::MousePosition() - pointerPressPos;
  Vector2 d{delta.x * calculationsReferenceResolution.x, delta.y * calculationsReferenceResolution.y};
  // Dragging up or down charges alike; x keeps its sign because it chooses the side.
  d.y = std::fabs(d.y);
  return d;
}

void Mod15::Update() {
  if (!IsInstance() || ballLaunched) return;
  // A press that begins over the UI never sets pointerDown, so the hold and release that follow it
  // are ignored too.
  if (Input::GetMouseButtonDown(0) && !ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) {
    Press();
  } else if (pointerDown && Input::GetMouseButtonUp(0)) {
    Release();
  } else if (pointerDown && Input::GetMouseButton(0)) {
    Hold();
  }
}

void Mod15::Press() {
  pointerDown = true;
  pointerPressPos = Input::MousePosition();
  if (RectTransform* bar = powerBarParent.Get()) {
    bar->GetGameObject()->SetActive(true);
    bar->GetTransform()->SetLocalRotation(Quaternion::Identity());
    bar->GetTransform()->SetLocalScale({1, 0, 1});
  }
}

// Ends the drag. One that is too short or not finite leaves ballLaunched false, so the player can
// try again.
void Mod15::Release() {
  pointerDown = false;
  if (RectTransform* bar = powerBarParent.Get()) bar->GetGameObject()->SetActive(false);
  Vector2 d = MeasureDrag();
  Rigidbody* body = ball.Get();
  if (!body) return;
  if (d.y < minSwipeAmount) {
    // A placement made during this drag stays the base of the next one.
    ballInitialXPos = body->Position().x;
    return;
  }
  // Both axes shrink by the same factor, which keeps the aim: with a maximum of 200, a drag of
  // (100, 400) becomes (50, 200).
  if (d.y > maxSwipeAmount && d.y > 0) d = d * (maxSwipeAmount / d.y);
  d = d * forceAmount;
  Transform* direction = ballLaunchDirection.Get();
  const Vector3 forward = direction ? direction->Forward() : Vector3::Forward();
  const Vector3 right = direction ? direction->Right() : Vector3::Right();
  Vector3 velocity = forward * d.y;
  // Without this mode the sideways drag has already been spent in Hold, on moving the ball.
  if (xDeterminesLaunchAngle) velocity = velocity + right * (d.x * horizontalForceMultiplier);
  // A NaN drag passes both comparisons above, since they are false for it, and is caught here.
  if (!Finite(velocity)) {
    Log::Error("Mod15: the drag gave no finite launch velocity; nothing launched");
    ballInitialXPos = body->Position().x;
    return;
  }
  Launch(velocity);
}

// The caller must have checked that the ball exists. Setting ballLaunched ends pointer handling
// and opens FixedUpdate.
void Mod15::Launch(const Vector3& velocity) {
  Rigidbody* body = ball.Get();
  // Velocity does not drive a kinematic body, so the ball is made dynamic first.
  body->SetIsKinematic(false);
  body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  body->SetVelocity(velocity);
  ballLaunched = true;
  if (auto* ui = Playframe::UI()) {
    ui->Show(UIElementType::TotalCoinsText, -0.25f, 0, 0);
    ui->SetCurrentLevelLabelAlpha(1);
  }
  StartRoutine(LaunchSequence());
}

void Mod15::Hold() {
  const Vector2 d = MeasureDrag();
  const bool charged = d.y >= minSwipeAmount;
  const float t = charged ? Mathf::Clamp01(Mathf::InverseLerp(minSwipeAmount, maxSwipeAmount, d.y)) : 0.0f;
  RectTransform* bar = powerBarParent.Get();
  if (bar) {
    // With limits of 100 and 300, a drag of 200 gives t = 0.5 and a scale of (0.875, 0.65, 1). At
    // or below the minimum the bar vanishes.
    const Vector3 scale = t > 0 ? Vector3::Lerp({0.75f, 0.3f, 1}, {1, 1, 1}, t) : Vector3::Zero();
    bar->GetTransform()->SetLocalScale(scale);
  }
  if (xDeterminesLaunchAngle) {
    // The bar tilts more than the shot turns, as x counts three times here: a sideways part of 10
    // against 100 shows about 17 degrees, while the launch turns about 6.
    const float angle = charged ? Vector2::SignedAngle({0, 1}, {d.x * horizontalForceMultiplier * 3, d.y}) : 0.0f;
    if (bar) bar->GetTransform()->SetLocalEulerAngles({0, 0, std::isfinite(angle) ? angle : 0.0f});
    return;
  }
  Rigidbody* body = ball.Get();
  if (!body) return;
  const float a = d.x * horizontalForceMultiplier * 0.025f;
  // The range may be given in either order; std::clamp needs the lower bound first.
  const float lo = std::min(ballXRange.x, ballXRange.y);
  const float hi = std::max(ballXRange.x, ballXRange.y);
  // Measured from the x where the drag began, not the current one; otherwise a still pointer would
  // push the ball further every frame.
  const float x = std::clamp(ballInitialXPos + a, lo, hi);
  Vector3 at = body->Position();
  if (std::isfinite(x)) at.x = x;
  body->SetPosition(at);
  if (bar && follow._camera) {
    const Vector3 screen = follow._camera->WorldToScreenPoint(at);
    bar->GetTransform()->SetPosition({screen.x, screen.y + powerBarYOffset, 0});
  }
}

Routine Mod15::LaunchSequence() {
  const float rememberedX = AimedShot::BeginFollow(follow);
  // Time drops to half speed at launch and climbs back evenly to full.
  Time::SetTimeScale(0.5f);
  Tweens::TimeScale(1, 0.5f).SetEase(Ease::Linear).SetTarget(this);
  while (!ballLeftLaunchZone) co_await NextFrame();
  AimedShot::ContinueFollow(follow, this, rememberedX, shadowDistance);
  // From here the ball is on the course: its bounce returns, and so does the fixed timestep from
  // before the overrides.
  if (ballPhysxMaterial) ballPhysxMaterial->bounciness = ballBounciness;
  if (overrides) Time::SetFixedDeltaTime(overrides->prevFixedTimestep);
  co_await WaitSeconds(2.0f);
  if (!gameOver) {
    if (Transform* rampTransform = ramp.Get()) rampTransform->GetGameObject()->SetActive(false);
  }
  // These apply even after the end: only the ramp's switch-off waits on it.
  if (ballPhysxMaterial) ballPhysxMaterial->dynamicFriction *= 2.5f;
  // FixedUpdate reads this on each step, so the push weakens from now on: 10 becomes 3.5.
  ballConstantForce = ballConstantForce * 0.35f;
}

void Mod15::FixedUpdate() {
  if (!IsInstance() || !ballLaunched) return;
  Rigidbody* body = ball.Get();
  if (!body) return;
  // The push needs forward speed above the minimum, so it does not keep a slowed ball going. The
  // camera below follows from launch on, inside the zone as well.
  if (ballLeftLaunchZone && body->Velocity().z > ballMinimumSpeedForConstantForce) body->AddForce(ballConstantForce);
  AimedShot::StepFollowCamera(follow, body->Position(), body->Velocity(), Time::FixedDeltaTime(), ballLeftLaunchZone);
}

void Mod15::Scored() {
  ++score;
  // Stays empty without a camera or ball; the fans are still counted.
  std::optional<Vector2> point;
  if (Camera* camera = follow._camera.Get(); camera && ball) {
    const Vector3 p = camera->WorldToScreenPoint(ball->Position());
    point = Vector2(p.x, p.y);
  }
  GameMaster::IncrementFanCount(scoreMultiplier, point, 1, 30);
  Haptics::Play(HapticKind::MediumImpact);
}

void Mod15::GameOver(bool forceFail) {
  // The first end wins: a later finish contact or stuck result cannot change the outcome.
  if (gameOver) return;
  const bool success = !forceFail && score > 0;
  AimedShot::GameOverSteps steps;
  steps.beforeWait = [this] {
    // The score is read when this step runs, whereas success was fixed when GameOver was called.
    const int32_t multiplier = RemoteMultiplier(REWARD_MULTIPLIER_KEY, DEFAULT_REWARD_MULTIPLIER);
    if (auto* ui = Playframe::UI()) ui->SetBonusLevelRewardAmount(RewardAmount(score, multiplier));
  };
  steps.afterPanel = [this] {
    if (ballPhysxMaterial) ballPhysxMaterial->dynamicFriction = 1;
    if (Rigidbody* body = ball.Get()) Tweens::To(DragOf(body), 25.0f, 2.0f);
    if (Camera* camera = follow._camera.Get()) {
      Tween::To<float>([camera] { return camera->FieldOfView(); }, [camera](const float& v) { camera->SetFieldOfView(v); },
                       75.0f, 0.5f)
          .SetTarget(camera);
    }
    // FixedUpdate goes on stepping the camera after the end, so these edits reach it through
    // follow.
    follow.cameraFollowRotationLerp = 0;
    follow.cameraOffset.y -= 0.75f;
  };
  AimedShot::StartGameOver(*this, gameOver, success, {UIElementType::BonusLevelRewardMenu, UIElementType::LevelFailedMenu},
                           std::move(steps));
}

}  // namespace Brisko::BasketballMod15

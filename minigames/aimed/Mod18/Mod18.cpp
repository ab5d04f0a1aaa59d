/*
 * Runs a level of limited shots from setup to game over. Awake prepares level, balls and
 * slingshots and starts NextBall, which arms one slingshot with the next ball. Its launch comes
 * back to OnSlingshotBallIsLaunched, which counts the shot and either schedules another ball or
 * lets the camera follow this one. The balls report through Scored and BallLifetimeFinished, and
 * these decide when GameOver runs. shotsMade serves both as a count and as the index of the next
 * ball, and cameraFollow blocks further balls once it is set.
 */
#include "minigames/aimed/Mod18/Mod18.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "minigames/aimed/Mod18/BallMod18.h"
#include "minigames/aimed/Mod18/ObstacleMod18.h"
#include "minigames/aimed/Mod18/SlingshotMod18.h"
#include "minigames/aimed/kit/GameOverSequence.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "minigames/aimed/kit/TutorialRoutine.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/TutorialFlags.h"

namespace Brisko::BasketballMod18 {

using namespace engine;
using BasketballMod15::HoopMod15;

namespace {

SphereCollider* SphereOf(Rigidbody* body) { return body ? body->GetGameObject()->GetComponent<SphereCollider>() : nullptr; }

}  // namespace

bool Mod18::ShouldShowTutorial() { return TutorialFlags::Mod18ShouldShowTutorial(); }

SlingshotMod18* Mod18::ActiveSlingshot() const {
  // The index is -1 until the first turn, so callers must expect null.
  if (activeSlingshotIndex < 0 || activeSlingshotIndex >= static_cast<int>(slingshots.size())) return nullptr;
  return slingshots[static_cast<size_t>(activeSlingshotIndex)].Get();
}

void Mod18::Awake() {
  ::SingletonBehaviour<Mod18>::Awake();
  if (!IsInstance()) return;
  // 1. The camera.
  _camera = Camera::Main();
  cameraTR = _camera ? _camera->GetTransform() : nullptr;

  // 2. The hoop, and the net's ball.
  hoop = FindObjectOfType<HoopMod15>();
  HoopMod15::SetBallCollider(SphereOf(ball.Get()));

  // 3. The level.
  activeLevel_ = GameMaster::GetActiveLevel();
  if (activeLevel_ < 0 || activeLevel_ >= static_cast<int>(levels.size())) {
    Log::Error("Mod18: level " + std::to_string(activeLevel_) + " is not one of the scene's " +
               std::to_string(levels.size()) + " levels; level 0 is played");
    activeLevel_ = 0;
  }
  const LevelHolder level = levels.empty() ? LevelHolder{} : levels[static_cast<size_t>(activeLevel_)];
  if (GameObject* parent = level.parent.Get()) parent->SetActive(true);

  // 4. The slingshots of the level.
  if (level.multipleSlingshots) {
    if (GameObject* holder = dummyBallHolder.Get()) holder->SetActive(false);
    for (size_t i = 1; i < slingshots.size(); ++i) {
      if (SlingshotMod18* s = slingshots[i].Get()) s->GetGameObject()->SetActive(true);
    }
  } else if (slingshots.size() > 1) {
    // Only the first entry of the list as set up stays in play. The cut comes before the sort
    // below, so this need not be the one with the smallest x.
    slingshots.resize(1);
  }

  // 5, 6. The level's camera offset; the aim assist.
  if (level.cameraOffset.SqrMagnitude() != 0.0f) cameraOffset = level.cameraOffset;
  for (auto& object : aimAssistObjects) {
    if (GameObject* o = object.Get()) o->SetActive(showAimAssistCamera);
  }

  // 7. One ball per shot: the scene's, then copies of its template, each put away at once.
  balls.clear();
  balls.reserve(static_cast<size_t>(std::max(numberOfShots, 1)));
  // Entry i belongs to shot i, with the scene's own ball as entry 0. If copying stops early the
  // list is shorter than numberOfShots, and NextBall logs that when it runs out.
  balls.emplace_back(ball);
  Rigidbody* first = ball.Get();
  for (int i = 1; i < numberOfShots && first && ballTemplate; ++i) {
    GameObject* copy = Instantiate(ballTemplate, first->GetTransform()->Position(), first->GetTransform()->Rotation());
    if (!copy) break;
    copy->SetName(copy->Name() + " " + std::to_string(i));
    copy->SetActive(false);
    balls.emplace_back(copy->GetComponent<Rigidbody>());
  }

  // 8. The prediction ball: collider and body only, never touching the shot balls.
  if (first && ballTemplate) {
    if (GameObject* copy = Instantiate(ballTemplate, first->GetTransform()->Position(), first->GetTransform()->Rotation())) {
      copy->SetName("PredictionBall");
      fakeBall = copy->AddComponent<FakeBallMod18>();
      copy->SetActive(false);
      if (auto* body = copy->GetComponent<Rigidbody>()) {
        body->SetIsKinematic(false);
        body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
      }
      // Without this component the copy cannot report a score or an ended flight, so a prediction
      // leaves the level's counters alone.
      if (auto* component = copy->GetComponent<BallMod18>()) Destroy(component);
      if (auto* renderer = copy->GetComponent<MeshRenderer>()) Destroy(renderer);
      SphereCollider* fakeSphere = copy->GetComponent<SphereCollider>();
      // Balls from earlier shots may still be in the scene while the prediction runs, and they
      // must not deflect the copy.
      for (auto& entry : balls) Physics::IgnoreCollision(fakeSphere, SphereOf(entry.Get()));
    }
  }

  // 9. Turns by increasing local x; every slingshot reports its launch here.
  std::stable_sort(slingshots.begin(), slingshots.end(), [](const Ref<SlingshotMod18>& a, const Ref<SlingshotMod18>& b) {
    return a->GetTransform()->LocalPosition().x < b->GetTransform()->LocalPosition().x;
  });
  for (auto& s : slingshots) {
    if (SlingshotMod18* sling = s.Get()) {
      // One handler is enough for all slingshots, because ball and shotsMade already tell which
      // shot has flown.
      sling->OnBallIsLaunched = Basketball::Base::BoundCallback<const Vector3&>::Bind(this, &Mod18::OnSlingshotBallIsLaunched);
    }
  }

  // 10, 11.
  overrides_ = AimedShot::SceneOverrides::ApplyMod18(gravity, shadowDistance);
  // A delay of 0 also tells NextBall to set the camera at once and not to move it there.
  StartNextBall(0);
}

void Mod18::Start() {
  StartRoutine(AimedShot::TutorialRoutine(ShouldShowTutorial(), TutorialFlags::Mod18TutorialKey, tutorial));
}

void Mod18::OnDestroy() {
  ::SingletonBehaviour<Mod18>::OnDestroy();
  // Empty on a duplicate that left Awake early, so such an object does not undo the settings of
  // the real instance.
  if (overrides_) overrides_->Restore();
}

// CheckTrajectoryForBasket saves, steps and restores just the obstacles registered here.
void Mod18::AddObstacle(ObstacleMod18* obstacle) { obstacles.emplace_back(obstacle); }

void Mod18::StartNextBall(float delay) { StartRoutine(NextBall(delay)); }

Routine Mod18::NextBall(float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  // Tested after the wait, since the level may have ended or the camera may have begun to follow a
  // ball in the meantime.
  if (gameOver || cameraFollow || shotsMade >= numberOfShots) co_return;
  if (shotsMade >= static_cast<int>(balls.size()) || slingshots.empty()) {
    Log::Error("Mod18: no ball or no slingshot for shot " + std::to_string(shotsMade + 1));
    co_return;
  }
  ball = balls[static_cast<size_t>(shotsMade)];
  // The dummies stand for the balls still waiting, so the second shot (shotsMade 1) hides dummy 0
  // and the first shot hides none.
  if (shotsMade > 0 && shotsMade - 1 < static_cast<int>(dummyBalls.size())) {
    if (GameObject* dummy = dummyBalls[static_cast<size_t>(shotsMade - 1)].Get()) dummy->SetActive(false);
  }
  // Starting from -1, three slingshots are used in the order 0, 1, 2, 0 and so on.
  activeSlingshotIndex = (activeSlingshotIndex + 1) % static_cast<int>(slingshots.size());
  SlingshotMod18* sling = ActiveSlingshot();
  Transform* camera = cameraTR.Get();
  Transform* pose = sling && sling->cameraPosition ? sling->cameraPosition.Get() : nullptr;
  if (camera && pose) {
    if (delay != 0) {
      Tweens::Move(camera, pose->Position(), 0.5f);
      Tweens::Rotate(camera, pose->EulerAngles(), 0.5f, RotateMode::Shortest);
      co_await WaitSeconds(0.5f);
      // The level may have ended during the move: the slingshot stays off.
      if (gameOver) co_return;
    } else {
      camera->SetPositionAndRotation(pose->Position(), pose->Rotation());
    }
  }
  Rigidbody* next = ball.Get();
  if (!sling || !next) co_return;
  sling->Activate(next);
  next->GetGameObject()->SetActive(true);
  if (HoopMod15* h = hoop.Get()) {
    // The net has to react to the ball now in play, so the collider is replaced before the hoop
    // refreshes it.
    HoopMod15::SetBallCollider(SphereOf(next));
    h->RefreshBallCollider();
  }
}

void Mod18::OnSlingshotBallIsLaunched(const Vector3&) {
  // Initialize is virtual, so a rail ball runs its own version here. It marks the ball as launched
  // before the prediction or the next turn is considered.
  if (Rigidbody* current = ball.Get()) {
    if (auto* component = current->GetGameObject()->GetComponent<BallMod18>()) component->Initialize();
  }
  if (shotsMade < static_cast<int>(ballIcons.size())) {
    if (Image* icon = ballIcons[static_cast<size_t>(shotsMade)].Get()) icon->SetEnabled(false);
  }
  ++shotsMade;
  if (shotsMade < numberOfShots) {
    // Only a shot that could reach the target is worth predicting. With a target of 3 and a score
    // of 1, even a hit does not win, so the next ball is simply scheduled.
    if (targetScore != score + 1) {
      cameraFollow = false;
      StartNextBall(shotDelay);
      return;
    }
    cameraFollow = CheckTrajectoryForBasket();
    if (!cameraFollow) {
      StartNextBall(shotDelay);
      return;
    }
  } else {
    // No ball comes after the last shot, so the camera follows it without a prediction.
    cameraFollow = true;
  }
  StartFollow();
  // Ends at once while the camera follows: no further ball.
  StartNextBall(shotDelay);
}

void Mod18::StartFollow() {
  const float rememberedX = AimedShot::BeginFollow(*this);
  AimedShot::ContinueFollow(*this, this, rememberedX, shadowDistance);
}

// Works in three stages: save the obstacles, the hoop phase and the ball's motion, step physics
// with the copy in the ball's place, then put everything back. Each exit after the saving has to
// pass through the restoring part.
bool Mod18::CheckTrajectoryForBasket() {
  FakeBallMod18* fake = fakeBall.Get();
  Rigidbody* real = ball.Get();
  // Leaves before anything is changed, so there is nothing to restore here.
  if (basketPredictionSteps <= 0 || !fake || !real || !fake->Rigidbody()) return false;

  // Lives until the function returns and so also covers the restoring below.
  ManualSimulationScope manual;
  for (size_t i = obstacles.size(); i-- > 0;) {
    if (ObstacleMod18* o = obstacles[i].Get()) o->SaveState();
  }
  HoopMod15* movingHoop = hoop.Get();
  const float savedPhase = movingHoop ? movingHoop->xLerp : 0.0f;

  fake->Basket = false;
  GameObject* fakeObject = fake->GetGameObject();
  Rigidbody* fakeBody = fake->Rigidbody();
  GameObject* realObject = real->GetGameObject();
  // The motion is read before the real ball is deactivated and written back once it is active
  // again, so it does not matter what deactivation does to it.
  const Vector3 position = real->Position();
  const Vector3 velocity = real->Velocity();
  const Vector3 spin = real->AngularVelocity();
  if (SphereCollider* fakeSphere = fakeObject->GetComponent<SphereCollider>()) {
    // The radius can differ from the template's: the rail ball is enlarged by 10 % until its first
    // contact, and the copy has to pass through the hoop at the same size.
    if (SphereCollider* realSphere = SphereOf(real)) fakeSphere->SetRadius(realSphere->Radius());
  }
  fakeObject->SetActive(true);
  fakeObject->GetTransform()->SetPosition(realObject->GetTransform()->Position());
  fakeBody->SetPosition(position);
  fakeBody->SetVelocity(velocity);
  fakeBody->SetAngularVelocity(spin);
  realObject->SetActive(false);

  bool answer = false;
  // An exception must not skip the restoring below; it is logged and counts as a miss.
  try {
    const float step = Time::FixedDeltaTime();
    // The steps are as long as those in play, so 100 steps of 0.02 s look 2 s ahead. A basket
    // later than that counts as a miss.
    for (int i = 0; i < basketPredictionSteps; ++i) {
      for (size_t k = obstacles.size(); k-- > 0;) {
        if (ObstacleMod18* o = obstacles[k].Get()) o->FixedUpdate();
      }
      // The hoop slides during the flight as it will in play.
      if (movingHoop) movingHoop->Advance(step);
      if (!Physics::Step(step)) break;
      if (fake->Basket) {
        answer = true;
        break;
      }
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("Mod18: the basket prediction stopped: ") + error.what());
    answer = false;
  }

  fakeObject->SetActive(false);
  realObject->SetActive(true);
  real->SetPosition(position);
  real->SetVelocity(velocity);
  real->SetAngularVelocity(spin);
  for (size_t i = obstacles.size(); i-- > 0;) {
    // Each obstacle has its own try, so one that fails does not keep the others from being
    // restored.
    try {
      if (ObstacleMod18* o = obstacles[i].Get()) o->RestoreState();
    } catch (const std::exception& error) {
      Log::Error(std::string("Mod18: an obstacle could not be restored: ") + error.what());
    }
  }
  if (movingHoop) {
    movingHoop->xLerp = savedPhase;
    // A step of zero puts the hoop back at the restored phase without sliding it further.
    movingHoop->Advance(0);
  }
  return answer;
}

void Mod18::Scored(BallMod18& scoredBall) {
  // Read before the increment, so the first basket lights icon 0; baskets beyond the icons still
  // count.
  if (score < static_cast<int>(scoreIcons.size())) {
    if (Image* icon = scoreIcons[static_cast<size_t>(score)].Get()) icon->SetEnabled(true);
  }
  ++score;
  std::optional<Vector2> from;
  if (Camera* camera = Camera::Main()) {
    const Vector3 p = camera->WorldToScreenPoint(scoredBall.GetTransform()->Position());
    from = Vector2{p.x, p.y};
  }
  GameMaster::IncrementFanCount(5, from, 1, 30);
  if (score < targetScore) {
    Haptics::Play(HapticKind::MediumImpact);
  } else {
    GameOver();
  }
}

void Mod18::BallLifetimeFinished(BallMod18&) {
  ++finishedBalls;
  // Ends the level when all shots are used, when too many have missed, or when a followed ball was
  // the last in flight. With 5 shots and a target of 3, two misses are allowed and the third gives
  // 3 > 2. The last case is needed because no new ball comes while the camera follows, so a
  // predicted basket that misses would otherwise leave the level waiting.
  if (finishedBalls >= numberOfShots || finishedBalls - score > numberOfShots - targetScore ||
      (shotsMade == finishedBalls && cameraFollow)) {
    GameOver();
  }
}

void Mod18::GameOver() {
  // The winning ball can get here from Scored and again when its flight ends; the later call must
  // do nothing.
  if (gameOver) return;
  if (SlingshotMod18* sling = ActiveSlingshot()) sling->Deactivate();
  AimedShot::StartGameOver(*this, gameOver, score >= targetScore, AimedShot::GameOverPanels{});
}

void Mod18::FixedUpdate() {
  if (!cameraFollow) return;
  // NextBall returns before it changes ball while cameraFollow is set, so this stays the shot that
  // was launched last.
  if (Rigidbody* followed = ball.Get()) {
    AimedShot::StepFollowCamera(*this, followed->Position(), followed->Velocity(), Time::FixedDeltaTime(), true);
  }
}

}  // namespace Brisko::BasketballMod18

/*
 * Plays one round with the ball, from placing it to a win or a loss. SetUp runs as a coroutine
 * that keeps the line switched off until the ball is released. From then on FixedUpdate watches
 * for a ball that has stopped, and the trigger callback reports the hoop or the finish zone. Every
 * ending goes through GameOver, which acts once. ballLaunched opens the check for a stopped ball,
 * and gameOver shuts out later results.
 */
#include "minigames/puzzle/DrawLine/DrawLineBall.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/DrawLine/DrawLine2D.h"
#include "minigames/puzzle/kit/LevelIndex.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/TutorialFlags.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::DrawLine {

using namespace engine;

namespace {

void SetLineEnabled(bool enabled) {
  if (auto line = DrawLine2D::Instance()) line->SetEnabled(enabled);
}

}  // namespace

bool DrawLineBall::ShouldShowTutorial() { return TutorialFlags::DrawLineShouldShowTutorial(); }

// Finds the top of the flight, where the vertical speed reaches zero. With g = -10 and a velocity
// of (2, 5), t is 0.5 and the apex lies (1, 1.25) from the launch point. A downward velocity gives
// a negative t, the top of the same arc before the launch.
bool DrawLineBall::ApexOf(const Vector2& launch, const Vector2& velocity, float g, Vector2& apex) {
  // Written as a negation so that a NaN gravity is refused along with zero and upward pull; the
  // division below then has a positive divisor.
  if (!(g < 0)) {
    apex = launch;
    return false;
  }
  const float t = velocity.y / -g;
  apex = launch + Vector2(t * velocity.x, -0.5f * g * t * t);
  return true;
}

void DrawLineBall::Awake() {
  SingletonBehaviour::Awake();
  if (!IsInstance()) return;
  rb = Ref<Rigidbody2D>(GetGameObject()->GetComponent<Rigidbody2D>());
}

void DrawLineBall::Start() {
  if (!IsInstance()) return;
  StartRoutine(SetUp());
}

void DrawLineBall::PlaceBall(const Vector2& at) {
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  t->SetPosition({at.x, at.y, p.z});
  // The body is moved along with the transform, so that physics starts from the same place; the
  // transform's z is kept because the body has none.
  if (Rigidbody2D* body = rb.Get()) body->SetPosition(at);
}

Routine DrawLineBall::SetUp() {
  const int n = GameMaster::GetActiveLevel();
  // Wraps the level number into the list, and a negative result means that there is nothing to
  // choose from.
  const int index = Basketball::Puzzle::WrapLevelIndex(n, static_cast<int>(levels.size()));
  if (index < 0) {
    Log::Error("DrawLine: no levels to play; nothing is set up");
    co_return;
  }
  // A copy, so nothing refers into the levels list while the coroutine is suspended.
  const LevelHolder level = levels[static_cast<size_t>(index)];
  SetLineEnabled(false);
  Rigidbody2D* body = rb.Get();
  if (!body) {
    Log::Error("DrawLine: the ball has no Rigidbody2D; nothing is set up");
    co_return;
  }
  Vector2 launch;
  if (Transform* point = level.ballLaunchPoint.Get()) launch = Vector2(point->Position().x, point->Position().y);
  const Vector2 velocity = level.ballInitialVelocity;

  // Tests the unwrapped number, so when the list repeats, an early layout comes back as a launch
  // level.
  if (n < FIRST_LAUNCH_LEVEL) {
    Vector2 apex;
    if (!ApexOf(launch, velocity, Physics2D::Gravity().y, apex)) {
      Log::Error("DrawLine: level " + std::to_string(n) + " starts at its apex but the 2D gravity does not pull down; "
                 "the ball starts at its launch point");
    }
    PlaceBall(apex);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // At the apex only the horizontal speed is left, so the ball goes on along the arc a full
    // launch would have followed.
    body->SetVelocity({velocity.x, 0});
    if (GameObject* root = level.root.Get()) root->SetActive(true);
    // Holds the ball in the air beyond the set-up. Time runs again when DrawLine2D changes the
    // scale: at the end of a stroke or, on slow-motion levels, already at its start.
    Time::SetTimeScale(0);
    // Has to count real time, since a wait in game time would not end at a time scale of 0.
    co_await BetterWaitForSeconds::WaitRealtime(SETUP_PAUSE);
  } else {
    PlaceBall(launch);
    if (GameObject* root = level.root.Get()) root->SetActive(true);
    co_await BetterWaitForSeconds::WaitRealtime(SETUP_PAUSE);
    // Ends at the first press or after LAUNCH_WAIT seconds of game time, whichever comes first, so
    // the ball is launched even if the player does nothing.
    for (float waited = 0; !Input::GetMouseButtonDown(0) && waited < LAUNCH_WAIT; waited += Time::DeltaTime()) {
      co_await NextFrame{};
    }
    // The raw body pointer was taken before the waits, and the body may have been destroyed since;
    // the reference tells.
    if (!rb) co_return;
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetVelocity(velocity);
  }
  // A trigger can end the round during the waits. Going on would switch the line back on after the
  // result.
  if (gameOver) co_return;
  ballLaunched = true;
  SetLineEnabled(true);
  if (ShouldShowTutorial()) StartRoutine(WatchTutorial());
}

Routine DrawLineBall::WatchTutorial() {
  if (GameObject* hand = tutorial.Get()) hand->SetActive(true);
  for (;;) {
    auto line = DrawLine2D::Instance();
    // Without a line there is no stroke to wait for; the routine ends and the tutorial is not
    // recorded as done.
    if (!line) co_return;
    if (line->pointerDown) break;
    co_await NextFrame{};
  }
  // Looked up again, because the hand may have gone while the routine waited.
  if (GameObject* hand = tutorial.Get()) hand->SetActive(false);
  Prefs::SetInt(TutorialFlags::DrawLineTutorialKey, 1);
  Prefs::Save();
}

void DrawLineBall::FixedUpdate() {
  if (!IsInstance() || !ballLaunched) return;
  auto line = DrawLine2D::Instance();
  // Drawing pauses the count of stuck time but does not reset it.
  if (line && line->pointerDown) return;
  Rigidbody2D* body = rb.Get();
  if (!body) return;
  // Squared speed against a squared limit. Only an unbroken run of slow steps longer than
  // STUCK_SECONDS loses the round; one faster step sets the count back to zero, so a short halt at
  // the top of a bounce does no harm.
  if (body->Velocity().SqrMagnitude() < STUCK_SPEED_SQR) {
    ballStuckTime += Time::FixedDeltaTime();
    if (ballStuckTime > STUCK_SECONDS) {
      GameOver(false);
      ballLaunched = false;
    }
  } else {
    ballStuckTime = 0;
  }
}

void DrawLineBall::OnTriggerEnter2D(Collider2D& other) {
  if (!IsInstance()) return;
  GameObject* object = other.GetGameObject();
  if (object->CompareTag("Finish")) {
    GameOver(false);
  } else if (object->CompareTag("Hoop")) {
    Rigidbody2D* body = rb.Get();
    // Only a falling ball scores; one that enters the hoop from below changes nothing and may
    // still score on its way down.
    if (body && body->Velocity().y < 0) GameOver(true);
  }
}

void DrawLineBall::GameOver(bool success) {
  // The first result stands: a ball that drops through the hoop and then reaches the finish zone
  // has still won.
  if (gameOver) return;
  ballLaunched = false;
  gameOver = true;
  Time::SetTimeScale(1);
  if (auto line = DrawLine2D::Instance()) {
    // The round can end in the middle of a stroke. The line is switched off next and gets no
    // further updates, so its own EndStroke could not undo the slow motion.
    if (line->initialFixedDeltaTime > 0) Time::SetFixedDeltaTime(line->initialFixedDeltaTime);
    line->SetEnabled(false);
  }
  auto* ui = Playframe::UI();
  if (!success) {
    Haptics::Play(HapticKind::Failure);
    if (ui) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
    return;
  }
  Haptics::Play(HapticKind::Success);
  if (ui) ui->PlayCelebrationParticles();
  // Stays empty without a main camera; the fans are paid all the same, just without a starting
  // point.
  std::optional<Vector2> from;
  if (Camera* camera = Camera::Main()) {
    const Vector3 p = camera->WorldToScreenPoint(GetTransform()->Position());
    from = Vector2(p.x, p.y);
  }
  // A hook that is set replaces the game's own payment, so the win is never paid twice.
  if (incrementFanCount) {
    incrementFanCount(WIN_FANS, from, 1, FAN_SPREAD);
  } else {
    GameMaster::IncrementFanCount(WIN_FANS, from, 1, FAN_SPREAD);
  }
  // The panel follows after COMPLETED_DELAY, which leaves time for the celebration; the failure
  // panel above has no such delay.
  if (ui) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, COMPLETED_DELAY, 0);
}

}  // namespace Brisko::DrawLine

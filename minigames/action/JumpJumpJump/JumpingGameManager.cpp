/*
 * Runs the race from scene set-up to the closing menu. SetUp sorts segments and racers, deals out
 * lanes and level data, and sets running_ last, which lets Update take player taps and fire the
 * computer racers' timers. Each progress report enters OnCharacterProgressing, which sends the
 * racer on or decides the race once and then places every racer that reports. Routines handle the
 * delayed parts: pushing on rivals left behind, bringing the rest to the finish, and the closing
 * sequence once all have been counted.
 */
#include "minigames/action/JumpJumpJump/JumpingGameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "minigames/action/JumpJumpJump/JumpingBall.h"
#include "minigames/action/JumpJumpJump/JumpingCharacter.h"
#include "minigames/action/JumpJumpJump/JumpingTrack.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::JumpJump {

using namespace engine;

namespace {

// The depth in z is dropped. Without a main camera the result is empty, and the coin calls receive
// no screen position.
std::optional<Vector2> ScreenPoint(const Vector3& world) {
  Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vector3 p = camera->WorldToScreenPoint(world);
  return Vector2{p.x, p.y};
}

}  // namespace

int JumpingGameManager::IndexOf(const JumpingCharacter* character) const {
  for (size_t i = 0; i < characters.size(); ++i) {
    if (characters[i].Get() == character) return static_cast<int>(i);
  }
  return -1;
}

void JumpingGameManager::Awake() {
  SingletonBehaviour<JumpingGameManager>::Awake();
  if (!IsInstance()) return;
  SetUp();
}

void JumpingGameManager::OnDestroy() {
  SingletonBehaviour<JumpingGameManager>::OnDestroy();
  // Gravity and shadow distance are engine-wide and were changed through settings_, so they are
  // handed back when this object goes.
  settings_.Restore();
}

void JumpingGameManager::SetUp() {
  isV2 = SceneManager::GetActiveScene().Name() == V2_SCENE;

  std::vector<JumpingSegment*> segments = FindObjectsOfType<JumpingSegment>();
  // Order along z defines the course: the last segment is the finish and the ones before it hold
  // the trampolines. The stable sort keeps segments at equal z in the order they were found.
  std::stable_sort(segments.begin(), segments.end(), [](JumpingSegment* a, JumpingSegment* b) {
    return a->GetTransform()->Position().z < b->GetTransform()->Position().z;
  });
  if (segments.size() < 2) {
    Log::Error("JumpJump: the scene has " + std::to_string(segments.size()) + " segment(s); a race needs two; nothing runs");
    return;
  }
  const size_t n = segments.size();
  cameraPositions.clear();
  // One station per segment except the finish, so four segments give stations 0 to 2.
  for (size_t k = 0; k + 1 < n; ++k) cameraPositions.push_back(segments[k]->CameraPosition);
  gameOverCameraPosition = segments[n - 1]->CameraPosition;
  gameOverCharacterPositions = segments[n - 1]->GameOverCharacterPositions;

  std::vector<JumpingCharacter*> racers = FindObjectsOfType<JumpingCharacter>();
  std::stable_sort(racers.begin(), racers.end(), [](JumpingCharacter* a, JumpingCharacter* b) {
    return a->GetTransform()->Position().x > b->GetTransform()->Position().x;
  });
  if (racers.empty()) {
    Log::Error("JumpJump: the scene has no racer; nothing runs");
    return;
  }
  // After the sort by falling x, the racer with the largest x is the player, whatever index it is
  // moved to below.
  JumpingCharacter* first = racers[0];
  if (playerPosition >= 0 && playerPosition < static_cast<int>(racers.size())) {
    // Shifts the racers before the chosen index one place down and puts the player in the gap.
    // With A, B, C and playerPosition 2 the order becomes B, C, A. The index matters because racer
    // i gets trampoline i of each segment.
    for (int i = 0; i < playerPosition; ++i) racers[static_cast<size_t>(i)] = racers[static_cast<size_t>(i) + 1];
    racers[static_cast<size_t>(playerPosition)] = first;
  } else {
    Log::Error("JumpJump: playerPosition " + std::to_string(playerPosition) + " is outside the " + std::to_string(racers.size()) +
               " racers; the player stays at index 0");
  }
  player = first;
  characters.clear();
  for (JumpingCharacter* c : racers) characters.push_back(Ref<JumpingCharacter>(c));

  LevelData entry;
  if (levels.empty()) {
    Log::Error("JumpJump: the scene has no levels; every trampoline stays plain");
  } else {
    const int count = static_cast<int>(levels.size());
    // The second modulo keeps a negative level in range: with five levels, level 7 gives 2, and
    // level -1 gives -1, then 4, then 4.
    const int index = ((GameMaster::GetActiveLevel() % count) + count) % count;
    entry = levels[static_cast<size_t>(index)];
  }

  bool reportedShortSegment = false;
  for (size_t i = 0; i < racers.size(); ++i) {
    std::vector<Ref<JumpingTramboline>> lane;
    for (size_t k = 0; k + 1 < n; ++k) {
      const auto& row = segments[k]->Trambolines;
      if (i >= row.size() || !row[i]) {
        if (!reportedShortSegment) {
          reportedShortSegment = true;
          Log::Error("JumpJump: segment " + std::to_string(k) + " has no trampoline for lane " + std::to_string(i) +
                     "; that lane ends before it");
        }
        // The lane ends here instead of skipping the segment, because a skip would shift later
        // trampolines away from their segment index and from the level data, which goes by the
        // same index.
        break;
      }
      lane.push_back(row[i]);
    }
    racers[i]->trambolines = std::move(lane);
    racers[i]->EnableObstacles(entry.enabledObstacles);
    racers[i]->EnableBreakableWalls(entry.enabledBreakableWalls);
  }

  _camera = Camera::Main();
  if (Camera* camera = _camera.Get()) {
    cameraTR = camera->GetTransform();
    if (!cameraPositions.empty() && cameraPositions[0]) {
      cameraTR->SetPositionAndRotation(cameraPositions[0]->Position(), cameraPositions[0]->Rotation());
    }
  }

  const float now = Time::TimeSinceStart();
  // The player gets a slot as well, so that this list shares its indexes with characters; Update
  // passes over it.
  aiShootTimes.assign(racers.size(), 0.0f);
  // First throws fall between 1 and 1.25 intervals from now, 2.5 to 3.125 s with the default, so
  // the racers do not throw in step.
  for (float& t : aiShootTimes) t = now + aiShootInterval * Random::Range(1.0f, 1.25f);

  float g = gravity;
  // The field holds a positive strength and the sign is turned when it is applied. Zero, negative,
  // infinite and NaN values all take the fallback.
  if (!(std::isfinite(g) && g > 0)) {
    // No fall means no basket: a race that could never end.
    Log::Error("JumpJump: gravity " + std::to_string(gravity) + " would never let a ball fall; 9.81 is used");
    g = FALLBACK_GRAVITY;
  }
  prevGravity = Physics::Gravity();
  prevShadowDistance = QualitySettings::ShadowDistance();
  settings_.SetGravity({0, -g, 0});
  settings_.SetShadowDistance(shadowDistance);
  // Jumps, flips, camera moves and drops: the pool's room ahead, so play allocates nothing.
  Tweens::SetCapacity(TWEEN_ROOM, 0);
  // Set only after every early return, so a scene that cannot race leaves Update idle.
  running_ = true;
}

void JumpingGameManager::Update() {
  if (!running_) return;
  JumpingCharacter* p = player.Get();
  if (Input::GetMouseButtonDown(0) && p && p->Shoot()) Haptics::Play(HapticKind::MediumImpact);
  const float now = Time::TimeSinceStart();
  for (size_t i = 0; i < characters.size() && i < aiShootTimes.size(); ++i) {
    JumpingCharacter* c = characters[i].Get();
    if (!c || c == p) continue;
    if (now >= aiShootTimes[i]) {
      c->Shoot();
      // The timer restarts whether or not Shoot succeeded, so a refused throw waits for another
      // 0.75 to 1.25 intervals.
      aiShootTimes[i] = now + aiShootInterval * Random::Range(0.75f, 1.25f);
    }
  }
}

void JumpingGameManager::OnCharacterJumping(JumpingCharacter* character) {
  // Jumps in the first second after the scene load give no haptic.
  if (character == player.Get() && Time::TimeSinceSceneLoad() > 1.0f) Haptics::Play(HapticKind::LightImpact);
}

void JumpingGameManager::OnCharacterScored(JumpingCharacter* character, JumpingBall* ball) {
  if (!character || character != player.Get()) return;
  Haptics::Play(HapticKind::HeavyImpact);
  GameMaster::IncrementFanCount(BASKET_COINS, ball ? ScreenPoint(ball->GetTransform()->Position()) : std::nullopt, 0.75f, 30);
  // The icon index is the score as it stands during this call, so moving the caller's score
  // increment to the other side of the call would light a different icon. Scores beyond the icon
  // list light nothing.
  const int k = character->Score();
  if (k >= 0 && k < static_cast<int>(scoreIcons.size()) && scoreIcons[static_cast<size_t>(k)]) {
    scoreIcons[static_cast<size_t>(k)]->GetGameObject()->SetActive(true);
  }
}

// While the race is open, a racer in the normal mode jumps on until it stands on its last
// trampoline, and in V2 it keeps shooting until it has v2TargetScore. The racer that passes that
// point decides the race. Every report from then on, including the deciding one, goes straight to
// placement.
void JumpingGameManager::OnCharacterProgressing(JumpingCharacter* character) {
  if (!character) return;
  JumpingCharacter* p = player.Get();
  bool decide = false;
  if (!isGameOver_) {
    if (!isV2) {
      if (character->IsAtLastTramboline()) {
        decide = true;
      } else {
        character->JumpToNextTramboline();
        const int i = IndexOf(character);
        if (character != p && i >= 0 && i < static_cast<int>(aiShootTimes.size())) {
          // The camera time is added so the racer does not throw while it is still travelling: 3 s
          // plus 2.5 to 3.125 s with the defaults.
          aiShootTimes[static_cast<size_t>(i)] =
              Time::TimeSinceStart() + cameraTransitionTime + aiShootInterval * Random::Range(1.0f, 1.25f);
        }
      }
    } else if (character->Score() < v2TargetScore) {
      character->ContinueShooting();
    } else {
      decide = true;
    }
  }
  if (decide) {
    // Raised before the others are sent to the finish, so their own reports cannot decide the race
    // again.
    isGameOver_ = true;
    gameWon = character == p;
    JumpingCharacter* a = nullptr;
    JumpingCharacter* b = nullptr;
    // Leaves a on the first other racer and b on the last, which with three racers are the two
    // rivals. With two racers both are the same one.
    for (const Ref<JumpingCharacter>& ref : characters) {
      JumpingCharacter* c = ref.Get();
      if (!c || c == character) continue;
      if (!a) a = c;
      b = c;
    }
    JumpingCharacter* second = a;
    if (a && b && a != b) {
      // V2 ranks by score because distance says nothing there; otherwise the racer farther along z
      // is ahead. A tie stays with a.
      const bool bBetter = isV2 ? b->Score() > a->Score() : b->GetTransform()->Position().z > a->GetTransform()->Position().z;
      if (bBetter) second = b;
    }
    _2ndPlaceCharacter = second;
    StartRoutine(ForceEveryoneToFinish(Ref<JumpingCharacter>(character)));
  }
  if (isGameOver_) {
    if (gameOverCharacterPositions.empty()) {
      Log::Error("JumpJump: the finish has no spots; " + character->GetGameObject()->Name() + " is not placed");
    } else {
      // Places follow rank, not arrival: if the third racer reports before the second, it still
      // takes spot 2 and leaves spot 1 free.
      size_t spot = finishedCharacters == 0 ? 0 : (character == _2ndPlaceCharacter.Get() ? 1 : 2);
      if (spot >= gameOverCharacterPositions.size()) {
        Log::Error("JumpJump: no finishing spot " + std::to_string(spot) + "; the last one is used");
        spot = gameOverCharacterPositions.size() - 1;
      }
      character->JumpToPoint(gameOverCharacterPositions[spot].Get(), finishedCharacters == 0);
    }
    // Counted even when no spot exists, since the closing sequence waits for the count to reach
    // the number of racers. The exact comparison starts it once.
    ++finishedCharacters;
    if (finishedCharacters == static_cast<int>(characters.size())) StartRoutine(GameOverSequence());
  }
  // Only the player's reports move the camera, so when a rival decides the race the view stays
  // until the player reports too.
  if (character != p) return;
  if (isGameOver_) {
    MoveCamera(gameOverCameraPosition.Get());
  } else if (!isV2) {
    StartRoutine(ForcedAdvance());
    Transform* target = nullptr;
    if (currentCameraPosition + 1 < static_cast<int>(cameraPositions.size())) {
      ++currentCameraPosition;
      target = cameraPositions[static_cast<size_t>(currentCameraPosition)].Get();
    } else {
      target = gameOverCameraPosition.Get();
    }
    MoveCamera(target);
  }
}

void JumpingGameManager::MoveCamera(Transform* target) {
  Transform* camera = cameraTR.Get();
  if (!camera || !target) return;
  Tweens::Move(camera, target->Position(), cameraTransitionTime).SetEase(Ease::InOutQuad);
  Tweens::Rotate(camera, target->EulerAngles(), cameraTransitionTime, RotateMode::Shortest).SetEase(Ease::InOutQuad);
}

// Pushes on rivals that are behind once the camera has arrived. The random waits add up, so each
// rival moves 0.5 to 1.5 s after the previous one was handled.
Routine JumpingGameManager::ForcedAdvance() {
  co_await BetterWaitForSeconds::Wait(cameraTransitionTime);
  for (size_t i = 0; i < characters.size(); ++i) {
    JumpingCharacter* p = player.Get();
    JumpingCharacter* c = characters[i].Get();
    if (!c || c == p) continue;
    co_await BetterWaitForSeconds::Wait(Random::Range(0.5f, 1.5f));
    // Once the race is decided, ForceEveryoneToFinish takes over moving the racers.
    if (isGameOver_) co_return;
    // Both racers are looked up again because either may have gone during the wait.
    c = characters[i].Get();
    p = player.Get();
    if (c && p && !c->IsJumping() && c->CurrentTramboline() < p->CurrentTramboline()) c->ForceToNextSector();
  }
}

Routine JumpingGameManager::ForceEveryoneToFinish(Ref<JumpingCharacter> except) {
  // The frame's delay lets the deciding racer take spot 0 and be counted before any other racer
  // can report.
  co_await NextFrame();
  for (size_t i = 0; i < characters.size(); ++i) {
    JumpingCharacter* c = characters[i].Get();
    if (c && c != except.Get()) c->ForceToNextSector();
  }
}

Routine JumpingGameManager::GameOverSequence() {
  ++gameOverSequences_;
  co_await BetterWaitForSeconds::Wait(0.5f);
  if (GameObject* icons = scoreParent.Get()) icons->SetActive(false);
  // Together with the first 0.5 s this makes one full camera transition, so the result shows once
  // the camera has had time to arrive.
  co_await BetterWaitForSeconds::Wait(cameraTransitionTime - 0.5f);
  auto* ui = Playframe::UI();
  if (gameWon) {
    if (ui) ui->PlayCelebrationParticles();
    Haptics::Play(HapticKind::Success);
    JumpingCharacter* p = player.Get();
    GameMaster::IncrementFanCount(WIN_COINS, p ? ScreenPoint(p->GetTransform()->Position() + Vector3(0, 1.5f, 0)) : std::nullopt, 1, 75);
    co_await BetterWaitForSeconds::Wait(1.5f);
    // The interface is fetched again because it may have gone during the wait.
    if ((ui = Playframe::UI())) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
  } else {
    Haptics::Play(HapticKind::Failure);
    co_await BetterWaitForSeconds::Wait(1.0f);
    if ((ui = Playframe::UI())) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
  }
}

}  // namespace Brisko::JumpJump

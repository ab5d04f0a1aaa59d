/*
 * Runs the level: it fills a pool of hoops, places them ahead of the ball one at a time, counts
 * misses and ends the game. Awake reads the level's numbers, Start builds the pool and hands the
 * ball to the nets, and Update then places, judges, writes the label and looks for a miss. Score,
 * game over and the started flag live in GameManager, whose game-over flag lets just the first
 * ending through.
 */
#include "minigames/aimed/FlappyDunk/LevelManager.h"

#include <string>

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/FlappyDunk/GameManager.h"
#include "minigames/aimed/FlappyDunk/ScoreTrigger.h"
#include "shell/flow/GameMaster.h"
#include "shell/remote/RemoteReaders.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/widgets/TMP_IntegerText.h"

namespace Basketball::FlappyDunk {

using namespace engine;

// Text that does not parse as an integer is logged and read as 0, which leaves the layout's flag
// as it is.
int32_t LevelManager::invisHoop() const {
  const std::string text = GameMaster::GetRemoteValue(INVIS_HOOP_KEY, "0");
  if (auto value = shell::ParseStrictInt32(text)) return *value;
  Log::Error(std::string("FlappyDunk: remote ") + INVIS_HOOP_KEY + " '" + text + "' is not an integer; read as 0");
  return 0;
}

// Level index 5 with five entries is outside the list, so entry 0 is used: the default lists then
// give 5 hoops and 2 baskets.
int32_t LevelManager::EntryOf(const std::vector<int32_t>& list, const char* name) const {
  if (_currentLevel >= 0 && static_cast<size_t>(_currentLevel) < list.size()) return list[static_cast<size_t>(_currentLevel)];
  if (list.empty()) {
    Log::Error(std::string("FlappyDunk LevelManager: ") + name + " is empty; reads 0");
    return 0;
  }
  Log::Error(std::string("FlappyDunk LevelManager: level index ") + std::to_string(_currentLevel) + " is outside " + name +
             " (" + std::to_string(list.size()) + " entries); entry 0 is used");
  return list.front();
}

void LevelManager::Awake() {
  SingletonBehaviour::Awake();
  if (Instance().Get() != this) return;
  _currentLevel = GameMaster::GetActiveLevel();
  hoopsOfLevel_ = EntryOf(amountOfHoopsEachLevel, "amountOfHoopsEachLevel");
  basketsRequired_ = EntryOf(amountOfBasketsRequired, "amountOfBasketsRequired");
  SetMaxAmountOfMisses();
}

// The limit is the first miss that puts the win out of reach: 5 hoops with 2 required give 5 - 2 +
// 1 = 4, since after four misses one hoop is left.
void LevelManager::SetMaxAmountOfMisses() { maxAmountOfMisses = hoopsOfLevel_ - basketsRequired_ + 1; }

void LevelManager::Start() {
  // Made once, so the label's every-frame update composes it without allocating.
  scorePostfix_ = " / " + std::to_string(basketsRequired_);
  UpdateScoreText();
  SpawnHoops();
  // A nonzero remote value flips the layout's flag rather than setting it: false becomes true, and
  // true becomes false.
  hoopGoesInvis = hoopGoesInvis != (invisHoop() != 0);
  GameObject* ball = _ball.Get();
  auto* sphere = ball ? ball->GetComponent<SphereCollider>() : nullptr;
  if (!sphere) {
    Log::Error("FlappyDunk LevelManager: the ball has no sphere collider; the nets get none");
    return;
  }
  // The same sphere at both ends makes the pair a plain ball rather than a capsule. SpawnHoops
  // must have run by now, as it fills _cloth.
  const std::vector<ClothSphereColliderPair> pair{{sphere, sphere}};
  for (const Ref<Cloth>& cloth : _cloth) {
    if (cloth) cloth->SetSphereColliders(pair);
  }
}

void LevelManager::Update() {
  HoopPositioning();
  CheckIfGameFinished();
  UpdateScoreText();
  // Runs last, so a miss counted here is judged by CheckIfGameFinished on the next frame.
  CheckForPositioning();
}

void LevelManager::UpdateScoreText() {
  auto manager = GameManager::Instance();
  if (!scoreText || !manager) return;
  TMP_IntegerText::SetText(scoreText.Get(), manager->Score(), {}, scorePostfix_);
}

void LevelManager::SpawnHoops() {
  hoops.clear();
  if (!hoop) {
    Log::Error("FlappyDunk LevelManager: no hoop template; the pool stays empty");
    return;
  }
  const int32_t count = hoopsOfLevel_ > 0 ? hoopsOfLevel_ : 0;
  if (count == 0) {
    Log::Error("FlappyDunk LevelManager: the hoop pool is empty; no hoop is placed");
    emptyPoolLogged_ = true;
    return;
  }
  hoops.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    GameObject* copy = Instantiate(hoop, {objectPoolPosition.x, objectPoolPosition.y, 0}, Quaternion::Identity());
    hoops.emplace_back(copy);
    // The basket box waits switched off; switching it on and off once now, before any physics
    // step, gives the hoop body's trigger list its room, so the first arming in play allocates nothing.
    if (auto* trigger = copy->GetComponentInChildren<ScoreTrigger>(true)) {
      if (auto* box = trigger->GetComponent<Collider>(); box && !box->Enabled()) {
        box->SetEnabled(true);
        box->SetEnabled(false);
      }
    }
    if (auto* cloth = copy->GetComponentInChildren<Cloth>()) _cloth.emplace_back(cloth);
  }
}

void LevelManager::HoopPositioning() {
  auto manager = GameManager::Instance();
  if (!manager || !manager->HasGameStarted()) return;
  // Happens once, on the first update after the first tap: the timer starts at
  // timeToSpawnFirstHoop, so the first wait is spawnRate less that value.
  if (spawnFirstHoopEarly) {
    timeSinceLastSpawned = timeToSpawnFirstHoop;
    spawnFirstHoopEarly = false;
  }
  timeSinceLastSpawned += Time::DeltaTime();
  const int32_t size = static_cast<int32_t>(hoops.size());
  if (!manager->GameOver() && timeSinceLastSpawned >= spawnRate) {
    if (size == 0) {
      if (!emptyPoolLogged_) Log::Error("FlappyDunk LevelManager: the hoop pool is empty; no hoop is placed");
      emptyPoolLogged_ = true;
      return;
    }
    timeSinceLastSpawned = 0;
    Transform* ball = manager->Ball();
    const float x = (ball ? ball->Position().x : 0) + spawnXPosition;
    const Vector3 position{x, Random::Range(hoopMin, hoopMax), 0};
    if (GameObject* placed = hoops[static_cast<size_t>(currentHoop)].Get()) {
      // Through the body's teleport: a kinematic body moved by its transform would get the jump
      // out of the pool as a velocity.
      if (auto* body = placed->GetComponent<Rigidbody>()) {
        body->SetPosition(position);
      } else {
        placed->GetTransform()->SetPosition(position);
      }
    }
    // A newly placed hoop can be missed once. latestHoop_ keeps the slot just used, as currentHoop
    // moves on to the next.
    missIncrementOnce = false;
    latestHoop_ = currentHoop;
    ++currentHoop;
  }
  // Wraps to the oldest hoop: with five in the pool, slot 4 is followed by slot 0, which is then
  // moved ahead of the ball again.
  if (currentHoop >= size) currentHoop = 0;
}

void LevelManager::CheckForPositioning() {
  if (latestHoop_ < 0 || latestHoop_ >= static_cast<int32_t>(hoops.size())) return;
  auto manager = GameManager::Instance();
  GameObject* latest = hoops[static_cast<size_t>(latestHoop_)].Get();
  GameObject* ball = _ball.Get();
  if (!manager || !latest || !ball) return;
  // Negative once the ball is past: a hoop at x 5 and a ball at 6.2 give -1.2, beyond the -1
  // margin, so a miss counts unless HasScored is set.
  const float behind = latest->GetTransform()->Position().x - ball->GetTransform()->Position().x;
  if (behind < -1 && !manager->HasScored() && !missIncrementOnce) {
    ++amountOfMisses;
    missIncrementOnce = true;
  }
}

void LevelManager::CheckIfGameFinished() {
  auto manager = GameManager::Instance();
  if (!manager) return;
  // Tested before the misses, so a frame that meets both ends is won. While the score stays at the
  // target this starts FinishGame every frame, and the game-over check there ends the repeats.
  if (manager->Score() == basketsRequired_) {
    StartRoutine(FinishGame());
  } else if (amountOfMisses >= maxAmountOfMisses) {
    FailGame();
  }
}

Routine LevelManager::FinishGame() {
  auto manager = GameManager::Instance();
  if (!manager || manager->GameOver()) co_return;
  // Set before the wait, so a floor touch during the 1.5 seconds cannot turn the win into a fail.
  manager->SetGameOver(true);
  manager->SetBallXMovement(0);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  Haptics::Play(HapticKind::Success);
  co_await BetterWaitForSeconds::Wait(1.5f);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void LevelManager::FailGame() {
  auto manager = GameManager::Instance();
  if (!manager || manager->GameOver()) return;
  manager->SetGameOver(true);
  manager->SetBallXMovement(0);
  Haptics::Play(HapticKind::Failure);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::FlappyDunk

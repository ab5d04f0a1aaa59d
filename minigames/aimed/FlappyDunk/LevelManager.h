#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Cloth;
class GameObject;
class RichText;
class Rigidbody;
}  // namespace engine

namespace Basketball::FlappyDunk {

// The level: the hoop pool and its placement ahead of the ball, misses, the score label, the win
// and the loss.
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  static constexpr const char* INVIS_HOOP_KEY = "FlappyDunkInvisHoop";

  std::vector<int32_t> amountOfHoopsEachLevel;
  std::vector<int32_t> amountOfBasketsRequired;
  std::vector<engine::Ref<engine::Cloth>> _cloth;
  engine::PrefabRef hoop;
  engine::Ref<engine::GameObject> _ball;
  engine::Ref<engine::Rigidbody> _ballRB;
  engine::Ref<engine::RichText> scoreText;
  int32_t _currentLevel = 0;
  int32_t maxAmountOfMisses = 0;
  int32_t amountOfMisses = 0;
  float hoopMin = -0.5f;
  float hoopMax = 3;
  float timeToSpawnFirstHoop = 2.5f;
  float spawnRate = 3.5f;
  float timeSinceLastSpawned = 0;
  float spawnXPosition = 5;
  int32_t currentHoop = 0;
  std::vector<engine::Ref<engine::GameObject>> hoops;
  engine::Vector2 objectPoolPosition{250, -25};
  bool spawnFirstHoopEarly = true;
  bool missIncrementOnce = false;
  bool hoopGoesInvis = false;

  // The remote "FlappyDunkInvisHoop" read strictly as a decimal integer; an unreadable text is
  // logged and reads 0, so the scene's flag decides.
  int32_t invisHoop() const;

  // The pool index of the hoop placed last, or −1 before the first placement. Its miss check is
  // the one that runs, also right after the pool's last entry (when currentHoop has wrapped to 0).
  int32_t LatestHoop() const { return latestHoop_; }
  // The level's entries, read once at creation (a level past a list logs and takes entry 0).
  int32_t HoopsOfLevel() const { return hoopsOfLevel_; }
  int32_t BasketsRequired() const { return basketsRequired_; }

  void SetMaxAmountOfMisses();
  void UpdateScoreText();
  void SpawnHoops();
  void HoopPositioning();
  void CheckIfGameFinished();
  void CheckForPositioning();
  engine::Routine FinishGame();
  void FailGame();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The level's entry of a list; a level past the list logs and takes entry 0, an empty list 0.
  int32_t EntryOf(const std::vector<int32_t>& list, const char* name) const;

  int32_t hoopsOfLevel_ = 0;
  int32_t basketsRequired_ = 0;
  int32_t latestHoop_ = -1;
  std::string scorePostfix_;
  bool emptyPoolLogged_ = false;
};

}  // namespace Basketball::FlappyDunk

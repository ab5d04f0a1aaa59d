#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Brisko::DrawLine {

// The ball and the level's rules: the set-up (frozen at its apex on the first levels, launched on
// the later ones), the rest test, the hoop and "Finish" triggers, the end of the level and the
// tutorial flag.
class DrawLineBall : public ::SingletonBehaviour<DrawLineBall> {
 public:
  static constexpr int WIN_FANS = 15;
  static constexpr float FAN_SPREAD = 75;
  static constexpr float STUCK_SPEED_SQR = 0.001f;
  static constexpr float STUCK_SECONDS = 2;
  static constexpr float SETUP_PAUSE = 0.25f;
  static constexpr float LAUNCH_WAIT = 1;
  static constexpr float COMPLETED_DELAY = 1.5f;
  // Levels below this index start with the ball at its apex; the others launch it.
  static constexpr int FIRST_LAUNCH_LEVEL = 3;

  struct LevelHolder {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Transform> ballLaunchPoint;
    engine::Vector2 ballInitialVelocity;
  };

  std::vector<LevelHolder> levels;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::GameObject> tutorial;
  float ballStuckTime = 0;
  bool ballLaunched = false;
  bool gameOver = false;

  // Receives the win's payment instead of GameMaster::IncrementFanCount when set (tests).
  using FanCounter = std::function<void(int delta, std::optional<engine::Vector2> screenPoint, float iconScale,
                                        float iconSpread)>;
  FanCounter incrementFanCount;

  // True only on level index 0 while "DrawLineTutorial" is absent: the shell's own flag.
  static bool ShouldShowTutorial();
  // Where a launch from `launch` with `velocity` under gravity y `g` tops out; false (and the
  // launch point) when g is not negative.
  static bool ApexOf(const engine::Vector2& launch, const engine::Vector2& velocity, float g, engine::Vector2& apex);

  void GameOver(bool success);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine SetUp();
  engine::Routine WatchTutorial();
  void PlaceBall(const engine::Vector2& at);
};

}  // namespace Brisko::DrawLine

#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/ui/PointerEventData.h"
#include "shell/kit/LaunchVelocity.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::Mod17 {

class Ball;
class Hoop;

// One band of the swipe-length ladder: lengths strictly between `above` and `below` give `height`.
struct HeightBand {
  float above;
  float below;
  float height;
};

// The throw: ball pick on press, swipe on release, aim test, launch, and the baskets' payment and
// hoop cycling. Each level carries its own; the loaded level's is the instance.
class Mod17Controller : public SingletonBehaviour<Mod17Controller> {
 public:
  static constexpr const char* TUTORIAL_KEY = "Mod17Tutorial";
  static constexpr float MIN_SWIPE = 50;
  static constexpr float LAST_HEIGHT = 7.2f;
  // Tested in order. The third band's 8000 is kept as written: every swipe from 250 px to 8000 px
  // gives 5.05, and the 6.2 band is never reached. One number to change if that is ever revised.
  static constexpr std::array<HeightBand, 4> HEIGHT_BANDS{{
      {-std::numeric_limits<float>::infinity(), 150, 4.0f},  // 50 ≤ L < 150
      {-std::numeric_limits<float>::infinity(), 250, 4.2f},  // 150 ≤ L < 250
      {249, 8000, 5.05f},
      {800, 900, 6.2f},
  }};
  static constexpr int COINS_PER_BASKET = 5;

  engine::Ref<Ball> CurrentBall;
  std::vector<engine::Ref<Hoop>> hoops;
  engine::PhysicMaterialRef physicMaterial;
  float Height = 4;
  float Gravity = -20;
  engine::Vector3 prevGravity;
  engine::Vector2 startPos, endPos, swipeDirection;
  int32_t _layerMask = -512;
  engine::Vector3 _garbage, _targetPosition;
  float _height = 0, _gravity = 0;
  engine::Ref<Hoop> _currentHoop;
  bool _moreThanOneHoops = false;
  int32_t _currentHoopIndex = 0;
  bool _noTapYet = true;
  bool hasSeenTutorial = false;
  int32_t totalFanCount = 0;

  // The random draws: the world's stream unless a test injects its own.
  std::function<float(float, float)> randomRange;  // uniform in [a, b]
  std::function<int(int, int)> randomInt;          // uniform in [a, b)

  // The height for a swipe of `length` px; none under 50 px.
  static std::optional<float> HeightForSwipe(float length);

  void OnPointDown(engine::PointerEventData& data);
  void OnPointUp(engine::PointerEventData& data);
  void Launch(engine::Rigidbody* body, const engine::Vector3& target, float height, float gravity);
  static std::optional<Base::LaunchVelocity> CalculateLaunchVelocity(const engine::Vector3& start, const engine::Vector3& target,
                                                                     float height, float gravity);
  // The last launch's arc as 30 segments (the engine has no debug lines to draw them with).
  void DrawPath();
  const std::array<engine::Vector3, 31>& PathPoints() const { return path_; }

  void OnScore();
  void AddScore(int32_t scoreCount, std::optional<engine::Vector2> screenPoint);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine ChangeHoops();
  bool rulesSaved_ = false;
  bool ballsPassBalls_ = false;     // Ball–Ball ignore rule before the scene
  bool ballsPassSelected_ = false;  // Ball–SelectedBall ignore rule before the scene
  bool noHoopsLogged_ = false;
  std::array<engine::Vector3, 31> path_{};
};

}  // namespace Basketball::Mod17

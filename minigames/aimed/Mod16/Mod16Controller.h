#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "shell/kit/LaunchVelocity.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Material;
class Rigidbody;
class Transform;
}  // namespace engine

class Hoop;
class HoopsHolder;

namespace Basketball::Mod16 {

class Ball;

// The shooting and the scoring of a level: press and hold fire the waiting ball at the target,
// baskets turn the current holder, finished holders give way to the next, the last one wins.
// Each level carries its own; the loaded level's is the instance.
class Mod16Controller : public SingletonBehaviour<Mod16Controller> {
 public:
  static constexpr const char* TUTORIAL_KEY = "Mod16Tutorial";
  static constexpr float COOL_DOWN = 0.3f;
  static constexpr float GRAVITY = -20;
  static constexpr int HOLDER_COINS = 10;
  // Nets that simulate cloth at once; the ring holds one more, the hoop about to be switched off.
  static constexpr size_t MAX_ACTIVE_CLOTHES = 3;

  bool playParticles = true;
  engine::Ref<engine::Transform> targetTransform;
  engine::Ref<engine::Transform> initialBallTransform;
  engine::Ref<engine::Transform> topBasketTransform;
  std::vector<engine::Ref<::HoopsHolder>> hoopHolderList;
  std::shared_ptr<engine::Material> passedCircleMaterial;

  engine::Vector3 TopBasketPosition;
  engine::Ref<::Hoop> CurrentHoop;
  engine::Ref<::Hoop> _prevHoop;  // not read
  int32_t DiamondCount = 0;       // not read
  engine::Ref<Ball> currentBall;
  engine::Ref<Ball> prevBall;
  engine::Ref<::HoopsHolder> currentHoopsHolder;
  int32_t basketIndex = 0;
  int32_t currentTurnCount = 0;
  bool isPointerDown = false;
  engine::Vector3 initialGravity;
  float _launchHeight = 0;
  float coolDownTime = 0;
  engine::Vector3 initialBallPosition;
  engine::Vector3 _garbage, _targetPosition;
  float _height = 0, _gravity = 0;
  bool _noTapYet = true;
  bool hasSeenTutorial = false;
  int32_t _currentScore = 0;

  void OnPointDown(engine::PointerEventData& data);
  void OnPointUp(engine::PointerEventData& data);
  void OnPointerDownOps();
  engine::Routine CheckIfPlayerIsHolding();
  void Launch(engine::Rigidbody* body, const engine::Vector3& target, float height, float gravity);
  static std::optional<Base::LaunchVelocity> CalculateLaunchVelocity(const engine::Vector3& start, const engine::Vector3& target,
                                                                     float height, float gravity);
  engine::Routine GetNewBallCoroutine();
  void HideBall();
  void TakeFansBack();
  void AddDiamond() { ++DiamondCount; }
  void ShowBall();
  // The last launch's arc as 30 segments (the engine has no debug lines to draw them with).
  void DrawPath();
  const std::array<engine::Vector3, 31>& PathPoints() const { return path_; }

  // One basket on the current holder.
  void SetAndCheckIndexes();
  void AddScore(int32_t scoreCount, std::optional<engine::Vector2> screenPoint);
  void SetHoopsHolders();
  void SetCurrentHoop(::Hoop* hoop);
  void CheckActiveClothes();

  // The hoops whose nets simulate, oldest first.
  size_t ActiveClothCount() const { return clothCount_; }
  ::Hoop* ActiveCloth(size_t i) const;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Every ball under the holder's markers goes back to the pool.
  void ReturnBallsOf(::HoopsHolder& holder);

  // `_activeClothes` as a fixed ring: no allocation as hoops come and go.
  std::array<engine::Ref<::Hoop>, MAX_ACTIVE_CLOTHES + 1> _activeClothes{};
  size_t clothHead_ = 0;
  size_t clothCount_ = 0;
  bool noHolders_ = false;
  bool bound_ = false;
  bool gravitySaved_ = false;
  std::array<engine::Vector3, 31> path_{};
};

}  // namespace Basketball::Mod16

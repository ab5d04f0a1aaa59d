/*
 * Holds the whole state of a drag in members, so the pointer handlers can pass it on: a press
 * fills currentBall, initPos and initialParent, drag events refresh placeHolder and objectHit, and
 * the release reads them all. The flags isGameOver and shouldCheckState mark the win for the frame
 * loop. Input arrives through the InputManager's callbacks, bound while the component is enabled.
 */
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/puzzle/SortIt/DropRule.h"
#include "minigames/puzzle/SortIt/LevelStruct.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Basketball::SortIt {

// SortIt's rules: the grab, the drag over the shelves, the drop (into a slot, push or swap), the
// shelf count, the win and its wave, the hand tutorial and the scene's engine settings.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "SwipeUpTutSortIt";
  static constexpr float PRESS_RAY = 1000;
  static constexpr float TARGET_RAY = 10;
  static constexpr float SIDE_RAY = 10;
  // In front of the resting balls of the default layout, whose surfaces reach z -0.22, so a
  // forward ray from here starts outside them.
  static constexpr float DRAG_PLANE_Z = -0.343f;
  static constexpr float SLOT_TIME = 0.14f;
  static constexpr float PUSH_TIME = 0.08f;
  static constexpr float BACK_TIME = 0.15f;
  // The default levels have one shelf more than this, which leaves room to sort.
  static constexpr int WIN_SHELVES = 3;
  static constexpr int WIN_FANS = 15;

  LevelStruct _currentLevel;
  bool isGameOver = false;
  engine::RaycastHit hitInfo;
  engine::Ref<engine::GameObject> currentBall;
  engine::Ref<engine::Transform> placeHolder;
  engine::Vector3 initPos;
  engine::Ref<engine::GameObject> initialParent;
  int amountOfBallShelfCompleted = 0;
  // Update recounts the shelves while this is false; the win sets it true.
  bool shouldCheckState = false;
  // The last side ray's hit; a push takes its free slot from here.
  engine::RaycastHit hit;
  bool leftSideEmpty = false;
  bool rightSideEmpty = false;
  // The last target ray's hit, emptied on a miss, unlike placeHolder, which keeps its last target.
  engine::RaycastHit objectHit;
  float oldShadowDistance = 0;
  float shadowDistance = 5.8f;
  engine::Vector3 fanIconPos{600, 1250, 0};
  std::vector<engine::Ref<engine::GameObject>> _balls;
  std::vector<engine::Ref<engine::GameObject>> _levels;
  engine::Ref<engine::GameObject> parentOfPlaceBook;
  engine::Ref<engine::GameObject> tutorial;

  // Receives the coin payments instead of GameMaster::IncrementFanCount when set (tests).
  using FanCounter = std::function<void(int delta, std::optional<engine::Vector2> screenPoint, float iconScale,
                                        float iconSpread)>;
  FanCounter incrementFanCount;

  void OnPointDown(engine::PointerEventData& data);
  void OnPointUp(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);

  void MoveBall(const engine::PointerEventData& data);
  void CheckPlaceHolder();
  void MoveBallToTarget();
  void ResetBallInfo();
  void CheckStates();
  void DoMexicanWave();
  void FillBallList();
  void ShowSwipeUpTutorial();

  // The last release's outcome (tests and the reference player read it).
  std::optional<DropOutcome> LastDrop() const { return lastDrop_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine ParticlesThenLevelCompleted();
  SideHit SideRay(engine::Transform* ball, const engine::Vector3& direction);
  void Pay(int fans, const engine::Vector2& screenPoint);

  // True only on the instance that changed the engine settings in Awake.
  bool settingsSaved_ = false;
  bool previousMultiTouch_ = true;
  std::optional<DropOutcome> lastDrop_;
};

}  // namespace Basketball::SortIt

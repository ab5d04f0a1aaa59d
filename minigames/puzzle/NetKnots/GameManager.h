#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/render/Plane.h"
#include "engine/tween/Tween.h"
#include "minigames/puzzle/NetKnots/LevelData.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Camera;
class GameObject;
class RopeSolver;
class Transform;
}  // namespace engine

namespace Brisko::NetKnotsGame {

template <class T>
using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>;

class CableHandle;

// NetKnots' controller: lays the ropes out for the level, knots them behind the fade, runs the
// play states, polls the knot score, reads the pointer and pays the ropes' fans.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  enum class State { ShufflingCables = 0, Playing = 1, PendingPointerReleaseForVictory = 2, LevelCompleted = 3 };

  struct LevelData {
    int cableCount = 2;
    std::shared_ptr<const NetKnotsGame::LevelData> cablePositions;
  };

  static constexpr int FANS_PER_CABLE = 8;
  static constexpr int MAX_SHUFFLES = 10;
  static constexpr float SHUFFLE_STEP = 0.005f;

  bool showHands = true;
  bool showProceduralNet = false;
  float swipeInputHoldTime = 0.5f;
  bool swipeInput = true;
  float pointerDownTime = 0;
  engine::Vector2 pointerPressPos;
  float swipeMinSwipeAmount = 0;
  std::vector<LevelData> levels;
  float shadowDistance = 5;
  float oldShadowDistance = 0;
  std::vector<engine::Ref<engine::GameObject>> cables;
  float cablesShuffleSpeed = 2500;
  int cablesShuffleAmount2Cables = 100;
  int cablesShuffleAmount3Cables = 70;
  int cablesShuffleAmount4Cables = 45;
  int targetScoreMinimumHitCount = 4;
  int targetScoreCurrHitCount = 0;
  engine::Ref<engine::Transform> cameraPos2Cables, cameraPos3Cables, cameraPos4Cables;
  engine::Ref<engine::Transform> cablesCenter;
  float handlesInitialDistance = 1;
  float handlesIndentAmount = 0.1f;
  float handlesUnpluggedYOffset = 0.1f;
  float knotMaxDistance = 0.05f;
  engine::Ref<engine::Transform> wireRestZone;
  engine::Ref<engine::Transform> wireMovementZone;
  engine::Plane wireRestPlane;
  LevelData level;
  engine::Camera* _camera = nullptr;
  std::vector<CableHandle*> handles;
  float handlePickRadiusSqr = 0;
  float handlesXRange = 1.7f;
  float handlesPluggedYPos = 0;
  float handlesUnpluggedYPos = 0;
  engine::Ref<engine::GameObject> hands;  // the hands character's object

  // Test seam: when set, every knot score reads this value.
  std::optional<int> heldScore;

  engine::Camera* Camera() const { return _camera; }
  State GameState() const { return gameState_; }
  void SetGameState(State state) { gameState_ = state; }
  int Score() const { return score_; }
  engine::RopeSolver* Solver();
  // Shuffles run in this level (a stored layout counts one).
  int ShuffleCount() const { return shuffleCount_; }
  // The level's entry was set up (false for an empty level list).
  bool HasLevel() const { return hasLevel_; }

  bool IsWinScenario() const;
  CableHandle* GetHeldCable() const;
  bool AnyCablesIntersect() const;
  static bool CablesIntersect(const CableHandle& c1, const CableHandle& c2);
  int CalculateScore();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine SceneStart();
  engine::Routine ExecuteState(State state);
  engine::Routine ShuffleCables();
  engine::Routine UpdateScore();
  void ChangeState(State state);
  void HandlePointer();
  void ReleaseAll();

  State gameState_ = State::ShufflingCables;
  int score_ = 0;
  int shuffleCount_ = 0;
  bool hasLevel_ = false;
  bool settingsSaved_ = false;
  engine::RopeSolver* solver_ = nullptr;
  engine::RoutineHandle stateRoutine_{};
  engine::Tween highlight_;
  std::vector<std::span<const int>> ropeIndices_;
};

}  // namespace Brisko::NetKnotsGame

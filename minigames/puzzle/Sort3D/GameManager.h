#pragma once
#include <functional>
#include <optional>

#include "engine/core/event/Event.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/puzzle/Sort3D/Ball.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::BasketballSort3D {

class Tube;

// Sort3D's rules: the tap (lift, drop or send home), the completed-tube count, the win once and
// its sequence, and the scene's shadow distance.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* DRAG_PLACE_LAYER = "DragPlace";
  static constexpr float TAP_RAY = 1000;

  int32_t _layerMask = -4096;  // layers 12 to 31
  engine::Ref<Tube> _currentTube;
  engine::Ref<Tube> _prevTube;
  engine::Ref<Ball> _currentBall;
  engine::Ref<Ball> _prevBall;
  bool CanPlay = false;
  engine::Event<> onTubeCompleted;
  engine::Event<> onTubeIncompleted;
  engine::Event<> onLevelCompleted;
  int _completedTubeCount = 0;
  float shadowDistance = 10;
  float prevShadowDistance = 0;

  // Receives the coin payments instead of GameMaster::IncrementFanCount when set (tests).
  using FanCounter = std::function<void(int delta, std::optional<engine::Vector2> screenPoint, float iconScale,
                                        float iconSpread)>;
  FanCounter incrementFanCount;

  void OnPointDown(engine::PointerEventData& data);
  void OnTubeCompleted();
  void OnTubeIncompleted();
  void OnLevelCompleted();

  // Raised once per level: later completions do not win again, and no tap is taken after it.
  bool LevelWon() const { return levelWon_; }

  void Start() override { CanPlay = true; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WinSequence();

  bool levelWon_ = false;
  bool enabledOnce_ = false;
};

}  // namespace Basketball::BasketballSort3D

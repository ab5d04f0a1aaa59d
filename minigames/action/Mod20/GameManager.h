#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/action/kit/SavedSettings.h"
#include "shell/kit/Extensions.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace Basketball::Mod20 {

using Extensions = Base::Extensions;

class BallControls;

// The spin-ball level: the tutorial, the end (bounce, camera, coins, panel) and the scene settings.
class GameManager : public Base::SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "Mod20Tutorial";

  engine::Ref<engine::GameObject> Basketball;
  engine::Ref<BallControls> basketballControls;
  engine::Ref<engine::Animator> TutorialAnimation;
  bool GameStarted = false;
  bool GameEnded = false;
  float TimeToFillBar = 3;
  engine::Ref<engine::Camera> MainCam;
  engine::Vector3 endscreenCamPos{0, 1.5f, -3};
  float shadowDistance = 12;
  int old_TargetFrameRate = 0;
  float old_ShadowDistance = 0;

  // Read afresh at every call: the first level, and the tutorial not yet shown.
  static bool ShouldShowTutorial();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void EndGame();
  void HideTutorial();
  void ChangeBallMaterial(const std::shared_ptr<engine::Material>& mat);
  engine::Routine MoveFunc(engine::Transform* _transform, engine::Vector3 newPos, float speed);

 private:
  engine::Routine EndSequence();
  Brisko::Action::SavedSettings settings_;
};

}  // namespace Basketball::Mod20

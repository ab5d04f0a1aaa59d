#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/aimed/Mod8/Types.h"

namespace engine {
class Cloth;
class GameObject;
class ParticleSystem;
class RichText;
}  // namespace engine

namespace Basketball::Mod8 {

// A hoop's colour.
class HoopType : public engine::Component {
 public:
  HoopTypeControl hoopType = HoopTypeControl::YellowHoop;
};

// A hoop's score trigger: every "Ball" entry is a basket; the scene wires `score` to this hoop's
// AddScore and ShowPointEvent.
class ScoreManager : public engine::Component {
 public:
  static constexpr float CLOTH_SECONDS = 3.5f;
  static constexpr float POP_UP_SECONDS = 1.2f;

  engine::Event<> score;
  engine::Ref<HoopType> parent;
  engine::Ref<engine::ParticleSystem> scoreParticle;
  engine::Ref<engine::Cloth> _cloth;
  engine::Vector3 ballPos{};
  engine::Ref<engine::RichText> pointScoreText;
  engine::Ref<engine::RichText> hoopPointText;
  engine::Ref<engine::GameObject> _pointText;

  int32_t Points() const;
  void AddScore();
  void ShowPointEvent();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine ClothWindow();
  engine::Routine PopUp();
};

}  // namespace Basketball::Mod8

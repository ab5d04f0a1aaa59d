#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Cloth;
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Basketball::Mod8Swipe {

// A hoop's score trigger: the first "Ball" entry of the level is its basket (5 coins); the scene
// wires `TurnHoop` to this hoop's own TurnHoopAround.
class ScoreManager : public engine::Component {
 public:
  static constexpr int32_t COINS = 5;
  static constexpr float CLOTH_SECONDS = 0.5f;
  static constexpr float TURN_DELAY = 0.5f;
  static constexpr float TURN_SECONDS = 0.5f;
  // In the ring's parent's units (the model object is scaled 0.01): 0.45 m aside, 0.24 m down.
  static constexpr float TURNED_X = -45, TURNED_Y = -24.4f, TURNED_Z = -2.8f;

  engine::Event<> TurnHoop;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> ring;
  engine::Ref<engine::ParticleSystem> scoreParticle;
  engine::Ref<engine::Cloth> _cloth;
  bool scoredIn = false;

  void TurnHoopAround();
  // Marks every turned hoop and clears its progress icons.
  void CheckIfHoopIsTurned();

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine ClothWindow();
  engine::Routine Turn();
};

// The trigger above a hoop: a ball passing it opens the hoop's score trigger for 1.5 s, so only a
// ball falling in from above can score. The scene wires the event to this component's own arming.
class ScoreTriggerEnabler : public engine::Component {
 public:
  static constexpr const char* SCORE_TRIGGER_NAME = "ScoreTrigger";
  static constexpr float OPEN_SECONDS = 1.5f;

  engine::Event<> ScoreTriggerEnablerAndDisabler;
  engine::Ref<engine::GameObject> _scoreTrigger;
  engine::Ref<engine::GameObject> _parent;
  engine::Ref<engine::Collider> _scoreTriggerCollider;

  void ScoreTriggerEnablerDisabler();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine OpenWindow();
};

}  // namespace Basketball::Mod8Swipe

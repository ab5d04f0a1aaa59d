#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Basketball::RunRun {

class Player;

// A runner's catch zone: the ball leaving and entering it, and the end zone.
class BallDetector : public engine::Component {
 public:
  engine::Ref<Player> player;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // A passed ball that turned "Garbage" while already inside this zone (it left the passer's zone
  // and entered this one in one physics step) is caught on its next stay.
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Catch(engine::GameObject& ball);
};

}  // namespace Basketball::RunRun

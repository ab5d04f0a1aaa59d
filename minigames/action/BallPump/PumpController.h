#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace Basketball::BallPump {

class Ball;
class Pump;

// The hold: strokes of air while held, the handle's return between strokes, the win check on release.
class PumpController : public engine::Component {
 public:
  engine::Ref<Pump> pump;
  engine::Ref<Ball> ball;
  bool isHeld = false;
  bool IsEndOfThePump = false;
  float force = 0;
  float totalForce = 0;
  float minForce = 1;
  float pumpStep = 0;
  int maxPumpAmount = 5;
  float pumpSpeed = 0.5f;
  float pumpingTime = 0;

  void Start() override;
  void Update() override { Controls(); }
  void Controls();
  void ResetPumpValues();
};

}  // namespace Basketball::BallPump

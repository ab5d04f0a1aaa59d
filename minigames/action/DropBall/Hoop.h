#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class BoxCollider;
class Collider;
class RichText;
}  // namespace engine

namespace Basketball::DropBall {

class WorldLabel;

// The hoop's score trigger: a ball through the armed trigger takes a multiplier that grows with the
// run of hoop balls just before it, and a copy of the multiplier label rises from the hoop.
class Hoop : public ::Basketball::Base::SingletonBehaviour<Hoop> {
 public:
  std::vector<int32_t> scoredBalls;
  engine::Ref<engine::BoxCollider> scoreTrigger;
  float Hoop_ScoreMultiplier = 2;
  engine::Ref<WorldLabel> MultiplierUI;
  engine::Ref<engine::RichText> txtMultiplier;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The rising label copies: one per ball, made at start and shown in turn.
  const std::vector<engine::Ref<WorldLabel>>& LabelCopies() const { return copies_; }

 private:
  void ShowMultiplier(int32_t multiplier);
  std::vector<engine::Ref<WorldLabel>> copies_;
};

}  // namespace Basketball::DropBall

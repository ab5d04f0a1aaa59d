#pragma once
#include "engine/core/object/Component.h"

namespace Basketball::ThreePointContest {

inline constexpr const char* BALL_LAYER = "Ball";
inline constexpr const char* SELECTED_BALL_LAYER = "SelectedBall";

// The basket trigger inside the hoop: every entry of a ball ("Ball" or "SelectedBall") counts.
class ScoreCounter : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Basketball::ThreePointContest

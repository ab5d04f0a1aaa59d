#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "minigames/puzzle/SortIt/BallInfo.h"

namespace Basketball::SortIt {

// On each slot: the ball parented in it, refreshed every frame, so counts follow the hierarchy.
class BallPlaceHolder : public engine::Component {
 public:
  engine::Ref<BallInfo> Contain;

  // The ball on the slot or its active children, or none.
  void Refresh();

  void Awake() override { Refresh(); }
  void Update() override { Refresh(); }
};

}  // namespace Basketball::SortIt

#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class RectTransform;
}

namespace Brisko::BeadSortingGame {

// Keeps a label's rect on the main camera's screen point of a world anchor, after the camera has
// moved for the frame: the labels live on the overlay canvas, not in the world.
class ZoneLabelAnchor : public engine::Component {
 public:
  engine::Vector3 worldAnchor;
  engine::Ref<engine::RectTransform> label;

  void LateUpdate() override;
};

}  // namespace Brisko::BeadSortingGame

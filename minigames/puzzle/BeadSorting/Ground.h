#pragma once
#include "engine/core/object/Component.h"

namespace Brisko::BeadSortingGame {

// The catcher below the table: a bead that lands on it is put back above the bowl.
class Ground : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

// Markers the scene places, without behaviour: the ridges between the zones and the rim of boxes.
class Separator : public engine::Component {};
class CircleColliderGenerator : public engine::Component {};

}  // namespace Brisko::BeadSortingGame

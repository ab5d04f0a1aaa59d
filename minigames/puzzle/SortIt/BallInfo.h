#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class GameObject;
}

namespace Basketball::SortIt {

enum class BallType { Blue = 0, Green = 1, Pink = 2, Purple = 3, Red = 4, Yellow = 5, Orange = 6 };

// On each ball: its colour and the object it sits in (none while dragged).
class BallInfo : public engine::Component {
 public:
  BallType ballColor = BallType::Red;
  engine::Ref<engine::GameObject> currentParent;

  engine::GameObject* CurrentParent() const { return currentParent.Get(); }
  void SetCurrentParentName();

  void Start() override { SetCurrentParentName(); }
};

}  // namespace Basketball::SortIt

#pragma once
#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Basketball::DropBall {

// Gives one pod model its own colours: copies of its materials, so no two pods share one.
class ColorChanger : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> _sideMesh;
  engine::Ref<engine::MeshRenderer> _bottomMesh;
  engine::Color _lineColor = engine::Color::White();
  engine::Color _sideColor = engine::Color::White();
  engine::Color _bottomColor = engine::Color::White();

  void Awake() override;
};

}  // namespace Basketball::DropBall

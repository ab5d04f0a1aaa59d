#pragma once
#include <memory>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Brisko::YetAnotherCPI {

// A crowd figure's looks and bob: a random head and shirt, a small random step along its own z,
// and an endless bob of random height and speed.
class FanCustomization : public engine::Component {
 public:
  engine::Ref<engine::Renderer> _renderer;  // slots: 0 = head, 1 = shirt
  std::vector<std::shared_ptr<engine::Material>> heads;
  std::vector<std::shared_ptr<engine::Material>> bodies;
  float xOffset = 0.15f;
  engine::Vector2 jumpAmount{0.05f, 0.15f};  // min, max
  engine::Vector2 jumpSpeed{0.3f, 0.5f};     // min, max seconds

  void Awake() override;
  void Start() override;
};

}  // namespace Brisko::YetAnotherCPI

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Material;
class Mesh;
class RopePath;
class Transform;
}  // namespace engine

namespace Brisko::NetKnotsGame {

// Rides along a rope at a fixed place on its path; its first child stays upright. A child of the
// rope's object, since the path's sections are in that object's space.
class MoveWithRope : public engine::Component {
 public:
  float normalizedCoord = 0;
  engine::Ref<engine::RopePath> path;
  engine::Ref<engine::Transform> plug;

  void Awake() override;
  void LateUpdate() override;
};

// A strip of mesh stretched between two ropes, rows from their tops (v 1) to their ends (v 0).
class ProceduralNet : public engine::Component {
 public:
  engine::Ref<engine::RopePath> rope1, rope2;
  int netResolution = 5;
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<engine::Vector3> vertices;
  bool boundsCalculated = false;
  engine::Matrix4x4 rope2Matrix;

  void Start() override;
  void LateUpdate() override;

 private:
  bool built_ = false;
};

// A wall socket whose switch turns on (for the scene's own event bindings).
class Socket : public engine::Component {
 public:
  engine::Ref<engine::Transform> _switch;
  engine::Vector3 switchOnRotation;
  std::shared_ptr<engine::Material> switchOnMaterial;

  void EnableSwitch();
};

}  // namespace Brisko::NetKnotsGame

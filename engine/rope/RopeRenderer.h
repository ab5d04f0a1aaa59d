#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"

namespace engine {

class Mesh;
class RopePath;

// Draws its object's rope as a tube along the RopePath: (particles - 1) * sectionsPerElement + 1
// rings of `sides` vertices, written into a dynamic mesh of the object's MeshFilter after late
// update. The flat colour is the MeshRenderer's material. A missing RopePath is added.
class RopeRenderer final : public Component {
 public:
  int sides = 8;
  int sectionsPerElement = 2;
  float thickness = 0;  // 0: twice the blueprint's first radius

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~RopeRenderer() override;

  // The tube as of now (the rope system calls it after late update).
  void WriteMesh();
  const std::shared_ptr<Mesh>& TubeMesh() const { return mesh_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<uint32_t> indices_;
  std::vector<std::pair<float, float>> around_;  // cosine and sine of each side's angle
  int rings_ = 0;
  int ringSides_ = 0;
  bool noFilterLogged_ = false;
};

}  // namespace engine

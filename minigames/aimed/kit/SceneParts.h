#pragma once
#include <memory>

namespace engine {
class GameObject;
class Mesh;
}

namespace Brisko::AimedShot {

// An open cone: a net hanging under a ring of `topRadius`. One winding: the renderer draws both
// sides and lights them alike (a second, reversed winding would cancel the recalculated normals).
std::shared_ptr<engine::Mesh> NetMesh(float topRadius, float bottomRadius, float height);

// A rim a ball can hit: `count` capsules (children "Rim i") in the ring's x-z plane, centre radius
// `radius`, tube radius `tube`.
void AddCapsuleRim(engine::GameObject* ring, float radius, float tube, int count);

}  // namespace Brisko::AimedShot

#pragma once
#include <memory>

namespace engine {
class Mesh;
}

namespace Brisko::AimedShot {

// An open cone: a net hanging under a ring of `topRadius`. One winding: the renderer draws both
// sides and lights them alike (a second, reversed winding would cancel the recalculated normals).
std::shared_ptr<engine::Mesh> NetMesh(float topRadius, float bottomRadius, float height);

}  // namespace Brisko::AimedShot

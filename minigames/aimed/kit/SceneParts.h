#pragma once
#include <memory>

namespace engine {
class Content;
class Material;
class Mesh;
struct Color;
}

namespace Brisko::AimedShot {

// An open cone: a net hanging under a ring of `topRadius`. One winding: the renderer draws both
// sides and lights them alike (a second, reversed winding would cancel the recalculated normals).
std::shared_ptr<engine::Mesh> NetMesh(float topRadius, float bottomRadius, float height);

// A plain material of one colour.
std::shared_ptr<engine::Material> Flat(const engine::Color& color);

// Names layer `index` in the content unless some layer already has that name.
void AddLayerOnce(engine::Content& content, int index, const char* name);

// The layer of that name; when no layer has it yet, `fallback` is given the name.
int NamedLayer(const char* name, int fallback);

}  // namespace Brisko::AimedShot

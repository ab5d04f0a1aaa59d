#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// What a graphic hands the front end: triangles in the graphic's local space (canvas units,
// relative to its pivot). Buffers are kept between rebuilds, so a rebuild does not allocate once
// they have grown.
struct UiMesh {
  struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  uint32_t AddVertex(const Vector2& position, const Vector2& uv, const Color& color) {
    vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // A quad from (min, uvMin) to (max, uvMax).
  void AddQuad(const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax, const Color& color) {
    uint32_t a = AddVertex(min, uvMin, color);
    uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    uint32_t c = AddVertex(max, uvMax, color);
    uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
  }
};

}  // namespace engine

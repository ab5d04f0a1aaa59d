#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/gfx/Bitmap.h"

namespace engine {

// A linked vertex + fragment program. Owns its GL name.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(ShaderProgram&& other) noexcept;
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;
  bool Valid() const { return id_ != 0; }
  void Use() const;
  int Uniform(const char* name) const;
  void Set(const char* name, const Matrix4x4& m) const;
  void Set(const char* name, const Color& c) const;
  void Set(const char* name, const Vector3& v) const;
  void Set(const char* name, float v) const;
  void Set(const char* name, int v) const;

 private:
  unsigned id_ = 0;
};

// An RGBA texture. Owns its GL name.
class GlTexture {
 public:
  GlTexture() = default;
  explicit GlTexture(const Bitmap& image, bool smooth = true);
  ~GlTexture();
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&& other) noexcept;
  unsigned Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  unsigned id_ = 0;
  int width_ = 0, height_ = 0;
};

struct Vertex2D {
  float x, y;
  float u, v;
  float r, g, b, a;
};

// Triangles in pixel space with one texture per run, drawn in submission order (painter's order).
class Batch2D {
 public:
  Batch2D();
  ~Batch2D();
  Batch2D(const Batch2D&) = delete;
  Batch2D& operator=(const Batch2D&) = delete;

  void Begin(int width, int height);
  // `texture` 0 draws flat colour (a white texel). uv = (u, v) at the bottom-left corner and
  // (z, w) at the top-right, in GL texture space (v up from the first row uploaded).
  void Quad(const Rect& screen, const Vector4& uv, const Color& color, unsigned texture);
  void Triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, unsigned texture);
  // Scissor in pixels; an empty rect turns clipping off. Flushes what came before.
  void Clip(const Rect& rect, bool enabled);
  void Flush();

 private:
  void Use(unsigned texture);
  ShaderProgram program_;
  GlTexture white_;
  unsigned vao_ = 0, vbo_ = 0;
  unsigned texture_ = 0;
  int width_ = 1, height_ = 1;
  std::vector<Vertex2D> vertices_;
};

struct Vertex3D {
  float px, py, pz;
  float nx, ny, nz;
  float u, v;
  float r = 1, g = 1, b = 1, a = 1;
};

// Geometry uploaded once and drawn with a model matrix, a colour and an optional texture.
class GlMesh {
 public:
  GlMesh() = default;
  GlMesh(const std::vector<Vertex3D>& vertices, const std::vector<uint32_t>& indices);
  ~GlMesh();
  GlMesh(GlMesh&& other) noexcept;
  GlMesh& operator=(GlMesh&& other) noexcept;
  void Update(const std::vector<Vertex3D>& vertices, const std::vector<uint32_t>& indices);
  void Draw() const;
  // Indices [first, first + count) only: one sub-mesh of a mesh uploaded whole.
  void Draw(int first, int count) const;
  bool Empty() const { return count_ == 0; }

 private:
  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
  int count_ = 0;
};

}  // namespace engine

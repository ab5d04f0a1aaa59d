/*
 * Wraps GL programs, textures, a 2D triangle batch and indexed meshes in move-only owners that
 * delete their GL names. Id 0 stands for "nothing owned" throughout, which makes moved-from and
 * default objects harmless to destroy. The batch gathers vertices on the CPU and turns them into a
 * draw call when the texture or clip changes or when it is flushed, so the last Flush of a frame
 * is up to the caller. All of it needs a current GL context, destructors included.
 */
#include "engine/gfx/GlObjects.h"

#include <cstdint>
#include <utility>

#include "engine/core/log/Logger.h"
#include "engine/gfx/Gl.h"

namespace engine {

namespace {
// Returns the shader name, or 0 after logging the driver's message; the failed shader is deleted
// here, so the caller has nothing to free.
unsigned Compile(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("shader: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Turns pixels into clip space with the origin at the bottom-left. With a screen of 800 x 600, (0,
// 0) becomes (-1, -1), (400, 300) becomes (0, 0) and (800, 600) becomes (1, 1).
const char* kVertex2D = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment2D = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D tex;
out vec4 outColor;
void main() { outColor = texture(tex, vUv) * vColor; })";
}  // namespace

// --- ShaderProgram ---

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
  unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource);
  unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) return;
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Deleting an attached shader only marks it; GL frees it together with the program, so no shader
  // names need to be kept.
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    Log::Error(std::string("shader link: ") + log);
    glDeleteProgram(id_);
    // Back to 0 so that Valid() reports the failed link and the destructor does not delete the
    // name again.
    id_ = 0;
  }
}

ShaderProgram::~ShaderProgram() {
  if (id_) glDeleteProgram(id_);
}
ShaderProgram::ShaderProgram(ShaderProgram&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
// Swapping hands the old program to `o`, whose destructor deletes it. The other move assignments
// here work the same way.
ShaderProgram& ShaderProgram::operator=(ShaderProgram&& o) noexcept {
  std::swap(id_, o.id_);
  return *this;
}
void ShaderProgram::Use() const { glUseProgram(id_); }
// Gives -1 for a name the linked program does not use, and GL silently ignores a write to location
// -1. The Set overloads write to the program currently in use, so Use() has to come first.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
// GL_FALSE means no transpose: the sixteen floats are taken as column-major.
void ShaderProgram::Set(const char* name, const Matrix4x4& m) const { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, m.m); }
void ShaderProgram::Set(const char* name, const Color& c) const { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
void ShaderProgram::Set(const char* name, const Vector3& v) const { glUniform3f(Uniform(name), v.x, v.y, v.z); }
void ShaderProgram::Set(const char* name, float v) const { glUniform1f(Uniform(name), v); }
void ShaderProgram::Set(const char* name, int v) const { glUniform1i(Uniform(name), v); }

// --- GlTexture ---

GlTexture::GlTexture(const Bitmap& image, bool smooth) : width_(image.width), height_(image.height) {
  // An empty image makes no GL texture, so Id() stays 0, which Batch2D draws as flat colour.
  if (image.Empty()) return;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // Must be set, as only level 0 is uploaded: GL's default minifying filter wants mipmaps, and
  // without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}
GlTexture::GlTexture(GlTexture&& o) noexcept
    : id_(std::exchange(o.id_, 0)), width_(o.width_), height_(o.height_) {}
GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
  std::swap(id_, o.id_);
  std::swap(width_, o.width_);
  std::swap(height_, o.height_);
  return *this;
}

// --- Batch2D ---

Batch2D::Batch2D() : program_(kVertex2D, kFragment2D) {
  Bitmap white;
  white.width = white.height = 1;
  white.rgba = {255, 255, 255, 255};
  white_ = GlTexture(white, false);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  // The pointer call records the buffer bound at that moment in the vertex array, so `vbo_` has to
  // be bound before it. Locations 0 to 2 match the layout in kVertex2D.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, r)));
  glBindVertexArray(0);
}

Batch2D::~Batch2D() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void Batch2D::Begin(int width, int height) {
  // At least 1, because the vertex shader divides by the screen size.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  vertices_.clear();
  texture_ = 0;
}

// One draw call can sample only one texture, so queued triangles are flushed before a change.
// Submitting textures A, A, B, A therefore costs three draws, and the order on screen is kept.
void Batch2D::Use(unsigned texture) {
  if (texture == 0) texture = white_.Id();
  if (texture != texture_ && !vertices_.empty()) Flush();
  texture_ = texture;
}

void Batch2D::Quad(const Rect& s, const Vector4& uv, const Color& c, unsigned texture) {
  Use(texture);
  Vertex2D bl{s.x, s.y, uv.x, uv.y, c.r, c.g, c.b, c.a};
  Vertex2D br{s.x + s.width, s.y, uv.z, uv.y, c.r, c.g, c.b, c.a};
  Vertex2D tr{s.x + s.width, s.y + s.height, uv.z, uv.w, c.r, c.g, c.b, c.a};
  Vertex2D tl{s.x, s.y + s.height, uv.x, uv.w, c.r, c.g, c.b, c.a};
  // Two triangles share the diagonal from bottom-left to top-right, giving six vertices because
  // the batch has no index buffer.
  vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
}

void Batch2D::Triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, unsigned texture) {
  Use(texture);
  vertices_.insert(vertices_.end(), {a, b, c});
}

void Batch2D::Clip(const Rect& rect, bool enabled) {
  // The scissor applies when a draw is issued, not when a triangle is queued, so earlier triangles
  // must go out under the old clip.
  Flush();
  if (enabled) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width), static_cast<int>(rect.height));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

void Batch2D::Flush() {
  if (vertices_.empty() || !program_.Valid()) {
    // With no usable program the queue is still emptied, otherwise it would grow with every quad.
    vertices_.clear();
    return;
  }
  program_.Use();
  glUniform2f(program_.Uniform("screen"), static_cast<float>(width_), static_cast<float>(height_));
  program_.Set("tex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_.Id());
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Respecifies the whole buffer each time, so it fits any vertex count and the driver can supply
  // new storage instead of waiting for an earlier draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex2D)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

// --- GlMesh ---

GlMesh::GlMesh(const std::vector<Vertex3D>& vertices, const std::vector<uint32_t>& indices) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The index buffer binding is part of the vertex array's state, so it is made while `vao_` is
  // bound. Draw then only has to bind the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex3D), reinterpret_cast<void*>(offsetof(Vertex3D, px)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex3D), reinterpret_cast<void*>(offsetof(Vertex3D, nx)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex3D), reinterpret_cast<void*>(offsetof(Vertex3D, u)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex3D), reinterpret_cast<void*>(offsetof(Vertex3D, r)));
  glBindVertexArray(0);
  Update(vertices, indices);
}

void GlMesh::Update(const std::vector<Vertex3D>& vertices, const std::vector<uint32_t>& indices) {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex3D)), vertices.data(), GL_DYNAMIC_DRAW);
  // Bound only after `vao_`, or the binding would land in whichever vertex array was current.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_DYNAMIC_DRAW);
  glBindVertexArray(0);
  // Counts indices, not vertices; 0 makes both Draw calls return without touching GL.
  count_ = static_cast<int>(indices.size());
}

GlMesh::~GlMesh() {
  if (ebo_) glDeleteBuffers(1, &ebo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

GlMesh::GlMesh(GlMesh&& o) noexcept
    : vao_(std::exchange(o.vao_, 0)), vbo_(std::exchange(o.vbo_, 0)), ebo_(std::exchange(o.ebo_, 0)), count_(o.count_) {}
GlMesh& GlMesh::operator=(GlMesh&& o) noexcept {
  std::swap(vao_, o.vao_);
  std::swap(vbo_, o.vbo_);
  std::swap(ebo_, o.ebo_);
  std::swap(count_, o.count_);
  return *this;
}

void GlMesh::Draw() const {
  if (count_ == 0) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void GlMesh::Draw(int first, int count) const {
  // A range that does not fit is skipped whole rather than cut short: with 18 indices, first 12
  // and count 6 draws, while first 12 and count 9 does not.
  if (first < 0 || count <= 0 || first + count > count_) return;
  glBindVertexArray(vao_);
  // With an index buffer bound, GL reads this pointer as a byte offset: first = 6 gives 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
  glBindVertexArray(0);
}

}  // namespace engine

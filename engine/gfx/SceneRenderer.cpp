/*
 * Draws the world's cameras, each into its part of the screen or into a render texture that is
 * read back to CPU pixels. For each camera it clears the area, sets the light, draws meshes and
 * sprites sorted by transparency, then adds lines, particles, trails and debug lines as one
 * blended batch. Unchanged meshes come from the GPU cache, while shapes computed per draw share
 * one dynamic mesh, which has to be drawn before it is refilled. Both passes use one shader, so
 * uniforms persist from draw to draw and each draw must set those it depends on.
 */
#include "engine/gfx/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/world/World.h"
#include "engine/gfx/Gl.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {
// The normal goes in with w = 0, so the translation in the matrix does not affect it. Locations 0
// to 3 match the attributes set up by GlMesh.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 mvp;
uniform mat4 normalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vNormal = (normalMatrix * vec4(normal, 0.0)).xyz;
  vUv = uv;
  vColor = color;
  gl_Position = mvp * vec4(position, 1.0);
})";

// Texture, tint and vertex colour multiply together, and light scales only the rgb. Nearly clear
// pixels are discarded, so they write no depth and cannot hide what is drawn behind them later.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 tint;
uniform sampler2D tex;
uniform int lit;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec4 uvTransform;  // scale xy, offset zw
out vec4 outColor;
void main() {
  vec4 c = texture(tex, vUv * uvTransform.xy + uvTransform.zw) * tint * vColor;
  if (lit == 1) {
    vec3 n = normalize(vNormal);
    // Both faces lit alike: the scenes' primitives are seen from either side.
    float diffuse = abs(dot(n, -lightDirection));
    c.rgb *= ambient + lightColor * diffuse;
  }
  if (c.a <= 0.002) discard;
  outColor = c;
})";

bool Visible(const Camera& camera, const Renderer& r) {
  return LayerMask::Contains(camera.CullingMask(), r.GetGameObject()->Layer());
}

// The light used when no directional light is active; its direction is the way the light travels,
// hence the minus sign in the shader.
struct Light0 {
  Vector3 direction{0.3f, -1.0f, 0.5f};
  Vector3 color{0.75f, 0.75f, 0.75f};
};

// Takes the first active directional light in registry order and ignores further ones. A white
// light of intensity 1 gives 0.8 per channel; with the red ambient of 0.45, a surface facing it
// gets 1.25 times its red, which an 8-bit target clamps at 1.
Light0 SceneLight(RenderRegistry& registry) {
  Light0 light;
  light.direction = light.direction.Normalized();
  for (Light* l : registry.Lights()) {
    if (l->type != LightType::Directional || !l->IsActiveAndEnabled()) continue;
    light.direction = l->GetTransform()->Forward();
    light.color = Vector3(l->color.r, l->color.g, l->color.b) * l->intensity * 0.8f;
    break;
  }
  return light;
}

// Corners run around the quad: `a` and `b` form the starting edge in colour `ca`, `c` and `d` the
// far edge in `cb`, and the colour blends between them. Indices are offset by the vertices already
// present, so a second quad gets 4, 5, 6 and 4, 6, 7.
void AppendQuad(std::vector<Vertex3D>& v, std::vector<uint32_t>& idx, const Vector3& a, const Vector3& b,
                const Vector3& c, const Vector3& d, const Color& ca, const Color& cb) {
  uint32_t base = static_cast<uint32_t>(v.size());
  auto put = [&](const Vector3& p, const Color& col, float u, float vv) {
    Vertex3D x{p.x, p.y, p.z, 0, 0, -1, u, vv};
    x.r = col.r, x.g = col.g, x.b = col.b, x.a = col.a;
    v.push_back(x);
  };
  put(a, ca, 0, 0);
  put(b, ca, 0, 1);
  put(c, cb, 1, 1);
  put(d, cb, 1, 0);
  idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A strip of width `width(i)` through `points`, turned to face the eye.
template <class Width, class Tint>
void AppendRibbon(std::vector<Vertex3D>& v, std::vector<uint32_t>& idx, const std::vector<Vector3>& points,
                  const Vector3& eye, Width width, Tint tint) {
  // Written as i + 1 < size because size - 1 would wrap round for an empty list. Fewer than two
  // points add nothing.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vector3 a = points[i], b = points[i + 1];
    Vector3 along = b - a;
    // Repeated points have no direction to build a side from, so the segment is left out.
    if (along.SqrMagnitude() < 1e-12f) continue;
    // The side is at right angles to both the segment and the line to the eye, which turns the
    // flat strip towards the viewer. When the eye lies on the segment's own line the cross product
    // vanishes, and world up is used instead.
    Vector3 side = Vector3::Cross(along, eye - a).Normalized();
    if (side.SqrMagnitude() < 1e-12f) side = Vector3::Cross(along, Vector3::Up()).Normalized();
    // Half the width goes to each side of the line: a width of 0.02 puts the edges 0.01 from it.
    Vector3 sa = side * (width(i) * 0.5f), sb = side * (width(i + 1) * 0.5f);
    AppendQuad(v, idx, a - sa, a + sa, b + sb, b - sb, tint(i), tint(i + 1));
  }
}
}  // namespace

// The dynamic mesh is built from empty arrays rather than default-constructed, so its GL buffers
// exist before the first Update.
SceneRenderer::SceneRenderer() : lit_(kVertex, kFragment), dynamic_({}, {}) {
  Bitmap white;
  white.width = white.height = 1;
  white.rgba = {255, 255, 255, 255};
  white_ = GlTexture(white, false);
}

SceneRenderer::~SceneRenderer() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (fboColor_) glDeleteTextures(1, &fboColor_);
  if (fboDepth_) glDeleteRenderbuffers(1, &fboDepth_);
}

void SceneRenderer::DrawCameras(World& world, int screenWidth, int screenHeight) {
  auto* registry = world.TryGet<RenderRegistry>();
  // The whole window is cleared first, since the cameras may cover only part of it or may not
  // clear at all.
  glViewport(0, 0, screenWidth, screenHeight);
  glClearColor(0.1f, 0.1f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!registry) return;
  std::vector<Camera*> cameras = registry->Cameras();
  // A higher depth is drawn later and so on top; the stable sort keeps registry order between
  // equal depths.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  // Cameras that draw into textures go first, so screen cameras' materials see this frame's pixels.
  for (Camera* c : cameras) {
    if (c->IsActiveAndEnabled() && c->TargetTexture()) DrawCamera(*c, screenWidth, screenHeight);
  }
  for (Camera* c : cameras) {
    if (c->IsActiveAndEnabled() && !c->TargetTexture()) DrawCamera(*c, screenWidth, screenHeight);
  }
  // Runs once both camera passes are over, when no mesh pointer from the cache is still in use
  // here.
  cache_.Sweep();
}

void SceneRenderer::DrawCamera(Camera& camera, int screenWidth, int screenHeight) {
  if (auto target = camera.TargetTexture()) {
    RenderToTexture(camera, *target);
    // Back to the window's framebuffer and full viewport, because this can be called in the middle
    // of a frame and later drawing expects them.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    return;
  }
  Rect px = camera.PixelRect();
  DrawInto(camera, static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.width),
           static_cast<int>(px.height), false);
}

void SceneRenderer::RenderToTexture(Camera& camera, RenderTexture& target) {
  const int w = target.Width(), h = target.Height();
  if (w <= 0 || h <= 0) return;
  // One framebuffer serves all render textures, and its storage is reallocated only when the size
  // differs from the last target. Its contents do not last: each picture is copied out before the
  // next one is drawn.
  if (!fbo_ || fboWidth_ != w || fboHeight_ != h) {
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    if (!fboColor_) glGenTextures(1, &fboColor_);
    if (!fboDepth_) glGenRenderbuffers(1, &fboDepth_);
    glBindTexture(GL_TEXTURE_2D, fboColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, fboDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fboDepth_);
    fboWidth_ = w;
    fboHeight_ = h;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // The viewport is a fraction of the target. On a 256 x 128 texture, (0.5, 0, 0.5, 1) becomes x
  // 128, y 0, width 128, height 128.
  Rect vp = camera.ViewportRect();
  DrawInto(camera, static_cast<int>(vp.x * static_cast<float>(w)), static_cast<int>(vp.y * static_cast<float>(h)),
           static_cast<int>(vp.width * static_cast<float>(w)), static_cast<int>(vp.height * static_cast<float>(h)), true);
  // Back into the texture's pixels (row 0 at the bottom, as GL reads them).
  auto& pixels = target.Pixels();
  // Sized before the read, since GL writes w * h * 4 bytes straight into it. The read waits for
  // the GPU to finish drawing, so each texture camera has that cost.
  pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  target.MarkDrawn();
}

void SceneRenderer::DrawInto(Camera& camera, int x, int y, int width, int height, bool toTexture) {
  if (width <= 0 || height <= 0 || !lit_.Valid()) return;
  World& world = World::Current();
  RenderRegistry& registry = world.Get<RenderRegistry>();
  glViewport(x, y, width, height);
  // glClear ignores the viewport but obeys the scissor; without it, one camera's clear would wipe
  // the areas of the others.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, width, height);
  switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      Color bg = camera.BackgroundColor();
      // A texture keeps the background's own alpha so it can be blended later; the window is
      // always cleared opaque.
      glClearColor(bg.r, bg.g, bg.b, toTexture ? bg.a : 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so of two surfaces at the same depth the one drawn later shows.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  const Matrix4x4 view = camera.WorldToCameraMatrix();
  const Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;
  const Vector3 eye = camera.GetTransform()->Position();
  const Light0 light = SceneLight(registry);
  lit_.Use();
  lit_.Set("tex", 0);
  lit_.Set("lightDirection", light.direction);
  lit_.Set("lightColor", light.color);
  lit_.Set("ambient", Vector3(0.45f, 0.45f, 0.48f));
  glActiveTexture(GL_TEXTURE0);

  struct Item {
    Renderer* renderer;
    float distance;
    bool transparent;
  };
  std::vector<Item> items;
  for (Renderer* r : registry.Renderers()) {
    if (!r->IsActiveAndEnabled() || !Visible(camera, *r)) continue;
    // These are built from points rather than a stored mesh, and DrawRibbons draws them after this
    // list.
    if (dynamic_cast<LineRenderer*>(r) || dynamic_cast<TrailRenderer*>(r) || dynamic_cast<ParticleSystem*>(r)) continue;
    auto material = r->SharedMaterial();
    // Alpha below 0.999 or a render queue of 3000 and up counts as transparent. Sprites always do,
    // whatever their material says.
    bool transparent = material && (material->GetColor().a < 0.999f || material->renderQueue >= 3000);
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) transparent = true, (void)sprite;
    // Squared distance sorts the same as true distance and saves a square root.
    items.push_back({r, (r->GetTransform()->Position() - eye).SqrMagnitude(), transparent});
  }
  // Opaque first, then transparent ones far to near.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // Blending needs what lies behind to be there already. An opaque item and transparent ones at
    // squared distances 4 and 9 come out as opaque, 9, 4; opaque items keep their registry order,
    // as the depth test sorts them out.
    if (a.transparent != b.transparent) return !a.transparent;
    return a.transparent ? a.distance > b.distance : false;
  });

  // Sets the uniforms but only returns the texture: an upload inside TextureFor binds a texture
  // itself, and sprites may replace the one chosen here. Callers bind last, just before drawing.
  // Without a material the object is white, lit and untextured.
  auto setMaterial = [&](const std::shared_ptr<Material>& material, const Color& extraTint) {
    Color tint = material ? material->GetColor() : Color::White();
    tint = Color(tint.r * extraTint.r, tint.g * extraTint.g, tint.b * extraTint.b, tint.a * extraTint.a);
    lit_.Set("tint", tint);
    const bool unlit = material && material->GetShader() &&
                       (material->GetShader()->Name() == "Unlit" || material->GetShader()->Name() == "Sprite" ||
                        material->GetShader()->Name() == "Particle" || material->GetShader()->Name() == "Line");
    lit_.Set("lit", unlit ? 0 : 1);
    unsigned tex = material ? cache_.TextureFor(material->MainTexture()) : 0;
    Vector4 uvTransform(1, 1, 0, 0);
    if (material && material->GetShader()) {
      Vector2 scale = material->GetTextureScale(material->GetShader()->MainTextureId());
      Vector2 offset = material->MainTextureOffset();
      uvTransform = Vector4(scale.x, scale.y, offset.x, offset.y);
    }
    glUniform4f(lit_.Uniform("uvTransform"), uvTransform.x, uvTransform.y, uvTransform.z, uvTransform.w);
    return tex;
  };
  // Texture 0 becomes the white texel, so the shader's texture lookup leaves the tint unchanged.
  auto bindTexture = [&](unsigned tex) { glBindTexture(GL_TEXTURE_2D, tex ? tex : white_.Id()); };

  for (const Item& item : items) {
    Renderer* r = item.renderer;
    Matrix4x4 model = r->GetTransform()->LocalToWorldMatrix();
    lit_.Set("mvp", viewProjection * model);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. For a
    // scale of (2, 1, 1), a normal's x is halved, not doubled; the shader then restores its
    // length.
    lit_.Set("normalMatrix", model.Inverse().Transpose());
    if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
      const std::shared_ptr<Mesh>& drawn = mr->DrawnMesh();
      const GlMesh* mesh = cache_.MeshFor(drawn);
      if (!mesh) continue;
      const int slots = mr->MaterialCount();
      // With one sub-mesh or one slot a single draw covers all the indices.
      if (drawn->SubMeshCount() < 2 || slots < 2) {
        bindTexture(setMaterial(mr->SharedMaterial(), Color::White()));
        mesh->Draw();
      } else {
        // Each sub-mesh with its own material slot; sub-meshes past the last slot take the last.
        int first = 0;
        // Sub-meshes of 6, 12 and 3 indices with two slots draw as [0, 6) with slot 0, then [6,
        // 18) and [18, 21) with slot 1.
        for (int s = 0; s < drawn->SubMeshCount(); ++s) {
          const int count = static_cast<int>(drawn->Triangles(s).size());
          bindTexture(setMaterial(mr->GetSharedMaterial(std::min(s, slots - 1)), Color::White()));
          mesh->Draw(first, count);
          first += count;
        }
      }
    } else if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(r)) {
      auto mesh = sr->SharedMesh();
      if (!mesh || mesh->TriangleIndexCount() == 0) continue;
      // The blended positions are computed on the CPU and uploaded on each draw, bypassing the
      // cache, because the weights belong to the renderer and not to the shared mesh.
      mesh->BakeBlendShapes(sr->BlendShapeWeights(), baked_);
      ToVertices(*mesh, &baked_, vertices_, indices_);
      dynamic_.Update(vertices_, indices_);
      bindTexture(setMaterial(sr->SharedMaterial(), Color::White()));
      dynamic_.Draw();
    } else if (auto* spr = dynamic_cast<SpriteRenderer*>(r)) {
      unsigned tex = setMaterial(spr->SharedMaterial(), spr->color);
      Vector4 uv(0, 0, 1, 1);
      if (spr->sprite && spr->sprite->texture) {
        // The sprite's own texture replaces the material's, and its outer uv picks the sprite's
        // part of it.
        tex = cache_.TextureFor(spr->sprite->texture);
        uv = spr->sprite->OuterUV();
      }
      float hx = spr->size.x * 0.5f, hy = spr->size.y * 0.5f;
      // Flipping swaps the texture coordinates and leaves the corners alone. With u from 0.25 to
      // 0.5, flipX gives u0 = 0.5 and u1 = 0.25.
      float u0 = spr->flipX ? uv.z : uv.x, u1 = spr->flipX ? uv.x : uv.z;
      float v0 = spr->flipY ? uv.w : uv.y, v1 = spr->flipY ? uv.y : uv.w;
      vertices_ = {Vertex3D{-hx, -hy, 0, 0, 0, -1, u0, v0}, Vertex3D{-hx, hy, 0, 0, 0, -1, u0, v1},
                   Vertex3D{hx, hy, 0, 0, 0, -1, u1, v1}, Vertex3D{hx, -hy, 0, 0, 0, -1, u1, v0}};
      indices_ = {0, 1, 2, 0, 2, 3};
      dynamic_.Update(vertices_, indices_);
      // Has to come after setMaterial, which may have turned lighting on for this material.
      lit_.Set("lit", 0);
      bindTexture(tex);
      dynamic_.Draw();
    }
    r->isVisible = true;
  }

  // Drawn after all the items, so ribbons blend over the finished scene. The shader and texture
  // unit chosen above are still active.
  DrawRibbons(viewProjection, eye);
  // Batch2D puts everything at depth 0 and does not change the depth test, so it is switched off
  // before any 2D drawing.
  glDisable(GL_DEPTH_TEST);
}

// Gathers every ribbon and particle into one world-space mesh and draws it in a single call.
// Material colours go into the vertices, since one draw has only one tint.
void SceneRenderer::DrawRibbons(const Matrix4x4& viewProjection, const Vector3& eye) {
  World& world = World::Current();
  RenderRegistry& registry = world.Get<RenderRegistry>();
  vertices_.clear();
  indices_.clear();
  std::vector<Vector3> points;
  for (Renderer* r : registry.Renderers()) {
    if (!r->IsActiveAndEnabled()) continue;
    if (auto* line = dynamic_cast<LineRenderer*>(r)) {
      points.clear();
      for (const Vector3& p : line->Positions()) points.push_back(line->useWorldSpace ? p : line->GetTransform()->TransformPoint(p));
      // Closing a loop repeats the first point at the end, which adds the last segment; two points
      // already form the whole line.
      if (line->loop && points.size() > 2) points.push_back(points.front());
      // The number of segments, used to run from 0 to 1 along the line: with five points n is 4,
      // so point 2 sits at 0.5. At least 1, so a single point does not divide by zero.
      const float n = static_cast<float>(std::max<size_t>(points.size() - 1, 1));
      Color base = line->SharedMaterial() ? line->SharedMaterial()->GetColor() : Color::White();
      AppendRibbon(
          vertices_, indices_, points, eye, [&](size_t i) { return line->WidthAt(static_cast<float>(i) / n); },
          [&](size_t i) {
            Color c = Color::Lerp(line->startColor, line->endColor, static_cast<float>(i) / n);
            return Color(c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a);
          });
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
      const bool local = ps->main.simulationSpace == ParticleSimulationSpace::Local;
      Color base = ps->SharedMaterial() ? ps->SharedMaterial()->GetColor() : Color::White();
      // Each particle is a square built around axes at right angles to the direction to the eye,
      // so it faces the viewer.
      for (const Particle& p : ps->Particles()) {
        Vector3 at = local ? ps->GetTransform()->TransformPoint(p.position) : p.position;
        Vector3 toEye = (eye - at).Normalized();
        Vector3 right = Vector3::Cross(Vector3::Up(), toEye).Normalized();
        // With the eye straight above or below, the cross product with world up vanishes, and a
        // fixed axis keeps the square from collapsing.
        if (right.SqrMagnitude() < 1e-6f) right = Vector3::Right();
        Vector3 up = Vector3::Cross(toEye, right);
        float h = p.size * 0.5f;
        Color c(p.color.r * base.r, p.color.g * base.g, p.color.b * base.b, p.color.a * base.a);
        AppendQuad(vertices_, indices_, at - right * h - up * h, at - right * h + up * h, at + right * h + up * h,
                   at + right * h - up * h, c, c);
      }
    }
  }
  for (TrailRenderer* trail : registry.Trails()) {
    if (!trail->IsActiveAndEnabled() || trail->Points().size() < 2) continue;
    points.clear();
    for (auto& p : trail->Points()) points.push_back(p.position);
    const float n = static_cast<float>(points.size() - 1);
    // The blend runs from end to start: the first stored point gets the end width and colour, the
    // last one the start values.
    AppendRibbon(
        vertices_, indices_, points, eye,
        [&](size_t i) { return Mathf::Lerp(trail->endWidth, trail->startWidth, static_cast<float>(i) / n); },
        [&](size_t i) { return Color::Lerp(trail->endColor, trail->startColor, static_cast<float>(i) / n); });
  }
  if (auto* debug = world.TryGet<DebugLines>()) {
    for (const DebugLine& l : debug->Lines()) {
      points = {l.from, l.to};
      AppendRibbon(vertices_, indices_, points, eye, [](size_t) { return 0.02f; }, [&](size_t) { return l.color; });
    }
  }
  if (indices_.empty()) return;
  dynamic_.Update(vertices_, indices_);
  // The vertices are already in world space, so no model matrix is applied. The remaining uniforms
  // are reset because they still hold the last item's material.
  lit_.Set("mvp", viewProjection);
  lit_.Set("normalMatrix", Matrix4x4::Identity());
  lit_.Set("tint", Color::White());
  lit_.Set("lit", 0);
  glUniform4f(lit_.Uniform("uvTransform"), 1, 1, 0, 0);
  glBindTexture(GL_TEXTURE_2D, white_.Id());
  // Depth is still tested, so solid objects hide ribbons, but not written, so overlapping
  // see-through quads do not cut each other out. It must be turned on again: glClear also obeys
  // the mask, and the next camera's depth would otherwise not be cleared.
  glDepthMask(GL_FALSE);
  dynamic_.Draw();
  glDepthMask(GL_TRUE);
}

}  // namespace engine

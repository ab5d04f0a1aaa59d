/*
 * Keeps a tube mesh in step with the rope's path. While enabled, the component is listed in the
 * RopeSystem, and WriteMesh asks the RopePath for one frame per ring and places the ring's
 * vertices around it. Vertices and normals are rewritten on each call, while the triangles and the
 * table of side angles are rebuilt only when the number of rings or sides changes.
 */
#include "engine/rope/RopeRenderer.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/RopeSystem.h"

namespace engine {

void RopeRenderer::Awake() {
  if (!GetComponent<RopePath>()) GetGameObject()->AddComponent<RopePath>();
}

void RopeRenderer::OnEnable() { RopeSystem::Add(World::Current().Get<RopeSystem>().renderers_, this); }

void RopeRenderer::OnDisable() {
  if (auto* system = World::Current().TryGet<RopeSystem>()) RopeSystem::Remove(system->renderers_, this);
}

RopeRenderer::~RopeRenderer() {
  // The world or its rope system may already be gone when the component is destroyed, so both are
  // looked up without assuming they exist.
  if (World* world = World::TryCurrent()) {
    if (auto* system = world->TryGet<RopeSystem>()) RopeSystem::Remove(system->renderers_, this);
  }
}

void RopeRenderer::WriteMesh() {
  auto* filter = GetComponent<MeshFilter>();
  auto* path = GetComponent<RopePath>();
  const Rope* rope = GetComponent<Rope>();
  if (!filter || !path) {
    if (!noFilterLogged_) World::Current().Log().Error("RopeRenderer '" + Name() + "': needs a MeshFilter and a RopePath");
    noFilterLogged_ = true;
    return;
  }
  const RopeBlueprint* blueprint = rope ? rope->Blueprint().get() : nullptr;
  // Without a blueprint, or with fewer than two particles, the call returns and leaves the mesh as
  // it was last written.
  if (!blueprint) return;
  const int particles = rope->Solver() ? rope->ParticleCount() : blueprint->ParticleCount();
  if (particles < 2) return;
  // Settings that are too low are raised for this call only; the public fields keep what was set.
  const int perElement = sectionsPerElement < 1 ? 1 : sectionsPerElement;
  const int around = sides < 3 ? 3 : sides;
  // 10 particles with 2 sections per element give 9 * 2 + 1 = 19 rings. At least two particles
  // mean at least two rings, so the division by rings - 1 below is never by zero.
  const int rings = (particles - 1) * perElement + 1;
  // `thickness` is a diameter, hence the half; a first radius of 0.1 with thickness 0 gives 0.5 *
  // 0.2 = 0.1.
  const float radius = 0.5f * (thickness > 0 ? thickness : 2 * blueprint->radii[0]);

  if (!mesh_) {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "Rope";
    mesh_->MarkDynamic();
  }
  if (filter->SharedMesh() != mesh_) filter->SetSharedMesh(mesh_);
  const bool reshaped = rings != rings_ || around != ringSides_;
  if (reshaped) {
    rings_ = rings;
    ringSides_ = around;
    const size_t count = static_cast<size_t>(rings) * static_cast<size_t>(around);
    vertices_.resize(count);
    normals_.resize(count);
    indices_.clear();
    constexpr float kTwoPi = 6.28318530718f;
    around_.resize(static_cast<size_t>(around));
    for (int k = 0; k < around; ++k) {
      const float angle = kTwoPi * static_cast<float>(k) / static_cast<float>(around);
      around_[static_cast<size_t>(k)] = {std::cos(angle), std::sin(angle)};
    }
    for (int j = 0; j + 1 < rings; ++j) {
      for (int s = 0; s < around; ++s) {
        const uint32_t a = static_cast<uint32_t>(j * around + s);
        // The modulo closes the ring: with 8 sides, s = 7 on ring 0 gives a = 7, b = 0, c = 15, d
        // = 8.
        const uint32_t b = static_cast<uint32_t>(j * around + (s + 1) % around);
        const uint32_t c = a + static_cast<uint32_t>(around), d = b + static_cast<uint32_t>(around);
        // Clockwise seen from outside.
        indices_.insert(indices_.end(), {a, b, c, b, d, c});
      }
    }
  }
  for (int j = 0; j < rings; ++j) {
    // Rings are spaced evenly by arc length, not by particle, so they need not fall on particles.
    const RopeFrame f = path->Section(static_cast<float>(j) / static_cast<float>(rings - 1));
    for (int s = 0; s < around; ++s) {
      const auto [c, sn] = around_[static_cast<size_t>(s)];
      const Vector3 out = f.normal * c + f.binormal * sn;
      const size_t i = static_cast<size_t>(j * around + s);
      vertices_[i] = f.position + out * radius;
      // Normal and binormal are perpendicular unit vectors, so `out` has unit length and serves as
      // the vertex normal unchanged.
      normals_[i] = out;
    }
  }
  // The old triangles go before the vertex count changes, since they could index past a shorter
  // array; the new ones are set once their vertices are there.
  if (reshaped) mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetNormals(normals_);
  if (reshaped) mesh_->SetTriangles(indices_);
}

}  // namespace engine

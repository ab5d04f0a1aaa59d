/*
 * Checks the tube drawn round a rope, first as mesh data and then as pixels. The mesh tests
 * compare vertex and index counts with the ring formula, keep the vertices at the rope's radius,
 * and ask that bounds follow the particles and that steady updates allocate nothing. The last test
 * draws three ropes through the real front end and reads colours back from the picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/testing/RopeRig.h"
#include "engine/testing/AllocationCounter.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Each rope gets a material of its own, so setting one colour leaves the other ropes alone.
RopeRenderer* Draw(Rope& rope, const Color& color) {
  GameObject* o = rope.GetGameObject();
  o->AddComponent<MeshFilter>();
  auto material = std::make_shared<Material>("Unlit");
  material->SetColor(color);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return o->AddComponent<RopeRenderer>();
}

TEST(RopeRendererMesh, RingsFollowTheParticlesAndSettings) {
  struct Case {
    int particles, sides, sectionsPerElement;
  };
  for (const Case c : {Case{11, 8, 2}, Case{5, 6, 3}, Case{2, 3, 1}}) {
    RopeWorld w;
    Rope* rope = HangRope(w.Root(), {0, 3, 0}, RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, c.particles, 0.02f, 0.1f));
    RopeRenderer* tube = Draw(*rope, Color::Red());
    tube->sides = c.sides;
    tube->sectionsPerElement = c.sectionsPerElement;
    w.Steps(2);
    // Elements times sections, plus the closing ring: 11 particles with 2 sections give 21 rings.
    // With 8 sides that is 168 vertices and 20 * 8 * 6 = 960 indices, two triangles per side
    // between neighbouring rings and none for end caps.
    const int rings = (c.particles - 1) * c.sectionsPerElement + 1;
    const auto& mesh = rope->GetGameObject()->GetComponent<MeshFilter>()->SharedMesh();
    // Stops the test here, as the lines below go through the pointer.
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsDynamic());
    EXPECT_EQ(mesh->VertexCount(), rings * c.sides) << c.particles << " particles";
    EXPECT_EQ(mesh->TriangleIndexCount(), (rings - 1) * c.sides * 6);
    EXPECT_EQ(mesh->Normals().size(), static_cast<size_t>(rings * c.sides));
    // Drawn at the radius: every vertex 0.02 from the straight rope's axis.
    for (const Vector3& v : mesh->Vertices()) EXPECT_NEAR(std::hypot(v.x, v.z), 0.02f, 1e-4f);
  }
}

TEST(RopeRendererMesh, BoundsHoldEveryParticleAndUpdatesAllocateNothing) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, RopeBlueprint::Straight({0, 0, 0}, {1.2f, 0, 0.3f}, 30, 0.03f, 0.1f));
  Draw(*rope, Color::Green());
  // Lets the buffers reach their size first; counting starts after these steps, so only the steady
  // state has to be free of allocations.
  w.Steps(3);
  CountAllocations count;
  w.Steps(30);
  EXPECT_EQ(count.Count(), 0u) << "a swinging rope's solver steps and tube updates";
  const auto& mesh = rope->GetGameObject()->GetComponent<MeshFilter>()->SharedMesh();
  for (int k = 0; k < rope->ParticleCount(); ++k) {
    // The mesh and its bounds are in the rope object's space, so the world point is brought there
    // before the test.
    const Vector3 local = rope->GetTransform()->InverseTransformPoint(w.WorldPoint(*rope, k));
    EXPECT_TRUE(mesh->GetBounds().Contains(local)) << "particle " << k;
  }
}

// Three hanging ropes drawn by the real front end with no display.
TEST(RopeRendererDrawn, ThreeRopesShowTheirColoursBeforeTheBackground) {
  // The 0 keeps a driver that the environment has already chosen.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{200, 300, "ropes", false}, error);
  // A machine without such a driver skips the test and does not fail it.
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  RopeWorld w;
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  const Color grey(0.5f, 0.5f, 0.5f, 1);
  camera->SetBackgroundColor(grey);
  cam->GetTransform()->SetPosition({0, 1.5f, -5});
  const Color colours[] = {Color::Red(), Color::Green(), Color::Blue()};
  std::vector<Rope*> ropes;
  for (int k = 0; k < 3; ++k) {
    // The ropes hang at x = -1, 0 and 1, which leaves bare background halfway between them.
    ropes.push_back(HangRope(w.Root(), {-1.0f + static_cast<float>(k), 2.5f, 0},
                             RopeBlueprint::Straight({0, 0, 0}, {0, -2, 0}, 21, 0.08f, 0.1f)));
    Draw(*ropes.back(), colours[k]);
  }
  frontend->PollEvents(w.GetWorld());
  w.Steps(5);
  frontend->Draw(w.GetWorld());
  const Bitmap shot = frontend->Capture();
  auto at = [&](const Vector3& world) {
    const Vector3 p = camera->WorldToScreenPoint(world);
    // Screen y counts up from the bottom and bitmap rows down from the top: at height 300, y = 100
    // is row 199.
    return shot.Pixel(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
  };
  for (int k = 0; k < 3; ++k) {
    // Particle 10 is the middle of 21 and hangs near y = 1.5, level with the camera.
    const uint8_t* pixel = at(w.WorldPoint(*ropes[static_cast<size_t>(k)], 10));
    // Compared exactly: the material is unlit, so no shading may change the colour.
    EXPECT_EQ(pixel[0], static_cast<uint8_t>(colours[k].r * 255)) << "rope " << k;
    EXPECT_EQ(pixel[1], static_cast<uint8_t>(colours[k].g * 255)) << "rope " << k;
    EXPECT_EQ(pixel[2], static_cast<uint8_t>(colours[k].b * 255)) << "rope " << k;
  }
  for (float x : {-0.5f, 0.5f}) {
    const uint8_t* pixel = at({x, 1.5f, 0});
    // 0.5 * 255 is 127.5, so the tolerance covers rounding either way.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], 128, 2) << "between the ropes at x " << x;
  }
}

}  // namespace

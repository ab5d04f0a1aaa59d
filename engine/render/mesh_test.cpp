/*
 * Checks built-in meshes and hand-filled ones by reading back their arrays, bounds and logged
 * errors. Each test boots its own game first and then asks for meshes, so shared meshes and the
 * log start fresh. The first test walks a table of shapes through the same geometric checks, the
 * second compares the meshes two objects hold, and the third feeds one mesh good data and then bad
 * data to see that a refusal leaves it as it was.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

TEST(Primitives, EveryMeshIsClosedUnderItsBoundsAndWoundTowardsItsNormals) {
  TestGame game;
  game.Boot();
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    Vector3 size;
  };
  const Case cases[] = {
      {"box", Primitives::Box(), {1, 1, 1}},
      {"sphere", Primitives::Sphere(), {1, 1, 1}},
      {"cylinder", Primitives::Cylinder(), {1, 2, 1}},
      {"capsule", Primitives::Capsule(), {1, 2, 1}},
      {"plane", Primitives::Plane(), {10, 0, 10}},
      {"quad", Primitives::Quad(), {1, 1, 0}},
      {"ring", Primitives::Ring(1.0f, 0.5f), {2, 0, 2}},
  };
  // The ASSERT checks in this loop end the whole test at the first broken shape, while the EXPECT
  // checks let the remaining shapes run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh& mesh = *c.mesh;
    ASSERT_GT(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.Normals().size(), mesh.Vertices().size());
    EXPECT_EQ(mesh.UVs().size(), mesh.Vertices().size());
    // The sizes are full extents, not half extents: a ring of radius 1 must measure 2 along x and
    // z, and 0 along y.
    const Vector3 size = mesh.GetBounds().Size();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    // This compares a squared distance, so 1e-6 allows the centre to be about 1e-3 away from the
    // origin.
    EXPECT_NEAR(mesh.GetBounds().center.SqrMagnitude(), 0.0f, 1e-6f);
    const auto& tris = mesh.Triangles();
    // Must hold before the loop below, which reads tris[t + 1] and tris[t + 2] without checking
    // the end.
    ASSERT_EQ(tris.size() % 3, 0u);
    ASSERT_GT(tris.size(), 0u);
    for (size_t t = 0; t < tris.size(); t += 3) {
      const Vector3 a = mesh.Vertices()[tris[t]], b = mesh.Vertices()[tris[t + 1]], c3 = mesh.Vertices()[tris[t + 2]];
      // The cross product points to the side from which the winding faces. Its dot product with
      // the summed corner normals is positive only when both agree, and a triangle without area
      // gives 0 and fails too.
      const Vector3 face = Vector3::Cross(b - a, c3 - a);
      const Vector3 normal = mesh.Normals()[tris[t]] + mesh.Normals()[tris[t + 1]] + mesh.Normals()[tris[t + 2]];
      ASSERT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << t / 3;
    }
    // Every normal has unit length.
    for (const Vector3& n : mesh.Normals()) ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
  }
}

TEST(Primitives, SharedMeshesAreMadeOncePerWorldAndBadSizesFallBack) {
  TestGame game;
  game.Boot();
  GameObject* a = CreatePrimitive(PrimitiveType::Capsule);
  GameObject* b = CreatePrimitive(PrimitiveType::Capsule);
  EXPECT_EQ(a->Name(), "Capsule");
  EXPECT_EQ(a->GetComponent<MeshFilter>()->SharedMesh(), b->GetComponent<MeshFilter>()->SharedMesh());
  // GetMesh gives this object a mesh of its own, so the comparison of the shared meshes has to
  // come before it.
  auto own = a->GetComponent<MeshFilter>()->GetMesh();
  EXPECT_NE(own, b->GetComponent<MeshFilter>()->SharedMesh()) << "editing one object's mesh copies it first";

  auto sphere = Primitives::Sphere(std::nanf(""));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "invalid sphere radius"));
  // The fallback sphere measures 1 across, the same as the default one in the table above.
  EXPECT_NEAR(sphere->GetBounds().Size().x, 1.0f, 1e-3f);
}

TEST(Mesh, ADynamicMeshRefusesInconsistentData) {
  TestGame game;
  game.Boot();
  Mesh mesh;
  mesh.MarkDynamic();
  EXPECT_TRUE(mesh.IsDynamic());
  ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
  EXPECT_TRUE(mesh.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_TRUE(mesh.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 0));
  // Taken after the valid data is in, so that any refused call that still touched the mesh would
  // show up as a changed version.
  const uint64_t version = mesh.Version();

  struct Bad {
    const char* what;
    bool result;
  };
  // All five calls run while the array is being initialised, before the loop looks at a single
  // result, so the version check after the loop covers them together.
  const Bad bad[] = {
      {"beyond 4 vertices", mesh.SetTriangles(std::vector<int>{0, 1, 4})},
      {"whole triangles", mesh.SetTriangles(std::vector<int>{0, 1})},
      {"negative index", mesh.SetTriangles(std::vector<int>{0, -1, 2})},
      {"values for", mesh.SetUVs({{0, 0}})},
      {"non-finite position", mesh.SetVertices({{std::nanf(""), 0, 0}})},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    EXPECT_FALSE(b.result);
    EXPECT_TRUE(game.Log().Contains(LogLevel::Error, b.what));
  }
  EXPECT_EQ(mesh.Version(), version) << "a refused change changes nothing";
  EXPECT_EQ(mesh.Triangles().size(), 6u);

  // Fewer vertices than the triangles use would leave them pointing past the end.
  EXPECT_FALSE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "fewer than the triangles use"));
  // With the triangles gone first, the per-vertex arrays that no longer fit are dropped.
  ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{0, 1, 2}));
  // Three vertices now fit because the highest index in use is 2. The four UVs no longer match
  // them.
  ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
  EXPECT_TRUE(mesh.UVs().empty());
  mesh.RecalculateNormals();
  EXPECT_EQ(mesh.Normals().size(), 3u);
}

}  // namespace

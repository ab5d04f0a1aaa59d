/*
 * Checks materials and the renderers that hold them: property ids and shader defaults, fallbacks
 * for unknown names, when a renderer copies its material, and bounds and blend shapes on meshes.
 * The sharing test relies on two renderers holding the same material, so a change made through one
 * would show on the other if no copy were taken.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

TEST(Material, PropertyIdsAreTheStableNameHash) {
  // Checked at compile time, which also proves that ids can be used as constants.
  static_assert(Material::PropertyToID("_Color") == NameHash("_Color"));
  EXPECT_NE(Material::PropertyToID("_Color"), Material::PropertyToID("_BaseColor"));
  // FNV-1a of "a" is a fixed published value: ids survive builds and platforms.
  EXPECT_EQ(NameHash("a"), 0xe40c292cu);
}

TEST(Material, ShadersDeclareTheirPropertiesAndMainNames) {
  TestGame game;
  game.Boot();
  struct Case {
    const char* shader;
    const char* colour;
    const char* texture;
    const char* absent;
  };
  // The two shaders name their main colour and texture differently, and each must lack the other's
  // colour name.
  const Case cases[] = {{"Standard", "_Color", "_MainTex", "_BaseColor"}, {"Lit", "_BaseColor", "_BaseMap", "_Color"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader);
    Material m(c.shader);
    EXPECT_TRUE(m.HasProperty(c.colour));
    EXPECT_TRUE(m.HasProperty(c.texture));
    EXPECT_FALSE(m.HasProperty(c.absent));
    EXPECT_EQ(m.GetColor(), Color::White()) << "the shader's default";
    // Set without a name and read back by name, which shows that the short form resolves to the
    // shader's own main colour.
    m.SetColor(Color::Red());
    EXPECT_EQ(m.GetColor(c.colour), Color::Red());
    auto texture = std::make_shared<Texture2D>(2, 2);
    m.SetTexture(c.texture, texture);
    // The offset goes in by id and the texture by name; both must reach the same property that the
    // main-texture getters read.
    m.SetTextureOffset(Material::PropertyToID(c.texture), {0.25f, 0.5f});
    EXPECT_EQ(m.MainTexture(), texture);
    EXPECT_EQ(m.MainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(m.GetTextureScale(c.texture), Vector2(1, 1));
  }
}

TEST(Material, UnknownNamesAreLoggedAndReadZero) {
  TestGame game;
  game.Boot();
  Material m("NoSuchShader");
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no shader 'NoSuchShader'"));
  // An unknown shader is replaced by Standard, so the material still has a usable shader.
  EXPECT_EQ(m.GetShader()->Name(), "Standard");
  EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no float property"));
  // A value set on a name the shader lacks is kept (a later shader may have it).
  m.SetFloat("_Custom", 2.5f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Custom"), 2.5f);
  // HasProperty answers for what the shader declares, not for what has been stored, so the kept
  // value does not count.
  EXPECT_FALSE(m.HasProperty("_Custom"));
}

TEST(Renderer, GetMaterialCopiesOnceAndLeavesTheSharedOneAlone) {
  TestGame game;
  game.Boot();
  auto shared = std::make_shared<Material>("Standard");
  shared->name = "Ball";
  GameObject* a = CreatePrimitive(PrimitiveType::Sphere);
  GameObject* b = CreatePrimitive(PrimitiveType::Sphere);
  auto* ra = a->GetComponent<MeshRenderer>();
  auto* rb = b->GetComponent<MeshRenderer>();
  ra->SetSharedMaterial(shared);
  rb->SetSharedMaterial(shared);

  auto own = ra->GetMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, "Ball (Instance)");
  EXPECT_EQ(ra->GetMaterial(), own) << "the copy is made once";
  EXPECT_EQ(ra->SharedMaterial(), own) << "the copy now fills the slot";
  own->SetColor(Color::Blue());
  // White is the shader's default, so the blue went to the copy alone; the other renderer still
  // holds the shared material.
  EXPECT_EQ(shared->GetColor(), Color::White());
  EXPECT_EQ(rb->SharedMaterial(), shared);

  auto assigned = std::make_shared<Material>("Lit");
  rb->SetMaterial(assigned);
  EXPECT_EQ(rb->GetMaterial(), assigned) << "an assigned material is already this renderer's own";

  // Assigning through the shared setter ends ownership, even for the material that counted as this
  // renderer's own a moment ago. That is why GetMaterials() below copies both slots.
  rb->SetSharedMaterials({shared, assigned});
  EXPECT_EQ(rb->MaterialCount(), 2);
  EXPECT_EQ(rb->GetSharedMaterial(1), assigned);
  // Two slots make 1 the last index, so 2 gives null and an error.
  EXPECT_EQ(rb->GetSharedMaterial(2), nullptr);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "index 2 outside 2 materials"));
  auto all = rb->GetMaterials();
  EXPECT_NE(all[0], shared);
  EXPECT_NE(all[1], assigned);
}

TEST(Renderer, ShadowsBoundsAndBlendShapeWeights) {
  TestGame game;
  game.Boot();
  GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
  auto* renderer = cube->GetComponent<MeshRenderer>();
  EXPECT_TRUE(renderer->CastsShadows());
  renderer->SetCastShadows(false);
  EXPECT_EQ(renderer->shadowCastingMode, ShadowCastingMode::Off);
  cube->GetTransform()->SetPosition({10, 0, 0});
  cube->GetTransform()->SetLocalScale({2, 2, 2});
  EXPECT_EQ(renderer->WorldBounds().center, Vector3(10, 0, 0));
  // The box follows the transform: a cube of side 1 scaled by 2 has side 2.
  EXPECT_EQ(renderer->WorldBounds().Size(), Vector3(2, 2, 2));

  auto mesh = Primitives::Quad();
  // One offset for each of the quad's four vertices, each a full unit up at weight 100.
  std::vector<Vector3> up(4, Vector3(0, 1, 0));
  ASSERT_TRUE(mesh->AddBlendShapeFrame("Raise", 100, up));
  GameObject* skin = GameObject::Create("Skin");
  auto* skinned = skin->AddComponent<SkinnedMeshRenderer>();
  skinned->SetSharedMesh(mesh);
  skinned->SetBlendShapeWeight(0, 50);
  EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(0), 50);
  std::vector<Vector3> baked;
  mesh->BakeBlendShapes(skinned->BlendShapeWeights(), baked);
  // Weight 50 is half of the frame's 100, so the vertex rises by half of 1.
  EXPECT_NEAR(baked[0].y - mesh->Vertices()[0].y, 0.5f, 1e-5f);
  // Neither the missing shape nor the NaN weight may disturb shape 0, which stays at 50.
  skinned->SetBlendShapeWeight(3, 10);
  skinned->SetBlendShapeWeight(0, std::nanf(""));
  EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(0), 50);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no blend shape 3"));
}

}  // namespace

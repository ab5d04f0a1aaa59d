/*
 * Checks how the customization items change a renderer or a transform, and how an object holder
 * resolves its reference. The helpers build named materials and a renderer with given slots, then
 * read the slots back as names, so an expected result is a plain list of strings. Each test sets
 * up a TestGame before it creates game objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestGame.h"
#include "template/items/CustomizationMaterial.h"
#include "template/items/CustomizationModel.h"
#include "template/items/CustomizationTexture.h"

using namespace PlayframeNamespace;
using engine::Material;
using engine::testing::TestGame;

namespace {

std::shared_ptr<Material> Named(const char* name, const char* shader = "Standard") {
  auto material = std::make_shared<Material>(shader);
  material->name = name;
  return material;
}

engine::MeshRenderer* RendererWith(std::vector<std::shared_ptr<Material>> materials) {
  auto* renderer = engine::GameObject::Create("Part")->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterials(materials);
  return renderer;
}

// Reads the shared list, so looking at the result does not go through GetMaterials and the
// renderer's own copies. Each slot must hold a material, as the name is read without a null check.
std::vector<std::string> SlotNames(engine::Renderer* renderer) {
  std::vector<std::string> names;
  for (const auto& material : renderer->GetSharedMaterials()) names.push_back(material->name);
  return names;
}

}  // namespace

TEST(CustomizationMaterial, EntriesGoToClampedSlotsAndAloneReplaceTheSharedMaterial) {
  TestGame game;
  struct Case {
    std::vector<int> indices;
    std::vector<std::string> slots;
  };
  // Three slots make 2 the last index: 7 is clamped to 2, and -1 to 0. In the last case both
  // entries aim at slot 0 and the other slots keep their materials.
  for (const Case& c : {Case{{7}, {"a", "b", "x7"}}, Case{{-1, 1}, {"x-1", "x1", "c"}}, Case{{0, 0}, {"x0", "b", "c"}}}) {
    auto* renderer = RendererWith({Named("a"), Named("b"), Named("c")});
    CustomizationMaterial item("shorts_1", 10);
    for (int index : c.indices) {
      const std::string name = "x" + std::to_string(index);
      item.m_materials.push_back({CustomizationObjectHolder::Direct(Named(name.c_str())), index});
    }
    // It aims at slot 0, so the case {7} still expecting "a" there shows that an unresolved entry
    // does not clear its slot.
    item.m_materials.push_back({CustomizationObjectHolder(), 0});  // resolves to nothing: skipped
    item.ApplyTo(renderer);
    EXPECT_EQ(SlotNames(renderer), c.slots);
  }
  auto* renderer = RendererWith({Named("a"), Named("b")});
  CustomizationMaterial single("shorts_2", 10);
  // A lone entry at -1 takes the SetSharedMaterial path: slot 0 changes and "b" stays in slot 1.
  single.m_materials.push_back({CustomizationObjectHolder::Direct(Named("only")), -1});
  single.ApplyTo(renderer);
  EXPECT_EQ(SlotNames(renderer), (std::vector<std::string>{"only", "b"}));

  // Runs on the same renderer, so the expected names are those the previous item left behind.
  CustomizationMaterial unresolved("shorts_3", 10);
  unresolved.m_materials.push_back({CustomizationObjectHolder(), 0});
  unresolved.ApplyTo(renderer);
  EXPECT_EQ(SlotNames(renderer), (std::vector<std::string>{"only", "b"}));
}

TEST(CustomizationTexture, TexturesGoOnOwnCopiesUnderTheSlotsOwnProperty) {
  TestGame game;
  auto standard = Named("standard");
  auto lit = Named("lit", "Lit");
  auto* renderer = RendererWith({standard, lit});
  auto stripes = std::make_shared<engine::Texture2D>(2, 2);
  CustomizationTexture item("shirts_1", 10);
  // The template argument is needed: a holder compares the stored type exactly. Deduced from
  // stripes it would be Texture2D, and the lookup for Texture would find nothing.
  item.m_textures.push_back({CustomizationObjectHolder::Direct<engine::Texture>(stripes), 0});
  item.m_textures.push_back({CustomizationObjectHolder::Direct<engine::Texture>(stripes), 1});
  item.ApplyTo(renderer);
  // Both entries keep the default property names. The first material has _MainTex; the "Lit" one
  // does not, so its texture goes to _BaseMap.
  EXPECT_EQ(renderer->GetMaterial(0)->GetTexture("_MainTex"), stripes);
  EXPECT_EQ(renderer->GetMaterial(1)->GetTexture("_BaseMap"), stripes);
  // The materials handed to the renderer stay without a texture, which shows that the writes went
  // to copies.
  EXPECT_EQ(standard->GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(lit->GetTexture("_BaseMap"), nullptr);

  CustomizationTexture none("shirts_2", 10);
  none.ApplyTo(renderer);
  EXPECT_FALSE(renderer->Enabled());
  // Applied to the renderer that was just hidden, so this also checks that an item with a texture
  // shows it again.
  CustomizationTexture one("shirts_3", 10);
  one.m_textures.push_back({CustomizationObjectHolder::Direct<engine::Texture>(stripes), 0});
  one.ApplyTo(renderer);
  EXPECT_TRUE(renderer->Enabled());
}

TEST(CustomizationObjectHolder, ResolvesDirectAcrossObjectAndComponentByPathOrNot) {
  engine::Content content;
  // Registered before the game is built, because the content is moved into it.
  content.AddAsset<Material>("Materials/Red");
  TestGame game(std::move(content));
  auto material = Named("m");
  EXPECT_EQ(CustomizationObjectHolder::Direct(material).GetObject<Material>(), material);
  EXPECT_EQ(CustomizationObjectHolder::Direct(material).GetObject<engine::Texture>(), nullptr);

  engine::GameObject* object = engine::GameObject::Create("Holder");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  // A game object leads to its component and a component to its game object; a component type the
  // object lacks gives null.
  EXPECT_EQ(CustomizationObjectHolder::Direct(object).GetObject<engine::MeshRenderer>(), renderer);
  EXPECT_EQ(CustomizationObjectHolder::Direct(renderer).GetObject<engine::GameObject>(), object);
  EXPECT_EQ(CustomizationObjectHolder::Direct(renderer).GetObject<engine::MeshRenderer>(), renderer);
  EXPECT_EQ(CustomizationObjectHolder::Direct(object).GetObject<engine::MeshFilter>(), nullptr);

  auto byPath = CustomizationObjectHolder::FromPath("Materials/Red");
  EXPECT_NE(byPath.GetObject<Material>(), nullptr);
  // Two lookups of one path must give the same instance, not two equal ones.
  EXPECT_EQ(byPath.GetObject<Material>(), engine::Assets::Load<Material>("Materials/Red"));
  EXPECT_EQ(CustomizationObjectHolder().GetObject<Material>(), nullptr);
  EXPECT_EQ(CustomizationObjectHolder().GetObject<engine::GameObject>(), nullptr);

  // The holder outlives the object it names. After the destruction and one step, its weak
  // reference must read as none instead of leaving a stale pointer.
  const auto held = CustomizationObjectHolder::Direct(renderer);
  engine::Destroy(object);
  game.Step();
  EXPECT_EQ(held.GetObject<engine::MeshRenderer>(), nullptr);
}

TEST(CustomizationModel, InstantiatesPlacedUnderTheParentOrNothingWithoutAModel) {
  TestGame game;
  engine::Transform* parent = engine::GameObject::Create("Head")->GetTransform();
  CustomizationModel empty("hats_1", 10);
  EXPECT_EQ(empty.Instantiate(parent), nullptr);

  CustomizationModel hat("hats_2", 10);
  hat.m_model = CustomizationObjectHolder::Direct(engine::MakePrefab("Cap", [](engine::GameObject&) {}));
  // Position, rotation and scale get different values, so a mix-up between the three setters would
  // fail the checks below.
  hat.m_position = {0, 1, 0};
  hat.m_rotation = {0, 90, 0};
  hat.m_scale = {2, 2, 2};
  engine::Transform* copy = hat.Instantiate(parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_FLOAT_EQ(copy->LocalPosition().y, 1.0f);
  EXPECT_NEAR(copy->LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(copy->LocalScale().x, 2.0f);
}

// What the character and the ball show for the shop's active items, by item kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "shell/shop/CustomizationShoes.h"
#include "shell/shop/testing/ShopStage.h"
#include "template/items/CustomizationMaterial.h"
#include "template/items/CustomizationModel.h"
#include "template/items/CustomizationTexture.h"
#include "template/shop/ShopCatalogue.h"

namespace {

using Brisko::CustomizationShoes;
using Brisko::PlayerCustomization;
using engine::LogLevel;
using PlayframeNamespace::CustomizationItem;
using shop_testing::ShopStage;

// The same index serves customizationTargets, activeItems and activeItemSources.
constexpr size_t kHatSlot = 2;  // targets: shorts, shirts, hats, armbands

// Reads which pairs are visible and checks on the way that left and right agree. It walks the left
// list, so the right one has to be at least as long.
std::vector<bool> ShoesShown(const PlayerCustomization& character) {
  std::vector<bool> shown;
  for (size_t k = 0; k < character.leftShoes.size(); ++k) {
    const bool left = character.leftShoes[k]->ActiveSelf();
    EXPECT_EQ(left, character.rightShoes[k]->ActiveSelf()) << "pair " << k;
    shown.push_back(left);
  }
  return shown;
}

// A free shoe item outside the catalogue, so tests can use an index that no sold item has.
std::shared_ptr<CustomizationShoes> Shoes(int index) {
  auto shoes = std::make_shared<CustomizationShoes>("shoes_test_" + std::to_string(index), 0);
  shoes->SetCategory("shoes");
  shoes->ShoeIndex = index;
  return shoes;
}

// Needs an object of that name with a renderer in the open scene; neither lookup is checked.
std::shared_ptr<engine::Texture> MainTexture(const char* object) {
  auto* renderer = engine::GameObject::Find(object)->GetComponent<engine::Renderer>();
  return renderer->GetMaterial()->GetTexture("_MainTex");
}

// Compares object identity and not just looks: previewing the same item twice must leave the first
// model in place, while another item replaces it and leaves a single child at the hat point.
TEST(PlayerCustomizationRefresh, ModelsAreKeptForTheSameItemAndReplacedForAnother) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  PlayerCustomization* character = stage.Character();
  engine::Transform* hatPoint = character->customizationTargets[kHatSlot].Target.Get();
  stage.Shop()->PreviewCustomizationItem(stage.Item("hats_1"));
  // A Ref turns empty once its object is destroyed, which lets the checks below tell a kept model
  // from a replaced one.
  engine::Ref<engine::GameObject> first = character->activeItems[kHatSlot];
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform()->Parent(), hatPoint);
  EXPECT_EQ(character->activeItemSources[kHatSlot], stage.Item("hats_1"));

  stage.Shop()->PreviewCustomizationItem(stage.Item("hats_1"));
  // Lets a frame pass before looking, so that a model destroyed by mistake would be gone by now.
  stage.game.Step();
  EXPECT_TRUE(first) << "the same item: not recreated";
  EXPECT_EQ(character->activeItems[kHatSlot].Get(), first.Get());
  EXPECT_EQ(hatPoint->ChildCount(), 1);

  stage.Shop()->PreviewCustomizationItem(stage.Item("hats_2"));
  // The old model may last until the frame ends, so its absence and the child count are checked
  // after a step.
  stage.game.Step();
  EXPECT_FALSE(first) << "another model: the old one destroyed";
  ASSERT_TRUE(character->activeItems[kHatSlot]);
  EXPECT_EQ(hatPoint->ChildCount(), 1);
  EXPECT_EQ(character->activeItemSources[kHatSlot], stage.Item("hats_2"));
}

// An item of the model kind with nothing to show must clear neither the model nor its recorded
// source.
TEST(PlayerCustomizationRefresh, AModelItemWithoutAModelKeepsTheOldOne) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  PlayerCustomization* character = stage.Character();
  stage.Shop()->PreviewCustomizationItem(stage.Item("hats_1"));
  engine::Ref<engine::GameObject> shown = character->activeItems[kHatSlot];
  auto empty = std::make_shared<PlayframeNamespace::CustomizationModel>("hats_empty", 0);
  empty->SetCategory("hats");
  // Goes around the shop and hands over the list directly, as this item isn't in the catalogue.
  character->Apply({empty});
  stage.game.Step();
  EXPECT_TRUE(shown);
  EXPECT_EQ(character->activeItemSources[kHatSlot], stage.Item("hats_1"));
}

TEST(PlayerCustomizationRefresh, ShoesShowOnePairAndAnIndexOutOfRangeHidesAll) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  PlayerCustomization* character = stage.Character();
  struct Row {
    int index;
    std::vector<bool> shown;
  };
  // The rows run on one character, so each starts from the result of the last: going from 3 to 0
  // also proves that pair 3 is hidden again. With five pairs, 5 is the first index past the end
  // and -1 lies before the start.
  for (const Row& row : {Row{3, {false, false, false, true, false}}, Row{0, {true, false, false, false, false}},
                         Row{5, {false, false, false, false, false}}, Row{-1, {false, false, false, false, false}}}) {
    SCOPED_TRACE(row.index);
    character->Apply({Shoes(row.index)});
    EXPECT_EQ(ShoesShown(*character), row.shown);
  }
}

// The previews belong to different categories and therefore stay on side by side, so the checks
// can wait until all three are made. Materials are compared as shared objects, the shirt by its
// main texture.
TEST(PlayerCustomizationRefresh, MaterialsAndTexturesGoToTheTargetsRenderer) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  auto shorts = std::dynamic_pointer_cast<PlayframeNamespace::CustomizationMaterial>(stage.Item("shorts_2"));
  auto armband = std::dynamic_pointer_cast<PlayframeNamespace::CustomizationMaterial>(stage.Item("armbands_3"));
  auto shirt = std::dynamic_pointer_cast<PlayframeNamespace::CustomizationTexture>(stage.Item("shirts_3"));
  ASSERT_TRUE(shorts && armband && shirt);
  stage.Shop()->PreviewCustomizationItem(shorts);
  stage.Shop()->PreviewCustomizationItem(armband);
  stage.Shop()->PreviewCustomizationItem(shirt);
  EXPECT_EQ(engine::GameObject::Find("Shorts")->GetComponent<engine::Renderer>()->SharedMaterial(), shorts->Material());
  EXPECT_EQ(engine::GameObject::Find("Armband")->GetComponent<engine::Renderer>()->SharedMaterial(),
            armband->Material());
  EXPECT_EQ(MainTexture("Shirt"), shirt->Texture());
  // The shirt is a texture item like the balls, so this shows that the ball goes by category and
  // not by item kind.
  EXPECT_NE(MainTexture("Ball"), shirt->Texture()) << "the ball takes only the balls tab";
}

TEST(BallCustomizationRefresh, TheBallsTextureGoesOnTheBall) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  // Takes the catalogue's balls_0 when the stage finds it and otherwise the shop's active ball.
  EXPECT_EQ(MainTexture("Ball"),
            std::dynamic_pointer_cast<PlayframeNamespace::CustomizationTexture>(stage.Item("balls_0") ? stage.Item("balls_0")
                                                                                                      : stage.Shop()->GetActiveCustomization("balls"))
                ->Texture())
      << "the worn ball at start";
  auto ball = std::dynamic_pointer_cast<PlayframeNamespace::CustomizationTexture>(stage.Item("balls_4"));
  ASSERT_TRUE(ball);
  stage.Shop()->PreviewCustomizationItem(ball);
  EXPECT_EQ(MainTexture("Ball"), ball->Texture());
  // Another kind in the balls category changes nothing.
  auto plain = std::make_shared<CustomizationItem>("balls_plain", 0);
  // The category is right but the item carries no texture, so the ball has to keep the one from
  // balls_4.
  plain->SetCategory("balls");
  stage.Shop()->PreviewCustomizationItem(plain);
  EXPECT_EQ(MainTexture("Ball"), ball->Texture());
}

TEST(PlayerCustomizationRefresh, UnknownKindsAbsentItemsAndUnknownCategoriesChangeNothing) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  PlayerCustomization* character = stage.Character();
  stage.Shop()->PreviewCustomizationItem(stage.Item("hats_1"));
  engine::Ref<engine::GameObject> hat = character->activeItems[kHatSlot];
  auto plainHat = std::make_shared<CustomizationItem>("hats_plain", 0);
  plainHat->SetCategory("hats");
  // A shoe item under a category that no target has: if the kind alone decided, pair 2 would
  // appear.
  auto gloves = std::dynamic_pointer_cast<CustomizationItem>(Shoes(2));
  gloves->SetCategory("gloves");
  const std::vector<bool> shoesBefore = ShoesShown(*character);
  // One call covers a null entry, a hat of a plain kind and the unknown category; hat and shoes
  // are compared with their state before it.
  character->Apply({nullptr, plainHat, gloves});
  stage.game.Step();
  EXPECT_TRUE(hat);
  EXPECT_EQ(character->activeItems[kHatSlot].Get(), hat.Get());
  EXPECT_EQ(ShoesShown(*character), shoesBefore);
}

// Builds a bare character with uneven shoe lists instead of the shop stage, whose lists match.
TEST(PlayerCustomizationRefresh, AMissingRightShoeIsSkippedWithOneError) {
  ShopStage stage;
  ASSERT_TRUE(stage.game.Boot("Empty"));
  // Created inactive, because the length check has to see the filled lists when the component
  // wakes.
  engine::GameObject* root = engine::GameObject::Create("Feet", nullptr, false);  // filled before it wakes
  auto* character = root->AddComponent<PlayerCustomization>();
  std::vector<engine::GameObject*> left, right;
  for (int k = 0; k < 3; ++k) left.push_back(engine::GameObject::Create("L" + std::to_string(k), root->GetTransform()));
  for (int k = 0; k < 2; ++k) right.push_back(engine::GameObject::Create("R" + std::to_string(k), root->GetTransform()));
  for (auto* shoe : left) character->leftShoes.emplace_back(shoe);
  for (auto* shoe : right) character->rightShoes.emplace_back(shoe);
  // Keeps the start from applying items, so the shoes change through the Apply calls below alone.
  character->refreshCustomizationOnStart = false;
  character->customizationTargets = {{"shoes", 0, root->GetTransform()}};
  // Activation wakes the component, and the uneven lists are reported at this point.
  root->SetActive(true);
  EXPECT_TRUE(stage.game.Log().Contains(LogLevel::Error, "3 left shoes but 2 right shoes"));
  // Index 2 exists on the left only: that shoe shows, and the right shoes are hidden without a
  // partner for it.
  character->Apply({Shoes(2)});
  EXPECT_TRUE(left[2]->ActiveSelf());
  EXPECT_FALSE(left[1]->ActiveSelf());
  EXPECT_FALSE(right[1]->ActiveSelf());
  // Index 1 exists on both sides, so the right foot works again after the missing shoe.
  character->Apply({Shoes(1)});
  EXPECT_FALSE(left[2]->ActiveSelf());
  EXPECT_TRUE(right[1]->ActiveSelf());
}

// Looks at the items after the configuration asset has been made, so it covers the conversion as
// well as the copied id, category and icon.
TEST(ShopCatalogueShoes, TheShoeTabSellsShoeItemsByPlace) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  const auto shoes = stage.Shop()->GetAllCustomizations("shoes");
  ASSERT_EQ(shoes.size(), 5u);
  for (size_t k = 0; k < shoes.size(); ++k) {
    auto* item = dynamic_cast<CustomizationShoes*>(shoes[k].get());
    ASSERT_NE(item, nullptr) << k;
    EXPECT_EQ(item->ShoeIndex, static_cast<int>(k));
    EXPECT_EQ(item->ID(), "shoes_" + std::to_string(k));
    EXPECT_EQ(item->Category(), "shoes");
    EXPECT_NE(item->Icon(), nullptr);
  }
  // The default item takes place 0 and the price list starts with the item after it, so place 2
  // has price 1 of the list.
  EXPECT_EQ(shoes[2]->Price(), PlayframeNamespace::ShopCatalogue::kPrices[1]);
}

// The entry sits between two others, so both a changed position and an added duplicate would show.
// Booting by name then proves that the new builder runs, as the empty one makes no ShopScene.
TEST(ShopCatalogueShoes, TheShopSceneReplacesTheStandInInPlace) {
  engine::Content content;
  RegisterTemplate(content);
  content.AddScene("First", [](engine::Scene&) {});
  content.AddScene("ShopScene", [](engine::Scene&) {});
  content.AddScene("Last", [](engine::Scene&) {});
  AddShopScene(content);
  ASSERT_EQ(content.scenes.size(), 3u);
  EXPECT_EQ(content.scenes[1].name, "ShopScene");
  engine::testing::TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot("ShopScene"));
  EXPECT_NE(engine::FindObjectOfType<Brisko::ShopScene>(), nullptr);
}

}  // namespace

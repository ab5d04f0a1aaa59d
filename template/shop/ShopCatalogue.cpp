/*
 * Builds the built-in shop catalogue in code: items, tabs, icons and rank data, with flat colours
 * standing in for artwork. Register stores a builder under the configuration's asset name, and
 * that builder calls Make, which walks the categories and has MakeItem produce a default and the
 * paid items for each tab. MakeItem picks the item type by category and leaves shoes to the
 * optional factory. Category order, prices and colours sit in parallel arrays matched by position,
 * so they have to change together.
 */
#include "template/shop/ShopCatalogue.h"

#include "engine/core/math/Color.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/Content.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "template/items/CustomizationMaterial.h"
#include "template/items/CustomizationModel.h"
#include "template/items/CustomizationTexture.h"

namespace PlayframeNamespace {
namespace {

// One colour per item place: the default first, then the four paid items.
constexpr engine::Color kItemColors[] = {
    {0.92f, 0.92f, 0.92f}, {0.20f, 0.45f, 0.90f}, {0.90f, 0.25f, 0.25f}, {0.20f, 0.75f, 0.35f}, {0.95f, 0.75f, 0.15f},
};
// One colour per tab, in the order of kCategories; Make reads it with a running counter, so a new
// category needs a new entry here.
constexpr engine::Color kTabColors[] = {
    {0.85f, 0.35f, 0.30f}, {0.30f, 0.55f, 0.85f}, {0.45f, 0.45f, 0.45f},
    {0.55f, 0.35f, 0.75f}, {0.25f, 0.70f, 0.65f}, {0.95f, 0.55f, 0.15f},
};

std::shared_ptr<engine::Texture2D> FlatTexture(const std::string& name, const engine::Color& color) {
  auto texture = std::make_shared<engine::Texture2D>(8, 8);
  texture->name = name;
  texture->Fill(color);
  texture->Apply();
  return texture;
}

std::shared_ptr<engine::Sprite> FlatIcon(const std::string& name, const engine::Color& color) {
  auto sprite = engine::Sprite::Create(FlatTexture(name + "_icon", color));
  sprite->name = name + "_icon";
  return sprite;
}

// A flattened sphere: the crown of a cap.
engine::PrefabRef CapTemplate(const std::string& name, const engine::Color& color) {
  // The colour is captured by value, so the builder does not depend on the lifetime of the
  // argument. The mesh is shared, while each run of the builder makes its own material.
  return engine::MakePrefab(name, [color](engine::GameObject& root) {
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Shared(engine::PrimitiveType::Sphere));
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor(color);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    root.GetTransform()->SetLocalScale({1.0f, 0.5f, 1.0f});
  });
}

// place runs from 0 (the default) to 4 and indexes kItemColors unchecked. It also forms the id, so
// place 2 of "hats" becomes "hats_2", the key under which the shop module stores unlocked and worn
// items. Changing this format orphans ids in existing saves.
std::shared_ptr<CustomizationItem> MakeItem(const std::string& category, int place, int64_t price,
                                            const ShopCatalogue::ShoeItemFactory& shoes) {
  const std::string id = category + "_" + std::to_string(place);
  const engine::Color& color = kItemColors[place];
  std::shared_ptr<CustomizationItem> item;
  if (category == "shirts" || category == "balls") {
    auto texture = std::make_shared<CustomizationTexture>(id, price);
    CustomizationTexture::TextureData entry;
    entry.Texture = CustomizationObjectHolder::Direct<engine::Texture>(FlatTexture(id, color));
    texture->m_textures.push_back(std::move(entry));
    item = texture;
  } else if (category == "shorts" || category == "armbands") {
    auto material = std::make_shared<CustomizationMaterial>(id, price);
    auto asset = std::make_shared<engine::Material>("Standard");
    asset->name = id;
    asset->SetColor(color);
    material->m_materials.push_back({CustomizationObjectHolder::Direct(asset), 0});
    item = material;
  } else if (category == "hats") {
    auto model = std::make_shared<CustomizationModel>(id, price);
    model->m_model = CustomizationObjectHolder::Direct(CapTemplate(id, color));
    model->m_position = {0.0f, 0.15f, 0.0f};
    model->m_scale = {0.3f, 0.3f, 0.3f};
    item = model;
  } else if (shoes) {
    // Reached for each category not matched above, which in kCategories is only "shoes". The
    // factory may return null.
    item = shoes(place, id, price);
  }
  // Covers both a missing factory and one that returned null, so the result is never null.
  if (!item) item = std::make_shared<CustomizationItem>(id, price);
  // An item that already brings an icon, such as one from the shoe factory, keeps it.
  if (!item->Icon()) item->m_Icon = FlatIcon(id, color);
  return item;
}

}  // namespace

std::shared_ptr<ShopConfiguration> ShopCatalogue::Make(const ShoeItemFactory& shoes) {
  auto configuration = std::make_shared<ShopConfiguration>();
  int tabIndex = 0;
  for (const char* category : kCategories) {
    ShopConfiguration::TabHolder tab;
    tab.Category = category;
    tab.Icon = FlatIcon(std::string("tab_") + category, kTabColors[tabIndex++]);
    // Price 0 makes the default count as unlocked without any purchase.
    tab.DefaultItem = MakeItem(category, 0, 0, shoes);
    // Paid items start at place 1 while prices start at index 0: place 1 costs 120 and place 4
    // costs 22200.
    for (int i = 0; i < kItemsPerTab; ++i) tab.Items.push_back(MakeItem(category, i + 1, kPrices[i], shoes));
    // A random-unlock price above 0 switches the tab to random unlocks. Its items still keep their
    // own prices, which then serve as weights for the draw.
    if (tab.Category == "balls") {
      tab.RandomUnlockPrice = kRandomUnlockPrice;
      tab.RandomUnlockPriceMultiplier = kRandomUnlockPriceMultiplier;
    }
    configuration->m_tabs.push_back(std::move(tab));
  }
  configuration->freeUnlockIntervals = ShopConfiguration::DefaultFreeUnlockIntervals();
  configuration->m_autoSaveFreeUnlockProgress = true;
  configuration->m_shopScene = kShopScene;
  return configuration;
}

// Names, colours and progress are matched by index and the loop runs to the length of
// kRankProgress, so the other two arrays need at least as many entries.
std::vector<ShopModule::RankData> ShopCatalogue::Ranks() {
  static constexpr const char* kNames[] = {"ROOKIE", "STARTER", "PRO", "ALL-STAR", "LEGEND"};
  constexpr engine::Color kRankColors[] = {
      {0.70f, 0.45f, 0.25f}, {0.75f, 0.75f, 0.80f}, {0.95f, 0.80f, 0.20f}, {0.35f, 0.80f, 0.90f}, {0.80f, 0.30f, 0.85f},
  };
  std::vector<ShopModule::RankData> ranks;
  for (size_t i = 0; i < std::size(kRankProgress); ++i) {
    ranks.push_back({kNames[i], FlatIcon(std::string("rank_") + kNames[i], kRankColors[i]), kRankProgress[i]});
  }
  return ranks;
}

void ShopCatalogue::Register(engine::Content& content, ShoeItemFactory shoes) {
  // The factory is moved into the closure and so lives as long as the registered builder. Each run
  // of the builder makes a fresh configuration.
  content.AddAsset<ShopConfiguration>(ShopConfiguration::ASSET_NAME, [shoes = std::move(shoes)] { return Make(shoes); });
}

}  // namespace PlayframeNamespace

/*
 * Dresses the character from the shop's active items. An item finds its slot by category, and its
 * type then decides what happens: a model is built under the target, shoes switch paired objects,
 * and a material or texture goes to the target's renderer. The lists of shown models and their
 * source items run parallel to customizationTargets, so one slot number serves all three.
 */
#include "shell/shop/PlayerCustomization.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/render/Renderer.h"
#include "shell/shop/CustomizationShoes.h"
#include "template/core/Playframe.h"
#include "template/items/CustomizationMaterial.h"
#include "template/items/CustomizationModel.h"
#include "template/items/CustomizationTexture.h"
#include "template/shop/ShopModule.h"

namespace Brisko {

using PlayframeNamespace::CustomizationItem;
using PlayframeNamespace::CustomizationMaterial;
using PlayframeNamespace::CustomizationModel;
using PlayframeNamespace::CustomizationTexture;

namespace {
// Null when the target is unset or has no renderer; callers then skip the item.
engine::Renderer* RendererOn(const engine::Ref<engine::Transform>& target) {
  engine::Transform* transform = target.Get();
  return transform ? transform->GetGameObject()->GetComponent<engine::Renderer>() : nullptr;
}
}  // namespace

void PlayerCustomization::Awake() {
  activeItems.assign(customizationTargets.size(), nullptr);
  activeItemSources.assign(customizationTargets.size(), nullptr);
  if (rightShoes.size() < leftShoes.size()) {
    engine::Log::Error("PlayerCustomization on '" + GetGameObject()->Name() + "': " + std::to_string(leftShoes.size()) +
                       " left shoes but " + std::to_string(rightShoes.size()) +
                       " right shoes; the missing right shoes are skipped");
  }
}

void PlayerCustomization::Start() {
  if (refreshCustomizationOnStart) RefreshCustomizations();
}

// Without a shop the character keeps its present look.
void PlayerCustomization::RefreshCustomizations() {
  if (PlayframeNamespace::ShopModule* shop = Playframe::Shop()) Apply(shop->activePlayerCustomizations);
}

void PlayerCustomization::Apply(const std::vector<std::shared_ptr<CustomizationItem>>& items) {
  for (const auto& item : items) {
    if (!item) continue;
    // The first target with the item's category wins, so a second target with the same category is
    // not reached. Items without a match are skipped, shoes included, although shoes make no use
    // of the target itself.
    size_t slot = 0;
    while (slot < customizationTargets.size() && customizationTargets[slot].Category != item->Category()) ++slot;
    if (slot == customizationTargets.size()) continue;
    const CustomizationTarget& target = customizationTargets[slot];
    if (dynamic_cast<const CustomizationModel*>(item.get())) {
      ShowModel(slot, item);
    } else if (const auto* shoes = dynamic_cast<const CustomizationShoes*>(item.get())) {
      ShowShoes(shoes->ShoeIndex);
    } else if (const auto* material = dynamic_cast<const CustomizationMaterial*>(item.get())) {
      if (engine::Renderer* renderer = RendererOn(target.Target)) material->ApplyTo(renderer);
    } else if (const auto* texture = dynamic_cast<const CustomizationTexture*>(item.get())) {
      if (engine::Renderer* renderer = RendererOn(target.Target)) texture->ApplyTo(renderer);
    }
  }
}

void PlayerCustomization::ShowModel(size_t slot, const std::shared_ptr<CustomizationItem>& item) {
  // The slots are made at creation; a refresh before it (or after targets were added) grows them.
  if (activeItems.size() < customizationTargets.size()) activeItems.resize(customizationTargets.size());
  if (activeItemSources.size() < customizationTargets.size()) activeItemSources.resize(customizationTargets.size());
  // Refreshing with the same item keeps the existing model instead of rebuilding it. An empty slot
  // is filled even if the source matches.
  if (activeItems[slot] && activeItemSources[slot] == item) return;
  const auto& model = static_cast<const CustomizationModel&>(*item);
  engine::Transform* made = model.Instantiate(customizationTargets[slot].Target.Get());
  if (!made) return;  // the old model stays
  if (engine::GameObject* old = activeItems[slot].Get()) engine::Destroy(old);
  activeItems[slot] = made->GetGameObject();
  // Set last: after a failed build the source still names the earlier item, so the next refresh
  // tries the new one again.
  activeItemSources[slot] = item;
}

// Goes through the whole list, so showing one pair also hides the others. An index outside the
// list hides them all.
void PlayerCustomization::ShowShoes(int32_t shoeIndex) {
  for (size_t k = 0; k < leftShoes.size(); ++k) {
    // Compared as signed 64-bit, so a negative index matches no entry instead of turning into a
    // large unsigned number.
    const bool shown = static_cast<int64_t>(k) == shoeIndex;
    if (engine::GameObject* left = leftShoes[k].Get()) left->SetActive(shown);
    // With three left and two right shoes, index 2 shows the third left shoe and hides both right
    // ones.
    if (k >= rightShoes.size()) continue;
    if (engine::GameObject* right = rightShoes[k].Get()) right->SetActive(shown);
  }
}

}  // namespace Brisko

/*
 * Fetches the active item of the ball category from the shop and applies its texture to the
 * renderer on the same object, at start or on request.
 */
#include "shell/shop/BallCustomization.h"

#include "engine/core/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "template/core/Playframe.h"
#include "template/items/CustomizationTexture.h"
#include "template/shop/ShopModule.h"

namespace Brisko {

void BallCustomization::Start() {
  if (refreshCustomizationOnStart) RefreshCustomizations();
}

void BallCustomization::RefreshCustomizations() {
  PlayframeNamespace::ShopModule* shop = Playframe::Shop();
  if (!shop) return;
  const auto item = shop->GetActiveCustomization(kCategory);
  const auto* texture = dynamic_cast<const PlayframeNamespace::CustomizationTexture*>(item.get());
  // Covers both an empty item, as dynamic_cast of null gives null, and an item of another kind;
  // the present look stays.
  if (!texture) return;
  if (engine::Renderer* renderer = GetGameObject()->GetComponent<engine::Renderer>()) texture->ApplyTo(renderer);
}

}  // namespace Brisko

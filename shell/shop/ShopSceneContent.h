#pragma once
#include "engine/core/scene/Scene.h"
#include "engine/core/world/Content.h"
#include "template/shop/ShopConfiguration.h"

namespace Brisko {

struct ShopSceneOptions {
  // The dribble staging: the character dribbles (clip events move the ball) and plays no cheers.
  bool dribbleAnimation = false;
  bool blink = true;
  // Scene data without the dribble component (the dribble staging then logs an error).
  bool dribbler = true;
};

// The shop stage: the character of primitives with its animator, customization targets, shoes
// and ball, the camera, a light and a floor; the ShopScene controller wired to them.
void BuildShopStage(const ShopSceneOptions& options = {});
// The "ShopScene" builder (the standard staging).
void BuildShopScene(engine::Scene& scene);

// Turns the catalogue's shoe tab into CustomizationShoes items (ShoeIndex = place in the tab, the
// default item 0); items that already are shoes are kept.
void AddShoeItems(PlayframeNamespace::ShopConfiguration& configuration);

}  // namespace Brisko

// Registers "ShopScene" (in place of the shell's stand-in, keeping its build index) and makes the
// shoe tab of the "ShopConfiguration" asset CustomizationShoes items. Call after RegisterTemplate.
void AddShopScene(engine::Content& content);

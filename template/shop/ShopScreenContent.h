#pragma once

namespace engine {
class GameObject;
}

namespace PlayframeNamespace {

class ShopModule;
class UIModule;

// The shop panel inside the "ShopMenu" element: coins, rank bar, tab strip, item grid, highlight,
// buy, watch-video and close buttons; fills the shop module's screen fields.
void BuildShopScreen(ShopModule& shop, engine::GameObject& menu);

// The next-unlock panel inside the "NextUnlockPanel" element, with its equip button.
void BuildNextUnlockPanel(UIModule& ui, engine::GameObject& panel);

}  // namespace PlayframeNamespace

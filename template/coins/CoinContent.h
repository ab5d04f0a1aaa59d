#pragma once

namespace engine {
class GameObject;
}

namespace PlayframeNamespace {

class UIModule;

// The coin side of the hub's template: the SpawnedCoin template and the coin parent in
// "CoinCanvas", the scale curve, gold colours, the coin and currency sprites, and the HUD bump clip
// on the coin counter `totalCoinsLabel`.
void BuildCoinContent(UIModule& ui, engine::GameObject& coinCanvas, engine::GameObject& totalCoinsLabel);

}  // namespace PlayframeNamespace

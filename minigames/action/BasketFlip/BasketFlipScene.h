#pragma once
#include "minigames/action/BasketFlip/BasketFlipLayout.h"

namespace engine {
class Content;
class Scene;
}  // namespace engine

namespace Basketball::BasketFlip {

inline constexpr const char* SCENE_NAME = "BasketFlip";

// Builds the trampoline-dunk scene from a layout into the scene being loaded.
void BuildBasketFlipScene(engine::Scene& scene, const BasketFlipLayout& layout = {});

}  // namespace Basketball::BasketFlip

// Registers the trampoline dunk (and its two layers) under the registry's scene name of GameType
// BasketFlip.
void AddBasketFlipScene(engine::Content& content);
void AddBasketFlipScene(engine::Content& content, const Basketball::BasketFlip::BasketFlipLayout& layout);

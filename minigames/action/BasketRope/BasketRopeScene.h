#pragma once
#include "minigames/action/BasketRope/BasketRopeLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::BasketballRope {

inline constexpr const char* SCENE_NAME = "BasketballRope";

// Builds the rope scene from a layout into the scene being loaded.
void BuildBasketRopeScene(engine::Scene& scene, const BasketRopeLayout& layout = {});

}  // namespace Basketball::BasketballRope

// Registers the scene under the registry's scene name of GameType BasketRope ("BasketballRope").
void AddBasketRopeScene(engine::Content& content);
void AddBasketRopeScene(engine::Content& content, const Basketball::BasketballRope::BasketRopeLayout& layout);

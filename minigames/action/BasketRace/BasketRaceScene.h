#pragma once
#include "minigames/action/BasketRace/BasketRaceLayout.h"

namespace engine {
struct Content;
class Scene;
}  // namespace engine

namespace Basketball::BasketRace {

inline constexpr const char* SCENE_NAME = "BasketRace";

// Builds the race from a layout into the scene being loaded.
void BuildBasketRaceScene(engine::Scene& scene, const BasketRaceLayout& layout = {});

}  // namespace Basketball::BasketRace

// Registers the race under the registry's scene name of GameType BasketRace ("BasketRace"), and
// names its layer "RaceBall".
void AddBasketRaceScene(engine::Content& content);
void AddBasketRaceScene(engine::Content& content, const Basketball::BasketRace::BasketRaceLayout& layout);

#pragma once
#include "engine/core/world/Content.h"

namespace brisko {

// Two small scenes that swap every five seconds, and a persistent object that lives across the swaps:
// the game's first scene until the real splash exists.
void AddPlaceholderScenes(engine::Content& content);

}  // namespace brisko

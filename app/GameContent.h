#pragma once
#include "engine/core/world/Content.h"

namespace brisko {

// Every scene, template, asset and start-up hook of the game, in build order.
engine::Content BuildGameContent();

}  // namespace brisko

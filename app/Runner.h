#pragma once
#include "app/Options.h"

namespace brisko {

// Boots the engine with the game's content and runs the main loop. Returns the exit status.
int RunGame(const Options& options);

}  // namespace brisko

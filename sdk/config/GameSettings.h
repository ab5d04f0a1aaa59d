#pragma once
#include <memory>

#include "sdk/config/Settings.h"

namespace zorvat {

// The game's own settings asset: the shell starts the SDK at the end of its splash
// (DisableAutoInit), the ad units are the desktop mediation stand-in's, and there is no attribution
// token or network id, so those kits stay off.
std::shared_ptr<Settings> MakeGameSettings();

}  // namespace zorvat

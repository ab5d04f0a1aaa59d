#pragma once
#include "engine/core/object/Component.h"

namespace Basketball::CardMatching {

// Marks a level object; the level manager activates one of them.
class Level : public engine::Component {};

}  // namespace Basketball::CardMatching

#pragma once
#include <vector>

#include "engine/core/object/Ref.h"
#include "minigames/puzzle/SortIt/BallPlaceHolder.h"

namespace engine {
class GameObject;
}

namespace Basketball::SortIt {

// One shelf: its slots, left to right.
struct ShelveInfo {
  std::vector<engine::Ref<BallPlaceHolder>> Slots;
};

// One level: its shelves, top to bottom, and the object holding them and their balls.
struct LevelStruct {
  std::vector<ShelveInfo> BallHolder;
  engine::Ref<engine::GameObject> BallHolderObject;
};

}  // namespace Basketball::SortIt

#pragma once
#include <cstdint>

namespace engine {

// Which scene an object belongs to: a loaded scene's handle, or the persistent scene.
struct SceneId {
  int32_t handle = 0;  // 0 = none
  friend bool operator==(SceneId, SceneId) = default;
  bool IsValid() const { return handle != 0; }
};

}  // namespace engine

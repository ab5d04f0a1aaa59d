/*
 * Resolves the static input calls to the current world's InputSystem.
 */
#include "engine/input/Input.h"

#include "engine/core/world/World.h"

namespace engine {

InputSystem& Input::System() { return World::Current().Get<InputSystem>(); }

}  // namespace engine

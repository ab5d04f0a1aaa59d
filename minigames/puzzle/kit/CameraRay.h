#pragma once
#include <cstdint>

#include "engine/core/math/Vector2.h"
#include "engine/physics/RaycastHit.h"

namespace Basketball::Puzzle {

// The main camera's ray through a screen point (pixels, origin bottom-left), cast up to
// `maxDistance` against `layerMask`. With no main camera it returns false and logs one error per
// loaded scene, so a scene without a camera does not flood the log with one line per press.
bool CastFromMainCamera(const engine::Vector2& screenPoint, float maxDistance, int32_t layerMask,
                        engine::RaycastHit& hit);

}  // namespace Basketball::Puzzle

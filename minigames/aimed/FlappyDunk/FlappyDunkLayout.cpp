/*
 * Works out the visible half height: 10 units away at 60 degrees gives 10 × tan 30° ≈ 5.77.
 */
#include "minigames/aimed/FlappyDunk/FlappyDunkLayout.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Basketball::FlappyDunk {

float FlappyDunkLayout::ViewHalfHeight() const {
  return -cameraPosition.z * std::tan(0.5f * fieldOfView * engine::Mathf::Deg2Rad);
}

}  // namespace Basketball::FlappyDunk

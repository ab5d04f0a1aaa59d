#pragma once
#include <functional>
#include <optional>

#include "engine/core/math/Vector3.h"
#include "minigames/action/BasketRace/BallListener.h"
#include "template/util/SimplePool.h"

namespace Basketball::Base {
class BallLauncher;
}

namespace Basketball::BasketRace {

using BallPool = SimplePool<BallListener>;

// The release both shooters share: pops a ball, adds the shooter's two handlers, places the ball
// and its body at `from`, starts its trail and launches it (with `gravity`, the launcher first sets
// it; without, under the current gravity). A launch with no solution puts the ball back at once,
// switched off, so none hangs at the launch point. Returns the flying ball or null.
BallListener* ReleaseBall(BallPool* pool, Basketball::Base::BallLauncher* launcher, const engine::Vector3& from,
                          const engine::Vector3& target, float height, std::optional<float> gravity,
                          std::function<void(BallListener*, engine::Collider&)> onTrigger,
                          std::function<void(BallListener*, const engine::Collision&)> onCollision);

// Removes the shooter's handlers and pushes the ball back; it stays where it lies.
void ReturnBall(BallPool* pool, BallListener* ball);

}  // namespace Basketball::BasketRace

#pragma once

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Brisko::BasketballMod15 {
class HoopMod15;
}

namespace Brisko::AimedShot {

// The falling-hoop rule every aimed-shot ball applies on a trigger entry: the HoopMod15 on the
// direct parent of a trigger tagged "Hoop", when the ball's own body is strictly falling; none
// otherwise (rising through a hoop counts nothing). The per-ball conditions (a hoop counted once,
// only while launched) stay with the balls.
BasketballMod15::HoopMod15* FallingHoopOf(const engine::Collider& entered, const engine::Rigidbody& ball);

}  // namespace Brisko::AimedShot

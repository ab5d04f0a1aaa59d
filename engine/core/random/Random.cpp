/*
 * Forwards static calls to the current world's random stream, so all callers share one sequence
 * and each draw shifts what later callers get.
 */
#include "engine/core/random/Random.h"

#include "engine/core/world/World.h"

namespace engine {

namespace {
// Asks for the current world on every call and keeps no reference between calls.
RandomStream& R() { return World::Current().Random(); }
}  // namespace

float Random::Range(float a, float b) { return R().Range(a, b); }
int Random::Range(int a, int b) { return R().Range(a, b); }
float Random::Value() { return R().Value(); }
Vector2 Random::InsideUnitCircle() { return R().InsideUnitCircle(); }
Vector3 Random::InsideUnitSphere() { return R().InsideUnitSphere(); }
Vector3 Random::OnUnitSphere() { return R().OnUnitSphere(); }
Quaternion Random::RotationUniform() { return R().RotationUniform(); }
std::string Random::NewGuid() { return R().Guid(); }
void Random::InitState(uint64_t seed) { R().Seed(seed); }

}  // namespace engine

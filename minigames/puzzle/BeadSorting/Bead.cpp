/*
 * Keeps a bead's mass in step with its state and gives access to its colour, material and shadows.
 * Awake records the body's mass as the normal one, and both state setters end in ApplyMass, which
 * works the mass out afresh from the two flags, so the order in which they change does not matter.
 * Start launches the short routine that calms a new bead.
 */
#include "minigames/puzzle/BeadSorting/Bead.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"

namespace Brisko::BeadSortingGame {

using namespace engine;

void Bead::Awake() {
  rigidbody_ = Ref<engine::Rigidbody>(GetGameObject()->GetComponent<engine::Rigidbody>());
  if (rigidbody_) normalMass = rigidbody_->Mass();
}

void Bead::Start() { StartRoutine(Settle()); }

// Fresh beads may overlap: their first two steps' velocities are thrown away so they do not fly apart.
Routine Bead::Settle() {
  for (int i = 0; i < 2; ++i) {
    co_await WaitPhysicsStep{};
    // The body is looked up again after each wait, since it may have been destroyed meanwhile.
    if (engine::Rigidbody* body = rigidbody_.Get()) {
      body->SetVelocity(Vector3::Zero());
      body->SetAngularVelocity(Vector3::Zero());
    }
  }
}

void Bead::Initialize(int colorIndex) {
  colorIndex_ = colorIndex;
  GetGameObject()->SetTag(GameManager::BEAD_TAG);
}

void Bead::SetIsHeldByTube(bool held) {
  m_isHeldByTube = held;
  ApplyMass();
}

void Bead::SetIsInCorrectColorZone(bool inZone) {
  if (m_isInCorrectColorZone == inZone) return;
  m_isInCorrectColorZone = inZone;
  ApplyMass();
}

void Bead::ApplyMass() {
  engine::Rigidbody* body = rigidbody_.Get();
  if (!body) return;
  const bool heavy = !m_isHeldByTube && m_isInCorrectColorZone;
  // With a normal mass of 0.25, a free bead in its zone weighs 2.5 and returns to 0.25 when held.
  // Starting from normalMass keeps repeated calls from multiplying the factor.
  body->SetMass(heavy ? IN_ZONE_MASS_FACTOR * normalMass : normalMass);
}

std::shared_ptr<Material> Bead::ColorMaterial() const {
  MeshRenderer* renderer = _renderer.Get();
  if (!renderer) return nullptr;
  return colorMaterialIndex == 0 ? renderer->SharedMaterial() : renderer->GetSharedMaterial(colorMaterialIndex);
}

bool Bead::ShadowsEnabled() const {
  MeshRenderer* renderer = _renderer.Get();
  return renderer && renderer->CastsShadows();
}

void Bead::SetShadowsEnabled(bool on) {
  if (MeshRenderer* renderer = _renderer.Get()) renderer->SetCastShadows(on);
}

}  // namespace Brisko::BeadSortingGame

#include "minigames/aimed/ThreePointContest/Ball.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/ThreePointContest/Net.h"
#include "minigames/aimed/ThreePointContest/Player.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void Ball::Awake() {
  ballRigidbody = GetComponent<Rigidbody>();
  ballCollider = GetComponent<SphereCollider>();
  _renderer = GetComponent<MeshRenderer>();
  if (MeshRenderer* renderer = _renderer.Get()) _mat = renderer->GetMaterial();
}

void Ball::SetPlaceOnStand(const Vector3& position) {
  Transform* self = GetTransform();
  // A paused roll from an earlier move changes nothing any more; drop it so rolls do not pile up.
  if (roll_.IsActive()) roll_.Kill();
  roll_ = Tweens::Rotate(self, self->EulerAngles() + Vector3{0, 0, -90}, 0.3f, RotateMode::Shortest);
  Tween roll = roll_;
  Tweens::Move(self, position, 0.3f).OnComplete([roll]() mutable { roll.Pause(); });
}

void Ball::SetBallMaterial(const std::shared_ptr<Material>& material) {
  if (MeshRenderer* renderer = _renderer.Get()) renderer->SetMaterial(material);
}

void Ball::SetBallVisible(bool visible) {
  if (MeshRenderer* renderer = _renderer.Get()) renderer->SetEnabled(visible);
}

void Ball::SetBallForLaunch() {
  if (auto net = Net::Instance()) net->AddNewSphereCollider(ballCollider.Get());
  auto player = Player::Instance();
  if (player) player->SetFakeBallMaterial(_mat);
  SetBallVisible(false);
  if (roll_.IsActive()) roll_.Kill();
  if (!player) return;
  const Vector3 launch = player->LaunchPosition();
  // Teleport the kinematic body: a move by the transform would give it a derived velocity.
  if (Rigidbody* body = ballRigidbody.Get()) {
    body->SetPosition(launch);
  } else {
    GetTransform()->SetPosition(launch);
  }
}

}  // namespace Basketball::ThreePointContest

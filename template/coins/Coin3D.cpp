/*
 * Flies pooled coins from a start to a destination and adds one to the displayed total as each
 * lands. Animate places the coin and takes the first step; Update takes the rest until t reaches
 * 1, when the coin pools itself.
 */
#include "template/coins/Coin3D.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "template/coins/CoinState.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

using namespace engine;

namespace PlayframeNamespace {

// The pool lives in the current world's CoinState. Coins are switched off while pooled and on
// again when taken.
SimplePool<Coin3D>& Coin3D::Pool() {
  CoinState& state = CoinState::Current();
  if (!state.coin3DPool) {
    state.coin3DPool = std::make_unique<SimplePool<Coin3D>>(
        0,
        []() -> Coin3D* {
          PrefabRef prefab = Assets::Prefab(TEMPLATE_NAME);
          if (!prefab) {
            Log::Error(std::string("Coin3D: object template '") + TEMPLATE_NAME + "' not found");
            return nullptr;
          }
          return InstantiateAs<Coin3D>(prefab);
        },
        [](Coin3D* const& coin) { coin->GetGameObject()->SetActive(false); },
        [](Coin3D* const& coin) { coin->GetGameObject()->SetActive(true); });
  }
  return *state.coin3DPool;
}

// TryGet leaves a missing state missing, so the result is null when either the state or its pool
// does not exist.
SimplePool<Coin3D>* Coin3D::ExistingPool() {
  CoinState* state = World::Current().TryGet<CoinState>();
  return state ? state->coin3DPool.get() : nullptr;
}

void Coin3D::Animate(const Vector3& start, const Vector3& dest, const AnimationCurve& curve, float scale, float speed) {
  startPos = start;
  destination = dest;
  scaleCurve = curve;
  scaleMultiplier = scale;
  timeMultiplier = speed;
  GetTransform()->SetLocalPosition(startPos);
  t = 0;
  // Stepping at once sets scale and facing before the next Update, so a reused coin does not show
  // its old pose.
  Step();
}

void Coin3D::Update() { Step(); }

void Coin3D::Step() {
  const float step = Time::FixedDeltaTime();
  // With a step of 0.02 and a multiplier of 2, t grows by 0.04, so the flight takes about 25
  // steps.
  t += step * timeMultiplier;
  Transform* target = scaleTarget.Get();
  if (t >= 1) {
    // One coin per 3D coin, counted as the coin code's own gain.
    if (UIModule* ui = Playframe::UI()) ui->AddToDisplayedCoins(1, true, false);
    // The next flight starts from a neutral pose, whatever the curve's last value was.
    if (target) {
      target->SetLocalRotation(Quaternion::Identity());
      target->SetLocalScale(Vector3::One());
    }
    Pool().Push(this);
    return;
  }
  GetTransform()->SetLocalPosition(startPos + (destination - startPos) * t);
  if (target) {
    // The spin turns the child while the root faces the camera, so neither rotation overwrites the
    // other. Its rate does not depend on the flight speed.
    target->Rotate(Vector3::Up(), 360.0f * step, Space::Self);
    const float s = scaleCurve.Evaluate(t) * scaleMultiplier;
    target->SetLocalScale({s, s, s});
  }
  if (UIModule* ui = Playframe::UI()) {
    if (Transform* camera = ui->CameraTransform()) GetTransform()->SetForward(-camera->Forward());
  }
}

// The disc's own tilt and flattening sit one level below scaleTarget, whose rotation and scale are
// overwritten in flight and reset on landing.
void BuildCoin3DTemplate(GameObject& root) {
  auto* coin = root.AddComponent<Coin3D>();
  GameObject* visual = GameObject::Create("scaleTarget", root.GetTransform());
  coin->scaleTarget = visual->GetTransform();
  GameObject* disc = GameObject::Create("Disc", visual->GetTransform());
  disc->GetTransform()->SetLocalScale({0.5f, 0.05f, 0.5f});
  // Standing up, facing the camera along its forward axis.
  disc->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  disc->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Shared(PrimitiveType::Cylinder));
  auto material = std::make_shared<Material>();
  material->SetColor("_Color", Color(1.0f, 0.8f, 0.15f, 1.0f));
  disc->AddComponent<MeshRenderer>()->SetMaterial(material);
}

}  // namespace PlayframeNamespace

/*
 * Flies one interface coin to the counter. Animate stores the flight in the parent's local space,
 * picks sprite and colour and places the coin; Update then advances it through Step. Once t
 * reaches 1, Step adds the share to the shown total and calls the completion callback, through
 * which the UI module takes the coin back into its pool.
 */
#include "template/coins/SpawnedCoin.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/ui/Image.h"
#include "template/coins/CurrencyIconHolder.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

using namespace engine;

namespace PlayframeNamespace {

void SpawnedCoin::Animate(const Vector3& start, const Vector3& dest, const AnimationCurve& curve, float scale,
                          float speed, int32_t share) {
  Transform* self = GetTransform();
  Transform* parent = self->Parent();
  startPos = parent ? parent->InverseTransformPoint(start) : start;
  destination = parent ? parent->InverseTransformPoint(dest) : dest;
  scaleCurve = curve;
  scaleMultiplier = scale;
  timeMultiplier = speed;
  rewardAmount = share;
  self->SetLocalEulerAngles({0, 0, Random::Range(-15.0f, 15.0f)});
  if (Image* icon = coinIcon.Get()) {
    UIModule* ui = Playframe::UI();
    const std::shared_ptr<Sprite>& currency = CurrencyIconHolder::Icon();
    if (!ui) {
      // Without the hub there are no colours to take; the icon keeps what it has.
    } else if (!currency || currency == ui->DefaultCurrencySprite()) {
      icon->SetSprite(ui->SpawnedCoinsDefaultSprite());
      const auto& positive = ui->SpawnedCoinsPositiveColors();
      if (share < 0) {
        icon->SetColor(ui->SpawnedCoinsNegativeColor());
      } else if (!positive.empty()) {
        icon->SetColor(positive[static_cast<size_t>(Random::Range(0, static_cast<int>(positive.size())))]);
      }
    } else {
      icon->SetSprite(currency);
      icon->SetColor(Color::White());
    }
  }
  t = 0;
  // Places and scales a reused coin now, so it is not seen where its last flight ended.
  Step(0);
}

void SpawnedCoin::Update() { Step(Time::UnscaledDeltaTime()); }

void SpawnedCoin::Step(float deltaTime) {
  // At speed 0.8, t gains 0.8 a second, so the flight takes 1.25 s.
  t += deltaTime * timeMultiplier;
  if (t >= 1) {
    if (UIModule* ui = Playframe::UI()) ui->AddToDisplayedCoins(rewardAmount, true);
    // Landed: the share is spent, whatever happens to the coin next.
    rewardAmount = 0;
    if (OnAnimationCompleted) OnAnimationCompleted(this);
    return;
  }
  Transform* self = GetTransform();
  // Squaring t makes the coin speed up: at t = 0.5 it has covered a quarter of the way.
  self->SetLocalPosition(startPos + (destination - startPos) * (t * t));
  const float s = scaleCurve.Evaluate(t) * scaleMultiplier;
  self->SetLocalScale({s, s, s});
}

}  // namespace PlayframeNamespace

// UIModule: the coin counters, the pool of flying interface coins and the fly-in.
#include <algorithm>
#include <limits>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "template/coins/CoinState.h"
#include "template/coins/SpawnedCoin.h"
#include "template/ui/UIModule.h"
#include "template/widgets/TMP_IntegerText.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

// The icons of a full fly-in: a bonus reward, or a fan count of 30 or more coins.
constexpr int kFullFlyInCoins = 30;

int64_t SaturatingAdd(int64_t a, int64_t b) {
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
  if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
  return a + b;
}

}  // namespace

void UIModule::SetUpCoins() {
  DisplayedTotalCoins = -1;
  RectTransform* parent = spawnedCoinParent.Get();
  if (!parent || !spawnedCoinTemplate) return;
  parent->GetGameObject()->SetActive(false);
  // The coin fly-in of a basket allocates nothing: the coin state and the list exist already, and
  // each pooled coin holds a curve of the right size to copy into.
  CoinState::Current();
  activeSpawnedCoins.reserve(2 * kFullFlyInCoins);
  if (ClipPlayer* bump = totalCoinsTextAnim.Get()) bump->PrepareBindings();
  auto make = [this]() -> SpawnedCoin* {
    RectTransform* holder = spawnedCoinParent.Get();
    SpawnedCoin* coin = holder ? InstantiateAs<SpawnedCoin>(spawnedCoinTemplate, holder->GetTransform()) : nullptr;
    if (!coin) return nullptr;
    coin->scaleCurve = collectedCoinsScaleCurve;
    coin->OnAnimationCompleted = [this](SpawnedCoin* landed) {
      if (spawnedCoinsPool) spawnedCoinsPool->Push(landed);
    };
    return coin;
  };
  spareSpawnedCoins.clear();
  spawnedCoinsPool = std::make_unique<SimplePool<SpawnedCoin>>(
      16,
      [this, make]() -> SpawnedCoin* {
        // A spare made with the hub stands in for a new coin; the pool's own order and count are
        // as if it had been made now.
        while (!spareSpawnedCoins.empty()) {
          SpawnedCoin* spare = spareSpawnedCoins.back().Get();
          spareSpawnedCoins.pop_back();
          if (spare && !spare->IsDestroyPending() && !spare->GetGameObject()->IsDestroyPending()) return spare;
        }
        return make();
      },
      [this](SpawnedCoin* const& coin) {
        coin->GetGameObject()->SetActive(false);
        auto it = std::find_if(activeSpawnedCoins.begin(), activeSpawnedCoins.end(),
                               [coin](const Ref<SpawnedCoin>& c) { return c.Get() == coin; });
        if (it == activeSpawnedCoins.end()) return;
        activeSpawnedCoins.erase(it);
        if (activeSpawnedCoins.empty()) {
          if (RectTransform* holder = spawnedCoinParent.Get()) holder->GetGameObject()->SetActive(false);
        }
      },
      [this](SpawnedCoin* const& coin) {
        coin->GetGameObject()->SetActive(true);
        activeSpawnedCoins.emplace_back(coin);
      });
  spawnedCoinsPool->Reserve(2 * kFullFlyInCoins);
  const int spares = kFullFlyInCoins - spawnedCoinsPool->Count();
  if (spawnedCoinsPool->Count() > 0 && spares > 0) {
    spareSpawnedCoins.reserve(static_cast<size_t>(spares));
    for (int k = 0; k < spares; ++k) {
      SpawnedCoin* coin = make();
      if (!coin) break;
      coin->GetGameObject()->SetActive(false);
      spareSpawnedCoins.emplace_back(coin);
    }
  }
}

void UIModule::ShowTotalCoins(int64_t totalCoins, bool animate) {
  if (totalCoins == DisplayedTotalCoins) return;
  DisplayedTotalCoins = totalCoins;
  if (RichText* text = mainMenuCoinsText.Get()) TMP_IntegerText::SetText(text, totalCoins);
  if (RichText* text = totalCoinsText.Get()) TMP_IntegerText::SetText(text, totalCoins);
  if (ClipPlayer* bump = totalCoinsTextAnim.Get(); animate && bump && bump->GetGameObject()->ActiveInHierarchy()) {
    bump->Play();
  }
}

void UIModule::SetTotalCoins(int64_t totalCoins, bool animate) {
  // The wallet already holds what the coins in flight were going to add.
  for (const Ref<SpawnedCoin>& coin : activeSpawnedCoins) {
    if (SpawnedCoin* c = coin.Get()) c->rewardAmount = 0;
  }
  ShowTotalCoins(totalCoins, animate);
}

void UIModule::AddToDisplayedCoins(int64_t delta, bool animate, bool clamp) {
  const int64_t shown = std::max<int64_t>(0, DisplayedTotalCoins);
  int64_t total = SaturatingAdd(shown, delta);
  if (clamp) total = std::max<int64_t>(0, total);
  ShowTotalCoins(total, animate);
}

Vector3 UIModule::ScreenPointOf(const Transform* transform) {
  return transform ? transform->Position() : Vector3();
}

void UIModule::SpawnCollectedCoins(const Vector3& screenPos, int spawnedCoins, int gainedCoins, float scaleMultiplier,
                                   float spread) {
  if (spawnedCoins < 0) return;
  if (spawnedCoins == 0) {
    if (gainedCoins != 0) AddToDisplayedCoins(gainedCoins, true);
    return;
  }
  RectTransform* parent = spawnedCoinParent.Get();
  if (!spawnedCoinsPool || !parent) {
    // No coins to fly: the counter takes the gain at once.
    AddToDisplayedCoins(gainedCoins, true);
    return;
  }
  if (!parent->GetGameObject()->ActiveSelf()) parent->GetGameObject()->SetActive(true);
  const Vector3 destination = totalCoinsText ? totalCoinsText->GetTransform()->Position() : screenPos;
  const int each = gainedCoins / spawnedCoins;
  int given = 0;
  for (int k = 0; k < spawnedCoins; ++k) {
    const int share = k + 1 == spawnedCoins ? gainedCoins - given : each;
    given += each;
    SpawnedCoin* coin = spawnedCoinsPool->Pop();
    if (!coin) {
      AddToDisplayedCoins(share, true);
      continue;
    }
    Vector3 start = screenPos;
    if (k > 0) {
      const Vector2 offset = Random::InsideUnitCircle() * spread;
      start = {screenPos.x + offset.x, screenPos.y + offset.y, 0};
    }
    const float scale = Random::Range(0.7f, 1.2f) * scaleMultiplier;
    const float speed = Random::Range(0.78f, 1.0f);
    coin->Animate(start, destination, collectedCoinsScaleCurve, scale, speed, share);
  }
}

}  // namespace PlayframeNamespace

#include "template/coins/CurrencyIconHolder.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/ui/Image.h"
#include "template/coins/CoinState.h"

namespace PlayframeNamespace {

const std::shared_ptr<engine::Sprite>& CurrencyIconHolder::Icon() { return CoinState::Current().icon; }

void CurrencyIconHolder::SetIcon(std::shared_ptr<engine::Sprite> icon) {
  CoinState& state = CoinState::Current();
  if (icon == state.icon) return;
  state.icon = std::move(icon);
  for (CurrencyIconHolder* holder : state.holders) {
    if (engine::Image* image = holder->image.Get()) image->SetSprite(state.icon);
  }
}

void CurrencyIconHolder::Awake() {
  image = GetGameObject()->GetComponent<engine::Image>();
  CoinState& state = CoinState::Current();
  if (state.holders.capacity() < 64) state.holders.reserve(64);
  state.holders.push_back(this);
  // A holder made after the game chose its icon shows it at once.
  if (state.icon) {
    if (engine::Image* i = image.Get()) i->SetSprite(state.icon);
  }
}

void CurrencyIconHolder::OnDestroy() {
  // At the world's end the state may be gone already; then nothing is left to unregister from.
  CoinState* state = engine::World::Current().TryGet<CoinState>();
  if (!state) return;
  auto& holders = state->holders;
  holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

}  // namespace PlayframeNamespace

/*
 * Runs the tap-to-collect sequence as a coroutine. The constructor works out the share per tap;
 * RunCopy then polls for touches once a frame, launches a share of coins for each press and shows
 * or hides the tap hint. It ends one wait after the reward has run out.
 */
#include "template/coins/TapToCollectCoinsLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

using namespace engine;

namespace PlayframeNamespace {

TapToCollectCoinsLogic::TapToCollectCoinsLogic(Transform* source, int coins, int requiredClicks, float scale,
                                               float spread, std::function<void()> click)
    : coinSource(source),
      camera(Camera::Main()),
      gainedCoins(coins),
      coinScaleMultiplier(scale),
      coinsSpreadAmount(spread),
      onClick(std::move(click)) {
  // Fewer than one required tap counts as one: everything goes on the first tap.
  const double clicks = std::max(1, requiredClicks);
  // Rounds up so the taps always suffice: 100 coins over 3 taps gives 34, handed out as 34, 34 and
  // 32.
  const double perClick = std::ceil(static_cast<double>(coins) / clicks);
  coinsPerClick = static_cast<int32_t>(std::clamp(perClick, 1.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

Routine TapToCollectCoinsLogic::Run() { return RunCopy(*this); }

bool TapToCollectCoinsLogic::AnyPointerPressedThisFrame() { return Input::AnyTouchBegan(); }

Routine TapToCollectCoinsLogic::RunCopy(TapToCollectCoinsLogic self) {
  if (self.gainedCoins <= 0) co_return;
  if (UIModule* ui = Playframe::UI()) {
    ui->Show(UIElementType::TotalCoinsText, -0.25f);
    ui->SetTapToDoStuffTutorialLabel("Tap to Collect Coins");
  }
  for (;;) {
    if (self.gainedCoins <= 0) {
      co_await BetterWaitForSeconds::Wait(1.0f);
      co_return;
    }
    UIModule* ui = Playframe::UI();
    if (Time::TimeSinceStart() >= self.clickTutorialShowTime) {
      // Infinity disarms the hint until the next tap sets a new time. The start value of 0 shows
      // it on the first pass.
      self.clickTutorialShowTime = std::numeric_limits<float>::infinity();
      if (ui) ui->Show(UIElementType::TapToDoStuffTutorial, -0.25f);
    }
    if (AnyPointerPressedThisFrame()) {
      const int32_t n = std::min(self.coinsPerClick, self.gainedCoins);
      self.gainedCoins -= n;
      Vector3 from;
      Transform* source = self.coinSource.Get();
      if (source) from = source->Position();
      if (Camera* cam = self.camera.Get(); cam && source) from = cam->WorldToScreenPoint(from);
      // Passing n as both count and gain makes each icon worth one coin.
      if (ui) ui->SpawnCollectedCoins({from.x, from.y, 0}, n, n, self.coinScaleMultiplier, self.coinsSpreadAmount);
      Haptics::Play(HapticKind::MediumImpact);
      // If no tap follows within 1.5 s, the hint comes back.
      self.clickTutorialShowTime = Time::TimeSinceStart() + 1.5f;
      if (ui) ui->Hide(UIElementType::TapToDoStuffTutorial, -0.25f);
      if (self.onClick) self.onClick();
    }
    co_await NextFrame();
  }
}

}  // namespace PlayframeNamespace

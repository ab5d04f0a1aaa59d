#pragma once
// Test support for the action mini-games: the game's boot (template, shell, the caller's scenes)
// from shell/kit/testing/MinigameGame.h, plus the hands and readings the action games' tests share:
// the log of panel shows, screen taps and the wait for the timing needle.
// Header only.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "minigames/action/kit/Needle.h"
#include "shell/kit/testing/MinigameGame.h"

namespace Brisko::Action::testing {

using ActionGameOptions = Basketball::Base::testing::MinigameGameOptions;

// One shown panel: which, and the unscaled time it showed at.
struct PanelShow {
  UIElementType type;
  float unscaledTime;
};

class ActionGame : public Basketball::Base::testing::MinigameGame {
 public:
  // The reference players' needle readings: a tap at <= 10 degrees wins, one at >= 45 loses. The
  // frame or two before a tap lands move the needle under 7 degrees, so both stay clear of 25.
  static constexpr float WIN_READING = 10;
  static constexpr float LOSS_READING = 45;

  explicit ActionGame(ActionGameOptions options) : MinigameGame(std::move(options)) {
    if (auto* ui = ::Playframe::UI()) {
      ui->OnUIElementShown.Add([this](UIElementType type) { shows_.push_back({type, engine::Time::UnscaledTime()}); });
    }
  }

  // Every panel shown since the boot (after the first two frames), in order.
  const std::vector<PanelShow>& Shows() const { return shows_; }
  int ShowCount(UIElementType type) const {
    int n = 0;
    for (const PanelShow& show : shows_) n += show.type == type;
    return n;
  }

  void TapScreen(engine::Vector2 point) { Game().Tap(point); }
  void TapCentre() {
    const auto& o = Options().game;
    TapScreen({o.screenWidth / 2, o.screenHeight / 2});
  }

  // Steps until the needle's deviation from upright satisfies `accept`; false when it does not
  // within `maxFrames` or there is no needle.
  bool WaitForNeedle(engine::Transform* pivot, const std::function<bool(float)>& accept, int maxFrames = 600) {
    if (!pivot) return false;
    return Game().StepUntil([&] { return accept(NeedleDeviation(pivot->LocalEulerAngles().z)); }, maxFrames);
  }
  bool WaitForWinningNeedle(engine::Transform* pivot, int maxFrames = 600) {
    return WaitForNeedle(pivot, [](float d) { return d <= WIN_READING; }, maxFrames);
  }
  bool WaitForLosingNeedle(engine::Transform* pivot, int maxFrames = 600) {
    return WaitForNeedle(pivot, [](float d) { return d >= LOSS_READING; }, maxFrames);
  }

 private:
  std::vector<PanelShow> shows_;
};

}  // namespace Brisko::Action::testing

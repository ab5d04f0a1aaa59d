// The shipped layout on every level and screen shape: the arcs are real (the launch guard is never
// reached), the ball, the target and the holder in play are on screen, and every lane spinner leaves
// the reference player windows to shoot through and a moment to shoot into.
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "minigames/aimed/Mod16/mod16_test_support.h"

namespace mod16_test {
namespace {

constexpr std::pair<int, int> kScreens[3] = {{1080, 2340}, {1080, 1920}, {1200, 1920}};

// The times after the launch at which a ball of this shape is within a lane spinner's reach and
// its bar height band.
std::vector<float> LaneCrossing(const Mod16Layout& layout, const ShapeLayout& shape) {
  const Vector3 target = shape.levelPlacement + layout.target;
  const Vector3 axis = target + Vector3{0, layout.spinnerAbove, 0};
  const auto launch = Basketball::Base::PlainApexLaunch(shape.ballPosition, target, shape.height, layout.gravity);
  std::vector<float> times;
  if (!launch) return times;
  const float reach = 0.5f * layout.barSize.x + layout.touchShell + layout.ballRadius;
  for (float t = 0; t <= launch->time; t += 1.0f / 960) {
    const Vector3 p = shape.ballPosition + launch->velocity * t + Vector3{0, 0.5f * layout.gravity * t * t, 0};
    if (std::fabs(p.y - axis.y) <= Mod16Game::kBand && std::hypot(p.x - axis.x, p.z - axis.z) <= reach) times.push_back(t);
  }
  return times;
}

// The longest run of tap moments, in seconds, at which every bar keeps `clear` degrees from the
// path through the whole crossing; and whether some tap meets a bar within `blocked` at mid-crossing.
std::pair<float, bool> Windows(const SpinnerLayout& spinner, const std::vector<float>& crossing) {
  const float rate = 360.0f / spinner.duration;
  const float step = 0.1f;
  const float period = spinner.kind == SpinnerKind::Cross ? 90.0f : 180.0f;
  std::vector<bool> ok;
  bool anyBlocked = false;
  const float mid = 0.5f * (crossing.front() + crossing.back());
  for (float phase = 0; phase < period; phase += step) {
    bool clear = true;
    for (float t : crossing) {
      for (float bar = 0; bar < 180; bar += period) clear = clear && FromPath(phase + bar + rate * t) >= Mod16Game::kClear;
    }
    ok.push_back(clear);
    for (float bar = 0; bar < 180; bar += period) anyBlocked = anyBlocked || FromPath(phase + bar + rate * mid) <= Mod16Game::kBlocked;
  }
  // The runs wrap round the period.
  int best = 0, run = 0;
  for (size_t i = 0; i < 2 * ok.size(); ++i) {
    run = ok[i % ok.size()] ? run + 1 : 0;
    best = std::max(best, std::min(run, static_cast<int>(ok.size())));
  }
  return {static_cast<float>(best) * step / rate, anyBlocked};
}

TEST(Mod16Layout, EveryArcIsRealAndEveryLaneSpinnerLeavesWindows) {
  const Mod16Layout layout;
  for (int s = 0; s < 3; ++s) {
    const ShapeLayout& shape = layout.shapes[static_cast<size_t>(s)];
    SCOPED_TRACE("shape " + std::to_string(s));
    const float dy = (shape.levelPlacement + layout.target).y - shape.ballPosition.y;
    EXPECT_LE(dy, shape.height);
    const std::vector<float> crossing = LaneCrossing(layout, shape);
    ASSERT_FALSE(crossing.empty()) << "the descent passes through the spinners' reach";
    for (size_t l = 0; l < layout.levels.size(); ++l) {
      for (const HolderLayout& holder : layout.levels[l].holders) {
        for (const SpinnerLayout& spinner : holder.spinners) {
          SCOPED_TRACE("level " + std::to_string(l + 1) + " slot " + std::to_string(spinner.slot));
          EXPECT_LT(spinner.slot, holder.turnCount);
          const auto [window, blocked] = Windows(spinner, crossing);
          EXPECT_GE(window, 0.05f);
          EXPECT_TRUE(blocked);
        }
      }
    }
  }
}

TEST(Mod16Layout, TheBallTheTargetAndTheHolderInPlayAreOnScreen) {
  const Mod16Layout layout;
  for (auto [width, height] : kScreens) {
    for (int level = 0; level < static_cast<int>(layout.levels.size()); ++level) {
      SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " level " + std::to_string(level + 1));
      Mod16Game game(AtLevel(level, width, height));
      Mod16Controller& c = game.Controller();
      for (const Vector3& world : {c.initialBallPosition, c.targetTransform->Position(), c.currentHoopsHolder->GetTransform()->Position()}) {
        const Vector3 p = Camera::Main()->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0);
        EXPECT_GE(p.x, 0.05f * static_cast<float>(width));
        EXPECT_LE(p.x, 0.95f * static_cast<float>(width));
        EXPECT_GE(p.y, 0.05f * static_cast<float>(height));
        EXPECT_LE(p.y, 0.95f * static_cast<float>(height));
      }
    }
  }
}

}  // namespace
}  // namespace mod16_test

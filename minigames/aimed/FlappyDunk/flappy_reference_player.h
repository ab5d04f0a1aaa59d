#pragma once
// The reference player of FlappyDunk's tests and benchmark: it plays the level through the test
// driver's touches, reading the ball and the hoops from the scene's singletons.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/FlappyDunk/FlappyDunkLayout.h"
#include "minigames/aimed/FlappyDunk/GameManager.h"
#include "minigames/aimed/FlappyDunk/LevelManager.h"

namespace flappy_test {

using namespace engine;
using namespace Basketball::FlappyDunk;

// Where the ball, kicked now, comes down through height `y` (falling), stepping as the physics does:
// the kick's step gives (2, 6) m/s less that step's gravity, then gravity alone. None when the arc
// never falls through `y`.
inline std::optional<float> KickArcCrossing(const FlappyDunkLayout& layout, const Vector3& from, float y, float step = 0.02f) {
  const Vector3 kick = layout.KickVelocity(step);
  float vx = kick.x, vy = kick.y;
  float px = from.x, py = from.y;
  for (int i = 0; i < 400; ++i) {
    vy += layout.newGravity.y * step;
    const float nx = px + vx * step, ny = py + vy * step;
    if (vy < 0 && py >= y && ny < y) return px + (nx - px) * (py - y) / (py - ny);
    px = nx, py = ny;
  }
  return std::nullopt;
}

// The reference player: it keeps the ball about 1 m above the coming ring, tapping whenever it
// sinks below that (under a high ring a little less, see HoldHeight); it gives its last tap for a
// hoop when the kick's arc would come down through ring height within 0.1 m of the ring's centre;
// after a basket it taps as soon as the ball is below the ring. Before the first hoop it keeps the
// ball at its start height.
class ReferencePlayer {
 public:
  ReferencePlayer(engine::testing::TestGame& game, const FlappyDunkLayout& layout) : game_(game), layout_(layout) {}

  // Decides this frame's tap, runs the frame and records placements and baskets.
  void Frame() {
    Frame([this] { game_.Step(1); });
  }
  // The same with the frame run by `step` (the benchmark measures it).
  template <class Step>
  void Frame(Step&& step) {
    const bool tap = Decide();
    if (tap) game_.Press(kTapPoint);
    const int latest = Levels().LatestHoop();
    const int score = Manager().Score();
    step();
    if (tap) game_.Release();
    const double now = Now();
    if (Levels().LatestHoop() != latest || (latest >= 0 && placedAtX_.count(latest) && placedAtX_[latest] != HoopPosition(latest).x)) {
      const int placed = Levels().LatestHoop();
      placements.push_back({placed, now});
      placedAtX_[placed] = HoopPosition(placed).x;
    }
    if (Manager().Score() > score && !placements.empty()) baskets.push_back({placements.back().hoop, now - placements.back().at});
  }
  // Plays until the level ends (or maxSeconds pass); true when it ended.
  bool PlayToEnd(double maxSeconds = 60) {
    const double until = Now() + maxSeconds;
    while (!Manager().GameOver() && Now() < until) Frame();
    return Manager().GameOver();
  }

  struct Placement {
    int hoop;
    double at;
  };
  struct Basket {
    int hoop;
    double afterPlacement;  // seconds after the placement of the hoop placed last
  };
  std::vector<Placement> placements;
  std::vector<Basket> baskets;
  int taps = 0;

 private:
  static constexpr Vector2 kTapPoint{540, 900};

  double Now() const { return static_cast<double>(game_.Frame()) * game_.GetOptions().frameTime; }
  static GameManager& Manager() { return *GameManager::Instance(); }
  static LevelManager& Levels() { return *LevelManager::Instance(); }
  static Vector3 BallPosition() { return Manager().Ball()->Position(); }
  static Vector3 HoopPosition(int index) { return Levels().hoops[static_cast<size_t>(index)]->GetTransform()->Position(); }

  bool Decide() {
    LevelManager& levels = Levels();
    const Vector3 ball = BallPosition();
    if (!Manager().HasGameStarted()) return Tap(true);
    // A kick there does nothing.
    if (ball.y >= layout_.topBound) return false;
    const int latest = levels.LatestHoop();
    if (committed_ >= 0) {
      const Vector3 ring = HoopPosition(committed_);
      const bool scored = Manager().Score() > scoreAtCommit_;
      if (scored && ball.y < ring.y) return Tap(Release());
      if (ball.x > ring.x + kPassed || ball.y < ring.y - 0.8f) {
        Release();
      } else {
        return false;
      }
    }
    // The coming ring: the hoop placed last, until the ball has passed it (a scored one included:
    // the ball climbs out over its board).
    if (latest < 0 || HoopPosition(latest).x + kPassed < ball.x) return ball.y < start_ && Tap(true);
    const Vector3 ring = HoopPosition(latest);
    if (latest != done_ && ring.x - ball.x > 0.3f) {
      if (auto cross = KickArcCrossing(layout_, ball, ring.y); cross && std::fabs(*cross - ring.x) <= 0.1f) {
        committed_ = latest;
        scoreAtCommit_ = Manager().Score();
        return Tap(true);
      }
    }
    return ball.y < HoldHeight(ring.y) && Tap(true);
  }
  // About 1 m above the ring; under a high ring a little less, so that the whole hop stays below
  // topBound, where a kick does nothing: every moment of the approach can then give the last tap.
  float HoldHeight(float ringY) const {
    const FlappyDunkLayout& layout = layout_;
    return std::min(ringY + 1.0f, layout.topBound - layout.KickClimb(0.02f) - 0.3f);
  }
  bool Tap(bool tap) {
    if (tap) ++taps;
    return tap;
  }
  bool Release() {
    done_ = committed_;
    committed_ = -1;
    return true;
  }

  static constexpr float kPassed = 0.8f;
  engine::testing::TestGame& game_;
  FlappyDunkLayout layout_;
  float start_ = 1.5f;
  int committed_ = -1;
  int done_ = -1;
  int scoreAtCommit_ = 0;
  std::map<int, float> placedAtX_;
};

}  // namespace flappy_test

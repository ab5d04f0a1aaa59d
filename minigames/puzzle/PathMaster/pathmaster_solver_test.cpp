// The shipped levels run through the plain model of the rules: the recording rule and the
// runner's step as the game calls them, runners as discs, targets' triggers and Diamonds as boxes
// on the ground. Every reference stroke set wins with room to spare; every losing set loses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "minigames/puzzle/PathMaster/PathMasterLayout.h"
#include "minigames/puzzle/PathMaster/PathRules.h"
#include "minigames/puzzle/PathMaster/pathmaster_test_support.h"

namespace path_master_test {
namespace {

// RunModel takes a level through two phases: it records each runner's sampled stroke into a queue
// of points, then steps all runners frame by frame until a loss, a win or the frame limit. It
// tracks the closest approaches on the way, so a test can ask for a margin and not just for a
// result. Strokes supplies the set to play, reference or losing. The last test boots the real game
// instead, because screen positions need its camera.
constexpr float kDt = 1.0f / 60.0f;

// allScored and lost are never both true, and endFrame stays 0 if neither came within the frame
// limit. A closest distance stays infinite when there is nothing to measure, as on a level without
// Diamonds, and then passes any minimum.
struct RunOutcome {
  bool allScored = false;
  bool lost = false;             // two runners within 0.7, or one onto a Diamond
  bool lostBeforeAnyScore = false;
  int endFrame = 0;
  float closestCentres = std::numeric_limits<float>::infinity();
  float closestDiamond = std::numeric_limits<float>::infinity();  // capsule surface to box
};

// Distance in x-z from a point to a box of half extents h around c (0 inside).
float BoxDistance(const Vector3& p, const Vector2& c, float hx, float hz) {
  const float dx = std::max(std::abs(p.x - c.x) - hx, 0.0f);
  const float dz = std::max(std::abs(p.z - c.y) - hz, 0.0f);
  return std::sqrt(dx * dx + dz * dz);
}

// Needs one stroke per runner, in the order of level.runners; strokes[i] is read without a check.
RunOutcome RunModel(const PathMasterLayout& layout, const LevelLayout& level, const std::vector<std::vector<Vector2>>& strokes) {
  const size_t n = level.runners.size();
  std::vector<PointQueue> paths(n);
  std::vector<RunnerMotion> motion(n);
  std::vector<bool> scored(n, false);
  for (size_t i = 0; i < n; ++i) {
    const RunnerLayout& r = level.runners[i];
    PathRecording rec;
    const Vector3 aim = layout.TargetObj(r);
    const Vector3 root = layout.HoopBase(r);
    const std::vector<Vector3> points = layout.SampledStroke(r, strokes[i]);
    Vector3 linePoint;
    for (size_t k = 1; k < points.size(); ++k) {  // the press point is not a drag
      const Vector3 p{points[k].x, layout.tileCentreY, points[k].z};
      // The loop does not stop at a snap, so leaving the rest of the stroke out rests on canRecord
      // being false from then on.
      if (IsNearTheGoal(p, root, aim)) {
        PathRecorder({aim.x, layout.tileCentreY, aim.z}, rec, linePoint);
        rec.canRecord = false;
      } else {
        PathRecorder(p, rec, linePoint);
      }
    }
    paths[i].AssignFrom(rec.path);
    RunnerMotion& m = motion[i];
    m.position = {r.tileX, 0.02f, layout.tileZ};
    m.rotation = Quaternion::Identity();
    // Under three points the runner stays put, as in the game. With three, taking the first as the
    // next goal still leaves two in the queue for Last to read.
    if (paths[i].Count() >= 3) {
      m.nextPos = paths[i].Dequeue();
      // Brought down to the runner's own height, so that the first step is level.
      m.nextPos.y = m.position.y;
      m.canMove = true;
      m.isLastPointTarget = Vector3::Distance(paths[i].Last(), aim) < kTargetReach;
    }
  }
  RunOutcome out;
  const float reach = layout.runnerRadius;
  for (int frame = 1; frame <= 900; ++frame) {
    // All runners move before anything is checked, so the distances compare positions from the
    // same frame.
    for (size_t i = 0; i < n; ++i) RunnerStep(motion[i], paths[i], layout.playerSpeed, kDt);
    for (size_t i = 0; i < n; ++i) {
      const Vector3 aim = layout.TargetObj(level.runners[i]);
      if (!scored[i] && BoxDistance(motion[i].position, {aim.x, aim.z}, layout.targetTriggerSize.x / 2,
                                    layout.targetTriggerSize.z / 2) < reach) {
        scored[i] = true;
        // A runner that has scored stops but stays in the pair check below, so it can still be run
        // into.
        motion[i].canMove = false;
      }
      for (size_t j = i + 1; j < n; ++j) {
        Vector3 d = motion[i].position - motion[j].position;
        d.y = 0;
        out.closestCentres = std::min(out.closestCentres, d.Magnitude());
        // Just the first loss is recorded; a later contact in the same frame cannot change
        // lostBeforeAnyScore.
        if (d.Magnitude() < 2 * reach && !out.lost) {
          out.lost = true;
          out.lostBeforeAnyScore = std::none_of(scored.begin(), scored.end(), [](bool s) { return s; });
        }
      }
      for (const Vector2& c : level.diamonds) {
        // BoxDistance is 0 inside the box, so the gap turns negative on overlap and goes no lower
        // than −reach.
        const float gap = BoxDistance(motion[i].position, c, layout.diamondSize.x / 2, layout.diamondSize.z / 2) - reach;
        out.closestDiamond = std::min(out.closestDiamond, gap);
        if (gap < 0 && !out.lost) {
          out.lost = true;
          out.lostBeforeAnyScore = std::none_of(scored.begin(), scored.end(), [](bool s) { return s; });
        }
      }
    }
    // Tested before the win, so a frame with both the last score and a contact counts as lost.
    if (out.lost) {
      out.endFrame = frame;
      return out;
    }
    if (std::all_of(scored.begin(), scored.end(), [](bool s) { return s; })) {
      out.allScored = true;
      out.endFrame = frame;
      return out;
    }
  }
  return out;
}

std::vector<std::vector<Vector2>> Strokes(const LevelLayout& level, bool reference) {
  std::vector<std::vector<Vector2>> out;
  for (const RunnerLayout& r : level.runners) out.push_back(reference ? r.stroke : r.losingStroke);
  return out;
}

TEST(PathMasterSolver, EveryReferenceSetWinsWithRoomToSpare) {
  const PathMasterLayout layout;
  for (size_t l = 0; l < layout.levels.size(); ++l) {
    SCOPED_TRACE(l + 1);
    const RunOutcome out = RunModel(layout, layout.levels[l], Strokes(layout.levels[l], true));
    EXPECT_TRUE(out.allScored);
    EXPECT_FALSE(out.lost);
    // Twice the 0.7 at which two runners touch.
    EXPECT_GE(out.closestCentres, 1.4f);
    EXPECT_GE(out.closestDiamond, 0.45f);
  }
}

TEST(PathMasterSolver, EveryLosingSetLosesBeforeAnyoneScores) {
  const PathMasterLayout layout;
  for (size_t l = 0; l < layout.levels.size(); ++l) {
    SCOPED_TRACE(l + 1);
    const RunOutcome out = RunModel(layout, layout.levels[l], Strokes(layout.levels[l], false));
    EXPECT_TRUE(out.lost);
    EXPECT_TRUE(out.lostBeforeAnyScore);
    EXPECT_FALSE(out.allScored);
  }
  // Level 3: RED alone straight into the Diamond, the others on their reference strokes.
  const LevelLayout& three = layout.levels[2];
  // Checked before the cast below, which would turn a negative index into a huge one.
  ASSERT_GE(three.diamondLoser, 0);
  std::vector<std::vector<Vector2>> strokes = Strokes(three, true);
  // With no waypoints left, the sampled stroke goes straight from the tile to the target.
  strokes[static_cast<size_t>(three.diamondLoser)].clear();
  const RunOutcome out = RunModel(layout, three, strokes);
  EXPECT_TRUE(out.lostBeforeAnyScore);
  EXPECT_LT(out.closestDiamond, 0);
}

TEST(PathMasterSolver, EveryTileTargetAndDiamondIsOnScreen) {
  PathMasterGame game;
  const PathMasterLayout& layout = game.Layout();
  const float w = 1080, h = 1920;
  auto inside = [&](const Vector3& p, const char* what) {
    const std::optional<Vector2> s = game.ToScreen(p);
    // Inside the lambda an ASSERT ends that call alone, so the remaining points are still checked.
    ASSERT_TRUE(s.has_value());
    // A margin of 5 percent on each side: x from 54 to 1026 and y from 96 to 1824.
    EXPECT_TRUE(s->x >= 0.05f * w && s->x <= 0.95f * w && s->y >= 0.05f * h && s->y <= 0.95f * h)
        << what << " at " << p.x << ", " << p.y << ", " << p.z << " → " << s->x << ", " << s->y;
  };
  // The points of all levels are projected through the camera of the one level that is booted.
  for (const LevelLayout& level : layout.levels) {
    for (const RunnerLayout& r : level.runners) {
      inside(layout.TileCentre(r), "tile");
      inside(layout.TargetObj(r), "aiming point");
      inside(layout.HoopBase(r) + Vector3{0, layout.backboardY + layout.backboardSize.y / 2, 0}, "backboard top");
    }
    for (const Vector2& d : level.diamonds) inside({d.x, layout.diamondSize.y, d.y}, "diamond");
  }
}

}  // namespace
}  // namespace path_master_test

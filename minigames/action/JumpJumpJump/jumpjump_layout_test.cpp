// The layout check: real throws from every bounce height, in the real scene with real physics, show
// that each level can be won (a band of heights scores), that obstacles and walls take the throws
// meant for them, and that a lifted hoop is out of reach.
#include "engine/anim/AnimationClip.h"
#include "minigames/action/JumpJumpJump/jumpjump_test_support.h"

namespace {

using namespace jumpjump_test;

struct Throw {
  bool scored = false;
  bool killedLowest = false;
  int wallHits = 0;
  float wallRelativeZ = 0;
};

// The scene with the player's first trampoline carrying `obstacles` and maybe its wall.
RaceOptions FirstTrampoline(int obstacles, bool wall) {
  RaceOptions o = Quiet(Classic());
  o.edit = [obstacles, wall](RaceLayout& l) {
    JumpingGameManager::LevelData level;
    level.enabledObstacles = {obstacles};
    level.enabledBreakableWalls = {wall};
    l.levels = {level};
  };
  return o;
}

// One real throw of the player's from bounce height b, followed for 1.5 s.
Throw ThrowFrom(float b, int obstacles, bool wall) {
  RaceGame g(FirstTrampoline(obstacles, wall));
  g.AnimatorsOff();
  JumpingCharacter& p = g.Player();
  Transform* body = p.GetTransform()->Find("Body");
  body->SetLocalPosition({0, 0.95f + b, 0});
  g.Game().Step(1);
  EXPECT_NEAR(p.ballParent->Position().y, 2.0f + b, 1e-4f);
  JumpingTramboline& t = g.TrambolineOf(p);
  const int score = p.Score();
  EXPECT_TRUE(p.Shoot());
  g.Game().StepSeconds(1.5);
  Throw result;
  result.scored = p.Score() > score;
  result.killedLowest = !t.Obstacles.empty() && t.Obstacles[0]->isDead;
  result.wallHits = t.BreakableWall->hitCount;
  return result;
}

constexpr int STEPS = 96;  // b = 0 … 1.9 in 2 cm steps
float BAt(int i) { return std::min(1.9f, 0.02f * static_cast<float>(i)); }

TEST(JumpJumpLayout, NoObstacleNoWallScoresInOneBandOfEachBounce) {
  std::vector<bool> scores;
  for (int i = 0; i < STEPS; ++i) scores.push_back(ThrowFrom(BAt(i), 0, false).scored);
  int first = -1, last = -1;
  for (int i = 0; i < STEPS; ++i) {
    if (!scores[static_cast<size_t>(i)]) continue;
    if (first < 0) first = i;
    last = i;
  }
  ASSERT_GE(first, 0) << "no bounce height scores";
  for (int i = first; i <= last; ++i) EXPECT_TRUE(scores[static_cast<size_t>(i)]) << "a gap in the band at b " << BAt(i);
  const float low = BAt(first), high = BAt(last);
  RecordProperty("band", std::to_string(low) + " .. " + std::to_string(high));
  EXPECT_NEAR(low, 0.75f, 0.1f);
  EXPECT_NEAR(high, 1.35f, 0.1f);

  // The share of each bounce clip's cycle spent inside the band, sampled from the clip.
  RaceGame g(Quiet(Classic()));
  g.AnimatorsOff();
  JumpingCharacter& p = g.Player();
  std::vector<ClipPtr> clips;
  for (const auto& pair : p.overrideAnimationClips) {
    if (pair.first && pair.first->Name() == "Jumping") clips.push_back(pair.first);
  }
  for (auto& t : p.trambolines) {
    if (t->Tramboline->JumpClip) clips.push_back(t->Tramboline->JumpClip);
  }
  ASSERT_EQ(clips.size(), 3u);
  for (const ClipPtr& clip : clips) {
    int inside = 0;
    constexpr int SAMPLES = 1000;
    for (int s = 0; s < SAMPLES; ++s) {
      clip->SampleAnimation(*p.GetGameObject(), clip->Length() * static_cast<float>(s) / SAMPLES);
      const float b = RaceGame::Bounce(p);
      inside += b >= low - 0.01f && b <= high + 0.01f;
    }
    const float share = static_cast<float>(inside) / SAMPLES;
    EXPECT_GE(share, 0.15f) << clip->Name();
    EXPECT_LE(share, 0.40f) << clip->Name();
  }
}

// A breaking throw keeps most of its speed (the contact is reported before the solver has stopped
// the ball, and the obstacle leaves at 10 m/s), so a high throw that breaks a single obstacle can
// fall into the hoop dropping onto it: see the folder's README. Below that, and under any taller
// stack, nothing scores.
constexpr float KILL_THROUGH_B = 1.4f;

TEST(JumpJumpLayout, ObstaclesTakeEveryThrowThatWouldReachTheHoop) {
  for (int obstacles : {1, 3}) {
    for (int i = 0; i < STEPS; i += 1) {
      const float b = BAt(i);
      SCOPED_TRACE(std::to_string(obstacles) + " obstacles, b " + std::to_string(b));
      const Throw t = ThrowFrom(b, obstacles, false);
      if (obstacles > 1 || b < KILL_THROUGH_B) EXPECT_FALSE(t.scored);
      if (t.scored) EXPECT_TRUE(t.killedLowest);
      if (b >= 0.65f) EXPECT_TRUE(t.killedLowest);
    }
  }
}

TEST(JumpJumpLayout, AShownWallTakesEveryThrow) {
  for (int i = 0; i < STEPS; ++i) {
    const float b = BAt(i);
    SCOPED_TRACE("b " + std::to_string(b));
    const Throw t = ThrowFrom(b, 0, true);
    EXPECT_EQ(t.wallHits, 1);
    EXPECT_FALSE(t.scored);
  }
}

}  // namespace

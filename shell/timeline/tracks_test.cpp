// The four track kinds on a director stepped by hand, and the spinning prop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/testing/TestGame.h"
#include "engine/tween/BezierSpline.h"
#include "shell/timeline/BallDribble.h"
#include "shell/timeline/BezierCurveTween.h"
#include "shell/timeline/Obstacle.h"
#include "shell/timeline/PostProcessing.h"
#include "shell/timeline/RotationTween.h"

namespace {

using namespace engine;
using engine::testing::TestGame;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Both scenes are empty; the second gives the unload tests somewhere to go.
Content TwoScenes() {
  Content content;
  content.AddScene("Tracks", [](Scene&) {});
  content.AddScene("Other", [](Scene&) {});
  return content;
}

class TracksTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running on a game that did not boot.
  void SetUp() override { ASSERT_TRUE(game.Boot("Tracks")); }

  // A director on its own object, updated only by the test.
  PlayableDirector* MakeDirector(std::shared_ptr<TimelineAsset> asset) {
    // The fixture shares ownership, so the asset lives on after the helper that built it returns.
    asset_ = std::move(asset);
    auto* director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    // Stepping the game must not move the timeline, or the exact times in the tests would drift.
    director->timeUpdateMode = DirectorUpdateMode::Manual;
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->SetAsset(asset_);
    return director;
  }
  // Jumps to `time` and evaluates there.
  static void At(PlayableDirector& director, double time) {
    director.SetTime(time);
    director.Evaluate();
  }
  // Two points make a straight path, so t = 0.5 is expected at the midpoint.
  static BezierSpline* Line(const char* name, const Vector3& from, const Vector3& to) {
    auto* spline = GameObject::Create(name)->AddComponent<BezierSpline>();
    spline->AddPoint(from);
    spline->AddPoint(to);
    return spline;
  }

  // Declared before asset_, so it is destroyed after it.
  TestGame game{TwoScenes()};
  std::shared_ptr<TimelineAsset> asset_;
};

// Clip A covers 1 to 3 and clip B 4 to 6, which leaves a gap to show the hold and a time after
// both. The advances add up to 0.5, 1, 2, 3.5, 5 and 8.
TEST_F(TracksTest, BezierLeavesTheObjectBeforeItsStartHoldsTheEndAndTheLaterClipWins) {
  BezierSpline* first = Line("First", {0, 0, 0}, {10, 0, 0});
  BezierSpline* second = Line("Second", {0, 5, 0}, {0, 5, 10});
  auto asset = std::make_shared<TimelineAsset>();
  // Longer than the last clip's end at 6, so that time 8 is still inside the timeline.
  asset->fixedDuration = 10;
  auto& track = asset->AddTrack<BezierCurveTweenTrack>("Mover");
  auto clipA = std::make_shared<BezierCurveTweenClip>();
  clipA->spline.exposedName = "first";
  clipA->templateBehaviour.matchRotation = true;
  auto clipB = std::make_shared<BezierCurveTweenClip>();
  clipB->spline.exposedName = "second";
  track.AddClip(clipA, 1, 2);
  track.AddClip(clipB, 4, 2);
  Transform* mover = GameObject::Create("Mover")->GetTransform();
  // Neither spline passes through this point, so a write before the start would show.
  mover->SetPosition({7, 7, 7});
  PlayableDirector* director = MakeDirector(asset);
  director->SetReferenceValue("first", first);
  director->SetReferenceValue("second", second);
  director->SetGenericBinding("Mover", mover);
  director->Play();

  director->Advance(0.5);
  ExpectNear(mover->Position(), {7, 7, 7});
  director->Advance(0.5);  // exactly at the start: t = 0 is not started
  ExpectNear(mover->Position(), {7, 7, 7});
  // Time 2 is halfway through A: (2 - 1) / 2 = 0.5.
  director->Advance(1.0);
  ExpectNear(mover->Position(), {5, 0, 0});
  ExpectNear(mover->Forward(), {1, 0, 0});
  director->Advance(1.5);  // 3.5: A is over, B has not started
  ExpectNear(mover->Position(), {10, 0, 0});
  // A still writes {10, 0, 0} with t clamped to 1, then B writes its midpoint, (5 - 4) / 2 = 0.5,
  // over it.
  director->Advance(1.5);  // 5.0: both count, B is later in the track
  ExpectNear(mover->Position(), {0, 5, 5});
  // B's t is (8 - 4) / 2 = 2, clamped to 1, which is its end point.
  director->Advance(3.0);
  ExpectNear(mover->Position(), {0, 5, 10});
}

// The binding is a GameObject, so the mixer's cast to Transform yields null and it returns before
// it looks at any clip. The spline name has no reference either, so building the clip must cope
// with a null spline.
TEST_F(TracksTest, BezierWithoutATransformBindingDoesNothing) {
  auto asset = std::make_shared<TimelineAsset>();
  auto clip = std::make_shared<BezierCurveTweenClip>();
  clip->spline.exposedName = "missing";
  asset->AddTrack<BezierCurveTweenTrack>("Mover").AddClip(clip, 0, 1);
  PlayableDirector* director = MakeDirector(asset);
  GameObject* object = GameObject::Create("NotATransform");
  director->SetGenericBinding("Mover", object);
  director->Play();
  director->Advance(0.5);
  ExpectNear(object->GetTransform()->Position(), {0, 0, 0});
}

TEST_F(TracksTest, DribbleBouncesUnderTheHandAndHoldsTheBallUpAtTheEnd) {
  Transform* hand = GameObject::Create("Hand")->GetTransform();
  hand->SetPosition({3, 2, 4});
  Transform* ball = GameObject::Create("Ball")->GetTransform();
  auto asset = std::make_shared<TimelineAsset>();
  auto clip = std::make_shared<BallDribbleClip>();
  clip->playerHandPos.exposedName = "hand";
  clip->templateBehaviour.yMin = 0.2f;
  clip->templateBehaviour.yMax = 1.2f;
  clip->templateBehaviour.interval = 0.25f;
  clip->templateBehaviour.offset = 0.0f;
  clip->templateBehaviour.dribbleEnd = 0.3f;
  asset->AddTrack<BallDribbleTrack>("Ball").AddClip(clip, 0, 2);
  PlayableDirector* director = MakeDirector(asset);
  director->SetReferenceValue("hand", hand);
  director->SetGenericBinding("Ball", ball);
  struct Row {
    double time;
    float y;
  };
  // At 0.125 the ball is halfway up, 0.2 + 0.5 * 1.0 = 0.7, and 0.625 and 1.625 are the same point
  // in later bounces. The rows 1.8 and 2.0 prove the hold: plain bouncing would give 1.0 and 0.2
  // there.
  for (const Row& row : {Row{0.0, 0.2f}, Row{0.125, 0.7f}, Row{0.25, 1.2f}, Row{0.5, 0.2f}, Row{0.625, 0.7f},
                         Row{1.625, 0.7f}, Row{1.75, 1.2f}, Row{1.8, 1.2f}, Row{2.0, 1.2f}}) {
    SCOPED_TRACE(row.time);
    At(*director, row.time);
    // x and z come from the hand and y from the bounce; the hand's own height of 2 must not show
    // up.
    ExpectNear(ball->Position(), {3, row.y, 4});
  }
  EXPECT_FALSE(game.Log().Contains(LogLevel::Error, "BallDribbleClip"));
}

// With no positive interval there is no bounce to compute, so three different times must give the
// same height. The hand is never placed, hence the expected x and z of 0.
TEST_F(TracksTest, DribbleIntervalZeroHoldsTheBallAtYMinWithOneError) {
  Transform* hand = GameObject::Create("Hand")->GetTransform();
  Transform* ball = GameObject::Create("Ball")->GetTransform();
  auto asset = std::make_shared<TimelineAsset>();
  auto clip = std::make_shared<BallDribbleClip>();
  clip->playerHandPos.exposedName = "hand";
  clip->templateBehaviour.yMin = 0.5f;
  clip->templateBehaviour.yMax = 1.5f;
  clip->templateBehaviour.interval = 0.0f;
  asset->AddTrack<BallDribbleTrack>("Ball").AddClip(clip, 0, 2);
  PlayableDirector* director = MakeDirector(asset);
  director->SetReferenceValue("hand", hand);
  director->SetGenericBinding("Ball", ball);
  for (double time : {0.0, 0.3, 1.0}) {
    At(*director, time);
    ExpectNear(ball->Position(), {0, 0.5f, 0});
  }
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "interval 0.000000 is not positive"));
}

// The clip covers 1 to 3 and blends in over its first second, so the weight is 0 at 0.5, one half
// at 1.5 and 1 at 2.5.
TEST_F(TracksTest, RotationFollowsTheBlendWeight) {
  Transform* door = GameObject::Create("Door")->GetTransform();
  auto asset = std::make_shared<TimelineAsset>();
  asset->fixedDuration = 4;
  auto clip = std::make_shared<RotationTweenClip>();
  clip->templateBehaviour.eulerAnglesStart = {0, 10, 0};
  clip->templateBehaviour.eulerAnglesEnd = {0, 90, 0};
  TimelineClip& placed = asset->AddTrack<RotationTweenTrack>("Door").AddClip(clip, 1, 2);
  placed.blendIn = 1.0;
  PlayableDirector* director = MakeDirector(asset);
  director->SetGenericBinding("Door", door);
  // Outside the clip's range of 10 to 90, so any write at weight 0 would be seen.
  door->SetEulerAngles({0, 200, 0});
  At(*director, 0.5);
  EXPECT_NEAR(door->EulerAngles().y, 200, 1e-3) << "weight 0 leaves the object";
  At(*director, 1.5);
  // 10 + (90 - 10) * 0.5 = 50.
  EXPECT_NEAR(door->EulerAngles().y, 50, 1e-3) << "half weight: halfway";
  At(*director, 2.5);
  EXPECT_NEAR(door->EulerAngles().y, 90, 1e-3);
}

class PostProcessingTest : public TracksTest {
 protected:
  static int VolumeCount() { return static_cast<int>(FindObjectsOfType<PostProcessVolume>(true).size()); }

  // Builds and starts a track with two clips: one with a profile from 1 to 3 with half-second
  // fades, and one without from 3.5 to 4.5. One volume is therefore expected, not two.
  PlayableDirector* Build() {
    profile = std::make_shared<PostProcessProfile>();
    profile->name = "Dusk";
    profile->effects.push_back({"Vignette", true, {{"intensity", 0.4f}}});
    auto asset = std::make_shared<TimelineAsset>();
    auto& track = asset->AddTrack<PostProcessingPlayable::PostProcessTrack>("Grade");
    auto withProfile = std::make_shared<PostProcessingPlayable::PostProcessClip>();
    withProfile->postProcessProfile = profile;
    TimelineClip& clip = track.AddClip(withProfile, 1, 2);
    clip.blendIn = 0.5;
    clip.blendOut = 0.5;
    track.AddClip(std::make_shared<PostProcessingPlayable::PostProcessClip>(), 3.5, 1);
    PlayableDirector* director = MakeDirector(asset);
    director->Play();
    return director;
  }
  PostProcessVolume* Volume() { return FindObjectOfType<PostProcessVolume>(true); }

  std::shared_ptr<PostProcessProfile> profile;
};

TEST_F(PostProcessingTest, WeightsFollowTheClipAndAClipWithoutAProfilePlays) {
  PlayableDirector* director = Build();
  ASSERT_EQ(VolumeCount(), 1);
  PostProcessVolume* volume = Volume();
  EXPECT_EQ(volume->GetGameObject()->Name(), "PostProcessClip.CreatePlayable: QuickVolume [Profile Dusk]");
  EXPECT_EQ(volume->SharedProfile(), profile) << "shared, not copied";
  EXPECT_TRUE(volume->isGlobal);
  EXPECT_EQ(volume->priority, 1.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "the clip has no profile"));
  struct Row {
    double time;
    float weight;
  };
  // 1.25 is 0.25 seconds into the 0.5 second fade in, and 2.75 is 0.25 seconds before the end at
  // 3, so both give 0.5. The other rows lie before the clip, at full weight, or after it, where
  // the weight must be back at 0.
  for (const Row& row : {Row{0.5, 0.0f}, Row{1.25, 0.5f}, Row{2.0, 1.0f}, Row{2.75, 0.5f}, Row{3.2, 0.0f}, Row{4.0, 0.0f}}) {
    SCOPED_TRACE(row.time);
    At(*director, row.time);
    EXPECT_NEAR(volume->Weight(), row.weight, 1e-4);
  }
  director->Play();
  director->Advance(4.4);  // through the clip without a profile
  EXPECT_FALSE(game.Log().Contains(LogLevel::Error, "PostProcess"));
}

// Stopping must remove the volume and leave the profile, which the clip and this fixture share.
TEST_F(PostProcessingTest, VolumesGoAtTeardown) {
  PlayableDirector* director = Build();
  At(*director, 2.0);
  ASSERT_EQ(VolumeCount(), 1);
  director->Stop();
  // The count is taken after a step, so the test does not depend on Destroy acting at once.
  game.Step();
  EXPECT_EQ(VolumeCount(), 0);
  EXPECT_NE(profile, nullptr);
  EXPECT_EQ(profile->effects.size(), 1u) << "the profile stays";
}

// Nobody calls Stop here; the scene load alone has to clear the volume away.
TEST_F(PostProcessingTest, VolumesGoWhenTheSceneUnloadsMidPlay) {
  PlayableDirector* director = Build();
  director->Advance(2.0);
  ASSERT_EQ(VolumeCount(), 1);
  ASSERT_TRUE(game.LoadScene("Other"));
  game.Step();
  EXPECT_EQ(VolumeCount(), 0);
}

// The director outlives the scene but its volume does not, so the behaviour is left with a
// reference that reads absent. The advance takes the mixer past it, and Stop takes
// OnPlayableDestroy through its early return.
TEST_F(PostProcessingTest, APersistentDirectorSkipsAVolumeItsSceneTookAlong) {
  PlayableDirector* director = Build();
  DontDestroyOnLoad(director->GetGameObject());
  director->Advance(1.5);
  ASSERT_TRUE(game.LoadScene("Other"));
  game.Step();
  EXPECT_EQ(VolumeCount(), 0);
  director->Advance(0.5);
  director->Stop();
  game.Step();
  EXPECT_FALSE(game.Log().Contains(LogLevel::Error, "PostProcess"));
}

// At 90 degrees per second a turn takes 360 / 90 = 4 seconds. The rows at 5 and 9 seconds fall in
// the second and third turns, so they fail if Spin does not start itself again. Clockwise, one
// second gives -90, read back as 270.
TEST(ObstacleTest, OneTurnPerFourSecondsAtNinetyAndClockwiseRunsTowardsMinus360) {
  struct Row {
    bool clockwise;
    double seconds;
    float z;  // read-back, in [0, 360)
  };
  for (const Row& row : {Row{false, 1.0, 90}, Row{false, 2.0, 180}, Row{false, 5.0, 90}, Row{false, 9.0, 90},
                         Row{true, 1.0, 270}, Row{true, 5.0, 270}}) {
    SCOPED_TRACE(std::to_string(row.clockwise) + " " + std::to_string(row.seconds));
    // A new game for each row, so the angle starts from 0 and no tween carries over.
    TestGame game(TwoScenes());
    ASSERT_TRUE(game.Boot("Tracks"));
    auto* obstacle = GameObject::Create("Obstacle")->AddComponent<Obstacle>();
    obstacle->rotationSpeed = 90;
    obstacle->rotationClockwise = row.clockwise;
    // Start runs in this step and reads both fields, so they have to be set before it.
    game.Step();
    EXPECT_EQ(obstacle->rotationDir, row.clockwise ? -1 : 1);
    game.StepSeconds(row.seconds);
    // One frame of 1/60 s is 1.5 degrees at this speed.
    EXPECT_NEAR(obstacle->GetTransform()->LocalEulerAngles().z, row.z, 2.0f);
  }
}

}  // namespace

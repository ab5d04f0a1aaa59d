/*
 * Tests clip playback in layers: which events a playhead crosses, how a clip treats bad input and
 * missing children, how the clip player starts, stops and loops, and how blend shape curves mix.
 * The crossing tests feed hand-made time windows to ForEachCrossedEvent and need no game, while
 * the others create a TestGame. The player tests share a fixture with one one-shot and one looping
 * clip, and a component that records their events by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/EventWindow.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// Names each event after its time in hundredths, so 0.5 becomes E50 and the expected lists read as
// times. Rounding keeps a float just under a whole number from being cut to the one below.
std::shared_ptr<AnimationClip> ClipWithEvents(float length, bool loop, std::initializer_list<float> times) {
  auto clip = std::make_shared<AnimationClip>("C", length, loop);
  for (float t : times) clip->AddEvent(t, "E" + std::to_string(static_cast<int>(std::lround(t * 100))));
  return clip;
}

// Keeps the names in firing order with repeats, so comparing lists checks order and count as well
// as which events fired.
std::vector<std::string> Crossed(const ClipPtr& clip, double from, double to, bool includeStart) {
  std::vector<std::string> out;
  EventWindow w{clip, from, to, clip->Length(), includeStart, true};
  ForEachCrossedEvent(w, [&](const AnimationEvent& e) { out.push_back(e.method); });
  return out;
}

using Names = std::vector<std::string>;

TEST(EventWindowTest, FiresWhatThePlayheadCrosses) {
  auto loop = ClipWithEvents(1.0f, true, {0.0f, 0.5f});
  auto once = ClipWithEvents(1.0f, false, {0.0f, 0.5f, 1.0f});
  struct Case {
    const char* what;
    ClipPtr clip;
    double from, to;
    bool includeStart;
    Names expected;
  };
  // The times are running play times, not positions within the clip. On the 1-second loop, 0.4 to
  // 2.6 passes 0.5, 1.0, 1.5, 2.0 and 2.5, giving E50, E0, E50, E0, E50. Going back from 1.6 to
  // 0.4 passes 1.5, 1.0 and 0.5. For the one-shot clip, times past 1.0 count as 1.0, so 1.5 to 2.5
  // is an empty window.
  const Case cases[] = {
      {"half-open: the start is excluded", loop, 0.5, 0.9, false, {}},
      {"half-open: the end is included", loop, 0.4, 0.5, false, {"E50"}},
      {"a play's first window includes its start", loop, 0.0, 0.1, true, {"E0"}},
      {"every loop fires again", loop, 0.4, 2.6, false, {"E50", "E0", "E50", "E0", "E50"}},
      {"the loop boundary fires the event at 0", loop, 0.9, 1.0, false, {"E0"}},
      {"backwards in reverse order", loop, 1.6, 0.4, false, {"E50", "E0", "E50"}},
      {"a clip that does not loop is held past its end", once, 0.4, 5.0, false, {"E50", "E100"}},
      {"nothing more once past the end", once, 1.5, 2.5, false, {}},
      {"an empty window fires nothing", loop, 0.5, 0.5, false, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Crossed(c.clip, c.from, c.to, c.includeStart), c.expected) << c.what;
}

TEST(EventWindowTest, AHugeJumpFiresABoundedNumberOfLoops) {
  auto tiny = ClipWithEvents(0.001f, true, {0.0005f});
  int count = 0;
  // A million seconds over a 0.001-second loop is a billion wraps; firing them all would stall a
  // frame, hence the cap. With one event in the clip, count follows the loops visited.
  EventWindow w{tiny, 0.0, 1e6, 0.001, false, true};
  ForEachCrossedEvent(w, [&](const AnimationEvent&) { ++count; });
  EXPECT_LE(count, kMaxEventLoopsPerUpdate + 1);
  EXPECT_GT(count, 0);
}

TEST(AnimationClipTest, RefusesInvalidLengthsAndEventTimes) {
  // Created before the clip, so its log is there to receive the error about the length.
  TestGame game;
  // NaN compares false with everything, so a plain test for a negative length would let it
  // through.
  AnimationClip bad("Bad", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(bad.Length(), 0.0f);
  bad.SetLength(-2.0f);
  EXPECT_EQ(bad.Length(), 0.0f);
  bad.AddEvent(std::numeric_limits<float>::infinity(), "Never");
  EXPECT_TRUE(bad.Events().empty());
  EXPECT_EQ(bad.WrapTime(3.0), 0.0f) << "a zero-length clip always reads its only frame";
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "length"));
}

TEST(AnimationClipTest, SampleAnimationPosesChildrenByPathAndSkipsMissingOnes) {
  TestGame game;
  game.Boot();
  GameObject* root = GameObject::Create("Root");
  GameObject* arm = GameObject::Create("Arm", root->GetTransform());
  GameObject* hand = GameObject::Create("Hand", arm->GetTransform());
  AnimationClip clip("Wave", 2.0f, false);
  clip.SetCurve("", AnimatedProperty::PositionY(), AnimationCurve::Linear(0, 0, 2, 4));
  clip.SetCurve("Arm/Hand", AnimatedProperty::RotationZ(), AnimationCurve::Linear(0, 0, 2, 90));
  // No child has this path. The curve must be skipped while the other two still pose their
  // targets.
  clip.SetCurve("Arm/Missing", AnimatedProperty::ScaleX(), AnimationCurve::Linear(0, 1, 2, 3));
  // Halfway through the 2-second clip: 0 to 4 gives 2, and 0 to 90 degrees gives 45.
  clip.SampleAnimation(*root, 1.0f);
  EXPECT_NEAR(root->GetTransform()->LocalPosition().y, 2.0f, 1e-4f);
  EXPECT_NEAR(hand->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-3f);
  clip.SampleAnimation(*root, 10.0f);
  EXPECT_NEAR(root->GetTransform()->LocalPosition().y, 4.0f, 1e-4f) << "held at the end";
}

// --- the plain clip player ---

struct Counter : Component {
  int hits = 0;
  std::vector<int> values;
  void Awake() override {
    RegisterMethod("Hit", std::function<void()>([this] { ++hits; }));
    RegisterMethod("Value", std::function<void(int)>([this](int v) { values.push_back(v); }));
  }
};

struct PlayerFixture : ::testing::Test {
  TestGame game;
  GameObject* go = nullptr;
  ClipPlayer* player = nullptr;
  Counter* counter = nullptr;
  std::shared_ptr<AnimationClip> show, spin;

  void SetUp() override {
    game.Boot();
    show = std::make_shared<AnimationClip>("Show", 0.5f, false);
    show->SetCurve("", AnimatedProperty::ScaleX(), AnimationCurve::Linear(0, 0, 0.5f, 1));
    // Sits exactly on the clip's end, so the player must fire it in the same update that stops the
    // clip.
    show->AddEvent(0.5f, "Hit");
    spin = std::make_shared<AnimationClip>("Spin", 1.0f, true);
    spin->SetCurve("", AnimatedProperty::RotationY(), AnimationCurve::Linear(0, 0, 1, 360));
    spin->AddEvent(0.0f, "Value", 7);
    go = GameObject::Create("Panel");
    counter = go->AddComponent<Counter>();
    player = go->AddComponent<ClipPlayer>();
    // Must come before AddClip, because adding a clip to an enabled player would otherwise start
    // it.
    player->playAutomatically = false;
    // Added first, which makes it the default that Play picks when given no name.
    player->AddClip(show);
    player->AddClip(spin);
  }
};

TEST_F(PlayerFixture, PlaysTheDefaultClipToItsEndThenStopsHoldingTheLastPose) {
  ASSERT_TRUE(player->Play());
  EXPECT_TRUE(player->IsPlaying("Show"));
  game.StepSeconds(0.25);
  // The scale grows by 2 per second, so the tolerance of 0.05 allows 0.025 seconds of drift from
  // frame stepping.
  EXPECT_NEAR(go->GetTransform()->LocalScale().x, 0.5f, 0.05f);
  game.StepSeconds(0.5);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_EQ(counter->hits, 1) << "the event at the clip's end fires once";
  game.StepSeconds(0.5);
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(PlayerFixture, PreparedBindingsLeaveThePoseAloneAndTheFirstPlayAllocatesNothing) {
  // A value that neither the clip's first key nor the default scale would give, so any write to
  // the pose shows.
  go->GetTransform()->SetLocalScale({0.3f, 0.3f, 0.3f});
  player->PrepareBindings();
  game.Step(1);
  EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, 0.3f) << "preparing poses nothing";
  // Counts Play itself and the frames after it, and stops at 0.25 seconds, before the end event at
  // 0.5.
  engine::testing::AllocationCounter::Start();
  ASSERT_TRUE(player->Play());
  game.StepSeconds(0.25);
  EXPECT_EQ(engine::testing::AllocationCounter::Stop(), 0u);
  EXPECT_NEAR(go->GetTransform()->LocalScale().x, 0.5f, 0.05f);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(PlayerFixture, PlayByNameStopsTheOthersAndLoopsFireEachTime) {
  player->Play("Show");
  game.Step(2);
  player->Play("Spin");
  EXPECT_FALSE(player->IsPlaying("Show"));
  game.StepSeconds(2.5);
  // In 2.5 seconds the 1-second loop passes its time-0 event at 0, 1 and 2.
  EXPECT_EQ(counter->values, (std::vector<int>{7, 7, 7})) << "start, then each wrap";
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->Play("Nope"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no clip named 'Nope'"));
}

TEST_F(PlayerFixture, JumpToTheEndWithSpeedAndNormalisedTime) {
  player->Play("Show");
  ClipState* state = player->GetState("Show");
  ASSERT_NE(state, nullptr);
  EXPECT_FLOAT_EQ(state->Length(), 0.5f);
  // Jumping to the end does not skip the finish: the next frame must still write the last pose and
  // stop the clip.
  state->SetNormalizedTime(1.0f);
  game.Step(1);
  EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(player->IsPlaying());

  // The state outlives the stop, so a speed set on it now applies to the next Play. That play
  // starts over, and 0.5 seconds at half speed covers 0.25 of the 0.5-second clip, a normalised
  // time of 0.5.
  state->speed = 0.5f;  // twice as long
  player->Play("Show");
  game.StepSeconds(0.5);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(state->NormalizedTime(), 0.5f, 0.05f);
}

TEST_F(PlayerFixture, PlaysAutomaticallyOnceEnabledWithAClip) {
  // Created inactive, so the clip can be added without starting; activation is what starts it.
  GameObject* other = GameObject::Create("Auto", nullptr, false);
  auto* p = other->AddComponent<ClipPlayer>();
  p->AddClip(spin);
  EXPECT_FALSE(p->IsPlaying());
  other->SetActive(true);
  EXPECT_TRUE(p->IsPlaying("Spin"));

  auto* late = GameObject::Create("Late")->AddComponent<ClipPlayer>();  // enabled before it has a clip
  late->AddClip(show);
  EXPECT_TRUE(late->IsPlaying("Show"));
  late->Stop();
  // Switching the player off and on would start it again if the automatic start were not already
  // used up.
  late->SetEnabled(false);
  late->SetEnabled(true);
  EXPECT_FALSE(late->IsPlaying()) << "only once";
}

// Stands for SkinnedMeshRenderer: the same two calls.
struct FakeSkin : Component {
  float weights[4] = {0, 0, 0, 0};
  float GetBlendShapeWeight(int i) const { return weights[i]; }
  void SetBlendShapeWeight(int i, float w) { weights[i] = w; }
};

TEST(AnimationClipTest, BlendShapeCurvesDriveTheRendererAndBlendAcrossClips) {
  TestGame game;
  game.Boot();
  GameObject* face = GameObject::Create("Face");
  auto* skin = face->AddComponent<FakeSkin>();
  auto blink = std::make_shared<AnimationClip>("Blink", 1.0f, false);
  blink->SetCurve("", AnimatedProperty::BlendShape<FakeSkin>(1), AnimationCurve::Linear(0, 0, 1, 100));
  auto open = std::make_shared<AnimationClip>("Open", 1.0f, false);
  open->SetCurve("", AnimatedProperty::BlendShape<FakeSkin>(1), AnimationCurve::Constant(0, 1, 20));

  blink->SampleAnimation(*face, 0.5f);
  EXPECT_FLOAT_EQ(skin->weights[1], 50.0f);

  // The calls go in order: root, frame, layer, clips, end of layer, then Apply, which writes the
  // mixed result to the renderer.
  PoseBlender blender;
  blender.SetRoot(face);
  blender.BeginFrame();
  blender.BeginLayer();
  // The arguments after the clip are time and weight. At time 1 Blink reads 100 and Open reads 20,
  // so equal weights give 50 + 10 = 60.
  blender.AddClip(blink, 1.0f, 0.5f);
  blender.AddClip(open, 1.0f, 0.5f);
  blender.EndLayer(1.0f);
  blender.Apply();
  EXPECT_FLOAT_EQ(skin->weights[1], 60.0f) << "one channel, mixed from both clips";
}

}  // namespace

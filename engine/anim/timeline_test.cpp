/*
 * Runs PlayableDirector through whole timelines inside a TestGame and judges it by what the tracks
 * and receivers recorded. A custom track supplies the mixer and a template supplies the clip
 * behaviours; both write into one Journal, so the counts cover the whole graph. Tests either step
 * the game, which moves the playhead through time, or set a time and call Evaluate to look at a
 * single frame. The closing test does the same for virtual cameras that compete for one output
 * transform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/VirtualCamera.h"
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/anim/timeline/Tracks.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// What the custom track's behaviours and mixer saw, shared by every copy made from the template.
struct Journal {
  // Behaviours and mixers both add to destroyed, but only behaviours add to created and
  // graphStops. A torn down graph with two clips and one mixer therefore reads 3 destroyed, 2
  // created and 2 stops.
  int created = 0, destroyed = 0, graphStops = 0, plays = 0, pauses = 0;
  double maxWeightSumError = 0.0;
  int overlapFrames = 0;
  std::vector<double> localTimes;  // input 0's, each frame it is active
};

// The journal pointer reaches each behaviour by being copied from the template, so it has to be
// set there before a graph is built: the callbacks use it without a null check.
struct TagBehaviour : PlayableBehaviour {
  Journal* journal = nullptr;
  void OnGraphStart() override { ++journal->created; }
  void OnGraphStop() override { ++journal->graphStops; }
  void OnBehaviourPlay(const FrameInfo&) override { ++journal->plays; }
  void OnBehaviourPause(const FrameInfo&) override { ++journal->pauses; }
  void OnPlayableDestroy() override { ++journal->destroyed; }
};

// Writes the weighted mix of its inputs' local times into the bound object's x.
struct SumMixer : TrackMixer {
  Journal* journal = nullptr;
  void ProcessFrame(const FrameInfo&, Object* binding) override {
    double sum = 0.0;
    int active = 0;
    for (int i = 0; i < InputCount(); ++i) {
      // An input counts as active here by its weight, so a clip that has faded to zero does not
      // make an overlap.
      if (GetInputWeight(i) > 0.0f) ++active;
      sum += GetInputWeight(i);
    }
    // The error is taken only with exactly two weighted inputs. Weights of 0.25 and 0.75 sum to 1
    // and add no error; 0.25 and 0.5 would record 0.25.
    if (active == 2) {
      ++journal->overlapFrames;
      journal->maxWeightSumError = std::max(journal->maxWeightSumError, std::abs(sum - 1.0));
    }
    // Only the first clip's local time is logged, and by its active flag instead of its weight, so
    // a test reading the last entry sees the clip that was added first.
    if (InputCount() > 0 && GetInput(0).active) journal->localTimes.push_back(GetInput(0).localTime);
    // The x written is the plain sum of the weights, 1 for a complete blend. A null bound object
    // skips the write, which lets a graph run on after its binding has gone.
    if (auto* go = BoundObject(binding)) go->GetTransform()->SetPosition({static_cast<float>(sum), 0, 0});
  }
  void OnPlayableDestroy() override { ++journal->destroyed; }
};

// The track only hands the journal pointer on to the mixer it creates; the behaviours get theirs
// from the clip asset.
struct TagTrack : TrackAsset {
  Journal* journal;
  TagTrack(std::string name, Journal* j) : TrackAsset(std::move(name)), journal(j) {}
  std::unique_ptr<TrackMixer> CreateTrackMixer(PlayableDirector&, GameObject&) const override {
    auto m = std::make_unique<SumMixer>();
    m->journal = journal;
    return m;
  }
};

// The methods exist by name only once Awake has run. Say appends instead of overwriting, so the
// string shows both the order and the number of calls.
struct Receiver : Component {
  int beeps = 0;
  std::string said;
  void Awake() override {
    RegisterMethod("Beep", std::function<void()>([this] { ++beeps; }));
    RegisterMethod("Say", std::function<void(const std::string&)>([this](const std::string& s) { said += s; }));
  }
};

struct TimelineFixture : ::testing::Test {
  TestGame game;
  Journal journal;
  std::shared_ptr<TimelineAsset> asset = std::make_shared<TimelineAsset>("Cut");
  TagTrack* track = nullptr;
  SignalTrack* signals = nullptr;
  GameObject* stage = nullptr;
  GameObject* prop = nullptr;
  PlayableDirector* director = nullptr;
  Receiver* receiver = nullptr;

  void SetUp() override {
    game.Boot();
    auto clipAsset = std::make_shared<PlayableAssetOf<TagBehaviour>>();
    // Both clips share this asset and so this template, which makes their behaviours report to the
    // same journal.
    clipAsset->templateBehaviour.journal = &journal;
    track = &asset->AddTrack<TagTrack>("Tags", &journal);
    track->AddClip(clipAsset, 0.0, 1.5);
    track->AddClip(clipAsset, 1.0, 1.0);  // overlaps 1.0..1.5
    signals = &asset->AddTrack<SignalTrack>("Signals");
    signals->AddSignal(1.0, "Beep");
    stage = GameObject::Create("Stage");
    receiver = stage->AddComponent<Receiver>();
    receiver->SetEnabled(false);
    prop = GameObject::Create("Prop");
    director = stage->AddComponent<PlayableDirector>();
    // Has to come before SetAsset, because a director with playOnAwake left on starts as soon as
    // it is given an asset.
    director->playOnAwake = false;
    director->SetAsset(asset);
    director->SetGenericBinding(track, prop);
  }
};

// Done when: two overlapping custom clips and a signal at 1 s; play to the end, stop.
TEST_F(TimelineFixture, OverlapsBlendToOneTheSignalFiresOnceAndTeardownRunsOnce) {
  // The duration is the latest clip end, 1.0 + 1.0 = 2.0, and not the sum of the clip lengths,
  // 2.5.
  EXPECT_DOUBLE_EQ(director->Duration(), 2.0);
  director->Play();
  game.StepSeconds(2.5);
  EXPECT_EQ(director->State(), PlayState::Stopped) << "wrap mode None stops at the end";
  // The overlap lasts 0.5 s, so more than 20 frames requires steps shorter than about 25 ms.
  EXPECT_GT(journal.overlapFrames, 20);
  EXPECT_LT(journal.maxWeightSumError, 1e-5);
  EXPECT_EQ(receiver->beeps, 1) << "on a disabled component, once";
  EXPECT_EQ(journal.created, 2);
  EXPECT_EQ(journal.destroyed, 3) << "two clip behaviours and the mixer";
  EXPECT_EQ(journal.graphStops, 2);
  // Every behaviour that started playing was also paused, including the one still running when the
  // end was reached.
  EXPECT_EQ(journal.plays, journal.pauses);
  // The graph has already been torn down at the end of the timeline, so neither an explicit Stop
  // nor destroying the object may count a second teardown.
  director->Stop();
  Destroy(stage);
  game.Step(1);
  EXPECT_EQ(journal.destroyed, 3);
}

// Plays 4.5 s of a 2 s timeline, which is two full loops and 0.5 s of a third. The signal at 1 s
// is crossed at 1 s and 3 s of play, the next would be at 5 s, hence two beeps. Nothing is
// destroyed in between because looping keeps the same graph.
TEST_F(TimelineFixture, LoopingRunsTheSignalEveryLoopAndDestroyTearsDown) {
  director->extrapolationMode = DirectorWrapMode::Loop;
  director->Play();
  game.StepSeconds(4.5);
  EXPECT_EQ(director->State(), PlayState::Playing);
  EXPECT_EQ(receiver->beeps, 2);
  EXPECT_LT(director->Time(), 2.0);
  EXPECT_EQ(journal.destroyed, 0);
  Destroy(stage);
  game.Step(1);
  EXPECT_EQ(journal.destroyed, 3);
  EXPECT_EQ(journal.graphStops, 2);
}

// The clip lasts 5 s, so the scene changes after 1 s while the clip is still playing. The running
// behaviour must then be paused once and destroyed once, and later frames must not repeat it.
TEST(DirectorTest, TearsDownWhenItsSceneUnloadsMidPlay) {
  Journal journal;
  auto asset = std::make_shared<TimelineAsset>();
  auto clipAsset = std::make_shared<PlayableAssetOf<TagBehaviour>>();
  clipAsset->templateBehaviour.journal = &journal;
  asset->AddTrack<TagTrack>("T", &journal).AddClip(clipAsset, 0.0, 5.0);
  Content content;
  content.AddScene("Cut", [&](Scene&) {
    GameObject* stage = GameObject::Create("Stage");
    auto* d = stage->AddComponent<PlayableDirector>();
    d->extrapolationMode = DirectorWrapMode::Loop;
    d->SetAsset(asset);
    // The stage is bound to its own director's track, so the director, the binding and the object
    // the mixer moves all go away together on unload.
    d->SetGenericBinding(asset->Tracks()[0].get(), stage);
    d->Play();
  });
  content.AddScene("Next", [](Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot("Cut"));
  game.StepSeconds(1.0);
  EXPECT_EQ(journal.plays, 1);
  ASSERT_TRUE(game.LoadScene("Next"));
  EXPECT_EQ(journal.destroyed, 2) << "the clip behaviour and the mixer";
  EXPECT_EQ(journal.pauses, 1);
  game.Step(5);
  EXPECT_EQ(journal.destroyed, 2);
}

// Time stands still for the paused half second. After resuming, 0.5 + 3.0 = 3.5 s would pass the
// end, so Hold pins the time at 2.0 and the state stays Playing. The single pause belongs to the
// first clip, as the second starts only at 1.0.
TEST_F(TimelineFixture, HoldStaysOnTheLastFrameAndPauseKeepsTheGraph) {
  director->extrapolationMode = DirectorWrapMode::Hold;
  director->Play();
  game.StepSeconds(0.5);
  director->Pause();
  const double t = director->Time();
  game.StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(director->Time(), t);
  EXPECT_TRUE(director->IsGraphBuilt());
  EXPECT_EQ(journal.pauses, 1);
  director->Resume();
  game.StepSeconds(3.0);
  EXPECT_EQ(director->State(), PlayState::Playing);
  EXPECT_DOUBLE_EQ(director->Time(), 2.0);
  EXPECT_EQ(receiver->beeps, 1);
}

// Setting the time to 1.25 jumps over the marker at 1.0 without crossing it, so no beep is due.
// The first clip starts at 0, so its local time equals the timeline time, and both overlapping
// weights add up to an x of 1. A NaN time is logged and leaves the earlier time in place.
TEST_F(TimelineFixture, EvaluateAtAJumpedTimeFiresNoSignalAndLocalTimesFollowTheClip) {
  director->SetTime(1.25);
  director->Evaluate();
  EXPECT_EQ(receiver->beeps, 0);
  ASSERT_FALSE(journal.localTimes.empty());
  EXPECT_DOUBLE_EQ(journal.localTimes.back(), 1.25);
  EXPECT_NEAR(prop->GetTransform()->Position().x, 1.0f, 1e-5f) << "the mixer saw both weights";
  director->SetTime(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(director->Time(), 1.25);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "not finite"));
}

// The playhead is at about 0.7 s of 2 s at the end, so Playing shows that losing the bound object
// did not stop the director.
TEST_F(TimelineFixture, ABindingDestroyedMidPlayReadsAsNull) {
  director->Play();
  game.StepSeconds(0.2);
  Destroy(prop);
  game.StepSeconds(0.5);
  EXPECT_EQ(director->GetGenericBinding(track), nullptr);
  EXPECT_EQ(director->State(), PlayState::Playing);
}

// The clip covers 1 s to 2 s. At 0.5 the hold before it gives local time 0; at 1.5 it is 0.5 in;
// at 3.25 it is 2.25 past its start, which loops over its 1 s length to 0.25.
TEST(DirectorTest, ExtrapolationHoldsBeforeAndAfterAClip) {
  TestGame game;
  game.Boot();
  Journal journal;
  auto asset = std::make_shared<TimelineAsset>();
  auto& track = asset->AddTrack<TagTrack>("T", &journal);
  auto clipAsset = std::make_shared<PlayableAssetOf<TagBehaviour>>();
  clipAsset->templateBehaviour.journal = &journal;
  TimelineClip& clip = track.AddClip(clipAsset, 1.0, 1.0);
  clip.preExtrapolation = ClipExtrapolation::Hold;
  clip.postExtrapolation = ClipExtrapolation::Loop;
  // Stretches the timeline past the clip's end at 2, so that 3.25 still lies inside it.
  asset->fixedDuration = 4.0;
  GameObject* go = GameObject::Create("D");
  auto* d = go->AddComponent<PlayableDirector>();
  d->playOnAwake = false;
  d->SetAsset(asset);
  struct Case {
    double time, localTime;
  };
  for (Case c : {Case{0.5, 0.0}, Case{1.5, 0.5}, Case{3.25, 0.25}}) {
    d->SetTime(c.time);
    d->Evaluate();
    ASSERT_FALSE(journal.localTimes.empty());
    // Local times are logged only for an active input, so a match also shows that extrapolation
    // keeps the clip active outside its own range.
    EXPECT_NEAR(journal.localTimes.back(), c.localTime, 1e-9) << "at " << c.time;
  }
}

TEST(DirectorTest, PlaysOnAwakeAndActivationAnimationAndSignalTracksWork) {
  TestGame game;
  game.Boot();
  auto asset = std::make_shared<TimelineAsset>();
  auto& activation = asset->AddTrack<ActivationTrack>("Show");
  activation.AddActivation(0.5, 0.5);
  auto move = std::make_shared<AnimationClip>("Move", 1.0f, false);
  move->SetCurve("", AnimatedProperty::PositionX(), AnimationCurve::Linear(0, 0, 1, 10));
  auto& anim = asset->AddTrack<AnimationTrack>("Anim");
  // No duration is passed, so the clip's own length of 1 s is used.
  anim.AddAnimation(move, 0.0);
  auto& sig = asset->AddTrack<SignalTrack>("Sig");
  sig.AddSignal(0.0, "Say", std::string("a"));
  sig.AddSignal(0.9, "Say", std::string("b"));

  GameObject* shown = GameObject::Create("Shown");
  GameObject* mover = GameObject::Create("Mover");
  // Created inactive so that the asset and bindings are in place before playOnAwake acts;
  // SetActive(true) below is what starts the timeline.
  GameObject* stage = GameObject::Create("Stage", nullptr, false);
  auto* receiver = stage->AddComponent<Receiver>();
  auto* d = stage->AddComponent<PlayableDirector>();
  d->SetAsset(asset);
  d->SetGenericBinding("Show", shown);
  // Binds a component instead of the game object; the animation still lands on the object that
  // owns it.
  d->SetGenericBinding("Anim", mover->GetTransform());
  EXPECT_FALSE(d->SetGenericBinding("Nope", mover));
  stage->SetActive(true);
  EXPECT_EQ(d->State(), PlayState::Playing);

  game.StepSeconds(0.25);
  EXPECT_FALSE(shown->ActiveSelf());
  // The curve runs from 0 to 10 over 1 s, giving 2.5 at 0.25 s. The tolerance leaves room for the
  // playhead being a frame or so off.
  EXPECT_NEAR(mover->GetTransform()->Position().x, 2.5f, 0.2f);
  game.StepSeconds(0.5);
  EXPECT_TRUE(shown->ActiveSelf());
  d->Stop();
  EXPECT_TRUE(shown->ActiveSelf()) << "reverted to its state before the timeline";
  EXPECT_EQ(receiver->said, "a") << "the signal at 0 fired on the first frame, 0.9 was never reached";
}

// The object is never active, so time is moved by calling Advance directly. The journal sits
// outside the inner block so that its counts can be read after the game is gone.
TEST(DirectorTest, ADirectorThatNeverWokeStillTearsItsGraphDown) {
  Journal journal;
  {
    TestGame game;
    game.Boot();
    auto asset = std::make_shared<TimelineAsset>();
    auto clipAsset = std::make_shared<PlayableAssetOf<TagBehaviour>>();
    clipAsset->templateBehaviour.journal = &journal;
    asset->AddTrack<TagTrack>("T", &journal).AddClip(clipAsset, 0.0, 1.0);
    GameObject* go = GameObject::Create("Asleep", nullptr, false);
    auto* d = go->AddComponent<PlayableDirector>();
    d->Play(asset);
    d->Advance(0.5);
    EXPECT_EQ(journal.plays, 1);
    Destroy(go);
    game.Step(1);
  }
  EXPECT_EQ(journal.destroyed, 2);
}

// Without an asset playOnAwake has nothing to start; the request stays open until SetAsset
// provides one.
TEST(DirectorTest, PlayOnAwakeWaitsForAnAsset) {
  TestGame game;
  game.Boot();
  auto* d = GameObject::Create("D")->AddComponent<PlayableDirector>();
  EXPECT_EQ(d->State(), PlayState::Stopped);
  d->SetAsset(std::make_shared<TimelineAsset>());
  EXPECT_EQ(d->State(), PlayState::Playing);
}

// An unknown name and a name whose object has been destroyed both resolve to null.
TEST(DirectorTest, ExposedReferencesResolveByName) {
  TestGame game;
  game.Boot();
  GameObject* hand = GameObject::Create("Hand");
  GameObject* go = GameObject::Create("D");
  auto* d = go->AddComponent<PlayableDirector>();
  d->SetReferenceValue("hand", hand->GetTransform());
  EXPECT_EQ(d->GetReference<Transform>("hand"), hand->GetTransform());
  EXPECT_EQ(d->GetReference<Transform>("foot"), nullptr);
  Destroy(hand);
  game.Step(1);
  EXPECT_EQ(d->GetReferenceValue("hand"), nullptr);
}

// --- virtual camera ---

TEST(VirtualCameraTest, FollowsWithAnOffsetLooksAtItsTargetAndDrivesTheLiveOutput) {
  TestGame game;
  game.Boot();
  GameObject* player = GameObject::Create("Player");
  GameObject* hoop = GameObject::Create("Hoop");
  hoop->GetTransform()->SetPosition({0, 3, 10});
  GameObject* real = GameObject::Create("Main Camera");
  auto* rig = GameObject::Create("Rig")->AddComponent<VirtualCamera>();
  rig->follow = player->GetTransform();
  rig->lookAt = hoop->GetTransform();
  rig->followOffset = {0, 2, -5};
  rig->output = real->GetTransform();
  auto* other = GameObject::Create("Other")->AddComponent<VirtualCamera>();
  // Lower than the first rig's default priority, so this rig loses the shared output while both
  // are enabled.
  other->priority = 5;
  other->body = CameraBody::None;
  other->output = real->GetTransform();

  player->GetTransform()->SetPosition({1, 0, 0});
  game.Step(1);
  EXPECT_EQ(rig->GetTransform()->Position(), Vector3(1, 2, -5));
  // Worked out by hand from the expected rig position: (0, 3, 10) - (1, 2, -5) = (-1, 1, 15),
  // normalized.
  const Vector3 toHoop = (Vector3(0, 3, 10) - Vector3(1, 2, -5)).Normalized();
  EXPECT_NEAR(Vector3::Distance(rig->GetTransform()->Forward(), toHoop), 0.0f, 1e-4f);
  EXPECT_EQ(real->GetTransform()->Position(), Vector3(1, 2, -5)) << "the higher priority rig is live";

  // Disabling the winner must hand the output to the remaining rig on the next step.
  rig->SetEnabled(false);
  game.Step(1);
  EXPECT_EQ(real->GetTransform()->Position(), other->GetTransform()->Position());

  rig->SetEnabled(true);
  // A NaN offset must not reach the rig's transform.
  rig->followOffset = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
  game.Step(1);
  EXPECT_TRUE(std::isfinite(rig->GetTransform()->Position().x));
}

}  // namespace

// Mod16's rules on fixture levels: pointer timelines and shot times, screen shapes, holder
// progression and coins, current hoops and nets, the level's single end, obstacles, balls, the
// tutorial flag and the level choice.
#include <functional>
#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/log/Logger.h"
#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/AllocationCounter.h"
#include "template/coins/SpawnedCoin.h"
#include "minigames/aimed/Mod16/CameraController.h"
#include "minigames/aimed/Mod16/EventManager.h"
#include "minigames/aimed/Mod16/InputManager.h"
#include "minigames/aimed/Mod16/mod16_test_support.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace mod16_test {
namespace {

// One level of plain holders (no spinners) with these turn counts.
Mod16Layout Fixture(const std::vector<int>& turnCounts, float angle = 90) {
  // Starts from the default layout and replaces the levels alone, so the shapes, ball, bar sizes
  // and pool stay as shipped. Counts {2, 3} give one level of two holders, the first finished by
  // two baskets and the second by three, each basket turning its holder by `angle` degrees.
  Mod16Layout layout;
  LevelLayout level;
  for (int n : turnCounts) level.holders.push_back(HolderLayout{angle, n, {}});
  layout.levels = {level};
  return layout;
}

Mod16Options FixtureOptions(const std::vector<int>& turnCounts, float angle = 90) {
  Mod16Options options;
  options.layout = Fixture(turnCounts, angle);
  return options;
}

// --- shooting: pointer timelines -> shot times -----------------------------------------------

struct PointerEvent {
  // Seconds from the moment the first ball is ready. A timeline has to be sorted by this, because
  // ShotTimes walks it once from front to back.
  double at;
  bool down;
  int finger = 0;
};

// Plays the timeline from the first ready ball and returns the shot times after the first event.
std::vector<double> ShotTimes(Mod16Game& game, const std::vector<PointerEvent>& timeline, double until,
                              const std::function<void(double)>& each = nullptr) {
  EXPECT_TRUE(game.WaitReady());
  std::vector<double> shots;
  const double frame = 1.0 / 60.0;
  size_t next = 0;
  // A shot is recognised by the waiting ball disappearing between two frames, so the state before
  // the first step is needed as well. A ball fired and replaced within one frame would not be
  // counted.
  bool hadBall = static_cast<bool>(game.Controller().currentBall);
  for (double t = 0; t <= until + 1e-9; t += frame) {
    // A loop, so that events with the same time all reach the game before the next step. The 1e-9
    // makes up for rounding in the summed frame times, which could otherwise deliver an event one
    // frame late.
    while (next < timeline.size() && timeline[next].at <= t + 1e-9) {
      const PointerEvent& e = timeline[next++];
      if (e.down) {
        game.Game().Press(game.Centre(), e.finger);
      } else {
        game.Game().Release(e.finger);
      }
    }
    if (each) each(t);
    game.Game().Step(1);
    const bool hasBall = static_cast<bool>(game.Controller().currentBall);
    // `t` has not advanced yet, so a shot is stamped with the start of its frame: a tap at 0 that
    // fires in the first step reads 0.
    if (hadBall && !hasBall) shots.push_back(t);
    hadBall = hasBall;
  }
  return shots;
}

// The sizes are asserted first because the loop indexes both lists. The tolerance is three frames,
// 0.05 s: a 0.42 s wait ends on frame 26, so three waits in a row take 78 frames or 1.30 s, still
// within reach of the nominal 1.26.
void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 3.0 / 60) << "shot " << i;
}

TEST(Mod16Shooting, PointerTimelinesGiveTheirShotTimes) {
  struct Case {
    const char* name;
    std::vector<PointerEvent> timeline;
    double until;
    std::vector<double> shots;
  };
  // Shots of a held finger are 0.42 s apart, so the releases at 0.2, 0.25 and 0.4 s come before a
  // second shot is due. In the last case the first press's sequence would fire at 0.84, 1.26 and
  // 1.68 s, each time 0.04 s after the second press's sequence has taken the ball.
  const std::vector<Case> cases = {
      {"a tap released at 0.2 s", {{0, true}, {0.2, false}}, 1.5, {0}},
      // Each wait resumes on the first frame after it ends, so at 60 fps the fourth shot comes at 1.30 s
      // (the release is held to 1.32 s for it).
      {"a 1.3 s hold", {{0, true}, {1.32, false}}, 1.6, {0, 0.42, 0.84, 1.26}},
      {"a re-press 0.2 s after an accepted press", {{0, true}, {0.1, false}, {0.2, true}, {0.25, false}}, 1.0, {0}},
      {"a second finger while one is down", {{0, true}, {0.35, true, 1}, {0.38, false, 1}, {0.4, false}}, 1.0, {0}},
      // Both hold sequences run; the later press's fires first, so the earlier's finds no ball.
      {"release at 0.5 s and press at 0.8 s", {{0, true}, {0.5, false}, {0.8, true}, {1.7, false}}, 2.0, {0, 0.42, 0.8, 1.22, 1.64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forty baskets at 9° make one full circle. The longest case fires five shots, so the holder
    // is not finished and no rise can switch play off in the middle of a timeline.
    Mod16Game game(FixtureOptions({40}, 9));
    const std::vector<double> shots = ShotTimes(game, c.timeline, c.until);
    ExpectTimes(shots, c.shots);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 0.1);
  }
}

TEST(Mod16Shooting, APressDuringARiseFiresOnceTheRiseHasEndedIfTheFingerIsStillDown) {
  Mod16Game game(FixtureOptions({1, 5}));
  ASSERT_TRUE(game.ReferenceShot());  // finishes holder 1: holder 2 rises for 0.2 s
  ASSERT_FALSE(game.Manager().CanPlay);
  // The next ball arrives before the rise is over. This is the state under test: a ball is
  // waiting, but play is still off.
  ASSERT_TRUE(game.Game().StepUntil([&] { return static_cast<bool>(game.Controller().currentBall); }, 30));
  ASSERT_FALSE(game.Manager().CanPlay);
  Ball* waiting = game.Controller().currentBall.Get();
  game.Game().Press(game.Centre());
  game.Game().Step(1);
  // Taken after the step that handled the press, so the delay below is measured from the press and
  // not from the end of the rise.
  const int64_t pressFrame = game.Game().Frame();
  // The press is registered although play is off: the finger counts as down and the cool-down
  // starts. Just the shot is held back, which lets the hold sequence fire later without a new
  // press.
  EXPECT_TRUE(game.Controller().isPointerDown);
  EXPECT_NE(game.Controller().coolDownTime, 0) << "the press sets the cool-down";
  EXPECT_EQ(game.Controller().currentBall.Get(), waiting) << "nothing fired";
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Manager().CanPlay; }, 30));
  // The press's hold schedule fires 0.42 s after it, with the finger still down.
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Controller().currentBall.Get() != waiting; }, 60));
  EXPECT_NEAR(static_cast<double>(game.Game().Frame() - pressFrame) / 60.0, 0.42, 0.05);
  game.Game().Release();
}

// --- screen shapes ---------------------------------------------------------------------------

TEST(Mod16Screen, ScreenSizesPickTheirShapesPlacementBallAndHeight) {
  struct Case {
    int width, height;
    Ratio ratio;
  };
  // The last two sizes lie between the named shapes. 1000 / 1870 is about 0.535 and still counts
  // as 9:19, although 9:16 is 0.5625; 1000 / 1740 is about 0.575 and counts as 9:16, although 3:5
  // as used here is 0.625.
  const Case cases[] = {{1080, 2340, Ratio::p9_19}, {1080, 1920, Ratio::p9_16}, {1200, 1920, Ratio::p3_5},
                        {1000, 1870, Ratio::p9_19}, {1000, 1740, Ratio::p9_16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(RatioFor(c.width, c.height), c.ratio);
    Mod16Game game(AtLevel(0, c.width, c.height));
    // The Ratio value doubles as the index into `shapes`, so the order of the enum and the order
    // of the layout's shapes have to match.
    const ShapeLayout& shape = game.Layout().shapes[static_cast<size_t>(c.ratio)];
    EXPECT_EQ(ScreenRatio(), c.ratio);
    const Vector3 placed = LevelManager::Instance()->level->GetTransform()->Position();
    EXPECT_NEAR((placed - shape.levelPlacement).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR((game.Controller().initialBallPosition - shape.ballPosition).Magnitude(), 0, 1e-5f);
    EXPECT_FLOAT_EQ(game.Controller()._launchHeight, shape.height);
  }
  // Sizes of zero must still give a shape. A width of 0 over 1920 is a ratio of 0 and falls in the
  // narrowest class, while 0 by 0 has no ratio and ends at p3_5.
  EXPECT_EQ(RatioFor(0, 0), Ratio::p3_5);
  EXPECT_EQ(RatioFor(0, 1920), Ratio::p9_19);
}

// --- holders, scripted baskets ---------------------------------------------------------------

TEST(Mod16Holders, ScriptedBasketsPayTurnRaiseAndCompleteOnce) {
  // The three lists cover a level that ends with its first basket, holders that take several
  // baskets, and a level in which every basket finishes a holder.
  for (const std::vector<int>& counts : std::vector<std::vector<int>>{{1}, {2, 3}, {1, 1, 1}}) {
    SCOPED_TRACE(::testing::PrintToString(counts));
    Mod16Game game(FixtureOptions(counts));
    Mod16Controller& c = game.Controller();
    int completions = 0;
    EventManager::Instance()->onLevelCompleted.Add([&] { ++completions; });
    int64_t balance = game.Balance();
    for (size_t k = 0; k < counts.size(); ++k) {
      HoopsHolder* holder = game.Holder(static_cast<int>(k));
      EXPECT_EQ(c.currentHoopsHolder.Get(), holder);
      for (int b = 0; b < counts[k]; ++b) {
        ASSERT_TRUE(game.Manager().CanPlay);
        // Scores a basket directly, without a ball or physics, so payment, turn and holder change
        // can be checked right after the call.
        c.SetAndCheckIndexes();
        EXPECT_TRUE(Tweens::IsTweening(holder->GetTransform())) << "one turn per basket";
        const bool finishing = b == counts[k] - 1;
        const bool last = finishing && k == counts.size() - 1;
        // A basket pays 1 coin and the one that finishes a holder pays 10 more. Counts {2, 3}
        // therefore add 1 + 11 + 1 + 1 + 11 = 25.
        balance += finishing ? 11 : 1;
        EXPECT_EQ(game.Balance(), balance);
        EXPECT_EQ(completions, last ? 1 : 0);
        if (finishing && !last) {
          EXPECT_FALSE(game.Manager().CanPlay);
          // The next holder becomes current within the same call, before its rise has ended. Until
          // play comes back, the current holder is one that cannot be shot at yet.
          EXPECT_EQ(c.currentHoopsHolder.Get(), game.Holder(static_cast<int>(k) + 1));
          // Six frames are 0.1 s, half of the 0.2 s rise. Play then has at most 12 more frames to
          // return, and by that time the finished holder must be switched off.
          game.Game().Step(6);
          EXPECT_FALSE(game.Manager().CanPlay) << "play stays off during the rise";
          ASSERT_TRUE(game.Game().StepUntil([&] { return game.Manager().CanPlay; }, 12));
          EXPECT_FALSE(holder->GetGameObject()->ActiveSelf());
        }
        game.Game().StepSeconds(0.3);
        if (!last) {
          // FromPath drops the sign and folds half turns away, so the range and direction of the
          // Euler angle do not matter. After one basket a yaw of 90 gives 0, and a yaw of 270
          // gives 180, which also folds to 0.
          const float yaw = FromPath(holder->GetTransform()->EulerAngles().y - 90.0f * static_cast<float>(b + 1));
          EXPECT_NEAR(yaw, 0, 0.5f) << "turned " << b + 1 << " times";
        }
      }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(game.Manager().CanPlay);
    // Despite its name this index counts finished holders, not baskets, and after the win it
    // stands one past the last holder. The extra call below has to cope with that value.
    EXPECT_EQ(c.basketIndex, static_cast<int>(counts.size()));
    c.SetAndCheckIndexes();  // after the last holder: ignored
    EXPECT_EQ(game.Balance(), balance);
    ASSERT_TRUE(game.StepUntilEnded(120));
    EXPECT_TRUE(game.Completed());
  }
}

TEST(Mod16Holders, OnlyAHoldersTenCoinsFlyAndTheyStartAtTheTopBasket) {
  Mod16Game game(FixtureOptions({2, 1}));
  auto flying = [] { return FindObjectsOfType<PlayframeNamespace::SpawnedCoin>().size(); };
  // Icons are counted against this number rather than against zero, so any that exist before the
  // first basket do not disturb the check.
  const size_t before = flying();
  game.Controller().SetAndCheckIndexes();
  game.Game().Step(1);
  EXPECT_EQ(flying(), before) << "a basket's coin shows no icons";
  game.Game().StepSeconds(0.3);
  // The second basket finishes the first holder and so brings the ten coins whose icons are looked
  // for.
  game.Controller().SetAndCheckIndexes();
  game.Game().Step(1);
  const std::vector<PlayframeNamespace::SpawnedCoin*> coins = FindObjectsOfType<PlayframeNamespace::SpawnedCoin>();
  ASSERT_GT(coins.size(), before);
  const Vector2 top = game.OnScreen(game.Controller().topBasketTransform->Position());
  // One icon close enough to the top basket is sufficient. With an offset of 30 px on both axes
  // the distance is about 42 px, which the limit of 45 still accepts.
  bool fromTop = false;
  for (PlayframeNamespace::SpawnedCoin* coin : coins) {
    Transform* parent = coin->GetTransform()->Parent();
    // `startPos` is relative to the icon's parent, if it has one, and is converted to world space
    // first. Its x and y are then compared with a screen point, so the check relies on the icons'
    // world units being pixels.
    const Vector3 from = parent ? parent->TransformPoint(coin->startPos) : coin->startPos;
    // The icons spread up to 30 px about the point.
    fromTop = fromTop || (Vector2{from.x, from.y} - top).Magnitude() < 45;
  }
  EXPECT_TRUE(fromTop);
}

// --- current hoop and nets, with real physics ------------------------------------------------

TEST(Mod16Hoops, ALaterHoldersFirstHoopBecomesCurrentWhenItsRiseEndsAtBothFrameRates) {
  for (double frame : {1.0 / 60.0, 1.0 / 30.0}) {
    SCOPED_TRACE(frame);
    Mod16Options options = FixtureOptions({1, 2});
    options.frameTime = frame;
    Mod16Game game(options);
    Mod16Controller& c = game.Controller();
    ::Hoop* first = c.CurrentHoop.Get();
    // The hoop has to be there before the scripted basket below, since a basket without a current
    // hoop logs an error and takes another path.
    ASSERT_NE(first, nullptr) << "holder 1's first hoop sits in the detector at start";
    c.SetAndCheckIndexes();
    ::Hoop* rising = game.Holder(1)->firstHoop.Get();
    bool early = false;
    ASSERT_TRUE(game.Game().StepUntil(
        [&] {
          // The condition is also a probe: it runs while the rise is waited for and notes whether
          // the new hoop became current while play was still off. Looking just at the end state
          // would miss that.
          if (c.CurrentHoop.Get() == rising && !game.Manager().CanPlay) early = true;
          return game.Manager().CanPlay;
        },
        30));
    EXPECT_FALSE(early);
    // The detector may need a few frames after the rise to find the hoop, hence up to three steps
    // instead of an immediate check.
    ASSERT_TRUE(game.Game().StepUntil([&] { return c.CurrentHoop.Get() == rising; }, 3));
    EXPECT_TRUE(game.Manager().CanPlay);
    // Only the first ball's collider on a later holder's first hoop; every pooled ball's later.
    ASSERT_EQ(rising->net->_sphereColliders.size(), 1u);
    EXPECT_EQ(rising->net->_sphereColliders[0].first, c.initialBallTransform->GetGameObject()->GetComponent<SphereCollider>());
  }
}

TEST(Mod16Hoops, TheFourthCurrentHoopSwitchesTheFirstClothOffAndLaterHoopsListEveryPooledBall) {
  // Six baskets at 60° make a full circle, so each of the four baskets below brings another hoop
  // into the detector and the holder is still unfinished afterwards.
  Mod16Game game(FixtureOptions({6}, 60));
  Mod16Controller& c = game.Controller();
  std::vector<::Hoop*> current{c.CurrentHoop.Get()};
  for (int b = 0; b < 4; ++b) {
    c.SetAndCheckIndexes();
    game.Game().StepSeconds(0.3);
    current.push_back(c.CurrentHoop.Get());
    ASSERT_NE(current.back(), current[current.size() - 2]) << "basket " << b + 1 << " brought the next hoop";
  }
  auto clothOn = [](::Hoop* hoop) { return hoop->net->_cloth->Enabled(); };
  // Three cloths may be on at once. `current` holds five hoops, so the fourth switched off the
  // first and the fifth switched off the second, which leaves indexes 2 to 4 running.
  EXPECT_FALSE(clothOn(current[0]));
  EXPECT_FALSE(clothOn(current[1]));
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(clothOn(current[static_cast<size_t>(i)])) << i;
  EXPECT_EQ(c.ActiveClothCount(), 3u);
  // The level's first hoop lists a single ball collider, while a later hoop lists one for each
  // pooled ball. The capacity check asks for one place more than the pool holds, so that a hoop
  // with one entry can take the whole pool without growing its list.
  EXPECT_EQ(current[0]->net->_sphereColliders.size(), 1u);
  EXPECT_EQ(current[1]->net->_sphereColliders.size(), game.Pool().pooledObjects.size());
  EXPECT_GE(current[1]->net->_sphereColliders.capacity(), game.Pool().pooledObjects.size() + 1);
}

TEST(Mod16Hoops, ALaterHoopTakesThePoolsCollidersWithoutAllocatingAndSkipsObjectsWithoutOne) {
  Mod16Game game(FixtureOptions({3}));
  Mod16Controller& c = game.Controller();
  ObjectPooler& pool = game.Pool();
  c.SetAndCheckIndexes();
  game.Game().StepSeconds(0.3);
  ::Hoop* second = c.CurrentHoop.Get();
  ASSERT_EQ(second->net->_sphereColliders.size(), pool.pooledObjects.size());
  // A third hoop becoming current, as the detector would make it: no allocation.
  ::Hoop* third = game.Holder(0)->triggerObject->GetTransform()->GetChild(2)->GetGameObject()->GetComponent<::Hoop>();
  ASSERT_NE(third, second);
  // One basket has been scored so far, so the count is set by hand to what it would be when the
  // third hoop arrives. SetCurrentHoop is then called in the state it would meet in play.
  c.currentTurnCount = 2;
  // The counter encloses the one call. Finding the hoop and the assertions stay outside, so that
  // their own allocations are not counted.
  engine::testing::AllocationCounter::Start();
  c.SetCurrentHoop(third);
  EXPECT_EQ(engine::testing::AllocationCounter::Stop(), 0u);
  EXPECT_EQ(third->net->_sphereColliders.size(), pool.pooledObjects.size());
  // An object without a sphere collider in the pool is skipped with a warning.
  GameObject* odd = GameObject::Create("Odd", pool.pooledObjectHolder->GetTransform(), false);
  pool.pooledObjects.emplace_back(odd);
  ::Hoop* first = game.Holder(0)->firstHoop.Get();
  const size_t had = first->net->_sphereColliders.size();
  c.SetCurrentHoop(first);
  // The entries already there are kept and the pool's are appended. The pool's size now includes
  // 'Odd', which adds nothing, hence the 1 taken off.
  EXPECT_EQ(first->net->_sphereColliders.size(), had + pool.pooledObjects.size() - 1);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Warning, "'Odd' has no sphere collider"));
}

// --- the mends -------------------------------------------------------------------------------

TEST(Mod16Mends, AFiniteSoloPoolKeepsEveryBallThroughFinishedHolders) {
  // Seven baskets are played with four balls and no growth, so balls have to come back and be used
  // again. A ball left behind under a finished holder, which is switched off, would be lost to the
  // pool.
  Mod16Options options = FixtureOptions({2, 2, 2, 1});
  options.layout.poolSize = 4;
  options.layout.poolExpands = false;
  Mod16Game game(options);
  Transform* holder = game.Pool().pooledObjectHolder->GetTransform();
  for (int k = 0; k < 3; ++k) {
    for (int b = 0; b < 2; ++b) ASSERT_TRUE(game.ReferenceShot()) << "holder " << k + 1 << " basket " << b + 1;
    // Long enough for the last ball to settle: it is back under the pool's holder about 0.3 s
    // after its stop and switched off by about 1.5 s.
    game.Game().StepSeconds(1.6);
    for (const Ref<GameObject>& ball : game.Pool().pooledObjects) {
      EXPECT_EQ(ball->GetTransform()->Parent(), holder) << ball->Name();
      EXPECT_TRUE(ball->CompareTag("Ball"));
      // The ball waiting at the launch point is the one active.
      if (ball.Get() != game.Controller().currentBall->GetGameObject()) EXPECT_FALSE(ball->ActiveSelf()) << ball->Name();
    }
  }
  ASSERT_TRUE(game.ReferenceShot());
  ASSERT_TRUE(game.StepUntilEnded(200));
  EXPECT_TRUE(game.Completed());
}

// A contact with a spinner bar, as the physics would report it.
void TouchObstacle(Mod16Game& game, Ball& ball) {
  // If the holder has several spinners, the first bar of the last one is used. The ASSERT below
  // leaves this helper alone, not the calling test.
  GameObject* bar = nullptr;
  for (Transform* child : game.Holder(0)->GetTransform()->Children()) {
    if (child->GetGameObject()->GetComponent<ThemeTwoObstacle>()) bar = child->GetChild(0)->GetGameObject();
  }
  ASSERT_NE(bar, nullptr);
  Collision collision;
  collision.collider = bar->GetComponent<BoxCollider>();
  // The collider belongs to the bar, but the reported object is the bar's parent, which carries
  // ThemeTwoObstacle. A handler that looks for the obstacle on `gameObject` needs this split.
  collision.gameObject = bar->GetTransform()->Parent()->GetGameObject();
  ball.OnCollisionEnter(collision);
}

Mod16Options WithSpinner(const std::vector<int>& turnCounts) {
  Mod16Options options = FixtureOptions(turnCounts);
  // One bar in slot 1 of the first holder, turning once in 2 s. Slot 0 is the one in the lane at
  // the start, so this bar is out of the way of the first ball.
  options.layout.levels[0].holders[0].spinners = {{1, SpinnerKind::Bar, 2.0f, false}};
  return options;
}

TEST(Mod16Mends, AContactDuringARiseEndsTheLevelOnceAndTheRiseLeavesPlayOff) {
  Mod16Game game(WithSpinner({1, 1}));
  const int64_t start = game.Balance();
  int failedPanels = 0;
  Playframe::UI()->OnUIElementShown.Add([&](UIElementType type) { failedPanels += type == UIElementType::LevelFailedMenu; });
  // The ball is fetched before the basket, since the current ball may change afterwards and the
  // contact needs a definite ball.
  Ball* ball = game.Controller().currentBall.Get();
  ASSERT_NE(ball, nullptr);
  game.Controller().SetAndCheckIndexes();
  EXPECT_EQ(game.Balance(), start + 11);
  // Half of the 0.2 s rise, so the contacts arrive while play is off and the rise's end is still
  // to come.
  game.Game().StepSeconds(0.1);
  TouchObstacle(game, *ball);
  // The second contact must have no effect: one failed panel is expected, and the 11 coins are
  // taken back once, which brings the balance to its start and not below it.
  TouchObstacle(game, *ball);
  game.Game().StepSeconds(1.0);
  EXPECT_FALSE(game.Manager().CanPlay) << "the rise's end leaves play off";
  EXPECT_EQ(game.Balance(), start);
  EXPECT_EQ(failedPanels, 1);
  EXPECT_TRUE(game.Failed());
}

TEST(Mod16Mends, AContactAfterTheWinChangesNothing) {
  Mod16Game game(WithSpinner({1}));
  Ball* ball = game.Controller().currentBall.Get();
  game.Controller().SetAndCheckIndexes();
  // The level counts as ended within the winning call itself, before any panel is shown. That is
  // what makes the contact below come too late.
  ASSERT_TRUE(game.Manager().Ended());
  const int64_t won = game.Balance();
  const size_t pulses = game.Haptics().size();
  TouchObstacle(game, *ball);
  EXPECT_EQ(game.Haptics().size(), pulses);
  EXPECT_FALSE(ball->showOnLevelFail);
  ASSERT_TRUE(game.StepUntilEnded(120));
  EXPECT_TRUE(game.Completed());
  // A loss is shown about 0.3 s after its contact, so a second of play is enough for a wrongly
  // accepted one to appear.
  game.Game().StepSeconds(1.0);
  EXPECT_FALSE(game.Failed());
  EXPECT_EQ(game.Balance(), won);
}

TEST(Mod16Mends, ABasketWithNoCurrentHoopLogsAndStillCounts) {
  Mod16Game game(FixtureOptions({3}));
  Logger& log = game.Game().Log();
  log.StartCapture();
  const int64_t start = game.Balance();
  // The hoop is removed by hand to reach the error path. The basket must still pay its coin,
  // advance the turn count and turn the holder, otherwise the level could not go on.
  game.Controller().CurrentHoop = nullptr;
  game.Controller().SetAndCheckIndexes();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no current hoop"));
  EXPECT_EQ(game.Balance(), start + 1);
  EXPECT_EQ(game.Controller().currentTurnCount, 1);
  EXPECT_TRUE(Tweens::IsTweening(game.Holder(0)->GetTransform()));
}

// --- obstacles, with real physics ------------------------------------------------------------

TEST(Mod16Obstacles, ABallIntoABarOrACrossLosesWithShakeAndCoinsBack) {
  for (SpinnerKind kind : {SpinnerKind::Bar, SpinnerKind::Cross}) {
    SCOPED_TRACE(kind == SpinnerKind::Bar ? "bar" : "cross");
    Mod16Options options = FixtureOptions({3});
    // Slot 1 comes into the lane after one basket. The first shot therefore passes and earns a
    // coin, which gives the refund at the end something to take back, and the second shot meets
    // the spinner.
    options.layout.levels[0].holders[0].spinners = {{1, kind, 2.4f, false}};
    Mod16Game game(options);
    const int64_t start = game.Balance();
    ASSERT_TRUE(game.ReferenceShot());
    ASSERT_TRUE(game.WaitReady());
    ASSERT_NE(game.LaneSpinner(), nullptr);
    ASSERT_TRUE(CameraController::IsInstanceExists());
    Transform* camera = Camera::Main()->GetTransform();
    // The camera's resting position has to be read before the shot, because the shake starts with
    // the contact.
    const Vector3 still = camera->Position();
    ASSERT_TRUE(game.BlockedShot());
    ASSERT_TRUE(game.Game().StepUntil([&] { return game.Manager().Ended(); }, 90));
    const int64_t failedAt = game.Game().Frame();
    EXPECT_EQ(game.Haptics().back(), HapticKind::Failure);
    game.Game().Step(3);
    EXPECT_GT((camera->Position() - still).Magnitude(), 1e-4f) << "the camera shakes";
    ASSERT_TRUE(game.Game().StepUntil([&] { return game.Failed(); }, 60));
    // The manager ends at the contact, but the failure is reported about 0.3 s later. Ended() and
    // Failed() are thus different moments, and waiting for one does not mean that the other has
    // happened.
    EXPECT_NEAR(static_cast<double>(game.Game().Frame() - failedAt) / 60.0, 0.3, 0.05);
    game.Game().StepSeconds(1.5);
    EXPECT_EQ(game.Balance(), start);
  }
}

TEST(Mod16Obstacles, ABallThatOnlyGrazesABarsShellWithinOneStepStillLoses) {
  Mod16Options options = FixtureOptions({3});
  options.layout.levels[0].holders[0].spinners = {{0, SpinnerKind::Bar, 2.0f, false}};
  Mod16Game game(options);
  const int64_t start = game.Balance();
  ThemeTwoObstacle* spinner = game.LaneSpinner();
  ASSERT_NE(spinner, nullptr);
  // The bar is stopped so that the tip position worked out below still holds when the physics step
  // runs. The step that follows lets the physics take up the resting pose.
  spinner->StopTweens();
  game.Game().Step(1);
  // The bar lies along its local x; the ball's surface 0.02 m past its tip, inside the shell.
  Transform* bar = spinner->GetTransform()->GetChild(0);
  const Vector3 along = bar->Rotation() * Vector3{1, 0, 0};
  // Measured from the spinner's axis: half the bar's length, the ball's radius and a gap of 0.02
  // m. The ball does not touch the bar itself, so the contact can come from the shell alone.
  const float out = 0.5f * game.Layout().barSize.x + game.Layout().ballRadius + 0.02f;
  Ball* ball = game.Controller().currentBall.Get();
  ball->GetTransform()->SetPosition(spinner->GetTransform()->Position() + along * out);
  // Exactly one step, because the contact has to be noticed in the step in which it happens and
  // not in a later one.
  game.Game().Step(1);
  EXPECT_TRUE(game.Manager().Ended());
  EXPECT_TRUE(ball->showOnLevelFail);
  ASSERT_TRUE(game.StepUntilEnded(60));
  EXPECT_TRUE(game.Failed());
  EXPECT_EQ(game.Balance(), start);
}

TEST(Mod16Obstacles, SpinnersTurnOncePerDurationInTheirDirectionAndStopAtTheEnd) {
  Mod16Options options = FixtureOptions({1});
  options.layout.levels[0].holders[0].spinners = {{0, SpinnerKind::Bar, 2.0f, false}};
  // Two baskets give slot 1 a valid place and let the two scripted baskets below finish the level.
  // The second spinner differs from the first in its slot and in its reversed direction.
  options.layout.levels[0].holders[0].turnCount = 2;
  options.layout.levels[0].holders[0].spinners.push_back({1, SpinnerKind::Bar, 2.0f, true});
  Mod16Game game(options);
  std::vector<ThemeTwoObstacle*> spinners;
  for (Transform* child : game.Holder(0)->GetTransform()->Children()) {
    if (auto* s = child->GetGameObject()->GetComponent<ThemeTwoObstacle>()) spinners.push_back(s);
  }
  ASSERT_EQ(spinners.size(), 2u);
  // Yaw is taken from the turned forward axis, so it lies between -180° and 180° and can jump by
  // 360° between two readings.
  auto yaw = [](ThemeTwoObstacle* s) {
    const Vector3 d = s->GetTransform()->Rotation() * Vector3{0, 0, 1};
    return std::atan2(d.x, d.z) * Mathf::Rad2Deg;
  };
  const float a0 = yaw(spinners[0]), b0 = yaw(spinners[1]);
  game.Game().StepSeconds(0.5);
  // Half a second of a 2 s turn is a quarter turn, 90°. The remainder removes the jump: from 170
  // to -100 the difference is -270, which becomes 90. One frame is 3° at this speed, so the
  // tolerance of 4 allows for one frame.
  EXPECT_NEAR(std::remainder(yaw(spinners[0]) - a0, 360.0f), 90, 4);
  EXPECT_NEAR(std::remainder(yaw(spinners[1]) - b0, 360.0f), -90, 4);
  game.Controller().SetAndCheckIndexes();
  game.Controller().SetAndCheckIndexes();
  ASSERT_TRUE(game.Manager().Ended());
  game.Game().Step(1);
  for (ThemeTwoObstacle* s : spinners) EXPECT_FALSE(Tweens::IsTweening(s->GetTransform()));
}

// --- balls -----------------------------------------------------------------------------------

TEST(Mod16Balls, TheSpinIsReplacedReturnsAfterAStopAndDiamondsCount) {
  Mod16Game game(FixtureOptions({5}));
  Ball& ball = *game.Controller().currentBall;
  ball.OnBallMovementStarted();
  // Keeps a handle to the first spin, because the next start overwrites `rotationTween`. Without
  // the copy there would be no way to see that the old tween was ended and does not turn the ball
  // alongside the new one.
  const Tween first = ball.rotationTween;
  ball.OnBallMovementStarted();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(ball.rotationTween.IsActive());

  // A wrong tag is set on purpose, so that the check below shows the return restoring "Ball" and
  // not merely leaving it alone.
  ball.GetGameObject()->SetTag("Garbage");
  ball.OnBallMovementCompleted();
  EXPECT_TRUE(ball.rigidBody->UseGravity());
  // The return has two stages. After about 0.3 s the ball is back under the pool's holder with its
  // tag but still active, and only the longer wait below sees it switched off.
  game.Game().StepSeconds(0.32);
  EXPECT_EQ(ball.GetTransform()->Parent(), game.Pool().pooledObjectHolder->GetTransform());
  EXPECT_TRUE(ball.CompareTag("Ball"));
  EXPECT_TRUE(ball.GetGameObject()->ActiveSelf());
  game.Game().StepSeconds(1.2);
  EXPECT_FALSE(ball.GetGameObject()->ActiveSelf());

  GameObject* diamond = GameObject::Create("Diamond");
  diamond->SetTag("Diamond");
  auto* box = diamond->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  Ball* other = game.Pool().GetPooledBall();
  ASSERT_NE(other, nullptr);
  // The trigger handler is called directly, so the diamond needs the right tag and a trigger
  // collider but no particular position.
  other->OnTriggerEnter(*box);
  EXPECT_FALSE(diamond->ActiveSelf());
  EXPECT_EQ(game.Controller().DiamondCount, 1);
}

TEST(Mod16Balls, APoolWithoutGrowthRunsDryAndGrowthWarns) {
  Mod16Options options = FixtureOptions({40}, 9);
  options.layout.poolSize = 2;
  options.layout.poolExpands = false;
  Mod16Game game(options);
  ObjectPooler& pool = game.Pool();
  // The pool hands out inactive objects, so switching all of them on makes it look used up without
  // a shot being fired.
  for (const Ref<GameObject>& o : pool.pooledObjects) o->SetActive(true);
  EXPECT_EQ(pool.GetPooledBall(), nullptr);
  EXPECT_EQ(pool.GetPooledObject(), nullptr);
  // The flag is read when an object is asked for, so a change after the pool was built takes
  // effect at the next request. The pool then grows by one, from 2 to 3.
  pool.itemsToPool[0].shouldExpand = true;
  Logger& log = game.Game().Log();
  log.StartCapture();
  GameObject* grown = pool.GetPooledObject();
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Yeniden Oluşturuldu : Ball"));
  EXPECT_EQ(pool.pooledObjects.size(), 3u);
}

// --- tutorial and level choice ---------------------------------------------------------------

TEST(Mod16Tutorial, ShownAndStoredOnLevelOneOnlyUntilSeen) {
  struct Case {
    int level;
    // An empty `key` means that nothing was stored before the start, and an empty `stored` means
    // that the key must still be missing afterwards.
    std::optional<int> key;
    bool shown;
    std::optional<int> stored;
  };
  // Levels count from 0 here. A fresh level one shows the overlay and stores 1; a stored 3 hides
  // it and is not overwritten; a fresh level two neither shows the overlay nor uses up its one
  // showing.
  const Case cases[] = {{0, std::nullopt, true, 1}, {0, 3, false, 3}, {1, std::nullopt, false, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Mod16Options options = AtLevel(c.level);
    options.tutorialSeen = false;
    // The game is started from the boot options instead of through Mod16Game, because the case's
    // stored value has to be in place before the level starts and decides about the overlay.
    Basketball::Base::testing::MinigameGameOptions boot = BootOptions(options);
    if (c.key) boot.prefs.emplace_back(Mod16Controller::TUTORIAL_KEY, *c.key);
    Basketball::Base::testing::MinigameGame game(boot);
    // Level one's overlay is examined in every case, also when level two is played, where it has
    // to stay switched off.
    Level* first = LevelManager::Instance()->levels[0]->GetComponent<Level>();
    ASSERT_TRUE(first->tutorial);
    GameObject* overlay = first->tutorial->GetGameObject();
    EXPECT_EQ(overlay->ActiveSelf(), c.shown);
    // Presence is checked separately from the value, since GetInt returns its default for a
    // missing key and could not tell it from a stored 0.
    EXPECT_EQ(Prefs::HasKey(Mod16Controller::TUTORIAL_KEY), c.stored.has_value());
    if (c.stored) EXPECT_EQ(Prefs::GetInt(Mod16Controller::TUTORIAL_KEY, 0), *c.stored);
    game.Game().Tap({540, 700});
    EXPECT_FALSE(overlay->ActiveSelf()) << "the first press hides it";
  }
}

TEST(Mod16Levels, ActiveLevelsOutsideTheLevelsPlayLevelOne) {
  // Pairs of an active index counted from 0 and the level number counted from 1 that should
  // result. With five levels, 4 is the last valid index.
  const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {4, 5}, {5, 1}};
  for (auto [active, levelNo] : cases) {
    SCOPED_TRACE(active);
    Mod16Game game(AtLevel(0));
    LevelManager& levels = *LevelManager::Instance();
    // Sets the number as the level flow would for this index: -1 gives 0 and 5 gives 6, both
    // outside 1 to 5, and CheckLevelNo turns each of them into 1.
    levels.levelNo = active + 1;
    levels.CheckLevelNo();
    EXPECT_EQ(levels.levelNo, levelNo);
  }
  // Through the level flow, the stored counter wraps at the five levels.
  for (auto [counter, levelNo] : {std::pair{4, 5}, std::pair{5, 1}}) {
    Mod16Game game(AtLevel(counter));
    EXPECT_EQ(LevelManager::Instance()->levelNo, levelNo);
    // `levels` is indexed from 0, hence the 1 taken off: a counter of 5 wraps to level number 1,
    // whose object is at index 0.
    EXPECT_TRUE(LevelManager::Instance()->levels[static_cast<size_t>(levelNo - 1)]->ActiveSelf());
  }
}

TEST(Mod16Faults, NoHoldersLogsAndTheControllerDoesNothing) {
  Mod16Options options;
  // One level with an empty holder list, so the level itself loads and what is missing is its
  // holders.
  options.layout.levels = {LevelLayout{}};
  Mod16Game game(options);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "no hoop holders"));
  Ball* waiting = game.Controller().currentBall.Get();
  game.TapNow();
  game.Game().Step(5);
  EXPECT_EQ(game.Controller().currentBall.Get(), waiting);
  // The cool-down stays at 0, so the press was not accepted at all. This differs from a press
  // during a rise, which does start the cool-down and may fire later.
  EXPECT_EQ(game.Controller().coolDownTime, 0);
}

TEST(Mod16Faults, TheRelayGoneBeforeTheControllerIsDisabledIsNoCrash) {
  Mod16Game game(FixtureOptions({2}));
  // Removes the input relay first, the reverse of an orderly shutdown. Switching the level off
  // then disables the controller while the relay it would sign off from is gone.
  Destroy(InputManager::Instance()->GetGameObject());
  game.Game().Step(1);
  LevelManager::Instance()->level->SetActive(false);
  game.Game().Step(1);
  // Also shows that the shutdown did not bring a new relay into being by asking for the instance.
  EXPECT_FALSE(InputManager::IsInstanceExists());
}

}  // namespace
}  // namespace mod16_test

// The shop stage: turning the character, cheers, the dribble staging, blinking and the settings
// the scene borrows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/random/Random.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "shell/shop/testing/ShopStage.h"

namespace {

using engine::LogLevel;
using engine::Vector2;
using shop_testing::ShopStage;

// One step of the game clock, used as the timing tolerance below, since an event can be seen up to
// a frame after it falls due.
constexpr float kFrame = 1.0f / 60.0f;

float Yaw(const ShopStage& stage) { return stage.Character()->GetTransform()->LocalEulerAngles().y; }

// The character faces the camera (180) at the start; a right drag turns it by a negative angle.
TEST(ShopSceneDrag, TenPixelsInOneFrameTurnByTheScaledSpeed) {
  // The turn is 10 pixels times the rotation speed times the 1/60 s frame. At width 512 the speed
  // is 180, so 10 * 180 / 60 = 30 degrees. Doubling the width halves the speed and halving it
  // doubles the speed, so a drag across the same share of the screen turns the character equally.
  // Width 0 falls back to the speed of 512.
  struct Row {
    int width;
    float degrees;
  };
  for (const Row& row : {Row{512, 30.0f}, Row{1024, 15.0f}, Row{256, 60.0f}, Row{0, 30.0f}}) {
    SCOPED_TRACE(row.width);
    ShopStage stage;
    ASSERT_TRUE(stage.Open("ShopScene", row.width));
    if (row.width == 0) {
      EXPECT_FLOAT_EQ(stage.Scene()->characterRotationSpeed, 180.0f) << "no division by 0";
    }
    stage.UI()->Hide(UIElementType::ShopMenu, 0);  // the menu covers the whole screen
    stage.game.Step();
    // The press gets a frame of its own before the pointer moves: isHeld is set while stepping,
    // and the drag is measured from one frame to the next.
    stage.game.Press({100, 500});
    stage.game.Step();
    EXPECT_TRUE(stage.Scene()->isHeld);
    stage.game.MoveTo({110, 500});
    stage.game.Step();
    EXPECT_NEAR(Yaw(stage), 180.0f - row.degrees, 1e-3f);
    stage.game.Step();  // held still: no turn
    EXPECT_NEAR(Yaw(stage), 180.0f - row.degrees, 1e-3f);
    stage.game.Release();
    stage.game.Step();
    EXPECT_FALSE(stage.Scene()->isHeld);
    // Another 40 pixels with the button up; had the hold survived the release, the yaw would move
    // on from the value checked above.
    stage.game.MoveTo({150, 500});
    stage.game.Step();
    EXPECT_NEAR(Yaw(stage), 180.0f - row.degrees, 1e-3f) << "released: no turn";
  }
}

// Whether a press holds the character is settled where the press begins. The menu is hidden while
// the button is still down, so the later moves cross the bare scene with a press that started on
// the menu.
TEST(ShopSceneDrag, APressOnTheShopMenuNeverTurnsTheCharacter) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  stage.game.StepSeconds(0.5);
  ASSERT_TRUE(stage.UI()->IsVisible(UIElementType::ShopMenu));
  stage.game.Press({100, 500});
  stage.game.Step();
  EXPECT_FALSE(stage.Scene()->isHeld);
  // Off the menu: the menu goes, and the pointer moves across the scene.
  stage.UI()->Hide(UIElementType::ShopMenu, 0);
  // The moves add up to 300 pixels, which at 3 degrees a pixel would be 900 degrees, or two and a
  // half turns. A drag that was wrongly taken up would therefore leave the yaw near 0 and not back
  // at 180.
  for (float x : {150.0f, 250.0f, 400.0f}) {
    stage.game.MoveTo({x, 500});
    stage.game.Step();
  }
  stage.game.Release();
  stage.game.Step();
  EXPECT_NEAR(Yaw(stage), 180.0f, 1e-3f);
}

TEST(ShopSceneStart, ShowsTheShopMenuAloneAndHidesTheTopCanvas) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  stage.game.StepSeconds(0.5);
  EXPECT_TRUE(stage.UI()->IsVisible(UIElementType::ShopMenu));
  EXPECT_FALSE(stage.UI()->IsVisible(UIElementType::MainMenu));
  ASSERT_TRUE(stage.UI()->_topUICanvas);
  EXPECT_FALSE(stage.UI()->_topUICanvas->ActiveSelf());
  // The canvas belongs to the UI module, which outlives the scene, so it can still be read after
  // the load and has to be given back in its shown state.
  ASSERT_TRUE(stage.game.LoadScene("Empty"));
  EXPECT_TRUE(stage.UI()->_topUICanvas->ActiveSelf()) << "shown again when the scene goes";
}

// --- cheers ---

bool CheerStarting(const ShopStage& stage, const char* state) {
  // True during the cross-fade into the state. Once the fade is over the cheer is the current
  // state and this turns false, which is why AnyCheer looks at both.
  return stage.Animator()->IsInTransition(0) && stage.Animator()->GetNextAnimatorStateInfo(0).IsName(state);
}
bool AnyCheer(const ShopStage& stage) {
  for (const char* state : {"ShoeCheer", "ShortCheer", "ShirtCheer", "CapCheer", "ArmbandCheer", "BallCheer"}) {
    if (CheerStarting(stage, state) || stage.Animator()->GetCurrentAnimatorStateInfo(0).IsName(state)) return true;
  }
  return false;
}
// Steps up to `seconds` and reports whether any cheer played.
bool CheerWithin(ShopStage& stage, double seconds) {
  // Rounds a part frame up, so the wait is not shorter than asked: 3.5 s is 210 steps. The loop
  // stops at the first frame with a cheer and leaves the game there.
  const int frames = static_cast<int>(std::ceil(seconds * 60.0));
  for (int i = 0; i < frames; ++i) {
    stage.game.Step();
    if (AnyCheer(stage)) return true;
  }
  return false;
}

TEST(ShopSceneCheer, TheTabsCheerCrossFadesAtTheDrawnTime) {
  struct Row {
    int tab;
    const char* state;
  };
  // Tabs: shirts, shorts, shoes, hats, armbands, balls.
  for (const Row& row : {Row{0, "ShirtCheer"}, Row{2, "ShoeCheer"}, Row{3, "CapCheer"}, Row{5, "BallCheer"}}) {
    SCOPED_TRACE(row.state);
    ShopStage stage;
    ASSERT_TRUE(stage.Open());
    constexpr uint64_t kSeed = 77;
    // The scene draws its pause from the shared generator. Drawing once from a known seed and then
    // seeding again tells the test the pause in advance.
    engine::Random::InitState(kSeed);
    const float drawn = engine::Random::Range(4.0f, 6.0f);
    engine::Random::InitState(kSeed);
    const float changedAt = engine::Time::TimeSinceStart();
    stage.Shop()->OnTabClicked(row.tab == 0 ? 1 : 0);  // a change first, so that the next one is one too
    // The first tab change may have drawn a number too, so the generator is seeded again to make
    // this change's pause the first draw. No step runs between the two clicks, so changedAt holds
    // for both.
    engine::Random::InitState(kSeed);
    stage.Shop()->OnTabClicked(row.tab);
    // The limit of 420 frames is 7 s, a second more than the longest pause.
    ASSERT_TRUE(stage.game.StepUntil([&] { return CheerStarting(stage, row.state); }, 7 * 60));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - changedAt, drawn, kFrame + 1e-4f);
    // Normalised 0.2 of Idle's 2 s: the fade lasts 0.4 s.
    stage.game.StepSeconds(0.3);
    EXPECT_TRUE(stage.Animator()->IsInTransition(0));
    stage.game.StepSeconds(0.2);
    EXPECT_FALSE(stage.Animator()->IsInTransition(0));
    EXPECT_TRUE(stage.Animator()->GetCurrentAnimatorStateInfo(0).IsName(row.state));
  }
}

// The first change's pause would end 4 to 6 s after the start. The second change comes at 3.5 s
// and the quiet watch runs on to 7.4 s, so a first pause left running would show up as a cheer.
// The last watch ends 6.1 s after the second change, just past its longest pause.
TEST(ShopSceneCheer, TwoTabChangesWithinFourSecondsGiveNoCheer) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  stage.Shop()->OnTabClicked(3);
  EXPECT_FALSE(CheerWithin(stage, 3.5));
  stage.Shop()->OnTabClicked(4);
  EXPECT_FALSE(CheerWithin(stage, 3.9));
  EXPECT_TRUE(CheerWithin(stage, 2.2)) << "the second change's pause ends 4 to 6 s after it";
}

TEST(ShopSceneCheer, AnUnknownCategoryStopsTheCheer) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  stage.Shop()->OnTabClicked(3);
  ASSERT_TRUE(stage.Scene()->itemInspectCoroutine.IsValid());
  // The handler is called directly with a category that has no cheer. The pause already running
  // for the hats tab must be stopped as well, not just left without a successor; 12 s is twice the
  // longest pause.
  PlayframeNamespace::ShopConfiguration::TabHolder gloves;
  gloves.Category = "gloves";
  stage.Scene()->OnShopTabChanged(gloves);
  EXPECT_FALSE(stage.Scene()->itemInspectCoroutine.IsValid());
  EXPECT_FALSE(CheerWithin(stage, 12.0));
}

TEST(ShopSceneCheer, TheCheerTableMatchesTheShopTabs) {
  EXPECT_EQ(Brisko::ShopScene::CheerState("shoes"), "ShoeCheer");
  EXPECT_EQ(Brisko::ShopScene::CheerState("shorts"), "ShortCheer");
  EXPECT_EQ(Brisko::ShopScene::CheerState("shirts"), "ShirtCheer");
  EXPECT_EQ(Brisko::ShopScene::CheerState("hats"), "CapCheer");
  EXPECT_EQ(Brisko::ShopScene::CheerState("armbands"), "ArmbandCheer");
  EXPECT_EQ(Brisko::ShopScene::CheerState("balls"), "BallCheer");
  // The lookup is case sensitive, and a name it does not know gives an empty state name.
  EXPECT_EQ(Brisko::ShopScene::CheerState("Shoes"), "");
}

// --- the ball and the dribble staging ---

TEST(ShopSceneBall, TheStandardStagingPutsTheBallInTheHand) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  engine::Transform* hand = stage.Scene()->ballHandPosition.Get();
  EXPECT_EQ(stage.Ball()->Parent(), hand);
  EXPECT_NEAR((stage.Ball()->Position() - hand->Position()).Magnitude(), 0.0f, 1e-4f);
  EXPECT_FALSE(stage.Character()->GetComponent<Brisko::PlayerShopDribble>()->Enabled());
  EXPECT_TRUE(stage.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(ShopSceneDribble, NoCheerAndTheBallStaysOffTheHand) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open("DribbleShop"));
  EXPECT_EQ(stage.Ball()->Parent(), nullptr);
  EXPECT_TRUE(stage.Character()->GetComponent<Brisko::PlayerShopDribble>()->Enabled());
  stage.Shop()->OnTabClicked(3);
  EXPECT_FALSE(stage.Scene()->itemInspectCoroutine.IsValid());
  // 7 s outlasts the longest cheer pause of 6 s, so a cheer that was merely delayed would be
  // caught.
  EXPECT_FALSE(CheerWithin(stage, 7.0));
  EXPECT_TRUE(stage.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Dribble"));
}

TEST(ShopSceneDribble, AMissingDribblerIsAnErrorAndTheSceneStaysPlayable) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open("DribbleShopWithoutDribbler"));
  EXPECT_TRUE(stage.game.Log().Contains(LogLevel::Error, "no PlayerShopDribble"));
  stage.game.StepSeconds(1.0);
  EXPECT_NE(stage.Scene(), nullptr);
}

TEST(ShopSceneDribble, ReleaseBallWhileDisabledDoesNothing) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  EXPECT_EQ(stage.game.FireClipEvent(*stage.Character()->GetGameObject(), "ReleaseBall"), 1);
  // Checked before the next step, so a tween started by the event could not have finished unseen.
  EXPECT_FALSE(engine::Tweens::IsTweening(stage.Ball()->GetGameObject()));
  stage.game.StepSeconds(0.5);
  // Still in the hand (which the idle animation moves).
  EXPECT_EQ(stage.Ball()->LocalPosition(), engine::Vector3::Zero());
}

TEST(ShopSceneDribble, ReleaseBallDropsTheBallAndBringsItBack) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open("DribbleShop"));
  stage.Animator()->SetEnabled(false);  // the test calls the events itself
  stage.game.StepSeconds(0.5);
  auto* dribble = stage.Character()->GetComponent<Brisko::PlayerShopDribble>();
  const engine::Vector3 high = dribble->highBallPosition->Position();
  const engine::Vector3 ground = dribble->groundBallPosition->Position();
  EXPECT_NEAR((stage.Ball()->Position() - high).Magnitude(), 0.0f, 1e-4f) << "risen to the hand at start";
  dribble->ReleaseBall();
  // The fall and the rise take about 0.8 s together. The ball is sampled near the bottom, where it
  // is moving or just turning, hence the wider tolerance of 0.02; back in the hand it is at rest
  // and must match closely.
  stage.game.StepSeconds(0.35);
  EXPECT_NEAR((stage.Ball()->Position() - ground).Magnitude(), 0.0f, 0.02f);
  stage.game.StepSeconds(0.45);
  EXPECT_NEAR((stage.Ball()->Position() - high).Magnitude(), 0.0f, 1e-4f);
}

TEST(ShopSceneDribble, RotateBallInHandCompletesTheTweensThenTurnsMinus270AboutLocalZ) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open("DribbleShop"));
  stage.Animator()->SetEnabled(false);
  stage.game.StepSeconds(0.5);
  auto* dribble = stage.Character()->GetComponent<Brisko::PlayerShopDribble>();
  dribble->ReleaseBall();
  // Stops in the middle of the fall, so that RotateBallInHand has running tweens to complete.
  stage.game.StepSeconds(0.1);
  ASSERT_TRUE(engine::Tweens::IsTweening(stage.Ball()->GetGameObject()));
  dribble->RotateBallInHand();
  // The fall completed (the rise it would start is stopped too), and the release spin ended.
  EXPECT_NEAR((stage.Ball()->Position() - dribble->groundBallPosition->Position()).Magnitude(), 0.0f, 1e-4f);
  // Read after the call but before a step: the old spin has jumped to its end and the new turn has
  // not yet moved, so this is the rotation the new turn starts from.
  const engine::Quaternion completed = stage.Ball()->LocalRotation();
  stage.game.StepSeconds(0.5);
  // Multiplying on the right applies the turn about the ball's own Z axis and not the parent's.
  const engine::Quaternion expected = completed * engine::Quaternion::Euler(0, 0, -270);
  EXPECT_LT(engine::Quaternion::Angle(stage.Ball()->LocalRotation(), expected), 0.05f);
  EXPECT_NEAR((stage.Ball()->Position() - dribble->groundBallPosition->Position()).Magnitude(), 0.0f, 1e-4f);
  EXPECT_FALSE(engine::Tweens::IsTweening(stage.Ball()->GetGameObject()));
}

TEST(ShopSceneDribble, TheDribbleClipEventsDriveTheBall) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open("DribbleShop"));
  auto* dribble = stage.Character()->GetComponent<Brisko::PlayerShopDribble>();
  // Starts above the heights the ball reaches, so the first frame replaces it. The minimum over 2
  // s is kept because the frame of the bounce depends on the clip's events.
  float lowest = 10.0f;
  for (int i = 0; i < 120; ++i) {
    stage.game.Step();
    lowest = std::min(lowest, stage.Ball()->Position().y);
  }
  EXPECT_NEAR(lowest, dribble->groundBallPosition->Position().y, 0.05f);
  EXPECT_FALSE(stage.game.Log().Contains(LogLevel::Warning, "ReleaseBall"));
}

// --- blinking ---

TEST(PlayerBlinkTest, ReachesClosedAndReturnsToTheRestWeight) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open("RestingEyesShop"));
  auto* body = engine::FindObjectOfType<engine::SkinnedMeshRenderer>();
  // The rest weight is 20 and not 0, so a blink that ended at fully open instead of at the rest
  // weight would not pass.
  ASSERT_FLOAT_EQ(body->GetBlendShapeWeight(1), 20.0f);
  ASSERT_TRUE(stage.game.StepUntil([&] { return body->GetBlendShapeWeight(1) != 20.0f; }, 5 * 60));
  // Slow the clock to sample the blink finely.
  engine::Time::SetTimeScale(0.02f);
  float highest = body->GetBlendShapeWeight(1);
  ASSERT_TRUE(stage.game.StepUntil([&] {
    highest = std::max(highest, body->GetBlendShapeWeight(1));
    return body->GetBlendShapeWeight(1) == 20.0f;
  }, 1000));
  EXPECT_GT(highest, 99.0f);
  EXPECT_LE(highest, 100.0f);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(1), 20.0f);
}

// --- settings and handlers ---

TEST(ShopSceneSettings, ShadowsAreTheScenesUntilItGoes) {
  ShopStage stage;
  // Both values differ from the scene's own 30 and CloseFit; otherwise a restore that did nothing
  // would look the same as one that worked.
  stage.before = [] {
    engine::QualitySettings::SetShadowDistance(55);
    engine::QualitySettings::SetShadowProjection(engine::ShadowProjection::StableFit);
  };
  ASSERT_TRUE(stage.Open());
  EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 30.0f);
  EXPECT_EQ(engine::QualitySettings::GetShadowProjection(), engine::ShadowProjection::CloseFit);
  ASSERT_TRUE(stage.game.LoadScene("Empty"));
  EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 55.0f);
  EXPECT_EQ(engine::QualitySettings::GetShadowProjection(), engine::ShadowProjection::StableFit);
}

TEST(ShopSceneSettings, FieldOfViewIs61OnlyWithACutOut) {
  struct Row {
    float safeHeight;
    float fieldOfView;
  };
  for (const Row& row : {Row{1024, 60.0f}, Row{950, 61.0f}}) {
    SCOPED_TRACE(row.safeHeight);
    ShopStage stage;
    // Set through the hook because Open resets the safe area after sizing the screen. On the 1024
    // high screen, 950 leaves 74 pixels outside the safe area, which counts as a cut-out; 1024
    // leaves none.
    stage.before = [row] { engine::Screen::SetSafeArea({0, 0, 512, row.safeHeight}); };
    ASSERT_TRUE(stage.Open());
    EXPECT_FLOAT_EQ(engine::Camera::Main()->FieldOfView(), row.fieldOfView);
  }
}

TEST(ShopSceneHandlers, ADisabledOrUnloadedSceneIsNotCalled) {
  ShopStage stage;
  ASSERT_TRUE(stage.Open());
  Brisko::PlayerCustomization* character = stage.Character();
  constexpr size_t kHatSlot = 2;
  const auto worn = character->activeItemSources[kHatSlot];
  ASSERT_NE(worn, nullptr) << "the default cap at start";
  // Kept for comparison: a tab handler that still ran would put a new routine in this field.
  const engine::RoutineHandle cheer = stage.Scene()->itemInspectCoroutine;
  stage.Scene()->SetEnabled(false);
  stage.Shop()->PreviewCustomizationItem(stage.Item("hats_1"));
  EXPECT_EQ(character->activeItemSources[kHatSlot], worn) << "removed on disable";
  stage.Scene()->SetEnabled(true);
  stage.Shop()->OnTabClicked(3);
  EXPECT_EQ(stage.Scene()->itemInspectCoroutine, cheer) << "attached at start only";
  ASSERT_TRUE(stage.game.LoadScene("Empty"));
  // The shop module lives on after the scene, so a handler left attached would be called here on a
  // destroyed object. The character pointer is not used past the load for the same reason.
  stage.Shop()->PreviewCustomizationItem(stage.Item("hats_2"));
  stage.Shop()->OnTabClicked(1);
  stage.game.Step();
  EXPECT_EQ(engine::FindObjectOfType<Brisko::ShopScene>(), nullptr);
}

}  // namespace

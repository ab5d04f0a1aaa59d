// The action kit on fixtures: the needle's deviation, the timing bar, saved settings and the figure.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/action/kit/Figure.h"
#include "minigames/action/kit/Needle.h"
#include "minigames/action/kit/NeedleBar.h"
#include "minigames/action/kit/SavedSettings.h"
#include "minigames/action/kit/TimingPowerBar.h"
#include "shell/kit/SingletonBehaviour.h"

namespace {

using namespace engine;
using namespace Brisko::Action;

// Whole turns drop out and the shorter way round counts: 730 is two turns and 10, 334 is 360 - 334
// = 26, and -20 is 20.
TEST(NeedleDeviation, FoldsEveryAngleIntoItsDistanceFromUpright) {
  const struct {
    float input, deviation;
  } rows[] = {{0, 0},     {25, 25},   {26, 26}, {180, 180}, {334, 26}, {335, 25},
              {359, 1},   {340, 20},  {339, 21}, {-20, 20}, {730, 10}, {-180, 180}};
  for (const auto& row : rows) EXPECT_NEAR(NeedleDeviation(row.input), row.deviation, 1e-4f) << row.input;
  // Any comparison with NaN is false, so a broken angle fails a pass check written as deviation <=
  // 25.
  EXPECT_FALSE(NeedleDeviation(NAN) <= 25);
}

// A transform may hand back a slightly rounded angle, so the inputs stay 0.1 degrees to either
// side of the 25 degree limit: 335.1 folds to 24.9 and passes, 334.9 folds to 25.1 and fails.
TEST(NeedleDeviation, ThroughARealTransformOffTheBoundaries) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  Transform* t = GameObject::Create("Needle")->GetTransform();
  const struct {
    float z;
    bool passes;
  } rows[] = {{24.9f, true}, {335.1f, true}, {25.1f, false}, {334.9f, false}, {-24.9f, true}, {-25.1f, false}};
  for (const auto& row : rows) {
    t->SetLocalEulerAngles({0, 0, row.z});
    EXPECT_EQ(NeedleDeviation(t->LocalEulerAngles().z) <= 25, row.passes) << row.z;
  }
}

// A bar on the kit's singleton base that counts its window openings.
class FixtureBar : public TimingPowerBar<FixtureBar, Basketball::Base::SingletonBehaviour<FixtureBar>> {
 public:
  int opened = 0;
  // Not virtual: the base reaches it through a static_cast to this class, so it has to be public.
  void OnWindowOpened() { ++opened; }
};

// A booted scene with one resting bar. The scene callback fills parts and bar through the captured
// this, so a BarScene must stay where it was constructed. The game is declared last and is
// therefore destroyed first, while the other members still exist.
struct BarScene {
  NeedleBarParts parts;
  FixtureBar* bar = nullptr;
  std::unique_ptr<engine::testing::TestGame> game;

  BarScene() {
    Content content;
    content.AddScene("Bar", [this](Scene&) {
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
      canvas->AddComponent<CanvasScaler>();
      NeedleBarLayout layout;
      layout.eventName = FixtureBar::CAN_PLAY_EVENT;
      // The needle climbs from -60 degrees at 200 degrees per second, so at 0.15 s it stands at
      // -60 + 30 = -30.
      layout.eventTime = 0.15f;
      parts = BuildNeedleBar(canvas->GetTransform(), layout);
      // Goes on the root because the bar looks for the animator on its own object.
      bar = parts.root->AddComponent<FixtureBar>();
      bar->indicator = parts.pivot;
    });
    game = std::make_unique<engine::testing::TestGame>(std::move(content));
    EXPECT_TRUE(game->Boot("Bar"));
    // Gives the bar its Start, which switches the animator off as long as no play has been
    // requested.
    game->Step(1);
  }
  float Z() const { return parts.pivot->LocalEulerAngles().z; }
  float Signed() const {
    // The transform reports angles from 0 to 360; the resting needle's 300 becomes -60, so
    // differences across upright can be taken directly.
    const float z = Z();
    return z > 180 ? z - 360 : z;
  }
};


// A scale of 0 is the hard case: an animator on scaled time would never leave -60.
TEST(TimingPowerBar, RestsUntilPlayedThenSwingsOnRealTimeAtAnyTimeScale) {
  for (float scale : {1.0f, 0.08f, 0.0f}) {
    SCOPED_TRACE(scale);
    BarScene s;
    Time::SetTimeScale(scale);
    s.game->StepSeconds(2.0);
    EXPECT_NEAR(s.Signed(), -60, 1e-3f);
    EXPECT_EQ(s.bar->opened, 0);
    s.bar->PlayAnimations();
    // Takes the first animated frame before sampling, so the difference below measures steady
    // motion and not the start.
    s.game->Step(1);
    const float a = s.Signed();
    s.game->StepSeconds(0.3);  // 18 frames of 1/60 s, still on the way up
    EXPECT_NEAR(s.Signed() - a, 200.0f * 18 / 60, 0.5f);
  }
}

TEST(TimingPowerBar, TheWindowOpensAtAFifteenthOfTheSwingOncePerLoop) {
  BarScene s;
  s.bar->PlayAnimations();
  // One frame moves the needle 200 / 60 = 3.3 degrees, which is why the check below allows 3.5.
  ASSERT_TRUE(s.game->StepUntil([&] { return s.bar->opened > 0; }, 60));
  // At 0.15 s the needle is 30 degrees short of upright, on its way in.
  EXPECT_NEAR(s.Signed(), -30, 3.5f);
  // The first opening has already happened; the next two follow 1.2 s and 2.4 s later, and the
  // fourth is due at 3.6 s, just 0.05 s after this stretch ends. The extra 0.1 s below crosses it.
  s.game->StepSeconds(1.2 * 3 - 0.05);
  EXPECT_EQ(s.bar->opened, 3);
  s.game->StepSeconds(0.1);
  EXPECT_EQ(s.bar->opened, 4);
}

TEST(TimingPowerBar, ReadingTheNeedleStopsItAndHidingDeactivatesTheBar) {
  BarScene s;
  s.bar->PlayAnimations();
  s.game->StepSeconds(0.5);
  const float z = s.Z();
  // No frame passes between the two readings, so the stop inside the call must leave the needle at
  // the sampled angle.
  EXPECT_NEAR(s.bar->GetIndicatorRotationZ(), NeedleDeviation(z), 1e-4f);
  s.game->Step(10);
  EXPECT_FLOAT_EQ(s.Z(), z);
  s.bar->HidePowerBar();
  EXPECT_FALSE(s.parts.root->ActiveInHierarchy());
}

TEST(TimingPowerBar, APlayAskedBeforeItsStartIsKept) {
  Content content;
  NeedleBarParts parts;
  FixtureBar* bar = nullptr;
  content.AddScene("Bar", [&](Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    parts = BuildNeedleBar(canvas->GetTransform());
    bar = parts.root->AddComponent<FixtureBar>();
    bar->indicator = parts.pivot;
    // Called while the scene is still being built, ahead of Start. The request is remembered, so
    // Start does not switch the animator off again; if it did, the needle would still be 60
    // degrees from upright at the end.
    bar->PlayAnimations();
  });
  engine::testing::TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot("Bar"));
  game.StepSeconds(0.3);
  // 0.3 s of swing from -60 degrees: about upright.
  EXPECT_LT(NeedleDeviation(parts.pivot->LocalEulerAngles().z), 10.0f);
}

// The blocks share one running game, so values left by one block are the starting point of the
// next.
TEST(SavedSettings, PutsBackWhatItFoundOnceAndOnlyWhatItChanged) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  const Vector3 gravity = Physics::Gravity();
  const float shadow = QualitySettings::ShadowDistance();
  const ShadowProjection projection = QualitySettings::GetShadowProjection();
  const float scale = Time::TimeScale();
  {
    SavedSettings saved;
    saved.SetGravity({0, -2, 0});
    // Setting each value twice tells the two possible mistakes apart: the last set must win now,
    // and Restore must bring back the original, not the first set's -2.
    saved.SetGravity({0, -3, 0});
    saved.SetShadowDistance(10);
    saved.SetShadowDistance(20);
    saved.SetShadowProjection(ShadowProjection::CloseFit);
    saved.SetShadowProjection(ShadowProjection::StableFit);
    saved.SetTimeScale(0.5f);
    saved.SetTimeScale(0.08f);
    EXPECT_FLOAT_EQ(Physics::Gravity().y, -3);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.08f);
    saved.Restore();
    EXPECT_FLOAT_EQ(Physics::Gravity().y, gravity.y);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), shadow);
    EXPECT_EQ(QualitySettings::GetShadowProjection(), projection);
    EXPECT_FLOAT_EQ(Time::TimeScale(), scale);
    // A second restore changes nothing: the world's later changes stay.
    Time::SetTimeScale(0.3f);
    QualitySettings::SetShadowDistance(33);
    saved.Restore();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 33);
    // After a restore the next set keeps the value it finds then.
    saved.SetTimeScale(1);
    saved.Restore();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
  }
  {
    SavedSettings untouched;
    // Changed directly and not through the object, so a Restore with nothing kept has to leave it
    // alone.
    Physics::SetGravity({0, -1, 0});
    untouched.Restore();
    EXPECT_FLOAT_EQ(Physics::Gravity().y, -1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
  }
  {
    SavedSettings onlyShadow;
    onlyShadow.SetShadowDistance(5);
    // The time scale moves outside the object, so Restore must return only the shadow distance, to
    // the 33 left by the first block.
    Time::SetTimeScale(0.7f);
    onlyShadow.Restore();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.7f);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 33);
  }
}

TEST(Figure, PartsSitWhereClipsExpectThemAndAnArmClipTurnsTheArm) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  FigureStyle style;
  style.tag = "Player";
  style.layer = 3;
  FigureParts f = BuildFigure("Figure", nullptr, style);
  Transform* root = f.root->GetTransform();
  const struct {
    const char* path;
    Transform* part;
    Vector3 world;
  } rows[] = {{"Body", f.body, {0, 0.95f, 0}},
              {"Body/ArmL", f.armL, {-0.28f, 1.55f, 0}},
              {"Body/ArmR/HandR", f.handR, {0.28f, 0.93f, 0}},
              {"Body/LegL/FootL", f.footL, {-0.11f, 0.03f, 0.05f}},
              {"Body/Chest", f.chest, {0, 1.4f, 0.2f}},
              {"Body/HeadTop", f.headTop, {0, 1.95f, 0}},
              {"Body/Torso", f.torso, {0, 0.95f, 0}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    // Clips address parts by path, so a renamed or re-nested part would silently lose its
    // animation; the path and the returned pointer must agree.
    ASSERT_EQ(root->Find(row.path), row.part);
    EXPECT_NEAR(Vector3::Distance(row.part->Position(), row.world), 0, 1e-4f);
    EXPECT_EQ(row.part->GetGameObject()->Layer(), 3);
    EXPECT_TRUE(row.part->GetGameObject()->CompareTag("Player"));
  }
  ASSERT_NE(f.torsoRenderer, nullptr);
  EXPECT_EQ(f.torsoRenderer->MaterialCount(), 2);
  EXPECT_EQ(f.torso->GetGameObject()->GetComponent<MeshFilter>()->SharedMesh()->SubMeshCount(), 2);
  // The figure on its own is only visual and carries no collider on any part.
  EXPECT_EQ(f.root->GetComponentsInChildren<Collider>().size(), 0u);

  auto clip = std::make_shared<AnimationClip>("Raise", 1.0f, false);
  clip->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve::Linear(0, 0, 1, -90));
  auto* player = f.root->AddComponent<ClipPlayer>();
  player->AddClip(clip);
  player->Play("Raise");
  // Runs past the end of the 1 s clip, which does not loop, so the arm rests at -90. The hand
  // hangs 1.55 - 0.93 = 0.62 below the shoulder, and the turn carries that length into z.
  game.StepSeconds(1.1);
  // Turned -90 about x, the hand points forward (+z) at shoulder height.
  EXPECT_NEAR(Vector3::Distance(f.handR->Position(), {0.28f, 1.55f, 0.62f}), 0, 0.02f);
}

}  // namespace

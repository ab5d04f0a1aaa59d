// The aimed-shot kit's timed parts: follow start, tutorial, game over, scene overrides, and the
// ball collider across a scene unload.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/kit/FollowCamera.h"
#include "minigames/aimed/kit/GameOverSequence.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "minigames/aimed/kit/SceneOverrides.h"
#include "minigames/aimed/kit/TutorialRoutine.h"
#include "template/content/PlayframeTemplate.h"
#include "template/core/Playframe.h"
#include "template/scene/ParticlesHolder.h"
#include "template/ui/UIModule.h"

namespace {

using namespace engine;
using engine::testing::TestGame;
using namespace Brisko::AimedShot;
using Brisko::BasketballMod15::HoopMod15;

// A stand-in controller holding the kit's records, as Mod15 and Mod18 do.
struct Controller : Component {
  // The kit's functions take these records by reference and keep changing them over later frames,
  // so they live in a component that lasts as long as the routines it runs.
  FollowCamera follow;
  bool gameOver = false;
};

// --- follow start ---------------------------------------------------------------------------------

struct FollowSample {
  // One reading of the values that change while the follow starts, taken together so that they
  // belong to the same moment.
  float rotationLerp, offsetX, fov, distanceLerp, shadow;
};

// Runs the follow start once with a side offset and once without, and reads the values at 0, 1 and
// 2 s. Only a side offset raises the rotation lerp; the other values end the same way in both
// runs.
TEST(FollowStart, OffsetAndRotationLerpTweensWithAndWithoutASideOffset) {
  for (float sideOffset : {1.5f, 0.0f}) {
    SCOPED_TRACE(sideOffset);
    TestGame game;
    game.Boot();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(40);
    // The field of view and shadow distance start at 40 and 20, away from the expected 60 and 50,
    // so a tween that never ran would show.
    QualitySettings::SetShadowDistance(20);
    auto* controller = GameObject::Create("Controller")->AddComponent<Controller>();
    controller->follow._camera = camera;
    controller->follow.cameraTR = cameraObject->GetTransform();
    controller->follow.cameraOffset = {sideOffset, 2, -5};
    // Kept before the follow starts, because the rotation lerp is overwritten and the expected
    // values are multiples of the scene's own.
    const float sceneLerp = controller->follow.cameraFollowRotationLerp;

    // The side offset is returned and then zeroed in the record, so the caller has to hand it on
    // to ContinueFollow or it is lost.
    const float remembered = BeginFollow(controller->follow);
    EXPECT_EQ(remembered, sideOffset);
    EXPECT_EQ(controller->follow.cameraOffset.x, 0.0f) << "first straight behind the ball";
    ContinueFollow(controller->follow, controller, remembered, 50);

    auto sample = [&] {
      return FollowSample{controller->follow.cameraFollowRotationLerp, controller->follow.cameraOffset.x,
                          camera->FieldOfView(), controller->follow.cameraFollowDistanceLerp,
                          QualitySettings::ShadowDistance()};
    };
    const float turned = sideOffset != 0 ? 7.5f * sceneLerp : sceneLerp;
    const FollowSample at0 = sample();
    EXPECT_FLOAT_EQ(at0.rotationLerp, turned);
    game.StepSeconds(1.0);
    const FollowSample at1 = sample();
    EXPECT_NEAR(at1.fov, 60, 1e-3);
    EXPECT_NEAR(at1.distanceLerp, 1, 1e-4);
    EXPECT_NEAR(at1.shadow, 50, 1e-3);
    EXPECT_NEAR(at1.offsetX, sideOffset, 1e-4);
    if (sideOffset != 0) {
      // Halfway through a linear 2 s fall from 7.5 to 1.5 times the scene's value, the mean of the
      // two is 4.5 times. The tolerance is wider here because the value is still moving and
      // depends on the exact frame.
      EXPECT_NEAR(at1.rotationLerp, 0.5f * (7.5f + 1.5f) * sceneLerp, 0.05f);
    }
    game.StepSeconds(1.0);
    const FollowSample at2 = sample();
    // The rotation lerp settles at 1.5 times the scene's value, not at the value itself; without a
    // side offset it was never changed.
    EXPECT_NEAR(at2.rotationLerp, sideOffset != 0 ? 1.5f * sceneLerp : sceneLerp, 1e-3);
    EXPECT_NEAR(at2.fov, 60, 1e-3);
  }
}

// --- tutorial -------------------------------------------------------------------------------------

Content InputContent() {
  // The tutorial reads the pointer through the input system, so the content must register that
  // service for a simulated press to arrive.
  Content content;
  content.AddService<InputSystem>();
  return content;
}

TEST(TutorialRoutine, AppearsAfterAQuarterSecondOfRealTimeAndTheFirstPressHidesAndSaves) {
  // The second run has time scale 0: a wait counted in game time would never end there, and the
  // tutorial would not appear.
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    TestGame game(InputContent());
    game.Boot();
    GameObject* tutorial = GameObject::Create("Tutorial");
    tutorial->SetActive(false);
    auto* controller = GameObject::Create("Controller")->AddComponent<Controller>();
    Time::SetTimeScale(timeScale);
    controller->StartRoutine(TutorialRoutine(!Prefs::HasKey("Mod15Tutorial"), "Mod15Tutorial", tutorial));
    // The two checks stand at 0.2 s and 0.3 s, on either side of the 0.25 s wait.
    game.StepSeconds(0.2);
    EXPECT_FALSE(tutorial->ActiveSelf());
    game.StepSeconds(0.1);
    EXPECT_TRUE(tutorial->ActiveSelf());
    // By 1.3 s the second quarter second is over too, so the routine is now waiting for the
    // pointer alone, and the key must not be written yet.
    game.StepSeconds(1.0);
    EXPECT_TRUE(tutorial->ActiveSelf()) << "stays until a press";
    EXPECT_FALSE(Prefs::HasKey("Mod15Tutorial"));
    game.Press({540, 960});
    game.Step(2);
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("Mod15Tutorial"), 1);
    // Setting the key alone would leave the preferences with unsaved changes, so this proves that
    // the save ran as well.
    EXPECT_FALSE(World::Current().Prefs().HasUnsavedChanges());
  }
}

TEST(TutorialRoutine, NeverAppearsOnceTheKeyExists) {
  TestGame game(InputContent());
  game.Boot();
  // The stored value is 0 on purpose: the condition asks whether the key exists, not what it
  // holds.
  Prefs::SetInt("Mod18Tutorial", 0);
  GameObject* tutorial = GameObject::Create("Tutorial");
  tutorial->SetActive(false);
  auto* controller = GameObject::Create("Controller")->AddComponent<Controller>();
  controller->StartRoutine(TutorialRoutine(!Prefs::HasKey("Mod18Tutorial"), "Mod18Tutorial", tutorial));
  for (int i = 0; i < 60; ++i) {
    game.Step();
    ASSERT_FALSE(tutorial->ActiveSelf());
  }
  // The routine ended before its write, so the value is still 0 and not the 1 it stores after a
  // press.
  EXPECT_EQ(Prefs::GetInt("Mod18Tutorial"), 0);
}

// --- game over ------------------------------------------------------------------------------------

Content HubContent() {
  // The game-over panels need the template's UI module, and an empty "Game" scene gives the
  // template something to load.
  Content content;
  RegisterTemplate(content);
  content.AddScene("Game", [](Scene&) {});
  return content;
}

// Checks both outcomes: 1.5 s before the reward panel on success and 1 s before the failure panel.
// The haptic pulse comes at the call, not with the panel.
TEST(GameOver, RunsOnceAndShowsItsPanelAfterItsWait) {
  struct Case {
    bool success;
    double wait;
    HapticKind haptic;
    UIElementType panel;
  };
  const Case cases[] = {{true, 1.5, HapticKind::Success, UIElementType::BonusLevelRewardMenu},
                        {false, 1.0, HapticKind::Failure, UIElementType::LevelFailedMenu}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.success);
    TestGame game(HubContent());
    ASSERT_TRUE(game.Boot());
    auto* ui = Playframe::UI();
    ASSERT_NE(ui, nullptr);
    std::vector<UIElementType> shown;
    // Each panel shown is recorded in order, so a duplicate shows up as a longer list and not just
    // as the same panel being open.
    ui->OnUIElementShown.Add([&](UIElementType t) { shown.push_back(t); });
    auto& haptics = Haptics::Record();
    auto* controller = GameObject::Create("Controller")->AddComponent<Controller>();
    int before = 0, after = 0;
    // Both steps belong to success: the counts below expect one call each after a win and none
    // after a loss.
    GameOverSteps steps{[&] { ++before; }, [&] { ++after; }};
    const GameOverPanels panels{UIElementType::BonusLevelRewardMenu, UIElementType::LevelFailedMenu};

    EXPECT_TRUE(StartGameOver(*controller, controller->gameOver, c.success, panels, steps));
    EXPECT_FALSE(StartGameOver(*controller, controller->gameOver, c.success, panels, steps));
    // Once a game over has started, the opposite result is refused too, so a late basket cannot
    // turn a loss into a win.
    EXPECT_FALSE(StartGameOver(*controller, controller->gameOver, !c.success, panels, steps));
    ASSERT_EQ(haptics.pulses.size(), 1u);
    EXPECT_EQ(haptics.pulses[0], c.haptic);
    EXPECT_EQ(before, c.success ? 1 : 0);
    if (c.success) {
      ASSERT_TRUE(ui->celebrationParticles);
      EXPECT_TRUE(ui->celebrationParticlesRoot->ActiveSelf()) << "the celebration plays at once";
    }
    // The checks stand 0.05 s before and after the wait, so the panel has a window of 0.1 s in
    // which to appear.
    game.StepSeconds(c.wait - 0.05);
    EXPECT_TRUE(shown.empty());
    game.StepSeconds(0.1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], c.panel);
    EXPECT_EQ(after, c.success ? 1 : 0);
    game.StepSeconds(2.0);
    EXPECT_EQ(shown.size(), 1u) << "one panel however often it was asked";
  }
}

// --- scene overrides ------------------------------------------------------------------------------

struct OverridingController : Component {
  // Must be set before the object is activated, because Awake calls it and an empty std::function
  // would throw.
  std::function<SceneOverrides()> apply;
  std::optional<SceneOverrides> overrides;
  void Awake() override { overrides = apply(); }
  // Reads the optional without a check, so it relies on Awake having filled it; the test activates
  // the object before destroying it.
  void OnDestroy() override { overrides->Restore(); }
};

TEST(SceneOverrides, EveryProfileRestoresThePriorSettingsWhenTheControllerIsDestroyed) {
  struct Case {
    const char* name;
    std::function<SceneOverrides()> apply;
    Vector3 gravityDuring;
  };
  const Case cases[] = {
      {"Mod15", [] { return SceneOverrides::ApplyMod15(20); }, {0, -20, 0}},
      {"Mod18", [] { return SceneOverrides::ApplyMod18(15); }, {0, -15, 0}},
      {"FlappyDunk", [] { return SceneOverrides::ApplyFlappyDunk({0, -30, 1}); }, {0, -30, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game.Boot();
    // The prior settings differ from what the profiles apply, so a value that was not put back
    // cannot pass by chance.
    Physics::SetGravity({0, -7, 0});
    Time::SetFixedDeltaTime(0.025f);
    QualitySettings::SetShadowDistance(70);
    QualitySettings::SetShadowProjection(ShadowProjection::StableFit);

    // Inactive until `apply` is assigned; activating it runs Awake at once, which is why the
    // gravity can be checked on the next line without a step.
    GameObject* object = GameObject::Create("Controller", nullptr, false);
    object->AddComponent<OverridingController>()->apply = c.apply;
    object->SetActive(true);
    EXPECT_EQ(Physics::Gravity(), c.gravityDuring);
    const std::string name = c.name;
    if (name == "Mod15") {
      EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
      EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 35);
      // The profile did not set this scale itself, yet restoring must also bring it back to 1, or
      // a controller destroyed in slow motion would leave the next scene slow.
      Time::SetTimeScale(0.5f);  // as at a launch
    }
    if (name == "Mod18") {
      EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 50);
      EXPECT_EQ(QualitySettings::GetShadowProjection(), ShadowProjection::CloseFit);
    }
    game.Step();
    Destroy(object);
    // The frame after Destroy lets OnDestroy run, and with it the restore, before the settings are
    // read.
    game.Step();
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -7, 0));
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.025f);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 70);
    EXPECT_EQ(QualitySettings::GetShadowProjection(), ShadowProjection::StableFit);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  }
}

// --- the ball collider across scenes --------------------------------------------------------------

TEST(HoopNet, AHoopStartedAfterTheBallsSceneUnloadedKeepsItsNet) {
  Content content;
  // The first scene leaves its ball's collider in the hoop class's static reference, which
  // outlives the scene while the collider does not.
  content.AddScene("Ball", [](Scene&) {
    GameObject* ball = GameObject::Create("Ball");
    HoopMod15::SetBallCollider(ball->AddComponent<SphereCollider>());
  });
  content.AddScene("Hoops", [](Scene&) {
    GameObject* keep = GameObject::Create("Other ball");
    auto* other = keep->AddComponent<SphereCollider>();
    GameObject* hoop = GameObject::Create("Hoop", nullptr, false);
    hoop->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* cloth = GameObject::Create("Net", hoop->GetTransform())->AddComponent<Cloth>();
    // The net starts with another ball's collider, so a hoop that wrote a null pair or cleared the
    // list on start would be noticed.
    cloth->SetSphereColliders({ClothSphereColliderPair{other, nullptr}});
    hoop->AddComponent<HoopMod15>();
    hoop->SetActive(true);
  });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot("Ball"));
  ASSERT_NE(HoopMod15::BallCollider(), nullptr);
  ASSERT_TRUE(game.LoadScene("Hoops"));
  // These frames let the hoop start, which is when it would replace the net's colliders if it
  // still saw a ball.
  game.Step(2);
  EXPECT_EQ(HoopMod15::BallCollider(), nullptr) << "a collider of an unloaded scene reads as absent";
  auto* hoop = FindObjectOfType<HoopMod15>();
  ASSERT_NE(hoop, nullptr);
  ASSERT_EQ(hoop->cloth->SphereColliders().size(), 1u);
  EXPECT_EQ(hoop->cloth->SphereColliders()[0].first->GetGameObject()->Name(), "Other ball");
}

}  // namespace

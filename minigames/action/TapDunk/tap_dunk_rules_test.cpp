// The needle controller's rules, on both kinds of controller (the dunk's singleton and a plain
// component) and the kit's bar, at normal time and at time scale 0; the settings it changes and
// puts back; the dunk's finish.
#include <functional>

#include "engine/core/assets/Assets.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/action/TapDunk/tap_dunk_test_support.h"
#include "minigames/action/kit/NeedleBar.h"

namespace {

using namespace tap_dunk_test;

// A controller on the plain component base, finishing at once.
class FixtureNeedle : public Brisko::Action::NeedleController<FixtureNeedle, engine::Component> {
 public:
  int finishes = 0;
  bool finishedWith = false;
  // The co_return makes this a coroutine that ends without waiting, so a finish can be checked
  // straight after FinishLevel. The base hands in the result.
  engine::Routine FinishSequence(bool success) {
    ++finishes;
    finishedWith = success;
    co_return;
  }
};

// What the cases read and drive, for either kind of controller.
struct Rig {
  // The two controllers are different types, so their calls and flags are wrapped in functions
  // that one set of cases can use for both.
  std::function<void()> show, hide;
  std::function<bool()> success, active;
  Collider* collider = nullptr;
  Transform* pivot = nullptr;
  GameObject* bar = nullptr;
  Image* stick = nullptr;
};

template <class C>
Rig RigOf(C* c) {
  Rig rig;
  // The lambdas hold the raw controller pointer and read its current values at each call; they are
  // valid only while the controller lives.
  rig.show = [c] { c->ShowPowerBar(); };
  rig.hide = [c] { c->HidePowerBar(); };
  rig.success = [c] { return c->powerBarSuccess; };
  rig.active = [c] { return c->powerBarActive; };
  rig.collider = c->playerRagdollCollider.Get();
  // The needle turns by its animator, so the animator's transform is where the angle is read.
  rig.pivot = c->powerBarAnimator->GetTransform();
  rig.bar = c->powerBar->GetGameObject();
  // The keyword template is needed because the type of c is a template parameter.
  rig.stick = c->powerBarStick->GetGameObject()->template GetComponent<Image>();
  return rig;
}

// A second bar, collider and controller beside the scene's, built the way a scene builds them.
FixtureNeedle* AddFixture(bool isCPIScene = true, float speed = 1) {
  GameObject* canvas = GameObject::Create("FixtureCanvas");
  canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  Brisko::Action::NeedleBarLayout layout;
  layout.limit = 20;
  layout.animatorOnRoot = false;
  layout.canvasGroup = true;
  Brisko::Action::NeedleBarParts bar = Brisko::Action::BuildNeedleBar(canvas->GetTransform(), layout);
  bar.group->SetAlpha(0);
  bar.root->SetActive(false);
  GameObject* body = GameObject::Create("FixtureBody");
  auto* collider = body->AddComponent<CapsuleCollider>();
  // Starts inactive so that all fields are set by the time the controller wakes on the activation
  // below.
  GameObject* object = GameObject::Create("FixtureNeedle", nullptr, false);
  auto* c = object->AddComponent<FixtureNeedle>();
  c->isCPIScene = isCPIScene;
  c->playerRagdollCollider = collider;
  c->powerBar = bar.group;
  c->powerBarAnimator = bar.animator;
  c->powerBarStick = bar.stick;
  c->powerBarSpeed = speed;
  // Differs from the dunk scene's 30, so a test can tell whose setting is in force.
  c->shadowDistance = 12;
  object->SetActive(true);
  return c;
}

// The thresholds leave room for a colour that is still blending: its own channel above 0.8, the
// other two below 0.2.
bool Green(const Color& c) { return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f; }
bool Red(const Color& c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }

// Boots the dunk with its show paused, so that only the test calls the controller.
struct Case {
  // Declared before the rig, so the game outlives the pointers into it when the case ends.
  TapDunkGame g;
  Rig rig;
  Case(bool fixture, float timeScale) {
    g.Director()->Pause();
    rig = fixture ? RigOf(AddFixture()) : RigOf(g.Controller());
    // One step at normal speed settles a newly added controller before time may be stopped.
    g.Game().Step(1);
    Time::SetTimeScale(timeScale);
  }
  // The time scale is global and would carry over into the next test. As a destructor this also
  // runs when an assertion ends the case early.
  ~Case() { Time::SetTimeScale(1); }
  void Tap() {
    g.TapCentre();
    // The tap is handled in the following step, so results may be read once this returns.
    g.Game().Step(1);
  }
};

template <class F>
void ForEachKind(F&& body) {
  // Four runs, each on a freshly started game. A failed ASSERT leaves just the one body, and the
  // remaining runs still take place.
  for (bool fixture : {false, true}) {
    for (float timeScale : {1.0f, 0.0f}) {
      SCOPED_TRACE(std::string(fixture ? "plain controller" : "dunk controller") + ", time scale " + std::to_string(timeScale));
      Case c(fixture, timeScale);
      body(c);
    }
  }
}

TEST(TapDunkNeedle, ShowingTwiceFadesInOnce) {
  ForEachKind([](Case& c) {
    c.rig.show();
    // Taken after the first call, so it already includes the fade-in. The second call comes at 0.1
    // s, while that fade is still running, and must not add another.
    const int tweens = Tweens::ActiveCount();
    c.g.Game().StepSeconds(0.1);
    c.rig.show();
    EXPECT_EQ(Tweens::ActiveCount(), tweens);
    c.g.Game().StepSeconds(0.2);
    EXPECT_TRUE(c.rig.bar->ActiveSelf());
    EXPECT_FLOAT_EQ(c.rig.bar->GetComponent<CanvasGroup>()->Alpha(), 1);
  });
}

// Walks along the time after a win: green at 0.13 s, pulse over by 0.33 s while the bar is still
// fading, bar off by 0.6 s. At time scale 0 this passes only if the whole sequence runs on
// unscaled time.
TEST(TapDunkNeedle, AWinningTapPulsesGreenThenTheBarHides) {
  ForEachKind([](Case& c) {
    c.rig.show();
    ASSERT_TRUE(c.g.WaitForWinningNeedle(c.rig.pivot));
    c.Tap();
    EXPECT_TRUE(c.rig.success());
    EXPECT_EQ(c.g.CountOf(HapticKind::Success), 1);
    EXPECT_EQ(c.g.CountOf(HapticKind::Failure), 0);
    EXPECT_TRUE(c.rig.collider->Enabled());
    c.g.Game().StepSeconds(0.13);
    EXPECT_TRUE(Green(c.rig.stick->GetColor()));
    EXPECT_TRUE(c.rig.active());
    c.g.Game().StepSeconds(0.2);  // the pulse's end
    EXPECT_FALSE(c.rig.active());
    EXPECT_TRUE(c.rig.bar->ActiveSelf());
    c.g.Game().StepSeconds(0.27);
    EXPECT_FALSE(c.rig.bar->ActiveSelf());
  });
}

// Hiding the bar without a tap is itself judged a failure, at once: the collider and the haptic
// are checked with no step after the hide. The pulse and the fade then run as after a late tap.
TEST(TapDunkNeedle, ALateTapAndNoTapBothFail) {
  for (bool tap : {true, false}) {
    ForEachKind([tap](Case& c) {
      SCOPED_TRACE(tap ? "a tap at 45 degrees or more" : "no tap, then the bar hides");
      c.rig.show();
      ASSERT_TRUE(c.g.WaitForLosingNeedle(c.rig.pivot));
      if (tap) {
        c.Tap();
      } else {
        c.rig.hide();
      }
      EXPECT_FALSE(c.rig.success());
      EXPECT_FALSE(c.rig.collider->Enabled());
      EXPECT_EQ(c.g.CountOf(HapticKind::Failure), 1);
      EXPECT_EQ(c.g.CountOf(HapticKind::Success), 0);
      c.g.Game().StepSeconds(0.13);
      EXPECT_TRUE(Red(c.rig.stick->GetColor()));
      c.g.Game().StepSeconds(0.5);
      EXPECT_FALSE(c.rig.active());
      EXPECT_FALSE(c.rig.bar->ActiveSelf());
    });
  }
}

TEST(TapDunkNeedle, HidingAfterATapOnlyFades) {
  for (bool win : {true, false}) {
    ForEachKind([win](Case& c) {
      SCOPED_TRACE(win ? "after a win" : "after a miss");
      c.rig.show();
      ASSERT_TRUE(win ? c.g.WaitForWinningNeedle(c.rig.pivot) : c.g.WaitForLosingNeedle(c.rig.pivot));
      c.Tap();
      const size_t pulses = c.g.Haptics().size();
      // Short enough that the hide arrives in the middle of the pulse. It must not judge a second
      // time, so the haptic count, collider and result stay as the tap left them.
      c.g.Game().StepSeconds(0.05);
      c.rig.hide();
      EXPECT_EQ(c.g.Haptics().size(), pulses);
      EXPECT_EQ(c.rig.collider->Enabled(), win);
      EXPECT_EQ(c.rig.success(), win);
      c.g.Game().StepSeconds(0.3);
      EXPECT_FALSE(c.rig.bar->ActiveSelf());
      EXPECT_EQ(c.g.Haptics().size(), pulses);
    });
  }
}

TEST(TapDunkNeedle, ASecondTapAndATapOnAHiddenBarDoNothing) {
  ForEachKind([](Case& c) {
    // No bar has been shown yet, so this tap must not count as a miss.
    c.Tap();  // hidden bar
    EXPECT_TRUE(c.g.Haptics().empty());
    EXPECT_TRUE(c.rig.collider->Enabled());
    c.rig.show();
    ASSERT_TRUE(c.g.WaitForWinningNeedle(c.rig.pivot));
    c.Tap();
    // A tap stops the needle; the same angle after 0.1 s and a second tap shows that it neither
    // ran on nor started again.
    const float stopped = c.rig.pivot->LocalEulerAngles().z;
    c.g.Game().StepSeconds(0.1);
    c.Tap();  // the needle is stopped: nothing
    EXPECT_TRUE(c.rig.success());
    EXPECT_EQ(c.g.Haptics().size(), 1u);
    EXPECT_FLOAT_EQ(c.rig.pivot->LocalEulerAngles().z, stopped);
    // Long enough for the pulse and the fade-out to be over.
    c.g.Game().StepSeconds(1.0);
    c.Tap();  // the bar hid again
    EXPECT_EQ(c.g.Haptics().size(), 1u);
    EXPECT_TRUE(c.rig.collider->Enabled());
  });
}

TEST(TapDunkNeedle, TheSceneSettingsHoldWhileTheControllerLivesAndComeBackAfter) {
  ActionGameOptions options = Boot();
  options.addScenes = [](Content& content) {
    AddTapDunkScene(content);
    // Sets known values before the controller wakes. 55 and StableFit differ from the 30 and
    // CloseFit it applies, so both the change and the return show up.
    content.BeforeFirstScene("quality", [] {
      QualitySettings::SetShadowDistance(55);
      QualitySettings::SetShadowProjection(ShadowProjection::StableFit);
    });
  };
  TapDunkGame g(options);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 30);
  EXPECT_EQ(QualitySettings::GetShadowProjection(), ShadowProjection::CloseFit);
  EXPECT_EQ(QualitySettings::AntiAliasing(), 8);
  EXPECT_EQ(QualitySettings::ShadowCascades(), 4);
  EXPECT_FLOAT_EQ(g.Controller()->prevShadowDistance, 55);
  // Kept as a pointer because the same canvas is checked again after the controller is gone.
  GameObject* top = Playframe::UI()->_topUICanvas.Get();
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->ActiveSelf());

  Destroy(g.Controller()->GetGameObject());
  g.Game().Step(2);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 55);
  EXPECT_EQ(QualitySettings::GetShadowProjection(), ShadowProjection::StableFit);
  EXPECT_TRUE(top->ActiveSelf());
}

TEST(TapDunkNeedle, OutsideTheCinematicModeOnlyTheNeedleSpeedChanges) {
  TapDunkGame g;
  GameObject* top = Playframe::UI()->_topUICanvas.Get();
  // Removes the scene's own controller first, so that its settings are put back and the top canvas
  // is visible again; otherwise its effects would be mistaken for the fixture's.
  Destroy(g.Controller()->GetGameObject());
  g.Game().Step(2);
  ASSERT_TRUE(top->ActiveSelf());
  // Chosen to differ from the 8 and 4 that the cinematic mode sets, so untouched values can be
  // recognised.
  QualitySettings::SetAntiAliasing(2);
  QualitySettings::SetShadowCascades(1);
  FixtureNeedle* c = AddFixture(/*isCPIScene*/ false, /*speed*/ 1.5f);
  g.Game().Step(2);
  EXPECT_FLOAT_EQ(c->powerBarAnimator->Speed(), 1.5f);
  EXPECT_EQ(QualitySettings::AntiAliasing(), 2);
  EXPECT_EQ(QualitySettings::ShadowCascades(), 1);
  // The shadow distance is applied in this mode too; antialiasing, cascades and the top canvas are
  // left alone.
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 12);
  EXPECT_TRUE(top->ActiveSelf());
  Destroy(c->GetGameObject());
  g.Game().Step(2);
  EXPECT_TRUE(top->ActiveSelf());
}

// The finish, by the result: the particles, and the panel after the wait in real time.
TEST(TapDunkFinish, ThePanelFollowsTheResultAfterItsWait) {
  // The wait depends on the result: 2.8 s before the completed panel, 1.8 s before the failed one.
  const struct {
    bool win;
    UIElementType panel;
    float wait;
  } rows[] = {{true, UIElementType::LevelCompletedMenu, 2.8f}, {false, UIElementType::LevelFailedMenu, 1.8f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.win ? "success" : "failure");
    TapDunkGame g;
    g.Director()->Pause();
    TapDunkController* c = g.Controller();
    c->ShowPowerBar();
    ASSERT_TRUE(row.win ? g.WaitForWinningNeedle(g.Needle()) : g.WaitForLosingNeedle(g.Needle()));
    g.TapCentre();
    g.Game().Step(1);
    const float at = Time::UnscaledTime();
    c->FinishLevel();
    // The repeated call must neither start a second wait nor open a second panel.
    c->FinishLevel();
    GameObject* particles = Playframe::UI()->celebrationParticlesRoot.Get();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->ActiveSelf(), row.win);
    ASSERT_TRUE(g.StepUntilEnded(400));
    // Longer than either wait, so a second panel caused by the repeated call would have appeared
    // by now and raised the count above one.
    g.Game().StepSeconds(3);
    EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu) + g.ShowCount(UIElementType::LevelFailedMenu), 1);
    ASSERT_EQ(g.ShowCount(row.panel), 1);
    for (const auto& show : g.Shows()) {
      if (show.type == row.panel) {
        EXPECT_NEAR(show.unscaledTime - at, row.wait, 0.05f);
      }
    }
  }
}

TEST(TapDunkFinish, ATapAfterTheFinishChangesNothing) {
  TapDunkGame g;
  g.Director()->Pause();
  TapDunkController* c = g.Controller();
  c->ShowPowerBar();
  g.Game().Step(2);
  // The result is fixed at this call. The tap below falls in the winning window and would count as
  // a success if it were still judged.
  c->FinishLevel();  // no tap yet: the failure
  ASSERT_TRUE(g.WaitForWinningNeedle(g.Needle()));
  g.TapCentre();
  ASSERT_TRUE(g.StepUntilEnded(400));
  EXPECT_TRUE(g.Failed());
  EXPECT_FALSE(g.Completed());
  EXPECT_FALSE(c->FinishedSuccess());
}

}  // namespace

namespace {

using namespace tap_dunk_test;

// A controller whose scene set nothing: each absent reference is logged once and skipped, and the
// level still ends through FinishLevel.
TEST(TapDunkNeedle, AbsentReferencesAreLoggedOnceAndSkipped) {
  TapDunkGame g;
  g.Director()->Pause();
  GameObject* object = GameObject::Create("BareNeedle", nullptr, false);
  auto* c = object->AddComponent<FixtureNeedle>();
  object->SetActive(true);
  // Counted after activation, so the two expected errors come from the calls in the loop.
  const size_t errors = g.Game().Log().Count(LogLevel::Error);
  // The second round repeats each call on the same absent references and must add no further log
  // lines.
  for (int i = 0; i < 2; ++i) {
    c->ShowPowerBar();
    g.TapCentre();
    g.Game().Step(1);
    c->HidePowerBar();
  }
  // powerBar and powerBarAnimator, once each.
  EXPECT_EQ(g.Game().Log().Count(LogLevel::Error), errors + 2);
  EXPECT_FALSE(c->powerBarSuccess);
  c->FinishLevel();
  EXPECT_EQ(c->finishes, 1);
  EXPECT_FALSE(c->finishedWith);
}

}  // namespace

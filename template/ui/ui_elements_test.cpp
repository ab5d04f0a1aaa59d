/*
 * Tests how UI elements show and hide, how UIModule keeps its registry and canvases, and how a
 * scene change is covered by a fade. The timing table calls elements directly and compares the
 * returned time with what the handler does, while the later tests go through the module with its
 * delays, events and canvas handling. The fade tests follow one latch from the request to the
 * scene change or the rejected load. Most time checks step to just before and just after the
 * expected moment, so changing a clip length or a default duration moves them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "template/core/SingletonBehaviour.h"
#include "template/ui/testing/UiTestHub.h"

using namespace engine;
using namespace PlayframeNamespace;
using ui_testing::UiTestHub;

namespace {

// The three handler kinds of the hub template: a canvas group, a clip player (show 0.4 s, hide
// 0.3 s) and a state machine (show 0.5 s, hide 0.3 s).
enum class Kind { Group, Clip, States };
// The last return is for a value outside the enum. NextUnlockPanel is a plain host here: the
// timing test gives it its state machine.
UIElementType TypeOf(Kind k) {
  switch (k) {
    case Kind::Group: return UIElementType::ShopMenu;
    case Kind::Clip: return UIElementType::LevelPassedText;
    case Kind::States: return UIElementType::NextUnlockPanel;
  }
  return UIElementType::ShopMenu;
}

// A duration of 0 is instant and a positive one is the time to take. A negative one means the
// default: its absolute value for a canvas group, the clip's own length for the other two kinds.
struct TimingRow {
  Kind kind;
  float duration;
  bool show;
  float expectedTime;
  // What the handler reads right after the call: alpha (group), clip speed or normalised time.
  float expectedReading;
};

}  // namespace

TEST(UIElements, TimingTableOverHandlersDurationsAndDirections) {
  // A positive duration stretches the clip to fit, so speed is clip length over duration: 0.4 /
  // 0.5 = 0.8 for the clip show and 0.3 / 0.5 = 0.6 for the hides. With -0.25 the clip keeps speed
  // 1 and its own length, such as 0.4 s. An instant group hide leaves the alpha at 1, since the
  // object just goes inactive.
  const TimingRow rows[] = {
      // canvas group: the alpha starts from the far end unless instant
      {Kind::Group, 0, true, 0, 1},       {Kind::Group, 0.5f, true, 0.5f, 0},   {Kind::Group, -0.25f, true, 0.25f, 0},
      {Kind::Group, 0, false, 0, 1},      {Kind::Group, 0.5f, false, 0.5f, 1}, {Kind::Group, -0.25f, false, 0.25f, 1},
      // clip player: the reading is the clip's speed, or its normalised time when instant
      {Kind::Clip, 0, true, 0, 1},        {Kind::Clip, 0.5f, true, 0.5f, 0.8f}, {Kind::Clip, -0.25f, true, 0.4f, 1},
      {Kind::Clip, 0, false, 0, -1},      {Kind::Clip, 0.5f, false, 0.5f, 0.6f}, {Kind::Clip, -0.25f, false, 0.3f, 1},
      // state machine: the reading is the animator's speed, or the normalised time when instant
      {Kind::States, 0, true, 0, 1},      {Kind::States, 0.5f, true, 0.5f, 1},  {Kind::States, -0.25f, true, 0.5f, 1},
      {Kind::States, 0, false, 0, -1},    {Kind::States, 0.5f, false, 0.5f, 0.6f}, {Kind::States, -0.25f, false, 0.3f, 1},
  };
  for (const TimingRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(row.kind) << " duration " << row.duration
                                      << (row.show ? " show" : " hide"));
    // Each row boots its own hub, so handlers swapped or speeds set by one row do not reach the
    // next.
    UiTestHub hub;
    const UIElementType type = TypeOf(row.kind);
    UIElement* element = hub.ui->Find(type);
    ASSERT_NE(element, nullptr);
    if (row.kind == Kind::States) {
      // Give the panel a state machine like the completed panel's, so every kind runs on one
      // element without side effects.
      auto* animator = hub.Object(UIElementType::LevelCompletedMenu)->GetComponent<Animator>();
      element->m_navigationHandler = animator;
      element->showAnimation = "Show";
      element->hideAnimation = "Hide";
      // Keep the registry's canvas bookkeeping on the panel that now owns the handler.
      hub.ui->Find(UIElementType::LevelCompletedMenu)->IsVisible = false;
    } else if (row.kind == Kind::Clip) {
      element->showAnimation = "Show";
      element->hideAnimation = "Hide";
    }
    // Taken after the handler swap, so that for the state machine rows this is the object whose
    // animator plays.
    GameObject* object = element->Object();
    if (!row.show) {
      // A hide row needs a visible element to start from. An instant show gives one and leaves no
      // running animation behind.
      ASSERT_EQ(element->Show(0), 0.0f);
    }
    const float time = row.show ? element->Show(row.duration) : element->Hide(row.duration);
    EXPECT_NEAR(time, row.expectedTime, 1e-5f);

    float reading = 0;
    if (row.kind == Kind::Group) {
      reading = object->GetComponent<CanvasGroup>()->Alpha();
    } else if (row.kind == Kind::Clip) {
      ClipState* state = object->GetComponent<ClipPlayer>()->GetState(row.show ? "Show" : "Hide");
      // A normalised time of 1 means the clip was put straight to its end; for timed rows the
      // speed shows how it was fitted.
      reading = row.duration == 0 ? state->NormalizedTime() : state->speed;
    } else {
      auto* animator = object->GetComponent<Animator>();
      reading = row.duration == 0 ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : animator->Speed();
    }
    // An instant hide deactivates the object: there is nothing to read.
    if (row.expectedReading >= 0) {
      EXPECT_NEAR(reading, row.expectedReading, 1e-4f);
    }

    if (row.show) {
      EXPECT_TRUE(object->ActiveSelf());
      // Outlasts the longest show: for -0.25 on the state machine it steps 0.85 s against a clip
      // of 0.5 s.
      hub.game.StepSeconds(std::fabs(row.duration) + 0.6);
      EXPECT_TRUE(object->ActiveSelf());
      if (row.kind == Kind::Group) {
        EXPECT_FLOAT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
      }
    } else if (row.expectedTime == 0) {
      EXPECT_FALSE(object->ActiveSelf());
    } else {
      // The object must stay active until the returned time has passed. For 0.3 s it is still on
      // at 0.25 s and off at 0.35 s.
      hub.game.StepSeconds(row.expectedTime - 0.05);
      EXPECT_TRUE(object->ActiveSelf());
      hub.game.StepSeconds(0.1);
      EXPECT_FALSE(object->ActiveSelf());
      if (row.kind == Kind::Group) {
        EXPECT_FLOAT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
      }
    }
  }
}

TEST(UIElements, ClipHideWaitsTheClipAndAReshowHalfwayKeepsItActive) {
  UiTestHub hub;
  GameObject* object = hub.Object(UIElementType::LevelPassedText);
  hub.ui->Show(UIElementType::LevelPassedText, 0);
  hub.ui->Hide(UIElementType::LevelPassedText, -0.25f);
  hub.game.StepSeconds(0.25);
  EXPECT_TRUE(object->ActiveSelf()) << "the hide clip lasts 0.3 s, not the 0.25 of the duration";
  hub.game.StepSeconds(0.1);
  EXPECT_FALSE(object->ActiveSelf());

  hub.ui->Show(UIElementType::LevelPassedText, 0);
  hub.ui->Hide(UIElementType::LevelPassedText, -0.25f);
  // Halfway through the 0.3 s hide, the new show must also cancel the pending deactivation. The
  // 1.0 s that follows would let a leftover one fire.
  hub.game.StepSeconds(0.15);
  hub.ui->Show(UIElementType::LevelPassedText, -0.25f);
  hub.game.StepSeconds(1.0);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_TRUE(hub.ui->IsVisible(UIElementType::LevelPassedText));
}

TEST(UIElements, CanvasGoesInactiveOnlyAfterItsLastVisibleElement) {
  UiTestHub hub;
  // Dialog and ShopMenu sit under the same canvas, so it may go off only when both are hidden.
  GameObject* canvas = hub.Object(UIElementType::Dialog)->GetTransform()->Parent()->GetGameObject();
  EXPECT_FALSE(canvas->ActiveSelf()) << "set-up hides every element and its canvas";
  hub.ui->Show(UIElementType::Dialog, 0);
  hub.ui->Show(UIElementType::ShopMenu, 0);
  EXPECT_TRUE(canvas->ActiveSelf());
  hub.ui->Hide(UIElementType::Dialog, 0.5f);
  // Well past Dialog's 0.5 s hide, the canvas must stay on for the shop. Once the shop hides too,
  // the canvas waits for that fade: on at 0.45 s, off at 0.55 s.
  hub.game.StepSeconds(1.0);
  EXPECT_TRUE(canvas->ActiveSelf());
  hub.ui->Hide(UIElementType::ShopMenu, 0.5f);
  hub.game.StepSeconds(0.45);
  EXPECT_TRUE(canvas->ActiveSelf());
  hub.game.StepSeconds(0.1);
  EXPECT_FALSE(canvas->ActiveSelf());
}

TEST(UIElements, DelayedShowsCannotBeCancelledAndAutoHidesFollowTheShow) {
  UiTestHub hub;
  // The third argument delays the show by 1 s. The hide before that finds nothing visible and does
  // not withdraw the waiting show, which is checked at 0.9 s and 1.1 s.
  hub.ui->Show(UIElementType::ShopMenu, -0.25f, 1);
  hub.ui->Hide(UIElementType::ShopMenu);
  hub.game.StepSeconds(0.9);
  EXPECT_FALSE(hub.ui->IsVisible(UIElementType::ShopMenu));
  hub.game.StepSeconds(0.2);
  EXPECT_TRUE(hub.ui->IsVisible(UIElementType::ShopMenu)) << "the delayed show still happens a second later";

  // The fourth argument hides the element again 2 s after the show: visible at 1.9 s, not at 2.1
  // s. The object itself goes off later, once the hide animation has run.
  hub.ui->Show(UIElementType::Dialog, -0.25f, 0, 2);
  hub.game.StepSeconds(1.9);
  EXPECT_TRUE(hub.ui->IsVisible(UIElementType::Dialog));
  hub.game.StepSeconds(0.2);
  EXPECT_FALSE(hub.ui->IsVisible(UIElementType::Dialog));
  hub.game.StepSeconds(0.3);
  EXPECT_FALSE(hub.Object(UIElementType::Dialog)->ActiveSelf());
}

TEST(UIElements, ShowingAVisibleElementRerunsItsSideEffectAndEvent) {
  UiTestHub hub;
  std::vector<UIElementType> shown;
  hub.ui->OnUIElementShown.Add([&](UIElementType t) { shown.push_back(t); });
  hub.ui->Show(UIElementType::MainMenu, 0);
  // Switched off by hand so that the second show leaves a trace: the button comes back on just if
  // the menu's effect runs again.
  hub.ui->startLevelButton->SetInteractable(false);
  hub.ui->Show(UIElementType::MainMenu, 0);
  EXPECT_TRUE(hub.ui->startLevelButton->Interactable()) << "the main menu's side effect ran again";
  EXPECT_EQ(shown, (std::vector<UIElementType>{UIElementType::MainMenu, UIElementType::MainMenu}));

  // Unregistered: nothing at all.
  hub.ui->Show(UIElementType::GalleryMenu, 0);
  EXPECT_FALSE(hub.ui->IsVisible(UIElementType::GalleryMenu));
  EXPECT_EQ(shown.size(), 2u);
}

TEST(UIElements, SetUpDropsHandlerlessElementsAndKeepsTheLaterDuplicate) {
  UiTestHub hub;
  // The host starts inactive so that the module's set-up waits until the list is filled.
  // SetActive(true) below then runs it on all three entries.
  GameObject* host = GameObject::Create("SecondUI", nullptr, false);
  GameObject* canvas = GameObject::Create("Canvas", host->GetTransform());
  canvas->AddComponent<Canvas>();
  GameObject* first = GameObject::Create("First", canvas->GetTransform());
  GameObject* second = GameObject::Create("Second", canvas->GetTransform());
  auto* module = host->AddComponent<UIModule>();
  module->uiElements.emplace_back(UIElementType::ShopMenu, first->AddComponent<CanvasGroup>());
  module->uiElements.emplace_back(UIElementType::ShopMenu, second->AddComponent<CanvasGroup>());
  module->uiElements.emplace_back(UIElementType::Dialog, nullptr);
  host->SetActive(true);
  // Just the entry without a handler is removed. Both shop entries stay in the list, and Find
  // returns the later one, yet set-up hides the earlier object as well.
  EXPECT_EQ(module->uiElements.size(), 2u);
  EXPECT_TRUE(hub.game.Log().Contains(LogLevel::Warning, "has no handler"));
  EXPECT_EQ(module->Find(UIElementType::ShopMenu)->Object(), second);
  EXPECT_EQ(module->Find(UIElementType::Dialog), nullptr);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_EQ(UIModule::FindRootCanvasOf(second->GetComponent<CanvasGroup>()), canvas->GetComponent<Canvas>());
}

// ------------------------------------------------------------------------------------ fades

namespace {

// Notes when the level is closed, so that this can be ordered against the load. The pointer is
// null until a test sets it, and the call then records nothing.
struct FadeProbe : SingletonBehaviour<FadeProbe> {
  std::vector<std::string>* events = nullptr;
  void OnLevelClosed() override {
    if (events) events->push_back("closed");
  }
};

}  // namespace

TEST(FadeToScene, CoversAtOnceThenClosesLoadsAndUncoversInOneStep) {
  UiTestHub hub;
  std::vector<std::string> events;
  GameObject::Create("Probe")->AddComponent<FadeProbe>()->events = &events;
  int loads = 0;
  // Stands in for the real loader: returning true accepts the load, but no scene changes. A
  // request by number has an index of 0 or more; otherwise the name counts.
  hub.ui->sceneLoadRequest = [&](int index, const std::string& name) {
    events.push_back("load " + (index >= 0 ? std::to_string(index) : name));
    events.push_back(std::string("covered ") + (hub.ui->fadeOverlay.IsVisible ? "yes" : "no"));
    ++loads;
    return true;
  };
  GameObject* overlay = hub.ui->fadeOverlay.Object();
  hub.ui->FadeToScene(1, -0.5f);
  EXPECT_TRUE(hub.ui->IsLevelTransitionInProgress());
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_TRUE(hub.ui->fadeOverlay.IsVisible);

  // Both calls come while the first change is running, so they are dropped with a warning, whether
  // they name the same scene or another.
  hub.ui->FadeToScene(1);
  hub.ui->FadeToScene("Second");
  // Stops after the step that records the first event. All three entries being present proves that
  // closing and loading share that step, with the overlay still covering during the load.
  hub.game.StepUntil([&] { return !events.empty(); });
  EXPECT_NEAR(Time::UnscaledTime(), 0.52 + 2.0 / 60.0, 0.05);
  EXPECT_EQ(events, (std::vector<std::string>{"closed", "load 1", "covered yes"}));
  EXPECT_FALSE(hub.ui->fadeOverlay.IsVisible) << "the fade-in starts in the same step";
  hub.game.StepSeconds(1.0);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_TRUE(hub.game.Log().Contains(LogLevel::Warning, "a level change is already under way"));
}

TEST(FadeToScene, LatchClearsAtTheSceneChangeOrWhenTheLoadIsRejected) {
  UiTestHub hub;
  hub.ui->FadeToScene("Second");
  hub.game.StepSeconds(0.2);
  EXPECT_TRUE(hub.ui->IsLevelTransitionInProgress());
  // Read while the first change is running, so it already includes that change. Later checks count
  // from here.
  const uint64_t count = hub.ui->LevelTransitionCount();
  hub.game.StepUntil([&] { return SceneManager::GetActiveScene().Name() == "Second"; });
  EXPECT_FALSE(hub.ui->IsLevelTransitionInProgress());

  hub.ui->FadeToScene("NoSuchScene");
  hub.game.StepSeconds(0.5);
  EXPECT_FALSE(hub.ui->IsLevelTransitionInProgress());
  // The rejected load still counts as a started change, though the latch is released so that the
  // next request can run.
  EXPECT_EQ(hub.ui->LevelTransitionCount(), count + 1);
  EXPECT_TRUE(hub.game.Log().Contains(LogLevel::Error, "rejected the load of scene \"NoSuchScene\""));

  // A started routine obeys the latch too.
  hub.ui->FadeToScene("First");
  // Starting the routine directly goes around FadeToScene, yet it must find the change to First in
  // progress and add nothing: count + 2 is the rejected load and First.
  hub.ui->StartRoutine(hub.ui->FadeToSceneCoroutine(1));
  EXPECT_EQ(hub.ui->LevelTransitionCount(), count + 2);
}

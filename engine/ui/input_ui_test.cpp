// Pointer dispatch, the over-UI test and the widgets' click rules.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace uitest;
using testing::TestGame;
using testing::UiDriver;

// Member order matters: ui is built from game, and the canvas is created once both exist.
struct UiInputTest : ::testing::Test {
  TestGame game;
  UiDriver ui{game};
  GameObject* canvas = MakeCanvas();
};

// What the update of each frame saw.
struct FrameProbe : Component {
  // The defaults stand for a frame without a touch: fingerId stays -1 and phase stays Canceled, so
  // neither can pass for the Began of finger 0.
  struct Seen {
    int touches = 0;
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Canceled;
    bool buttonDown = false;
    bool overUi = false;
  };
  std::vector<Seen> frames;
  void Update() override {
    Seen s;
    s.touches = Input::TouchCount();
    // Touch 0 is read only when the count says that there is one.
    if (s.touches > 0) {
      Touch t = Input::GetTouch(0);
      s.fingerId = t.fingerId;
      s.phase = t.phase;
    }
    s.buttonDown = Input::GetMouseButtonDown(0);
    // Asked inside Update, so the record holds the answer that gameplay code gets in that same
    // frame, not one taken after the step.
    s.overUi = EventSystem::Current().IsPointerOverGameObject(0);
    frames.push_back(s);
  }
};

TEST_F(UiInputTest, HoverIsNoTouchAndPressIsTouchZeroOverUiInItsOwnUpdate) {
  MakeImage("Panel", canvas, {540, 960}, {400, 400});
  auto* probe = GameObject::Create("Probe")->AddComponent<FrameProbe>();
  game.MoveTo({540, 960});  // the desktop cursor resting over the panel
  game.Step();
  ASSERT_EQ(probe->frames.size(), 1u);
  // The cursor lies on the panel here, yet with no button held it counts neither as a touch nor as
  // being over the UI.
  EXPECT_EQ(probe->frames[0].touches, 0);
  EXPECT_FALSE(probe->frames[0].overUi);
  EXPECT_FALSE(ui.IsPointerOverUi(0));

  game.Press({540, 960});
  game.Step();
  const auto& press = probe->frames.back();
  EXPECT_EQ(press.touches, 1);
  EXPECT_EQ(press.fingerId, 0);
  EXPECT_EQ(press.phase, TouchPhase::Began);
  EXPECT_TRUE(press.buttonDown);
  EXPECT_TRUE(press.overUi);

  game.Release();
  // Two frames run and only the last is examined, so nothing is claimed here about the frame of
  // the release itself.
  game.Step(2);
  EXPECT_FALSE(probe->frames.back().overUi);
}

// Each case gets its own button, spanning x 390..690 and y 900..1020. So {100, 100} is off it, and
// {545, 958} is still on it after a small move. A click needs press and release both on an
// interactable button, while Click() called from code fires even when the button is not
// interactable.
TEST_F(UiInputTest, ButtonClickRules) {
  struct Case {
    const char* name;
    bool interactable;
    Vector2 pressAt, releaseAt;
    bool programmatic;
    int clicks;
  };
  const Case cases[] = {
      {"press on, release off", true, {540, 960}, {100, 100}, false, 0},
      {"release on while non-interactable", false, {540, 960}, {540, 960}, false, 0},
      {"programmatic click while non-interactable", false, {}, {}, true, 1},
      {"press and release on", true, {540, 960}, {545, 958}, false, 1},
      {"press off, release on", true, {100, 100}, {540, 960}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = MakeImage("Button", canvas, {540, 960}, {300, 120});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    // The listener refers to this iteration's counter, so the button must be gone before the
    // counter leaves scope; the Destroy and the step at the end of the loop body see to that.
    button->OnClick().Add([&] { ++clicks; });
    button->SetInteractable(c.interactable);
    if (c.programmatic) {
      button->Click();
    } else {
      game.Press(c.pressAt);
      game.Step();
      // Move and release happen in separate frames, so the pointer is already at releaseAt when
      // the release is handled.
      game.MoveTo(c.releaseAt);
      game.Step();
      game.Release();
      game.Step();
    }
    EXPECT_EQ(clicks, c.clicks);
    Destroy(go);
    // Runs a frame after Destroy, before the next case puts its button in the same place.
    game.Step();
  }
}

TEST_F(UiInputTest, CanvasGroupThatIsNotInteractableStopsTheClick) {
  GameObject* group = GameObject::Create("Group", canvas->GetTransform());
  // Stretched over the canvas, the group shares its lower-left corner, so {540, 960} inside the
  // group is also {540, 960} on the canvas.
  RectTransform::Of(*group).StretchToParent();
  auto* cg = group->AddComponent<CanvasGroup>();
  auto* button = MakeImage("Button", group, {540, 960}, {300, 120})->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });
  cg->SetInteractable(false);
  game.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  // The button's own flag was never touched: IsInteractable also takes the groups above it into
  // account.
  EXPECT_FALSE(button->IsInteractable());
  cg->SetInteractable(true);
  game.Tap({540, 960});
  // The count of 1 comes from the second tap alone; the blocked tap was not stored and delivered
  // later.
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, PassThroughGroupSendsDownDragAndUpToTheReceiverBelow) {
  auto* below = MakeImage("Below", canvas, {540, 960}, {200, 200})->AddComponent<PointerRecorder>();
  GameObject* group = GameObject::Create("Group", canvas->GetTransform());  // later sibling: on top
  RectTransform::Of(*group).StretchToParent();
  group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  auto* above = MakeImage("Above", group, {540, 960}, {200, 200})->AddComponent<PointerRecorder>();

  // From the centre to 30 px beyond the right edge (edge at 640).
  game.Swipe({540, 960}, {670, 960}, 4);
  EXPECT_TRUE(above->events.empty());
  // Stops the test here if events are missing, since front(), back() and index 1 are read next.
  ASSERT_GE(below->events.size(), 4u);
  EXPECT_EQ(below->events.front(), "down");
  EXPECT_EQ(below->events[1], "begin");
  EXPECT_EQ(below->events.back(), "end");
  // The last drag lies off the receiver's rect and still reaches it; up comes before end.
  auto lastDrag = std::find(below->events.rbegin(), below->events.rend(), "drag");
  ASSERT_NE(lastDrag, below->events.rend());
  // Turns the reverse iterator into a forward index, to look up the matching position. With 8
  // events and "drag" third from the end, the offset is 2 and the index 8 - 1 - 2 = 5.
  size_t dragIndex = below->events.size() - 1 - static_cast<size_t>(lastDrag - below->events.rbegin());
  EXPECT_EQ(below->positions[dragIndex], Vector2(670, 960));
  EXPECT_NE(std::find(below->events.begin(), below->events.end(), "up"), below->events.end());
  EXPECT_EQ(std::count(below->events.begin(), below->events.end(), "click"), 0);  // released off it
}

// Distances are measured from the press at x 540: 549 is 9 pixels away and begins nothing, 551 is
// 11 away and begins the drag. The screen is at scale 1 here, so reference pixels and screen
// pixels agree.
TEST_F(UiInputTest, DragBeginsOnlyBeyondTenReferencePixels) {
  auto* r = MakeImage("Pad", canvas, {540, 960}, {400, 400})->AddComponent<PointerRecorder>();
  game.Press({540, 960});
  game.Step();
  game.MoveTo({549, 960});
  game.Step();
  EXPECT_EQ(std::count(r->events.begin(), r->events.end(), "begin"), 0);
  game.MoveTo({551, 960});
  game.Step();
  EXPECT_EQ(std::count(r->events.begin(), r->events.end(), "begin"), 1);
  game.Release();
  game.Step();
  // Released over it after a drag of its own: still a click (the drag target is the press target).
  EXPECT_EQ(std::count(r->events.begin(), r->events.end(), "click"), 1);
}

TEST_F(UiInputTest, TopmostSiblingTakesTheHitAndDownActsOnPress) {
  auto* first = MakeImage("First", canvas, {540, 960}, {300, 300})->AddComponent<PointerRecorder>();
  // Same rect as the first image, so only the sibling order decides which of them is hit.
  auto* second = MakeImage("Second", canvas, {540, 960}, {300, 300})->AddComponent<PointerRecorder>();
  game.Press({540, 960});
  game.Step();
  EXPECT_TRUE(first->events.empty());
  ASSERT_EQ(second->events.size(), 1u);  // down at the press, before any release
  EXPECT_EQ(second->events[0], "down");
  game.Release();
  game.Step();

  // A second canvas with a higher sort order lies above the first.
  GameObject* top = MakeCanvas("Top");
  top->GetComponent<Canvas>()->SetSortingOrder(5);
  auto* onTop = MakeImage("OnTop", top, {540, 960}, {300, 300})->AddComponent<PointerRecorder>();
  game.Tap({540, 960});
  EXPECT_EQ(onTop->events.front(), "down");
  // The three are down, up and click of the earlier press; the tap went to the upper canvas alone.
  EXPECT_EQ(second->events.size(), 3u);  // nothing new
}

// A world input relay in the style of the mini-games: a press counts unless it is over the UI.
struct WorldRelay : Component {
  int presses = 0;
  void Update() override {
    // The button test comes first, so touch 0 is read only in a frame that has a press. The finger
    // id of that touch is what the over-UI question is asked with.
    if (Input::GetMouseButtonDown(0) && !EventSystem::Current().IsPointerOverGameObject(Input::GetTouch(0).fingerId)) ++presses;
  }
};

TEST_F(UiInputTest, ScriptedTapOnPanelIsBlockedWhileTapBesideReachesTheWorld) {
  MakeImage("Panel", canvas, {540, 960}, {400, 400});
  auto* relay = GameObject::Create("Relay")->AddComponent<WorldRelay>();
  EXPECT_TRUE(ui.Tap("Panel"));
  EXPECT_EQ(relay->presses, 0);
  // The panel spans x 340..740 and y 760..1160, so this point is clear of it.
  game.Tap({100, 100});
  EXPECT_EQ(relay->presses, 1);
}

TEST_F(UiInputTest, NonRaycastTargetsAndHiddenObjectsDoNotBlock) {
  auto* image = MakeImage("Panel", canvas, {540, 960}, {400, 400})->GetComponent<Image>();
  image->SetRaycastTarget(false);
  game.Press({540, 960});
  game.Step();
  EXPECT_FALSE(ui.IsPointerOverUi(0));
  game.Release();
  game.Step();
  // Made a raycast target again before it is hidden, so the second press tests the inactive object
  // and not the flag.
  image->SetRaycastTarget(true);
  image->GetGameObject()->SetActive(false);
  game.Press({540, 960});
  game.Step();
  EXPECT_FALSE(ui.IsPointerOverUi(0));
}

TEST_F(UiInputTest, ToggleFlipsOnClickAndShowsItsGraphic) {
  GameObject* go = MakeImage("Toggle", canvas, {540, 960}, {100, 100});
  auto* toggle = go->AddComponent<Toggle>();
  auto* check = MakeImage("Check", go, {50, 50}, {40, 40})->GetComponent<Image>();
  // Keeps the check mark, which sits in the middle of the toggle, out of the hit test: the tap
  // lands on the toggle's own image.
  check->SetRaycastTarget(false);
  toggle->SetGraphic(check);
  std::vector<bool> changes;
  toggle->OnValueChanged().Add([&](bool on) { changes.push_back(on); });
  // No click has happened yet; a toggle that is off already keeps its graphic disabled.
  EXPECT_FALSE(check->Enabled());
  ui.Tap("Toggle");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->Enabled());
  toggle->SetIsOnWithoutNotify(false);
  // One entry, from the tap: the change made without notification switches the toggle off but adds
  // nothing to the list.
  EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(UiInputTest, SliderClampsAndFollowsTheDrag) {
  GameObject* go = MakeImage("Slider", canvas, {540, 960}, {1000, 50});
  auto* slider = go->AddComponent<Slider>();
  GameObject* fillArea = GameObject::Create("FillArea", go->GetTransform());
  RectTransform::Of(*fillArea).StretchToParent();
  GameObject* fill = GameObject::Create("Fill", fillArea->GetTransform());
  // The slider shows its value through the anchors of this rect, so the parent area has to span
  // the slider's width for the fill to match the handle-free track.
  slider->SetFillRect(&RectTransform::Of(*fill));

  struct Case {
    float in, out;
  };
  for (Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-3.0f, 0.0f}}) {
    slider->SetValue(c.in);
    EXPECT_FLOAT_EQ(slider->Value(), c.out);
  }
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  // The last table case clamped -3 to 0; after the NaN the value still reads 0 and an error has
  // been logged.
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "non-finite"));

  // The slider spans x 40..1040; a press at 290 is a quarter, a drag to 790 three quarters.
  game.Press({290, 960});
  game.Step();
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-3f);
  game.MoveTo({790, 960});
  game.Step();
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
  // The fill's right anchor equals the normalised value, so it covers three quarters of the fill
  // area.
  EXPECT_NEAR(RectTransform::Of(*fill).AnchorMax().x, 0.75f, 1e-3f);
  game.Release();
  game.Step();
}

TEST_F(UiInputTest, HandlerExceptionIsLoggedAndTheFrameGoesOn) {
  struct Throwing : Component, PointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  MakeImage("Bad", canvas, {540, 960}, {200, 200})->AddComponent<Throwing>();
  auto* relay = GameObject::Create("Relay")->AddComponent<FrameProbe>();
  game.Tap({540, 960});
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "boom") || game.Log().Contains(LogLevel::Error, "boom"));
  // A tap takes two frames, press and release. The probe was updated in both, so the exception
  // ended neither the frame nor the loop.
  EXPECT_EQ(relay->frames.size(), 2u);
}

TEST_F(UiInputTest, SyntheticEventsReachHandlersUpTheHierarchy) {
  GameObject* parent = MakeImage("Parent", canvas, {540, 960}, {200, 200});
  auto* recorder = parent->AddComponent<PointerRecorder>();
  GameObject* child = MakeImage("Child", parent, {100, 100}, {50, 50});
  PointerEventData data;
  data.position = {1, 2};
  // The child has no handler of its own, so the walk goes up to the parent, runs the handler there
  // and returns the object that took the event.
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(child, data, &PointerDownHandler::OnPointerDown), parent);
  EXPECT_FALSE(ExecuteEvents::Execute(child, data, &PointerDownHandler::OnPointerDown));
  // Exactly one "down": Execute looks at the given object alone, so the second call did not reach
  // the parent's recorder.
  ASSERT_EQ(recorder->events, std::vector<std::string>{"down"});
  EXPECT_EQ(recorder->positions[0], Vector2(1, 2));
}

}  // namespace
}  // namespace engine

// BeadSorting's rules in real physics fixtures: the picker, the drag, captures and drops, the zone
// counts and labels, the bead's mass, and the set-up's mends for bad level data.
#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "minigames/puzzle/BeadSorting/bead_sorting_test_support.h"

namespace {

using namespace bead_sorting_test;

// White comes down from 1 to 0.9 per channel, while red goes up to (1.1, 0.1, 0.1), so the result
// is not clamped at 1. Alpha passes through untouched, hence the exact comparison.
TEST(BeadSortingRules, TintShiftsAgainstTheBrightness) {
  struct Case { Color in; Color out; };
  const Case cases[] = {
      {{1, 1, 1, 1}, {0.9f, 0.9f, 0.9f, 1}},
      {{1, 0, 0, 0.5f}, {1.1f, 0.1f, 0.1f, 0.5f}},
  };
  for (const Case& c : cases) {
    const Color got = GameManager::Tint(c.in, 0.1f);
    EXPECT_NEAR(got.r, c.out.r, 1e-5f);
    EXPECT_NEAR(got.g, c.out.g, 1e-5f);
    EXPECT_NEAR(got.b, c.out.b, 1e-5f);
    EXPECT_EQ(got.a, c.out.a);
  }
}

TEST(BeadSortingRules, VariantByColourCount) {
  // Each row is a colour count and its variant. Five colours stay at variant 2, the same as four.
  const int expected[][2] = {{2, 0}, {3, 1}, {4, 2}, {5, 2}};
  for (const auto& row : expected) EXPECT_EQ(GameManager::VariantFor(row[0]), row[1]) << row[0] << " colours";
  EXPECT_EQ(GameManager::GetNumberOfBeadsOfColor({0, 1, 1, 2, 1}, 1), 3);
  EXPECT_EQ(GameManager::GetNumberOfBeadsOfColor({}, 0), 0);
}

// The picker over 2, 3 and 4 colours (levels 1, 2 and 4).
TEST(BeadSortingRules, PickerSelectsTheMiddleThenTheClickedColour) {
  struct Case { int level; int colours; int middle; };
  // The middle index is the colour count halved and rounded down: 2 gives 1, 3 gives 1, 4 gives 2.
  for (const Case& c : {Case{0, 2, 1}, Case{1, 3, 1}, Case{3, 4, 2}}) {
    SCOPED_TRACE(std::to_string(c.colours) + " colours");
    BeadSortingOptions options;
    options.activeLevel = c.level;
    BeadSortingGame game(options);
    ASSERT_EQ(game.Picker().buttons.size(), static_cast<size_t>(c.colours));
    EXPECT_EQ(game.Manager().ActiveColorIndex, c.middle);
    // The start-up choice of the middle colour must not play the selection haptic; the tap below
    // must.
    for (HapticKind kind : game.Haptics()) EXPECT_NE(kind, HapticKind::Selection);
    game.TapColour(0);
    EXPECT_EQ(game.Manager().ActiveColorIndex, 0);
    ASSERT_FALSE(game.Haptics().empty());
    EXPECT_EQ(game.Haptics().back(), HapticKind::Selection);
    // The frame: square at the button's smaller side, drawn after its siblings.
    RectTransform* frame = game.Picker().activeElementOverlay.Get();
    const Vector2 button = RectTransform::Of(*game.Picker().buttons[0].Get()).Size();
    EXPECT_FLOAT_EQ(frame->Size().x, std::fmin(button.x, button.y));
    EXPECT_FLOAT_EQ(frame->Size().y, frame->Size().x);
    Transform* row = game.Picker().GetTransform();
    EXPECT_EQ(row->GetChild(row->ChildCount() - 1), frame->GetTransform());
    // A press on a button leaves the tube alone.
    EXPECT_FALSE(game.Tube().isHeld);
  }
}

TEST(BeadSortingRules, DragMovesAlongTheCameraRightAndHorizontalForward) {
  BeadSortingGame game;
  Transform* camera = Camera::Main()->GetTransform();
  // The tilt is what gives this test its force: without the level frame, a drag up the screen
  // would also change the target's height.
  camera->SetEulerAngles({30, 0, 0});
  TubeController& tube = game.Tube();
  struct Case { Vector2 pixels; Vector3 expected; };
  const float step = 100 * 0.5f / 60;  // 0.83
  for (const Case& c : {Case{{100, 0}, {step, 0, 0}}, Case{{0, 100}, {0, 0, step}}, Case{{-100, 0}, {-step, 0, 0}}}) {
    // Drag adds to targetPos, so each case starts again from the same point.
    tube.targetPos = {0, 0.25f, 0};
    tube.Drag(c.pixels, 1.0f / 60);
    EXPECT_NEAR(tube.targetPos.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(tube.targetPos.y, 0.25f, 1e-3f);
    EXPECT_NEAR(tube.targetPos.z, c.expected.z, 1e-3f);
    EXPECT_NEAR(camera->EulerAngles().x, 30, 1e-3f) << "the pitch comes back";
  }
  // Clamped to the range: far right stops at x 1.15.
  tube.targetPos = {1.0f, 0.25f, 0};
  // Without the clamp this drag would end at 1.0 + 0.83 = 1.83.
  tube.Drag({100, 0}, 1.0f / 60);
  EXPECT_NEAR(tube.targetPos.x, 1.15f, 1e-3f);
}

// Percentages are cut, not rounded: 7 of 8 is 87.5 and gives 87. A total of 0 gives 100 instead of
// a division by zero.
TEST(BeadSortingRules, ZonePercentageTable) {
  struct Case { int matching; int total; int percentage; };
  const Case cases[] = {{7, 8, 87}, {0, 0, 100}, {8, 8, 100}, {0, 12, 0}, {1, 3, 33}};
  for (const Case& c : cases) EXPECT_EQ(ColorZone::PercentageOf(c.matching, c.total), c.percentage) << c.matching << "/" << c.total;
  // A zone whose colour has no beads reads "100%" on its label and is full.
  BeadSortingOptions options;
  // Two colours, with 4 beads of the first and none of the second, so zone 1 is the empty one.
  options.layout.levels = {{{0, 1}, {4, 0}, {-1, -1}}};
  BeadSortingGame game(options);
  game.Frames(12);
  ColorZone* empty = game.Manager().colorZones[1].Get();
  EXPECT_TRUE(empty->IsCompleted());
  EXPECT_EQ(std::string(empty->percentageText->Text()), "100%");
}

TEST(BeadSortingRules, BeadMassTable) {
  BeadSortingGame game;
  game.Seconds(2);
  Bead* bead = game.Manager().beads.begin()->second.Get();
  const float normal = bead->normalMass;
  struct Case { bool held; bool inZone; float factor; };
  // A bead is ten times as heavy only when it is free and in its own zone. Both flags are set for
  // each case, so no case leans on the one before.
  for (const Case& c : {Case{true, true, 1}, Case{false, true, 10}, Case{false, false, 1}, Case{true, false, 1}}) {
    bead->SetIsHeldByTube(c.held);
    bead->SetIsInCorrectColorZone(c.inZone);
    EXPECT_FLOAT_EQ(bead->Rigidbody()->Mass(), c.factor * normal) << c.held << " " << c.inZone;
  }
  // Dropped while over its zone: released by the tube, it becomes heavy.
  bead->SetIsInCorrectColorZone(true);
  // In the table the zone flag is the last to change; here it is the held flag, so SetIsHeldByTube
  // must bring the mass up to date by itself.
  bead->SetIsHeldByTube(true);
  EXPECT_FLOAT_EQ(bead->Rigidbody()->Mass(), normal);
  bead->SetIsHeldByTube(false);
  EXPECT_FLOAT_EQ(bead->Rigidbody()->Mass(), 10 * normal);
}

TEST(BeadSortingRules, ABeadThatFallsOffReappearsAboveTheMiddleAtRest) {
  BeadSortingGame game;
  game.Seconds(2);
  Bead* bead = game.Manager().beads.begin()->second.Get();
  bead->Rigidbody()->SetPosition({3, 0.5f, 0});
  bead->Rigidbody()->SetVelocity({0, -1, 0});
  // The bead starts at x 3, so the x test holds the condition false until the respawn has moved it
  // to the middle. The limit of 240 frames is 4 s at 60 fps.
  ASSERT_TRUE(game.Until([&] { return bead->GetTransform()->Position().y > 0.5f && std::fabs(bead->GetTransform()->Position().x) < 1; }, 240));
  const Vector3 p = bead->GetTransform()->Position();
  // The bead must come back within 1 of the centre in x-z; the extra 0.0001 on the squared
  // distance allows for float rounding.
  EXPECT_LE(p.x * p.x + p.z * p.z, 1.0001f);
  // The speed gathered in the fall must not survive the respawn.
  EXPECT_LT(bead->Rigidbody()->Velocity().Magnitude(), 0.1f);
}

TEST(BeadSortingRules, AStrayRespawnBodyIsIgnored) {
  BeadSortingGame game;
  GameObject* stray = GameObject::Create("Stray");
  // The stray has the bead tag, a collider and a body but no Bead component, so the tag alone must
  // not be enough for a respawn.
  stray->SetTag(GameManager::BEAD_TAG);
  stray->GetTransform()->SetPosition({3, -1.5f, 0});
  stray->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
  stray->AddComponent<Rigidbody>();
  game.Frames(60);
  // It lies on the ground, not put back above the bowl.
  EXPECT_LT(stray->GetTransform()->Position().y, -1.5f);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Warning, "is no bead"));
}

TEST(BeadSortingRules, BadLevelDataLogsAndDoesNotCrash) {
  {
    BeadSortingOptions options;
    // With no levels at all the manager must log an error, create no beads and still run for 30
    // frames.
    options.layout.levels.clear();
    BeadSortingGame game(options);
    game.Frames(30);
    EXPECT_TRUE(game.Manager().beads.empty());
    EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "no levels"));
  }
  {
    BeadSortingOptions options;
    // Three colours but a single count, so exactly 5 beads appear, all of the first colour. The
    // short count list and the 7 in the last list each bring an error of their own.
    options.layout.levels = {{{0, 1, 2}, {5}, {7}}};
    BeadSortingGame game(options);
    game.Frames(30);
    EXPECT_EQ(game.Manager().beads.size(), 5u);
    EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "shorter"));
    EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "outside the variant"));
    // Missing counts read 0: those zones are full from the start.
    EXPECT_TRUE(game.Manager().colorZones[1]->IsCompleted());
  }
}

TEST(BeadSortingRules, FieldOfViewFitsTheBowl) {
  BeadSortingGame game;
  Camera* camera = Camera::Main();
  const float bowlHalf = game.Manager().bowl->WorldBounds().extents.x;
  const float fitted = GameManager::FittedFieldOfView(*camera, Vector3::Zero() + Vector3(0, -0.05f, 0), bowlHalf, 0.45f);
  // The fit is worked out again from the bowl's bounds, and 50 is the floor: a fitted angle of 42
  // would leave the camera at 50, one of 55 would be used as it is.
  EXPECT_NEAR(camera->FieldOfView(), std::fmax(50.0f, fitted), 0.05f);
}

}  // namespace

namespace {

using namespace bead_sorting_test;

// A level whose zones are full from the start (no beads): the poll's third positive sample wins.
TEST(BeadSortingRules, TheThirdPositiveSampleWinsAndTheSceneStopsPlay) {
  BeadSortingOptions options;
  options.layout.levels = {{{0, 1}, {0, 0}, {-1, -1}}};
  BeadSortingGame game(options);
  // Until looks once before each frame and stops at the first one that shows the win, so the count
  // of 3 below is the count at the win and not a later one.
  ASSERT_TRUE(game.Until([&] { return game.Manager().Won(); }, 60));
  EXPECT_EQ(game.Manager().PositiveSamples(), 3);
  EXPECT_FALSE(game.Tube().Enabled());
  for (auto& zone : game.Manager().colorZones) {
    EXPECT_FALSE(zone->Enabled());
    // The label is hidden through the parent of its text, so the check looks at that object and
    // not at the text itself.
    EXPECT_FALSE(zone->percentageText->GetTransform()->Parent()->GetGameObject()->ActiveSelf());
  }
  EXPECT_FALSE(game.Picker().GetGameObject()->ActiveSelf());
  // The callback must be empty as well, so that a later colour change has no listener to call
  // through it.
  EXPECT_FALSE(game.Picker().OnActiveColorChanged);
  EXPECT_EQ(game.Haptics().back(), HapticKind::Success);
  EXPECT_FALSE(game.SawCompleted());
  // The win fell inside the opening fade (0.5 s); the panel follows 1 s after it.
  game.Seconds(0.4);
  EXPECT_FALSE(game.SawCompleted()) << "the panel waits 1 s";
  ASSERT_TRUE(game.Until([&] { return game.SawCompleted(); }, 60));
}

}  // namespace

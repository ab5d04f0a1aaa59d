/*
 * Exercises the widgets through real engine objects or plain geometry structs, and checks exact
 * text, indices, vertices and hit results. The component tests build a fresh TestGame and attach
 * widgets to GameObjects, while the sliced fill tests call free functions on a sprite, shape or
 * query and need no running game. Within a test, the label, mesh or query is often reused from one
 * check to the next, so the order of statements matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/RichText.h"
#include "template/widgets/FPSCounter.h"
#include "template/widgets/FPSDisplay.h"
#include "template/widgets/LoadingBar.h"
#include "template/widgets/SlicedFill.h"
#include "template/widgets/TMP_IntegerText.h"

using namespace engine;
using namespace PlayframeNamespace;
using engine::testing::TestGame;

TEST(TMP_IntegerText, WritesEveryCaseWithoutAllocating) {
  TestGame game;
  RichText* text = GameObject::Create("Label")->AddComponent<RichText>();
  text->SetText(std::string(200, ' '));  // the label's own buffer has grown once
  struct Row {
    const char* expected;
    void (*write)(RichText*);
  };
  // Fractions are cut, not rounded (10.999 at two places gives 10.99), and trailing zeros are
  // dropped (2.5 at three places stays 2.5). A value that cuts to zero loses its sign, so -0.004
  // gives 0. A negative place count acts as zero places, NaN writes 0, and 1e20f saturates at
  // 4294967295, the largest 32-bit unsigned value. The minimum integers are listed because
  // negating them overflows their own type.
  const Row rows[] = {
      {"0", [](RichText* t) { TMP_IntegerText::SetText(t, int32_t{0}); }},
      {"-120", [](RichText* t) { TMP_IntegerText::SetText(t, int32_t{-120}); }},
      {"9223372036854775807", [](RichText* t) { TMP_IntegerText::SetText(t, std::numeric_limits<int64_t>::max()); }},
      {"18446744073709551615", [](RichText* t) { TMP_IntegerText::SetText(t, std::numeric_limits<uint64_t>::max()); }},
      {"-2147483648", [](RichText* t) { TMP_IntegerText::SetText(t, std::numeric_limits<int32_t>::min()); }},
      {"-9223372036854775808", [](RichText* t) { TMP_IntegerText::SetText(t, std::numeric_limits<int64_t>::min()); }},
      {"-128", [](RichText* t) { TMP_IntegerText::SetText(t, int8_t{-128}); }},
      {"Score: 75%", [](RichText* t) { TMP_IntegerText::SetText(t, int32_t{75}, "Score: ", "%"); }},
      {"3.14", [](RichText* t) { TMP_IntegerText::SetText(t, 3.14159, 2); }},
      {"2.5", [](RichText* t) { TMP_IntegerText::SetText(t, 2.5, 3); }},
      {"2", [](RichText* t) { TMP_IntegerText::SetText(t, 2.0, 2); }},
      {"0", [](RichText* t) { TMP_IntegerText::SetText(t, -0.004, 2); }},
      {"-0.5", [](RichText* t) { TMP_IntegerText::SetText(t, -0.5, 1); }},
      {"10.99", [](RichText* t) { TMP_IntegerText::SetText(t, 10.999f, 2); }},
      {"0.1", [](RichText* t) { TMP_IntegerText::SetText(t, 0.1f, 1); }},
      {"7", [](RichText* t) { TMP_IntegerText::SetText(t, 7.25, -3); }},
      {"0", [](RichText* t) { TMP_IntegerText::SetText(t, std::nan(""), 2); }},
      {"4294967295", [](RichText* t) { TMP_IntegerText::SetText(t, 1e20f, 1); }},
      {"x1234y", [](RichText* t) { TMP_IntegerText::SetText(t, int32_t{1234}, "x", "y"); }},
  };
  // All rows write to the same label, and the last row's text is what the refused call further
  // down is compared with; a row added at the end changes that expectation.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    // Counting starts after the trace is set up and is read before the text comparison, so only
    // the write itself is measured.
    engine::testing::CountAllocations count;
    row.write(text);
    EXPECT_EQ(count.Count(), 0u);
    EXPECT_EQ(text->Text(), row.expected);
  }

  // The 200-character prefix plus one digit makes 201 characters, past the limit of 128.
  const std::string prefix(200, 'p');
  TMP_IntegerText::SetText(text, int32_t{5}, prefix, "");
  EXPECT_EQ(text->Text(), "x1234y") << "a composition past 128 characters writes nothing";
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "would pass 128 characters"));
  TMP_IntegerText::SetText(text, int32_t{6});
  EXPECT_EQ(text->Text(), "6") << "the refused call left nothing behind";
}

TEST(FPSWidgets, DisplayClampsToTwoDigitsAndColoursByBand) {
  TestGame game;
  GameObject* go = GameObject::Create("FPS");
  auto* label = go->AddComponent<RichText>();
  go->AddComponent<FPSCounter>();
  auto* display = go->AddComponent<FPSDisplay>();
  // Bands run from the highest threshold down, and a threshold belongs to its own band: 30 is
  // yellow, 7 falls through to red, and 140 is green although the label shows 99.
  display->_coloring = {{Color::Green(), 50}, {Color::Yellow(), 30}, {Color::Red(), 0}};
  const std::tuple<int, const char*, Color> rows[] = {
      {140, "99", Color::Green()}, {7, "07", Color::Red()}, {30, "30", Color::Yellow()}};
  for (auto [fps, text, colour] : rows) {
    display->Display(label, fps);
    EXPECT_EQ(label->Text(), text);
    EXPECT_EQ(label->GetColor(), colour);
  }

  auto* counter = go->GetComponent<FPSCounter>();
  // With two slots, 0.02 s is 50 fps and averages (50 + 0) / 2 = 25; 0.01 s then adds 100 fps,
  // giving (50 + 100) / 2 = 75.
  counter->frameRange = 2;
  counter->Sample(0.0f);  // not sampled
  counter->Sample(0.02f);
  EXPECT_EQ(counter->AverageFPS(), 25) << "the slot not yet written counts as 0";
  counter->Sample(0.01f);
  EXPECT_EQ(counter->AverageFPS(), 75);
}

TEST(LoadingBarWidget, CatchesUpMissedStepsAndStepsEveryFrameWithoutADelay) {
  TestGame::Options options;
  // One frame is longer than three animation steps, so a single Step has to catch up several at
  // once.
  options.frameTime = 0.35;
  TestGame game(Content{}, options);
  game.Step();
  // The object starts inactive so that its Overlay child and its settings are in place before the
  // bar is activated.
  GameObject* spinner = GameObject::Create("Spinner", nullptr, false);
  GameObject::Create("Overlay", spinner->GetTransform());
  auto* bar = spinner->AddComponent<LoadingBar>();
  bar->clockwise = false;
  spinner->SetActive(true);
  game.Step();
  // Three whole steps fit in 0.35 s, and with clockwise off the index counts up from 0 to 3.
  EXPECT_EQ(bar->Index(), 3) << "0.35 s at 0.1 s a step";

  GameObject* fast = GameObject::Create("Fast", nullptr, false);
  GameObject::Create("Overlay", fast->GetTransform());
  auto* every = fast->AddComponent<LoadingBar>();
  // With no delay there is no interval to divide the frame time by, so each frame moves one step:
  // 0 wraps to 11, then 10.
  every->animationDelay = 0;
  fast->SetActive(true);
  game.Step(2);
  EXPECT_EQ(every->Index(), 10) << "clockwise: one step back per frame";

  // This bar is active from the start and has no child to turn; it logs the error and its index
  // stays put over three frames.
  auto* lonely = GameObject::Create("NoOverlay")->AddComponent<LoadingBar>();
  game.Step(3);
  EXPECT_EQ(lonely->Index(), 0);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "has no \"Overlay\" child"));
}

// ------------------------------------------------------------------------------------ sliced fill

namespace {

// A 100 × 20 bar with 10-unit end borders: slice lines at 0, 10, 90 and 100.
SlicedFillSprite BarSprite() {
  SlicedFillSprite s;
  s.outerUV = {0, 0, 1, 1};
  // The inner coordinates match the borders: 10 of 40 across and 5 of 20 up are both 0.25.
  s.innerUV = {0.25f, 0.25f, 0.75f, 0.75f};
  s.border = {10, 5, 10, 5};
  s.size = {40, 20};
  return s;
}

SlicedFillShape BarShape(float fill, FillDirection direction = FillDirection::Right, float width = 100) {
  SlicedFillShape shape;
  shape.rect = Rect(0, 0, width, 20);
  shape.ownRect = shape.rect;
  shape.fillAmount = fill;
  shape.direction = direction;
  return shape;
}

}  // namespace

TEST(SlicedFill, RightHalfDrawsTheLeftColumnWholeAndHalfTheMiddle) {
  UiMesh mesh;
  PopulateSlicedFill(BarSprite(), BarShape(0.5f), mesh);
  // Each cell has four vertices and six indices, so six cells give 24 and 36. The right column
  // starts at 0.9 of the width, beyond the fill, and is left out.
  ASSERT_EQ(mesh.vertices.size(), 24u) << "two columns of three cells";
  ASSERT_EQ(mesh.indices.size(), 36u);
  // Left column, bottom cell: (0,0)-(10,5), whole.
  EXPECT_EQ(mesh.vertices[0].position, Vector2(0, 0));
  // Corners go bottom left, top left, top right, bottom right. Cells are stored column by column
  // from the bottom, so the middle column starts at vertex 3 × 4 = 12.
  EXPECT_EQ(mesh.vertices[1].position, Vector2(0, 5));
  EXPECT_EQ(mesh.vertices[2].position, Vector2(10, 5));
  EXPECT_EQ(mesh.vertices[3].position, Vector2(10, 0));
  EXPECT_EQ(mesh.vertices[2].uv, Vector2(0.25f, 0.25f));
  // Middle column, bottom cell: cut at (0.5 - 0.1) / 0.8 = 0.5 of its width and coordinates.
  EXPECT_EQ(mesh.vertices[12].position, Vector2(10, 0));
  // The cut lands at 10 + 0.5 × 80 = 50, and u at 0.25 + 0.5 × 0.5 = 0.5.
  EXPECT_EQ(mesh.vertices[14].position, Vector2(50, 5));
  EXPECT_EQ(mesh.vertices[14].uv, Vector2(0.5f, 0.25f));
  // The two triangles of a cell share the diagonal between corners 0 and 2.
  EXPECT_EQ(mesh.indices[0], 0u);
  EXPECT_EQ(mesh.indices[3], 2u);
  EXPECT_EQ(mesh.indices[5], 0u);
}

TEST(SlicedFill, CellCountsAndDirections) {
  UiMesh mesh;
  // A fill this close to zero yields no geometry at all.
  PopulateSlicedFill(BarSprite(), BarShape(0.0005f), mesh);
  EXPECT_TRUE(mesh.vertices.empty());
  PopulateSlicedFill(BarSprite(), BarShape(1), mesh);
  // Nine cells make 36 vertices; without the centre, eight make 32. The mesh is reused, so these
  // counts also show that each call replaces its contents.
  EXPECT_EQ(mesh.vertices.size(), 36u);
  SlicedFillShape noCentre = BarShape(1);
  noCentre.fillCenter = false;
  PopulateSlicedFill(BarSprite(), noCentre, mesh);
  EXPECT_EQ(mesh.vertices.size(), 32u);

  // Left 0.3: only x from 70 to 100 is covered.
  PopulateSlicedFill(BarSprite(), BarShape(0.3f, FillDirection::Left), mesh);
  // The bounds start far outside the bar so that the first vertex replaces both.
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& v : mesh.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  EXPECT_FLOAT_EQ(minX, 70);
  EXPECT_FLOAT_EQ(maxX, 100);
}

TEST(SlicedFill, NarrowBarShrinksItsBordersAndUnborderedSpritesFillInsideTheMargin) {
  UiMesh mesh;
  SlicedFillSprite wide = BarSprite();
  wide.border = {30, 5, 10, 5};
  PopulateSlicedFill(wide, BarShape(1, FillDirection::Right, 20), mesh);
  // Borders 30 and 10 on a width of 20 become 15 and 5: the middle column has no width.
  EXPECT_FLOAT_EQ(mesh.vertices[3].position.x, 15);
  // A column of zero width would turn a division by its width into NaN or infinity, which this
  // loop would catch.
  for (const auto& v : mesh.vertices) {
    EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.uv.x));
  }

  SlicedFillSprite plain;
  plain.size = {40, 20};
  // The margin scales with the bar: 4 × 100 / 40 = 10 on each side and 2 × 20 / 20 = 2 above and
  // below, leaving one quad from (10,2) to (90,18).
  plain.margin = {4, 2, 4, 2};
  PopulateSlicedFill(plain, BarShape(1), mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.vertices[0].position, Vector2(10, 2));
  EXPECT_EQ(mesh.vertices[2].position, Vector2(90, 18));
}

TEST(SlicedFill, TouchTestHonoursAlphaAndTheUnfilledPart) {
  Texture2D texture(4, 4);
  texture.Fill(Color(1, 1, 1, 1));
  // The quarter of the texture next to the origin gets alpha 0.4, and the rest stays opaque.
  texture.SetPixel(0, 0, Color(1, 1, 1, 0.4f));
  texture.SetPixel(1, 0, Color(1, 1, 1, 0.4f));
  texture.SetPixel(0, 1, Color(1, 1, 1, 0.4f));
  texture.SetPixel(1, 1, Color(1, 1, 1, 0.4f));
  SlicedFillHitQuery q;
  q.threshold = 0.5f;
  q.rect = Rect(0, 0, 4, 4);
  q.ownRect = q.rect;
  q.spriteSize = {4, 4};
  q.textureRect = Rect(0, 0, 4, 4);
  q.textureSize = {4, 4};
  q.texture = &texture;
  q.point = {0.5f, 0.5f};
  EXPECT_FALSE(TestSlicedFillHit(q).valid) << "alpha 0.4 under a 0.5 threshold";
  q.point = {3.5f, 3.5f};
  EXPECT_TRUE(TestSlicedFillHit(q).valid);
  // The point at x 3.5 has u = 3.5 / 4 = 0.875, past a fill of 0.5.
  q.fillAmount = 0.5f;
  EXPECT_FALSE(TestSlicedFillHit(q).valid) << "u beyond the fill, even at alpha 1";
  // A threshold of zero accepts the point even in the unfilled part.
  q.threshold = 0;
  EXPECT_TRUE(TestSlicedFillHit(q).valid);

  Texture2D empty;
  // The threshold is raised again so that the texture matters, and the fill is full so that u =
  // 0.875 is not rejected first. A texture without pixels then counts as hit, with a flag telling
  // the caller that alpha could not be read.
  q.threshold = 0.5f;
  q.fillAmount = 1;
  q.texture = &empty;
  const SlicedFillHit unreadable = TestSlicedFillHit(q);
  EXPECT_TRUE(unreadable.valid);
  EXPECT_TRUE(unreadable.unreadable);
}

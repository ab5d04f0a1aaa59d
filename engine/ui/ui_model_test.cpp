// Rects, canvases, graphics, text and layout: the data the front end draws.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace uitest;
using testing::TestGame;
using testing::UiDriver;

// gtest constructs a new fixture for each test, so the game, driver and canvas below are not
// shared between tests.
struct UiModelTest : ::testing::Test {
  TestGame game;
  UiDriver ui{game};
  GameObject* canvas = MakeCanvas();
};

// Sums half the absolute cross product of each triangle's edges, so winding does not matter, while
// overlapping triangles would count twice. A 200 x 100 quad gives 10000 + 10000 = 20000. Writing
// the bound as i + 2 < size keeps an empty index list from wrapping around, as size() - 2 would.
float MeshArea(const UiMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
            c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::fabs(Vector2::Cross(b - a, c - a)) * 0.5f;
  }
  return area;
}

// The reference size is 1080 x 1920, so 540 x 960 gives 0.5 and 2160 x 3840 gives 2. When a screen
// side is zero the factor falls back to 1.
TEST_F(UiModelTest, ScalerFitsTheReferenceAndAnEmptyScreenDividesByNothing) {
  struct Case {
    int w, h;
    float scale;
  };
  for (Case c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{2160, 3840, 2.0f}, Case{0, 0, 1.0f}, Case{1080, 0, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::SetResolution(c.w, c.h);
    // No step runs between the resolution change and this read, so the factor must follow the
    // screen without waiting for a frame.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), c.scale);
  }
  // A minimised window: the canvas is empty, hits find nothing and nothing turns NaN.
  MakeImage("Panel", canvas, {540, 960}, {400, 400});
  // The loop ended at 1080 x 0, so this press happens on a screen without height.
  game.Press({540, 960});
  game.Step();
  EXPECT_FALSE(ui.IsPointerOverUi(0));
  Vector3 p = canvas->GetTransform()->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_EQ(RectTransform::Of(*canvas).Size(), Vector2(0, 0));
}

TEST_F(UiModelTest, OverlayCanvasMapsCanvasUnitsToScreenPixels) {
  Screen::SetResolution(540, 960);
  game.Step();
  // The canvas keeps its reference size on the half-size screen: 540 / 0.5 = 1080 and 960 / 0.5 =
  // 1920.
  EXPECT_EQ(RectTransform::Of(*canvas).Size(), Vector2(1080, 1920));
  GameObject* panel = MakeImage("Panel", canvas, {540, 960}, {200, 100});
  game.Step();
  // Corners go clockwise from the lower-left: 0 lower-left, 1 upper-left, 2 upper-right. In canvas
  // units the panel spans x 440..640 and y 910..1010; at scale 0.5 that is 220..320 and 455..505.
  auto corners = RectTransform::Of(*panel).GetWorldCorners();
  EXPECT_EQ(corners[0].XY(), Vector2(220, 455));  // lower-left, at half scale
  EXPECT_EQ(corners[2].XY(), Vector2(320, 505));
  EXPECT_EQ(ui.ScreenCenter("Panel"), Vector2(270, 480));
}

TEST_F(UiModelTest, RectAnchorsPivotAndSizeGiveTheRect) {
  GameObject* go = GameObject::Create("Box", canvas->GetTransform());
  RectTransform& r = RectTransform::Of(*go);
  r.SetAnchors({1, 1}, {1, 1});  // the canvas's upper-right corner
  // With the pivot in the box's own upper-right corner, the anchored position moves that corner:
  // 1080 - 10 = 1070 and 1920 - 20 = 1900. The box then extends 100 to the left and 50 down.
  r.SetPivot({1, 1});
  r.SetSizeDelta({100, 50});
  r.SetAnchoredPosition({-10, -20});
  auto c = r.GetWorldCorners();
  EXPECT_EQ(c[2].XY(), Vector2(1070, 1900));
  EXPECT_EQ(c[0].XY(), Vector2(970, 1850));
  // GetRect is relative to the pivot, so it does not contain the anchored position: the lower-left
  // corner is at (-100, -50).
  EXPECT_EQ(r.GetRect(), Rect(-100, -50, 100, 50));

  // Stretched with insets: the size follows the parent.
  GameObject* s = GameObject::Create("Stretch", canvas->GetTransform());
  RectTransform& sr = RectTransform::Of(*s);
  sr.StretchToParent();
  // The offsets move the lower-left and upper-right corners away from their anchors, so an inset
  // at the top or right is negative. Width is 1080 - 10 - 30 = 1040 and height 1920 - 20 - 40 =
  // 1860.
  sr.SetOffsetMin({10, 20});
  sr.SetOffsetMax({-30, -40});
  EXPECT_EQ(sr.Size(), Vector2(1040, 1860));
  EXPECT_EQ(sr.GetWorldCorners()[0].XY(), Vector2(10, 20));
  Screen::SetResolution(2160, 3840);  // same reference size: same canvas units
  game.Step();
  EXPECT_EQ(sr.Size(), Vector2(1040, 1860));
  // Size stays in canvas units, but world corners of an overlay canvas are screen pixels, so the
  // inset (10, 20) doubles at scale 2.
  EXPECT_EQ(sr.GetWorldCorners()[0].XY(), Vector2(20, 40));
}

TEST_F(UiModelTest, TransformAndRectStayConsistent) {
  GameObject* go = MakeImage("Box", canvas, {100, 100}, {50, 50});
  RectTransform& r = RectTransform::Of(*go);
  // A move through the Transform (a tween, a drag) reads back as the anchored position.
  go->GetTransform()->SetLocalPosition(go->GetTransform()->LocalPosition() + Vector3(5, 7, 0));
  EXPECT_EQ(r.AnchoredPosition(), Vector2(105, 107));
  // Rotation is the Transform's and turns the world corners about the pivot.
  go->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  auto c = r.GetWorldCorners();
  // The pivot is now at (105, 107). The lower-left corner lies at (-25, -25) from it, and a
  // quarter turn anticlockwise takes that to (25, -25), hence (130, 82).
  EXPECT_NEAR(c[0].x, 130, 1e-3f);
  EXPECT_NEAR(c[0].y, 82, 1e-3f);
  // Non-finite input is refused and logged; the rect keeps its values.
  r.SetSizeDelta({std::nanf(""), 1});
  // One bad component refuses the whole vector: the finite height of 1 is not applied either.
  EXPECT_EQ(r.SizeDelta(), Vector2(50, 50));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "non-finite"));
}

// A canvas of this mode lies in the world in front of its camera, so hits and screen positions
// have to go through the camera's projection, unlike in the overlay tests where world and screen
// coordinates coincide.
TEST_F(UiModelTest, CameraCanvasFillsItsCameraView) {
  GameObject* camObject = GameObject::Create("Camera");
  camObject->SetTag("MainCamera");
  auto* camera = camObject->AddComponent<Camera>();
  auto* c = canvas->GetComponent<Canvas>();
  c->SetRenderMode(RenderMode::ScreenSpaceCamera);
  c->SetWorldCamera(camera);
  c->SetPlaneDistance(10);
  MakeImage("Panel", canvas, {540, 960}, {200, 200})->AddComponent<PointerRecorder>();
  game.Step();
  Vector3 centre = canvas->GetTransform()->Position();
  // The camera was not moved, so the plane distance shows directly as the z of the canvas centre.
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  Vector2 screen = ui.ScreenCenter("Panel");
  EXPECT_NEAR(screen.x, 540, 0.01f);
  EXPECT_NEAR(screen.y, 960, 0.01f);
  game.Press({540, 960});
  game.Step();
  EXPECT_TRUE(ui.IsPointerOverUi(0));
  game.Release();
  game.Step();
  // The panel's right edge is at 640, and this press is at 690.
  game.Press({540 + 150, 960});  // outside the 200-unit panel
  game.Step();
  EXPECT_FALSE(ui.IsPointerOverUi(0));
}

TEST_F(UiModelTest, CanvasGroupAlphaMultipliesDownAndStopsAtIgnoreParents) {
  auto* outer = canvas->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  GameObject* inner = GameObject::Create("Inner", canvas->GetTransform());
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  auto* image = MakeImage("Image", inner, {540, 960}, {10, 10})->GetComponent<Image>();
  // The image's own alpha is 1, so the result is the product of the groups: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.25f);
  innerGroup->SetIgnoreParentGroups(true);
  // Ignoring parents drops the outer factor only; the inner group's own 0.5 still applies.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.5f);
  outer->SetAlpha(7);
  EXPECT_FLOAT_EQ(outer->Alpha(), 1.0f);
  innerGroup->SetAlpha(0);
  // The object is still active; an effective alpha of 0 is enough for the driver to call it not
  // visible.
  EXPECT_FALSE(ui.IsVisible("Image"));
}

// Checks the mesh by its area and not by its vertices, so it does not depend on how a fill is cut
// into triangles.
TEST_F(UiModelTest, FilledImageMeshCoversTheFillAmount) {
  auto* image = MakeImage("Bar", canvas, {540, 960}, {200, 100})->GetComponent<Image>();
  image->SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    float share;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.25f, 0.25f}, {FillMethod::Horizontal, FillOrigin::Right, 0.6f, 0.6f},
      {FillMethod::Vertical, FillOrigin::Top, 0.5f, 0.5f},      {FillMethod::Radial360, FillOrigin::Bottom360, 0.5f, 0.5f},
      {FillMethod::Radial360, FillOrigin::Top360, 0.25f, 0.25f}, {FillMethod::Radial180, FillOrigin::Bottom180, 1.0f, 1.0f},
      {FillMethod::Radial90, FillOrigin::BottomLeft, 1.0f, 1.0f}, {FillMethod::Radial360, FillOrigin::Left360, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // Packs method and origin into one number, so a failure tells which pair was being tested.
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    // The full rect has an area of 20000, so a fill of 0.25 must cover 5000. For the radial fill
    // from the top, that is one 100 x 50 quadrant.
    EXPECT_NEAR(MeshArea(image->Mesh()), 200 * 100 * c.share, 1.0f);
  }
  image->SetFillAmount(3);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1);
  image->SetFillAmount(std::nanf(""));
  // The NaN is refused, so the 1 from the clamped 3 remains.
  EXPECT_FLOAT_EQ(image->FillAmount(), 1);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "fill amount"));
}

TEST_F(UiModelTest, SlicedImageKeepsItsCornersAndSpriteDataGivesUvs) {
  auto texture = std::make_shared<Texture2D>(64, 64);
  // The border of 16 pixels on each side of a 64-pixel sprite puts the inner UVs at 16 / 64 = 0.25
  // and 48 / 64 = 0.75. The minimum size is the two borders together, 16 + 16 = 32.
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), 100, Vector4(16, 16, 16, 16));
  EXPECT_EQ(sprite->OuterUV(), Vector4(0, 0, 1, 1));
  EXPECT_EQ(sprite->InnerUV(), Vector4(0.25f, 0.25f, 0.75f, 0.75f));
  EXPECT_EQ(sprite->MinSize(), Vector2(32, 32));
  auto* image = MakeImage("Frame", canvas, {540, 960}, {300, 200})->GetComponent<Image>();
  image->SetSprite(sprite);
  image->SetType(ImageType::Sliced);
  const UiMesh& mesh = image->Mesh();
  // Nine cells of a 3 x 3 grid with four vertices each, none shared between cells, because AddQuad
  // adds its own four.
  EXPECT_EQ(mesh.vertices.size(), 9u * 4u);
  // The lower-left corner cell keeps 16 × 16 units (sprite 100 px per unit, canvas 100).
  EXPECT_EQ(mesh.vertices[0].position, Vector2(-150, -100));
  // AddQuad stores min first and max third, so vertices 0 and 2 are opposite corners of the first
  // cell: (-150 + 16, -100 + 16).
  EXPECT_EQ(mesh.vertices[2].position, Vector2(-134, -84));
  EXPECT_EQ(mesh.vertices[2].uv, Vector2(0.25f, 0.25f));
  image->SetFillCenter(false);
  // Without the centre cell eight quads remain.
  EXPECT_EQ(image->Mesh().vertices.size(), 8u * 4u);
  // A sliced image prefers the width of its left and right borders, not the 300 units it currently
  // has.
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 32);
}

TEST_F(UiModelTest, AlphaHitTestLetsTransparentPixelsThrough) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? Color(1, 1, 1, 0) : Color::White());
  auto* image = MakeImage("Shape", canvas, {540, 960}, {400, 400})->GetComponent<Image>();
  image->SetSprite(Sprite::Create(texture));
  // The image starts at x 340 and shows each texel 100 units wide. A hit at x 400 reads column 0
  // with alpha 0, below the threshold; one at x 700 reads column 3 with alpha 1.
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  game.Step();
  RaycastResult hit;
  EXPECT_FALSE(EventSystem::Current().Raycast({400, 960}, hit));  // left half: transparent
  EXPECT_TRUE(EventSystem::Current().Raycast({700, 960}, hit));
  EXPECT_EQ(hit.Object(), image->GetGameObject());
}

TEST_F(UiModelTest, RichTextMarkupLinksAndTheCharacterArraySetter) {
  GameObject* go = GameObject::Create("Label", canvas->GetTransform());
  auto* text = go->AddComponent<RichText>();
  RectTransform& r = RectTransform::Of(*go);
  r.SetSizeDelta({1000, 100});
  text->SetFontSize(40);
  text->SetText("Read <link=\"privacy\">the <b>policy</b></link> <color=#FF0000>now</color> <wave>");
  // Known tags vanish from the plain text, while the unknown <wave> stays as ordinary characters.
  EXPECT_EQ(text->PlainText(), "Read the policy now <wave>");
  ASSERT_EQ(text->LinkCount(), 1);
  EXPECT_EQ(text->LinkId(0), "privacy");
  // Glyph indices follow the plain text with spaces counted and markup left out: 't' of "the" is
  // 5, 'p' is 9 and 'n' is 16.
  const auto& glyphs = text->Glyphs();
  EXPECT_TRUE(glyphs[9].bold);  // 'p' of policy
  EXPECT_EQ(glyphs[16].color, Color::Red());  // 'n' of now

  // The link hit test at a screen point: the 't' of "the", then a letter outside the link.
  game.Step();
  auto screenOf = [&](const RichText::Glyph& g) {
    // Glyph boxes are in the label's local space; TransformPoint takes the centre to world space,
    // which on an overlay canvas is already in screen pixels.
    Vector3 w = go->GetTransform()->TransformPoint(Vector3(g.box.Center().x, g.box.Center().y, 0));
    return w.XY();
  };
  EXPECT_EQ(text->LinkIdAt(screenOf(glyphs[5])), "privacy");
  EXPECT_EQ(text->FindLinkAt(screenOf(glyphs[0])), -1);
  EXPECT_EQ(text->LinkIdAt(screenOf(glyphs[0])), "");

  const char digits[] = "xx1234yy";
  // Skips two characters and takes four, so the text need not end where the array does.
  text->SetText(digits, 2, 4);
  EXPECT_EQ(text->Text(), "1234");
  // A null array and a negative start are both refused and logged, and the earlier text stays.
  text->SetText(nullptr, 0, 3);
  text->SetText(digits, -1, 3);
  EXPECT_EQ(text->Text(), "1234");
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "character range"));
  // Each character advances by the same share of the font size, so the width is just count * size
  // * advance.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 4 * 40 * TextMetrics::advance);
}

TEST_F(UiModelTest, RichTextWrapsAtSpacesAndAligns) {
  GameObject* go = GameObject::Create("Label", canvas->GetTransform());
  auto* text = go->AddComponent<RichText>();
  RectTransform::Of(*go).SetSizeDelta({10 * 20 * TextMetrics::advance, 400});  // ten characters
  text->SetFontSize(20);
  text->SetText("aaaa bbbb cccc");
  // The second space is the tenth character and ends the first line, so the glyphs of "cccc" are
  // 10 to 13.
  EXPECT_EQ(text->LineCount(), 2);  // "aaaa bbbb " | "cccc"
  // y grows upwards, so a lower line has the smaller value.
  EXPECT_GT(text->Glyphs()[0].box.y, text->Glyphs()[10].box.y);
  text->SetAlignment(TextAnchor::UpperRight);
  const auto& g = text->Glyphs();
  // Glyph 13 is the last letter of the second line, and right alignment brings its right side to
  // the edge of the rect.
  EXPECT_NEAR(g[13].box.XMax(), RectTransform::Of(*go).GetRect().XMax(), 1e-3f);
  text->SetText(std::string("line\nbreak"));
  // The nine letters would fit into a width of ten characters, so the break comes from the newline
  // and not from wrapping.
  EXPECT_EQ(text->LineCount(), 2);
}

TEST_F(UiModelTest, LayoutGroupsPlaceChildrenAndRebuildImmediately) {
  GameObject* column = GameObject::Create("Column", canvas->GetTransform());
  RectTransform::Of(*column).SetSizeDelta({400, 1000});
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  vertical->spacing = 10;
  vertical->padding = {5, 5, 20, 0};
  // The rows need far less than the 1000 units available; with expansion off they keep their
  // preferred heights.
  vertical->childForceExpandHeight = false;
  std::vector<RectTransform*> rows;
  for (float h : {100.0f, 50.0f, 80.0f}) {
    GameObject* row = GameObject::Create("Row", column->GetTransform());
    row->AddComponent<LayoutElement>()->preferredHeight = h;
    rows.push_back(&RectTransform::Of(*row));
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*column));
  // Column spans y 460..1460 on the canvas; rows go down from its top minus the padding.
  EXPECT_EQ(rows[0]->GetWorldCorners()[1].XY(), Vector2(345, 1440));
  // The second row starts below the first and one gap: 1440 - 100 - 10 = 1330.
  EXPECT_EQ(rows[1]->GetWorldCorners()[1].XY(), Vector2(345, 1330));
  EXPECT_EQ(rows[2]->Size(), Vector2(390, 80));
  // Top padding, the three rows and two gaps of 10; there is no gap after the last row.
  EXPECT_FLOAT_EQ(vertical->PreferredHeight(), 20 + 100 + 50 + 80 + 20);

  GameObject* grid = GameObject::Create("Grid", canvas->GetTransform());
  RectTransform::Of(*grid).SetSizeDelta({250, 400});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 60};
  g->spacing = {10, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&RectTransform::Of(*GameObject::Create("Cell", grid->GetTransform())));
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*grid));
  int columns, rowsCount;
  g->CellCounts(columns, rowsCount);
  // Two cells and a gap take 210 of the 250 units, and a third would need 320. Five cells in two
  // columns make three rows, the last one half full.
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(rowsCount, 3);
  EXPECT_EQ(cells[3]->Size(), Vector2(100, 60));
  Vector2 first = cells[0]->GetWorldCorners()[1].XY(), fourth = cells[3]->GetWorldCorners()[1].XY();
  EXPECT_EQ(fourth - first, Vector2(110, -65));  // second column, second row

  // Without a forced rebuild the next UI pass lays out a new child.
  cells.push_back(&RectTransform::Of(*GameObject::Create("Cell", grid->GetTransform())));
  game.Step();
  // The sixth cell fills the free place in the third row: two row steps of 60 + 5 down, one column
  // step across.
  EXPECT_EQ(cells[5]->GetWorldCorners()[1].XY() - first, Vector2(110, -130));
}

TEST_F(UiModelTest, ScrollViewNormalisedPositionAndDrag) {
  GameObject* view = MakeImage("Scroll", canvas, {540, 960}, {400, 400});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  // Without inertia the content stays where the drag leaves it, so positions can be checked right
  // after a swipe.
  scroll->inertia = false;
  GameObject* content = GameObject::Create("Content", view->GetTransform());
  RectTransform& cr = RectTransform::Of(*content);
  // Anchored to the view's top edge with the pivot at its own top, the content's anchored y equals
  // the distance scrolled. It runs from 0 to 1200 - 400 = 800, and the normalised position goes
  // the other way: 1 is the top, 0 the end.
  cr.SetAnchors({0, 1}, {1, 1});
  cr.SetPivot({0.5f, 1});
  cr.SetSizeDelta({0, 1200});
  cr.SetAnchoredPosition({0, 0});
  scroll->SetContent(&cr);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // showing the top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(cr.AnchoredPosition().y, 800, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(cr.AnchoredPosition().y, 400, 1e-3f);

  game.Swipe({540, 960}, {540, 1060}, 5);  // drag up by 100
  // Starts from 400 and gains the full 100, with nothing lost to the distance that the drag needs
  // before it begins.
  EXPECT_NEAR(cr.AnchoredPosition().y, 500, 1.0f);
  game.Swipe({540, 960}, {540, 1700}, 5);  // far beyond the end: clamped
  // 500 + 740 would be 1240, beyond the range of 800. The swipe also ends above the view, whose
  // top is at 1160, and still scrolls.
  EXPECT_NEAR(cr.AnchoredPosition().y, 800, 1.0f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(UiModelTest, SafeAreaFitterFollowsTheScreen) {
  GameObject* safe = GameObject::Create("Safe", canvas->GetTransform());
  safe->AddComponent<SafeAreaFitter>();
  // Leaves out 108 pixels at the bottom and 192 at the top: the height is 1620, so the upper edge
  // lies at 108 + 1620 = 1728.
  Screen::SetSafeArea(Rect(0, 108, 1080, 1920 - 108 - 192));
  game.Step();
  auto c = RectTransform::Of(*safe).GetWorldCorners();
  EXPECT_EQ(c[0].XY(), Vector2(0, 108));
  EXPECT_EQ(c[2].XY(), Vector2(1080, 1728));
}

TEST_F(UiModelTest, DriverReadsVisibilityButtonsAndTexts) {
  GameObject* panel = MakeImage("Menu", canvas, {540, 960}, {600, 800});
  GameObject* next = MakeImage("NextButton", panel, {300, 100}, {300, 100});
  auto* button = next->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });
  GameObject* label = GameObject::Create("Coins", panel->GetTransform());
  label->AddComponent<RichText>()->SetText("<b>120</b>");
  game.Step();
  EXPECT_TRUE(ui.IsVisible("Menu"));
  EXPECT_EQ(ui.FindButton("NextButton"), button);
  EXPECT_EQ(ui.Text("Coins"), "120");
  // Order matters in this comparison: the parent comes before its children, and these follow in
  // order of creation. The canvas object itself is not listed.
  EXPECT_EQ(ui.VisibleObjects(), (std::vector<std::string>{"Menu", "NextButton", "Coins"}));
  EXPECT_TRUE(ui.Tap("NextButton"));
  EXPECT_EQ(clicks, 1);
  // Only the parent is switched off, yet the button under it is no longer visible. Tapping it by
  // name then returns false and logs an error with that name.
  panel->SetActive(false);
  EXPECT_FALSE(ui.IsVisible("NextButton"));
  EXPECT_FALSE(ui.Tap("NextButton"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "NextButton"));
}

TEST_F(UiModelTest, HudOf300ElementsLaysOutAndHitTestsWithoutAllocating) {
  GameObject* grid = GameObject::Create("Grid", canvas->GetTransform());
  RectTransform::Of(*grid).StretchToParent();
  grid->AddComponent<GridLayoutGroup>()->cellSize = {60, 60};
  for (int i = 0; i < 300; ++i) {
    GameObject* cell = MakeImage("Cell", grid, {0, 0}, {60, 60});
    if (i % 3 == 0) cell->AddComponent<Button>();
  }
  // Layout and buffer growth happen in these frames, before counting starts, so the loop below
  // measures the settled state only.
  game.Step(3);
  EventSystem& events = EventSystem::Current();
  RaycastResult hit;
  // Only the loop lies between Start and Stop; the checks come afterwards, so allocations made by
  // them cannot be counted.
  testing::AllocationCounter::Start();
  for (int frame = 0; frame < 10; ++frame) {
    events.Refresh();
    // Moves along the top row: x goes from 30 to 570 in steps of one cell width, and y is 30 below
    // the top of the screen.
    events.Raycast({30.0f + static_cast<float>(frame) * 60.0f, 1890}, hit);
  }
  uint64_t allocations = testing::AllocationCounter::Stop();
  EXPECT_EQ(allocations, 0u);
  EXPECT_TRUE(hit.IsValid());
  // Only the 300 images are in the draw order; the grid object has no graphic of its own.
  EXPECT_EQ(events.DrawOrder().size(), 300u);
}

}  // namespace
}  // namespace engine

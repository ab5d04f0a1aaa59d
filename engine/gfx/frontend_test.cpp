/*
 * Draws small worlds through a real front end and checks the pixels that come back. A test builds
 * its scene, calls Frame, and then samples the captured bitmap with the origin at the bottom left.
 * The camera clears to black, so a lit pixel comes from what the test added. Where no offscreen
 * driver is available the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/world/World.h"
#include "engine/device/Screen.h"
#include "engine/gfx/Frontend.h"
#include "engine/gfx/UiRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// Sample points below are fixed for this size: (140, 220), for one, needs a height of at least
// 221.
constexpr int kWidth = 200;
constexpr int kHeight = 300;

// A world drawn by a real (offscreen) front end. The screen is the window: 200 × 300, no scaler, so
// canvas units are pixels.
class Drawn : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    frontend = Frontend::Open(WindowOptions{kWidth, kHeight, "test", false}, error);
    // The skip leaves SetUp here and the test body does not run, but TearDown does, with both
    // pointers null.
    if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
    game = std::make_unique<TestGame>(Content{}.AddService<InputSystem>().AddService<EventSystem>());
    game->Boot();
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    // Five units back from the origin, where the test's cube appears in the middle of the picture.
    cam->GetTransform()->SetPosition({0, 0, -5});
  }
  // The game goes first, while the front end that drew it still exists.
  void TearDown() override {
    game.reset();
    frontend.reset();
  }
  // The order matters: polled input is there for the step, the step runs the updates that make
  // this frame's content, and the capture reads what was just drawn.
  Bitmap Frame() {
    frontend->PollEvents(game->GetWorld());
    game->Step(1);
    frontend->Draw(game->GetWorld());
    shot = frontend->Capture();
    return shot;
  }
  // Screen pixel (origin bottom-left) of the last frame.
  const uint8_t* At(int x, int y) const { return shot.Pixel(x, shot.height - 1 - y); }
  // Inside the fixture this name hides the component class, hence the qualified engine::Canvas.
  GameObject* Canvas() {
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<engine::Canvas>();
    return c;
  }
  // Anchors and pivot at the bottom-left corner make the rect's x and y plain screen pixels,
  // provided the parent's own corner is at the screen's.
  GameObject* ImageAt(GameObject* parent, Rect rect, Color color) {
    GameObject* go = GameObject::Create("Image", parent->GetTransform());
    go->AddComponent<Image>()->SetColor(color);
    RectTransform& r = RectTransform::Of(*go);
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({rect.width, rect.height});
    r.SetAnchoredPosition({rect.x, rect.y});
    return go;
  }

  std::unique_ptr<Frontend> frontend;
  std::unique_ptr<TestGame> game;
  Bitmap shot;
};

// The unlit material keeps the light out of the result, so red can be compared exactly with 255.
TEST_F(Drawn, ABoxInFrontOfTheCameraShowsItsColourAtTheCentre) {
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  auto material = std::make_shared<Material>("Unlit");
  material->SetColor(Color::Red());
  box->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  Frame();
  EXPECT_EQ(At(kWidth / 2, kHeight / 2)[0], 255);
  EXPECT_EQ(At(kWidth / 2, kHeight / 2)[1], 0);
  EXPECT_EQ(At(2, 2)[0], 0) << "the corner shows the background";
}

// The first image spans x 20 to 70 and y 30 to 70. (45, 50) lies inside, (15, 50) is 5 px to its
// left and (45, 75) is 5 px above it.
TEST_F(Drawn, UiImagesCoverTheirRectAndTakeCanvasGroupAlpha) {
  GameObject* canvas = Canvas();
  ImageAt(canvas, Rect(20, 30, 50, 40), Color::White());
  GameObject* group = GameObject::Create("Group", canvas->GetTransform());
  // Stretched anchors with no size delta give the group the canvas's rect, so its child is still
  // placed in screen pixels.
  RectTransform::Of(*group).SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(*group).SetSizeDelta({0, 0});
  group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  ImageAt(group, Rect(120, 200, 40, 40), Color::White());
  Frame();
  EXPECT_EQ(At(45, 50)[0], 255);
  EXPECT_EQ(At(15, 50)[0], 0);
  EXPECT_EQ(At(45, 75)[0], 0);
  // Half of 255 is 127.5; the tolerance of 2 allows for rounding.
  EXPECT_NEAR(At(140, 220)[0], 128, 2) << "half alpha over black";
}

TEST_F(Drawn, TextPutsGlyphPixelsInsideItsRect) {
  GameObject* canvas = Canvas();
  GameObject* label = GameObject::Create("Label", canvas->GetTransform());
  RectTransform& r = RectTransform::Of(*label);
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPivot({0, 0});
  r.SetSizeDelta({160, 60});
  r.SetAnchoredPosition({20, 100});
  auto* text = label->AddComponent<RichText>();
  text->SetFontSize(40);
  text->SetText("HELLO");
  Frame();
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Faint antialiased edge pixels count neither as inside nor as outside.
      if (At(x, y)[0] < 128) continue;
      bool in = x >= 20 && x < 180 && y >= 100 && y < 160;
      (in ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(Drawn, AMissingFontIsLoggedAndTextStillShowsAsBlocks) {
  // Must come before the first frame, because the fonts are loaded only once.
  frontend->Ui().SetFontPath("/nonexistent/font.ttf");
  GameObject* canvas = Canvas();
  GameObject* label = GameObject::Create("Label", canvas->GetTransform());
  RectTransform& r = RectTransform::Of(*label);
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPivot({0, 0});
  r.SetSizeDelta({160, 60});
  r.SetAnchoredPosition({20, 100});
  label->AddComponent<RichText>()->SetText("ABC");
  Frame();
  int lit = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = 20; x < 180; ++x) lit += At(x, y)[0] > 60;
  // Blocks are drawn at 0.6 of the text's alpha, so white ones reach about 153 over black, well
  // above the threshold of 60.
  EXPECT_GT(lit, 50);
  EXPECT_TRUE(game->Log().Contains(LogLevel::Error, "font: cannot read"));
}

TEST_F(Drawn, ARadialFillOfAQuarterCoversOneQuadrant) {
  GameObject* canvas = Canvas();
  GameObject* ring = ImageAt(canvas, Rect(50, 100, 100, 100), Color::White());
  auto* image = ring->GetComponent<Image>();
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Radial360);
  image->SetFillAmount(0.25f);
  Frame();
  // Quadrant centres around the image's centre (100, 150).
  int covered = 0;
  // A quarter of the circle is 90 degrees. The points lie 25 px from the centre on both axes, away
  // from the sector's edges. The count does not fix which quadrant is filled, only that it is a
  // single one.
  for (auto [x, y] : {std::pair{125, 175}, {75, 175}, {75, 125}, {125, 125}}) covered += At(x, y)[0] > 128;
  EXPECT_EQ(covered, 1);
}

TEST_F(Drawn, DebugLabelsShowForTheFrameTheyWereDrawnIn) {
  struct Fps : Component {
    // Update runs within the step, so the label is queued before the same frame is drawn.
    void Update() override { DebugDraw::Label("60 FPS", {10, 10}, Color::White(), 30); }
  };
  GameObject::Create("Fps")->AddComponent<Fps>();
  Frame();
  int lit = 0;
  for (int y = 5; y < 50; ++y)
    for (int x = 5; x < 150; ++x) lit += At(x, y)[0] > 128;
  EXPECT_GT(lit, 30);
}

// No pixels are compared: the test passes if the step and the draw return normally.
TEST_F(Drawn, AMinimisedWindowDrawsNothingAndDoesNotFail) {
  Screen::SetResolution(0, 0);
  game->Step(1);
  frontend->Draw(game->GetWorld());  // 0 × 0 drawable: returns at once
  SUCCEED();
}

}  // namespace

/*
 * Checks cameras through a simulated game: conversions between world, screen and viewport, the
 * choice of main camera, the handling of bad values, the projection used by scripted taps, and
 * drawing into a render texture. Each test boots its own TestGame first, because objects, the
 * screen and the log belong to the running game. Expected pixels are worked out by hand from the
 * resolution set in the test, or a point is converted there and back and compared with itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/input/ScreenProjection.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// Tag and position are set before the camera is added, so it starts out complete. Passing false
// for main leaves the object untagged, which keeps it out of Camera::Main().
Camera* AddCamera(const char* name, const Vector3& position, bool main = true) {
  GameObject* object = GameObject::Create(name);
  if (main) object->SetTag("MainCamera");
  object->GetTransform()->SetPosition(position);
  return object->AddComponent<Camera>();
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Each scene holds one tagged camera named after it, so a test can tell from the name which scene
// the main camera came from.
Content TwoScenes() {
  Content content;
  for (const char* scene : {"A", "B"}) {
    // The name is captured by value because the builder runs later, when its scene loads. The
    // pointer stays valid since it refers to a string literal.
    content.AddScene(scene, [scene](Scene&) {
      GameObject* object = GameObject::Create(std::string("Camera") + scene);
      object->SetTag("MainCamera");
      object->AddComponent<Camera>();
    });
  }
  return content;
}

TEST(Camera, ProjectsTheCentreAndResolvesTheMainCameraAgainAfterALoad) {
  TestGame game(TwoScenes());
  game.Boot("A");
  Screen::SetResolution(1080, 1920);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->Name(), "CameraA");
  camera->SetFieldOfView(60);

  // A point straight ahead lands on the screen centre, half of 1080 by 1920, and z carries its
  // distance of 10.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f);
  const Ray ray = camera->ScreenPointToRay(Vector2(540, 960));
  ExpectNear(ray.direction, camera->GetTransform()->Forward(), 1e-5f);

  game.LoadScene("B");
  // Main() was already resolved in scene A, so this fails if the lookup still holds the camera of
  // the scene that was left.
  Camera* next = Camera::Main();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Name(), "CameraB");
}

TEST(Camera, ScreenAndViewportConversionsRoundTrip) {
  TestGame game;
  game.Boot();
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect viewport;
  };
  // The last case uses a viewport with an offset and half the size, which catches conversions that
  // assume the whole screen.
  const Case cases[] = {
      {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
      {"perspective turned", false, {3, 2, -7}, {20, 130, 0}, {0, 0, 1, 1}},
      {"orthographic turned", true, {1, 5, -2}, {45, -30, 10}, {0, 0, 1, 1}},
      {"perspective in a viewport", false, {0, 1, -5}, {5, 0, 0}, {0.25f, 0.5f, 0.5f, 0.5f}},
  };
  const Vector3 points[] = {{0, 0, 10}, {2, -1, 8}, {-3, 4, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* camera = AddCamera(c.name, c.position, false);
    camera->SetOrthographic(c.orthographic);
    camera->GetTransform()->SetEulerAngles(c.euler);
    camera->SetViewportRect(c.viewport);
    for (const Vector3& local : points) {
      // The points are given in camera space with positive z, so they lie in front of every camera
      // whatever its pose, and their z is the depth to expect.
      const Vector3 world = camera->GetTransform()->TransformPoint(local);
      const Vector3 screen = camera->WorldToScreenPoint(world);
      EXPECT_NEAR(screen.z, local.z, 1e-3f);  // z is the depth in front of the camera
      ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
      ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 2e-3f);
      // The ray through the projected point passes through the point.
      const Ray ray = camera->ScreenPointToRay(screen);
      // Projects the point onto the ray. GetPoint at that distance returns the point itself only
      // if the ray really passes through it.
      const float along = Vector3::Dot(world - ray.origin, ray.direction);
      ExpectNear(ray.GetPoint(along), world, 2e-3f);
    }
  }
}

TEST(Camera, OrthographicSizeSetsTheVisibleHeight) {
  TestGame game;
  game.Boot();
  Screen::SetResolution(1000, 2000);
  Camera* camera = AddCamera("Ortho", {0, 0, -10});
  camera->SetOrthographic(true);
  // The size is half the visible height: 10 units over 2000 pixels make 200 pixels per unit, so
  // 2.5 units to the right is 500 pixels from the centre.
  camera->SetOrthographicSize(5);
  // The top edge of the screen is 5 m above the centre, the right edge 2.5 m (aspect 0.5).
  ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {500, 2000, 10}, 1e-3f);
  ExpectNear(camera->WorldToScreenPoint({2.5f, 0, 0}), {1000, 1000, 10}, 1e-3f);
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
  // Every ray of an orthographic camera runs along its forward.
  ExpectNear(camera->ScreenPointToRay(Vector2(0, 0)).direction, {0, 0, 1}, 1e-5f);
}

TEST(Camera, AZeroSizedScreenAndBadValuesGiveFiniteResults) {
  TestGame game;
  game.Boot();
  Camera* camera = AddCamera("Cam", {0, 0, 0});
  // With no height there is no ratio to compute, so the aspect falls back to 1 and the conversions
  // below must not divide by zero.
  Screen::SetResolution(0, 0);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
  EXPECT_TRUE(Finite(camera->WorldToScreenPoint({1, 2, 3})));
  EXPECT_TRUE(Finite(camera->ScreenToWorldPoint({10, 10, 5})));
  EXPECT_TRUE(Finite(camera->ScreenPointToRay(Vector2(10, 10)).direction));
  EXPECT_TRUE(Finite(camera->WorldToScreenPoint({0, 0, 0})));  // on the eye plane

  Screen::SetResolution(1080, 1920);
  // NaN and infinity are refused and the earlier values stay, here the defaults of 60 and 0.3.
  camera->SetFieldOfView(std::nanf(""));
  camera->SetAspect(0);
  camera->SetNearClipPlane(INFINITY);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "field of view"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "aspect"));
  // A finite value out of range is clamped instead of refused, so 500 ends at 179.
  camera->SetFieldOfView(500);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 179.0f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraAndNeverAStaleOne) {
  TestGame game;
  game.Boot();
  EXPECT_EQ(Camera::Main(), nullptr);
  AddCamera("Untagged", {0, 0, 0}, false);
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = AddCamera("First", {0, 0, 0});
  Camera* second = AddCamera("Second", {0, 0, 0});
  EXPECT_EQ(Camera::Main(), first);

  first->SetEnabled(false);
  // Disabling the cached camera makes the lookup search again.
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), second) << "the cached camera stays while it is valid";

  // Destroyed: gone from the lookup at once, before the end-of-frame pass frees it.
  Destroy(second->GetGameObject());
  EXPECT_EQ(Camera::Main(), first);
  game.Step();
  EXPECT_EQ(Camera::Main(), first);

  // Deactivating the object counts like disabling the camera. The second camera is destroyed and
  // the remaining one is untagged, so nothing is left to return.
  first->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, InstallsTheWorldToScreenProjectionForScriptedTaps) {
  TestGame game;
  game.Boot();
  auto& projection = game.GetWorld().Get<ScreenProjection>();
  // Nothing can project until a camera exists; adding one fills the function in at once, without a
  // frame in between.
  EXPECT_FALSE(projection.worldToScreen);
  Camera* camera = AddCamera("Main", {0, 0, -10});
  ASSERT_TRUE(projection.worldToScreen);
  const Vector2 centre = projection.worldToScreen({0, 0, 0});
  EXPECT_NEAR(centre.x, Screen::Width() / 2.0f, 1e-3f);
  EXPECT_NEAR(centre.y, Screen::Height() / 2.0f, 1e-3f);
  camera->SetEnabled(false);
  // The function is emptied when its camera goes off, so a later tap reports an error instead of
  // projecting through a disabled camera.
  EXPECT_FALSE(projection.worldToScreen);
  game.TapWorld({0, 0, 0});
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no world-to-screen projection"));
}

TEST(Camera, DrawsIntoItsRenderTextureAndSortsByDepth) {
  TestGame game;
  game.Boot();
  Camera* a = AddCamera("A", {0, 0, 0}, false);
  Camera* b = AddCamera("B", {0, 0, 0}, false);
  // The second camera has the lower depth and must come first, which rules out plain creation
  // order.
  b->SetDepth(-1);
  ASSERT_EQ(Camera::AllCamerasCount(), 2);
  EXPECT_EQ(Camera::AllCameras(0), b);
  EXPECT_EQ(Camera::AllCameras(1), a);

  auto target = std::make_shared<RenderTexture>(64, 32, 24);
  a->SetTargetTexture(target);
  // With a target set, pixel sizes come from the texture and not the screen: 64 by 32 gives an
  // aspect of 2.
  EXPECT_EQ(a->PixelWidth(), 64);
  EXPECT_FLOAT_EQ(a->Aspect(), 2.0f);
  a->SetClearFlags(CameraClearFlags::SolidColor);
  a->SetBackgroundColor(Color::Red());
  // Nothing stands in the scene, so the first pixel shows the clear colour alone.
  a->Render();
  EXPECT_EQ(target->Pixels()[0].r, 255);
  EXPECT_EQ(target->Pixels()[0].g, 0);
}

}  // namespace

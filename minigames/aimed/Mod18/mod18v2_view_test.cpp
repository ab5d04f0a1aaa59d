// The aim view: the monitor shows the aim camera's picture through a texture that lives only as
// long as its component, and the camera sees the whole hoop track.
#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "minigames/aimed/Mod18/RenderCameraToRT.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"

namespace {

using namespace mod18_test;

// Searches the loaded scene anew at each call, so after a scene load it finds the new scene's
// component. A pointer kept from before the load must not be used for that.
RenderCameraToRT* View() { return FindObjectOfType<RenderCameraToRT>(); }

TEST(Mod18v2View, TheMonitorShowsTheAimCamerasTexture) {
  Mod18Game game(Mod18v2Options(0));
  game.Game().Step(2);
  RenderCameraToRT* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->rt, nullptr);
  EXPECT_EQ(view->rt->Width(), 256);
  EXPECT_EQ(view->rt->Height(), 256);
  EXPECT_EQ(view->rt->Depth(), 16);
  Camera* camera = view->_camera.Get();
  // Both ends are compared by pointer with the component's own texture: the camera must draw into
  // the very object that the monitor's material samples below, not into one of equal size.
  EXPECT_EQ(camera->TargetTexture(), view->rt);
  EXPECT_TRUE(camera->Enabled());
  EXPECT_FALSE(camera->GetGameObject()->CompareTag("MainCamera"));
  EXPECT_NE(Camera::Main(), camera);
  Renderer* target = view->target.Get();
  EXPECT_EQ(target->SharedMaterial()->GetTexture("_MainTex"), view->rt);
  EXPECT_EQ(target->SharedMaterial()->GetShader()->Name(), "Unlit");
  EXPECT_EQ(target->GetGameObject()->GetComponent<Collider>(), nullptr) << "the monitor has no collider";
}

TEST(Mod18v2View, TheAimCameraSeesTheWholeHoopTrack) {
  Mod18Game game(Mod18v2Options(0));
  game.Game().Step(2);
  Camera* camera = View()->_camera.Get();
  const Mod18Layout& layout = game.Layout();
  // The rim's outermost x: the hoop's centre travels hoopXRange to either side, and the ring and
  // the thickness of its rim come on top. The loops test four corners of a flat rectangle at the
  // hoop's height. With all four in front of the camera and inside the view, everything between
  // them is inside too.
  const float reach = layout.hoopXRange + layout.ringRadius + layout.rimRadius;
  for (float dx : {-reach, reach}) {
    for (float dz : {-layout.ringRadius, layout.ringRadius}) {
      const Vector3 v = camera->WorldToViewportPoint(layout.hoopStart + Vector3{dx, 0, dz});
      SCOPED_TRACE(::testing::Message() << dx << ", " << dz);
      EXPECT_GT(v.x, 0.0f);
      EXPECT_LT(v.x, 1.0f);
      EXPECT_GT(v.y, 0.0f);
      EXPECT_LT(v.y, 1.0f);
      // A point behind the camera can also project to x and y between 0 and 1, so those checks
      // alone would not prove it visible.
      EXPECT_GT(v.z, 0.0f) << "in front of the camera";
    }
  }
}

TEST(Mod18v2View, DestroyedItReleasesTheTextureAndEachSceneLoadsTexturesExpire) {
  Mod18Game game(Mod18v2Options(0));
  game.Game().Step(2);
  RenderCameraToRT* view = View();
  // A weak pointer watches the texture without owning it. A shared_ptr held here would keep it
  // alive, and expired() could not turn true.
  std::weak_ptr<RenderTexture> weak = view->rt;
  // Camera and renderer are fetched before the Destroy because the view cannot be read afterwards.
  // Only the component is destroyed, so both can still be asked whether they let go of the
  // texture.
  Camera* camera = view->_camera.Get();
  Renderer* target = view->target.Get();
  Destroy(view);
  game.Game().Step(1);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(camera->TargetTexture(), nullptr);
  EXPECT_EQ(target->SharedMaterial()->GetTexture("_MainTex"), nullptr);

  // An empty weak_ptr counts as expired, so the first pass holds trivially. From the second load
  // on, the check concerns the texture of the load before.
  std::weak_ptr<RenderTexture> previous;
  for (int load = 0; load < 5; ++load) {
    SCOPED_TRACE(load);
    ASSERT_TRUE(game.Game().LoadScene("Mod18v2"));
    game.Game().Step(2);
    EXPECT_TRUE(previous.expired()) << "the last load's texture went with its scene";
    ASSERT_NE(View(), nullptr);
    previous = View()->rt;
    EXPECT_FALSE(previous.expired());
  }
}

TEST(Mod18v2View, AMissingPartOrASideOfZeroMakesNoTexture) {
  Mod18Game game(Mod18v2Options(0));
  game.Game().Step(2);
  struct Case {
    const char* name;
    RenderCameraToRT::Size size;
    bool camera, target;
  };
  // Each row breaks one condition and keeps the others valid, so the error can be put down to that
  // condition.
  const Case cases[] = {
      {"width 0", {0, 256}, true, true},
      {"height -1", {256, -1}, true, true},
      {"no camera", {256, 256}, false, true},
      {"no target", {256, 256}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted anew per case, so earlier cases' errors drop out and exactly one new error is
    // required.
    const size_t errors = game.Game().Log().Count(LogLevel::Error);
    GameObject* cameraObject = GameObject::Create("TestCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Starts disabled so that the check below shows whether the component switched it on despite
    // the bad setup.
    camera->SetEnabled(false);
    GameObject* quad = GameObject::Create("TestScreen");
    quad->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Quad(1));
    auto* renderer = quad->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>("Unlit"));
    // Created inactive, so the component does not start until its fields are filled in.
    // SetActive(true) then starts it with the case's complete setup.
    GameObject* holder = GameObject::Create("TestView", nullptr, false);
    auto* view = holder->AddComponent<RenderCameraToRT>();
    if (c.camera) view->_camera = camera;
    if (c.target) view->target = renderer;
    view->resolution = c.size;
    holder->SetActive(true);
    game.Game().Step(1);
    EXPECT_EQ(view->rt, nullptr);
    EXPECT_FALSE(camera->Enabled()) << "the camera stays off";
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    EXPECT_EQ(game.Game().Log().Count(LogLevel::Error), errors + 1);
    EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "RenderCameraToRT"));
    for (GameObject* o : {cameraObject, quad, holder}) Destroy(o);
    game.Game().Step(1);
  }
}

}  // namespace

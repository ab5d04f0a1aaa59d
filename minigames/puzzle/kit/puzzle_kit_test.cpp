/*
 * Checks the puzzle kit's helpers: level wrapping and the palette as plain functions, and the
 * camera ray, first-instance slot and named-object lookup inside a booted test game. The content
 * builders supply small scenes, and each engine test boots its own game, so world services such as
 * the claimed slot and the missing-camera notice start fresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/puzzle/kit/CameraRay.h"
#include "minigames/puzzle/kit/FindOrCreateNamed.h"
#include "minigames/puzzle/kit/FirstInstance.h"
#include "minigames/puzzle/kit/LevelIndex.h"
#include "minigames/puzzle/kit/PuzzleColour.h"

namespace Basketball::Puzzle {
namespace {

using namespace engine;

TEST(WrapLevelIndex, IsANonNegativeModuloAndMinusOneForNoLevels) {
  struct Row {
    int active, count, expected;
  };
  // Rows cover in-range, wrapping, negative and empty cases. For -6 of 5 the C++ remainder is -1,
  // and adding 5 gives 4; a count of 0 or -2 gives -1 before any division.
  for (const Row& row : {Row{0, 5, 0}, Row{4, 5, 4}, Row{5, 5, 0}, Row{12, 5, 2}, Row{-1, 5, 4}, Row{-6, 5, 4},
                         Row{3, 1, 0}, Row{0, 0, -1}, Row{7, -2, -1}}) {
    EXPECT_EQ(WrapLevelIndex(row.active, row.count), row.expected) << row.active << " of " << row.count;
  }
}

TEST(PaletteColour, GivesEveryNameItsOwnColour) {
  const PuzzleColour all[] = {PuzzleColour::Blue, PuzzleColour::Green,  PuzzleColour::Pink,  PuzzleColour::Purple,
                              PuzzleColour::Red,  PuzzleColour::Yellow, PuzzleColour::Orange};
  for (PuzzleColour a : all) {
    for (PuzzleColour b : all) {
      if (a == b) continue;
      const Color ca = PaletteColour(a), cb = PaletteColour(b);
      // Sums the channel differences. Orange and yellow are the closest pair: 0 + 0.33 + 0.05 =
      // 0.38, just above the 0.3 limit, so a small change to either can fail here.
      const float d = std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
      EXPECT_GT(d, 0.3f) << static_cast<int>(a) << " and " << static_cast<int>(b) << " look alike";
    }
  }
}

// A box 5 m in front of a camera; the second scene has no camera.
Content RayContent() {
  Content content;
  content.AddScene("WithCamera", [](Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    GameObject* box = GameObject::Create("Box");
    box->GetTransform()->SetPosition({1, 0, 5});
    // Half the size is 0.25, so the face towards the camera lies at z = 5 - 0.25 = 4.75, the depth
    // the hit test expects.
    box->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    // A layer other than the default lets the test tell masks that include the box from masks that
    // leave it out.
    box->SetLayer(13);
  });
  // The box is there, but without a camera no ray is ever cast at it.
  content.AddScene("NoCamera", [](Scene&) { GameObject::Create("Box")->AddComponent<BoxCollider>(); });
  return content;
}

TEST(CastFromMainCamera, HitsABoxThroughItsScreenPointWithinRangeAndMask) {
  engine::testing::TestGame game(RayContent());
  ASSERT_TRUE(game.Boot("WithCamera"));
  game.Step(1);
  // Projecting the box's centre gives the press point, so the test doesn't depend on the screen
  // size or field of view.
  const Vector3 p = Camera::Main()->WorldToScreenPoint({1, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(CastFromMainCamera({p.x, p.y}, 1000, LayerMask::Everything, hit));
  ASSERT_NE(hit.gameObject, nullptr);
  EXPECT_EQ(hit.gameObject->Name(), "Box");
  EXPECT_NEAR(hit.point.z, 4.75f, 0.02f);
  // The front face is more than 4 units away, so a range of 3 stops short of it.
  EXPECT_FALSE(CastFromMainCamera({p.x, p.y}, 3, LayerMask::Everything, hit)) << "beyond the range";
  EXPECT_FALSE(CastFromMainCamera({p.x, p.y}, 1000, ~LayerMask::Bit(13), hit)) << "outside the mask";
  // As a signed 32-bit mask, -4096 has bits 0 to 11 clear and all higher bits set, so bit 13 is in
  // it. This guards against treating negative masks as empty.
  EXPECT_TRUE(CastFromMainCamera({p.x, p.y}, 1000, -4096, hit)) << "layer 13 lies inside -4096";
  EXPECT_FALSE(CastFromMainCamera({p.x + 200, p.y}, 1000, LayerMask::Everything, hit)) << "beside the box";
}

TEST(CastFromMainCamera, WithoutACameraMissesAndLogsOncePerScene) {
  engine::testing::TestGame game(RayContent());
  ASSERT_TRUE(game.Boot("NoCamera"));
  game.Step(1);
  game.Log().StartCapture();
  RaycastHit hit;
  // Three presses in one scene must add one error between them, since the notice remembers the
  // scene's handle.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(CastFromMainCamera({540, 960}, 1000, LayerMask::Everything, hit));
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "NoCamera"));
  // Loading the same scene by name again gives it a new handle, and the notice compares handles,
  // not names.
  ASSERT_TRUE(game.LoadScene("NoCamera"));
  EXPECT_FALSE(CastFromMainCamera({540, 960}, 1000, LayerMask::Everything, hit));
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 2u) << "a new scene reports again";
}

// An empty component that gives the slot and lookup templates a type of their own.
struct Marker : Component {};

Content EmptyContent() {
  Content content;
  content.AddScene("Empty", [](Scene&) {});
  return content;
}

TEST(FirstInstance, TheFirstClaimWinsUntilItsComponentIsDestroyed) {
  engine::testing::TestGame game(EmptyContent());
  ASSERT_TRUE(game.Boot("Empty"));
  EXPECT_FALSE(FirstInstance<Marker>::Get()) << "a fresh world starts empty";
  auto* first = GameObject::Create("First")->AddComponent<Marker>();
  auto* second = GameObject::Create("Second")->AddComponent<Marker>();
  EXPECT_TRUE(FirstInstance<Marker>::Claim(first));
  EXPECT_FALSE(FirstInstance<Marker>::Claim(second));
  EXPECT_EQ(FirstInstance<Marker>::Get().Get(), first);
  game.Step(1);
  // Checked after a full frame, so a destruction put off to the end of the frame would show up
  // too.
  EXPECT_NE(second->GetGameObject()->GetComponent<Marker>(), nullptr) << "a losing claim destroys nothing";
  Destroy(first->GetGameObject());
  game.Step(1);
  EXPECT_FALSE(FirstInstance<Marker>::Get()) << "a destroyed component reads as empty";
  // The slot was never cleared by hand; the dead reference reads as empty, which lets the earlier
  // loser claim it.
  EXPECT_TRUE(FirstInstance<Marker>::Claim(second));
  EXPECT_EQ(FirstInstance<Marker>::Get().Get(), second);
}

TEST(FindOrCreateNamed, FindsCreatesOnceAndCompletesABareObject) {
  engine::testing::TestGame game(EmptyContent());
  ASSERT_TRUE(game.Boot("Empty"));
  // None there: two calls make one object with one component.
  Marker* made = FindOrCreateNamed<Marker>("Events");
  ASSERT_NE(made, nullptr);
  // The same pointer proves that the second call reused the component, and the root count below
  // proves that it made no second object.
  EXPECT_EQ(FindOrCreateNamed<Marker>("Events"), made);
  int named = 0;
  ForEachRoot([&](GameObject* root) {
    named += root->Name() == "Events";
    return true;
  });
  EXPECT_EQ(named, 1);
  // An existing object with the component is found as it is.
  auto* existing = GameObject::Create("Kept")->AddComponent<Marker>();
  EXPECT_EQ(FindOrCreateNamed<Marker>("Kept"), existing);
  // A bare object gets the component.
  GameObject* bare = GameObject::Create("Bare");
  Marker* added = FindOrCreateNamed<Marker>("Bare");
  ASSERT_NE(added, nullptr);
  // The component must sit on the object made here, not on a new one with the same name.
  EXPECT_EQ(added->GetGameObject(), bare);
}

}  // namespace
}  // namespace Basketball::Puzzle

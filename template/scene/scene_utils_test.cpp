/*
 * Checks the scene helpers by running them in a small test game and looking at what they leave
 * behind: raised events, parents, positions, material offsets and files. The builders in the
 * unnamed namespaces set up the shared scenes. Several tests create an object inactive, fill in
 * its component and only then activate it, because the component acts on its settings at
 * activation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "template/core/Playframe.h"
#include "template/scene/HierarchyFolderObject.h"
#include "template/scene/MaterialTextureOffsetAnimator.h"
#include "template/scene/NotchCompensator.h"
#include "template/scene/PointerEventListener.h"
#include "template/scene/ScreenshotCapture.h"
#include "template/services/AdsModule.h"
#include "template/testing/HubTestContent.h"
#include "template/util/NonDrawingGraphic.h"

using namespace engine;
using namespace PlayframeNamespace;
using engine::testing::TestGame;

namespace {

// Raised events in order, with the position of each up kept apart in upPositions.
struct PointerRecord {
  std::vector<std::string> events;
  std::vector<Vector2> upPositions;
};

// The handlers hold a reference to the record, so it must outlive any event the listener still
// raises. Returns the listener so that creation and listening fit in one expression.
PointerEventListener* Listen(PointerEventListener* listener, PointerRecord& record) {
  listener->PointerDown.Add([&record](PointerEventData&) { record.events.push_back("down"); });
  listener->PointerDrag.Add([&record](PointerEventData&) { record.events.push_back("drag"); });
  listener->PointerUp.Add([&record](PointerEventData& d) {
    record.events.push_back("up");
    record.upPositions.push_back(d.position);
  });
  return listener;
}

PointerEventData Pointer(int id, Vector2 position = {}) {
  PointerEventData data;
  data.pointerId = id;
  data.position = position;
  return data;
}

// The input and event services are included so that a press on the screen travels the real route
// to the pad, instead of the test calling the handlers itself.
Content UiContent() {
  Content content;
  content.AddService<InputSystem>();
  content.AddService<EventSystem>();
  content.AddScene("Ui", [](Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* pad = GameObject::Create("Pad", canvas->GetTransform());
    // Large enough for the press at (560, 970) in the disabling test to land on it.
    RectTransform::Of(*pad).SetSizeDelta({400, 400});
    pad->AddComponent<PointerEventListener>();
  });
  return content;
}

}  // namespace

TEST(PointerEventListener, AddsAnInvisibleHitAreaWhenItsObjectHasNoGraphic) {
  TestGame game;
  GameObject* go = GameObject::Create("Pad");
  go->AddComponent<PointerEventListener>();
  auto* area = go->GetComponent<NonDrawingGraphic>();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->RaycastTarget());
  // No vertices means the area takes hits but draws nothing.
  EXPECT_TRUE(area->Mesh().vertices.empty());
}

TEST(PointerEventListener, FollowsOnlyThePointerThatPressed) {
  TestGame game;
  PointerRecord record;
  auto* listener = Listen(GameObject::Create("Pad")->AddComponent<PointerEventListener>(), record);
  // Named variables, because the handlers take the data by non-const reference.
  PointerEventData first = Pointer(0);
  PointerEventData second = Pointer(1);
  listener->OnPointerDown(first);
  // Pointer 1 never pressed, so its drag and up must leave the record at the single "down".
  listener->OnDrag(second);
  listener->OnPointerUp(second);
  EXPECT_EQ(record.events, std::vector<std::string>{"down"});
  listener->OnDrag(first);
  listener->OnPointerUp(first);
  // The first up cleared the stored id, so this repeat no longer matches and adds no second "up".
  listener->OnPointerUp(first);
  EXPECT_EQ(record.events, (std::vector<std::string>{"down", "drag", "up"}));
  EXPECT_EQ(listener->PointerId(), PointerEventListener::NULL_POINTER_ID);
}

TEST(PointerEventListener, DisablingMidPressRaisesOneUpAtTheHeldTouch) {
  TestGame game(UiContent());
  ASSERT_TRUE(game.Boot());
  // The listener is looked up and used only after the scene has run a step.
  game.Step();
  auto* listener = GameObject::Find("Pad")->GetComponent<PointerEventListener>();
  PointerRecord record;
  Listen(listener, record);

  listener->SetEnabled(false);  // idle: nothing
  listener->SetEnabled(true);
  EXPECT_TRUE(record.events.empty());

  game.Press({560, 970});
  game.Step();
  ASSERT_EQ(record.events, std::vector<std::string>{"down"});
  // The touch is still down here, so OnDisable finds it by its finger id and raises the up at its
  // position.
  listener->SetEnabled(false);
  // The real release comes after the made-up one and must not add another "up".
  game.Release();
  game.Step(2);
  EXPECT_EQ(record.events, (std::vector<std::string>{"down", "up"}));
  ASSERT_EQ(record.upPositions.size(), 1u);
  EXPECT_EQ(record.upPositions[0], Vector2(560, 970));
}

TEST(HierarchyFolderObject, FlattensIntoGroupsKeepingWorldPositions) {
  struct Row {
    int groupSize;
    std::vector<std::vector<std::string>> groups;  // empty: every child straight to the root
  };
  // Five children in groups of 2 are taken from the last to the first: 5 and 4, 3 and 2, then 1
  // alone. Sizes 1 and 0 make no groups.
  const Row rows[] = {
      {2, {{"5", "4"}, {"3", "2"}, {"1"}}},
      {1, {}},
      {0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.groupSize);
    // A new game for each row, so objects of the row before cannot be found by name.
    TestGame game;
    // Created inactive so that GroupSize and the children are in place before the flattening runs.
    GameObject* folder = GameObject::Create("Folder", nullptr, false);
    folder->GetTransform()->SetPosition({10, 0, 0});
    auto* component = folder->AddComponent<HierarchyFolderObject>();
    component->GroupSize = row.groupSize;
    for (int i = 1; i <= 5; ++i) {
      // Local (0, i, 0) under a folder at x = 10 gives world (10, i, 0); child 3 must still be at
      // (10, 3, 0) after it moves.
      GameObject::Create(std::to_string(i), folder->GetTransform())->GetTransform()->SetLocalPosition({0, float(i), 0});
    }
    folder->SetActive(true);  // the creation handler runs now
    EXPECT_EQ(folder->GetTransform()->ChildCount(), 0);
    // The component removes itself once its work is done, while the folder object stays.
    EXPECT_EQ(folder->GetComponent<HierarchyFolderObject>(), nullptr);
    for (int i = 1; i <= 5; ++i) {
      GameObject* child = GameObject::Find(std::to_string(i));
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(child->GetTransform()->Position(), Vector3(10, float(i), 0));
      if (row.groups.empty()) {
        EXPECT_EQ(child->GetTransform()->Parent(), nullptr);
      }
    }
    if (row.groups.empty()) continue;
    std::vector<std::vector<std::string>> groups;
    for (GameObject* root : World::Current().ActiveScene().Roots()) {
      // What is left are the group objects: the folder is skipped by identity and ungrouped
      // objects by having no children.
      if (root == folder || root->GetTransform()->ChildCount() == 0) continue;
      std::vector<std::string> names;
      for (Transform* t : root->GetTransform()->Children()) names.push_back(t->GetGameObject()->Name());
      groups.push_back(names);
    }
    // Compares the order of the groups and the order of names within each, not just membership.
    EXPECT_EQ(groups, row.groups);
  }
}

TEST(HierarchyFolderObject, ActiveStateRules) {
  TestGame game;
  GameObject* folder = GameObject::Create("Folder", nullptr, false);
  auto* component = folder->AddComponent<HierarchyFolderObject>();
  // Must be set before activation, since the state is applied to the children while the folder is
  // flattened.
  component->ChildrenActiveState = HierarchyFolderObject::ActiveState::False;
  GameObject* child = GameObject::Create("Child", folder->GetTransform());
  folder->SetActive(true);
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_EQ(child->GetTransform()->Parent(), nullptr);
}

namespace {

// A notch component with one panel on each side of zero for both edges. The hub content supplies
// the ads module that the banner test needs.
struct NotchScene {
  TestGame game{template_testing::HubContent()};
  NotchCompensator* notch = nullptr;
  RectTransform* topHigh = nullptr;
  RectTransform* topLow = nullptr;
  RectTransform* bottomLow = nullptr;
  RectTransform* bottomHigh = nullptr;

  void Build(int screenHeight) {
    EXPECT_TRUE(game.Boot());
    // Set before the component wakes, so its first layout already uses this height.
    Screen::SetResolution(1080, screenHeight);
    GameObject* go = GameObject::Create("Notch", nullptr, false);
    notch = go->AddComponent<NotchCompensator>();
    // The x of 5 is there to show that only y is changed.
    auto panel = [&](float y) {
      RectTransform* r = &RectTransform::Of(*GameObject::Create("Panel", go->GetTransform()));
      r->SetAnchoredPosition({5, y});
      return r;
    };
    topHigh = panel(40);
    topLow = panel(-40);
    bottomLow = panel(-30);
    bottomHigh = panel(30);
    // The null entry stands for a panel that is missing from the list.
    notch->topPanels = {topHigh, topLow, nullptr};
    notch->bottomPanels = {bottomLow, bottomHigh};
    go->SetActive(true);
  }
};

}  // namespace

TEST(NotchCompensator, FullSafeAreaWithoutBannerMovesOnlyPanelsPastTheEdges) {
  NotchScene s;
  s.Build(1920);
  s.game.Step();
  EXPECT_EQ(s.notch->topPanels.size(), 2u);  // the missing entry was dropped
  // With no inset and no banner the limit is 0 at both edges: a top panel at 40 comes down to 0
  // and one at -40 stays, while a bottom panel at -30 comes up to 0 and one at 30 stays.
  EXPECT_EQ(s.topHigh->AnchoredPosition(), Vector2(5, 0));
  EXPECT_EQ(s.topLow->AnchoredPosition(), Vector2(5, -40));
  EXPECT_EQ(s.bottomLow->AnchoredPosition(), Vector2(5, 0));
  EXPECT_EQ(s.bottomHigh->AnchoredPosition(), Vector2(5, 30));
}

TEST(NotchCompensator, BottomBannerRaisesBottomPanels) {
  NotchScene s;
  s.Build(1920);
  s.game.Step();
  AdsModule* ads = Playframe::Ads();
  ASSERT_NE(ads, nullptr);
  // 480 * 50 / 160 = 150 pixels, worked out by the ads module when the visibility changes, so the
  // dpi must be set first.
  Screen::SetDpi(480);  // banner height 150
  ads->BannerAdAtBottom = true;
  // The side is set before this call because the event is raised inside it, and the panels move
  // with no further step.
  ads->BannerAdVisibilityChanged(true);
  // 1080 * 150 / 1920 = 84.375. Both bottom panels, at 0 and 30, lie below that and are lifted to
  // it.
  const float expected = 1080.0f * 150.0f / 1920.0f;
  EXPECT_FLOAT_EQ(s.bottomLow->AnchoredPosition().y, expected);
  EXPECT_FLOAT_EQ(s.bottomHigh->AnchoredPosition().y, expected);
  EXPECT_FLOAT_EQ(s.topHigh->AnchoredPosition().y, 0.0f);
  // Once disabled it no longer follows the banner.
  s.notch->SetEnabled(false);
  ads->BannerAdAtBottom = false;
  // A banner at the top would concern topHigh, so its unchanged 0 shows that the handler no longer
  // acts.
  ads->BannerAdVisibilityChanged(true);
  EXPECT_FLOAT_EQ(s.topHigh->AnchoredPosition().y, 0.0f);
}

TEST(NotchCompensator, ScreenWithoutHeightMovesNothing) {
  NotchScene s;
  s.Build(0);
  s.game.Step();
  // These are the two panels that move at a height of 1920, so their starting positions prove that
  // no layout was applied.
  EXPECT_EQ(s.topHigh->AnchoredPosition(), Vector2(5, 40));
  EXPECT_EQ(s.bottomLow->AnchoredPosition(), Vector2(5, -30));
}

TEST(MaterialTextureOffsetAnimator, ScrollsTheRenderersOwnMaterial) {
  TestGame game;
  GameObject* go = GameObject::Create("Belt", nullptr, false);
  // Kept by the test so it can check afterwards that the scrolling did not write to the shared
  // material.
  auto shared = std::make_shared<Material>();
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
  auto* scroller = go->AddComponent<MaterialTextureOffsetAnimator>();
  scroller->properties = {{"_MainTex", {1, 0}}};
  go->SetActive(true);
  game.StepSeconds(0.5);
  auto* renderer = go->GetComponent<MeshRenderer>();
  EXPECT_NEAR(renderer->GetMaterial()->GetTextureOffset("_MainTex").x, scroller->Offsets()[0].x, 1e-6f);
  // At 1 unit per second, half a second gives about 0.5; the bound leaves room for how the steps
  // divide the time.
  EXPECT_GT(scroller->Offsets()[0].x, 0.4f);
  // Other renderers with this material would scroll as well if its offset had changed.
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0, 0));

  // With no properties there is nothing to scroll, and the component removes itself.
  GameObject* empty = GameObject::Create("Empty", nullptr, false);
  empty->AddComponent<MaterialTextureOffsetAnimator>()->properties.clear();
  empty->SetActive(true);
  game.Step();
  EXPECT_EQ(empty->GetComponent<MaterialTextureOffsetAnimator>(), nullptr);
}

namespace {

Camera* MainCamera() {
  GameObject* go = GameObject::Create("Camera");
  // The capture looks the camera up through Camera::Main(), so the tag is what makes it findable.
  go->SetTag("MainCamera");
  auto* camera = go->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(0.1f, 0.5f, 0.9f, 1));
  return camera;
}

}  // namespace

TEST(ScreenshotCapture, WritesTheNextFreeNameAtScreenSize) {
  engine::testing::TempDir dir;
  TestGame::Options options;
  // Points the app's data folder at the temporary directory, where Capture() then looks for names
  // and writes.
  options.dataDir = dir.Path();
  TestGame game({}, options);
  Screen::SetResolution(64, 32);
  MainCamera();
  const uint8_t stub[] = {1};
  // One byte is enough, since only the existence of the file counts in the search for a free name.
  ASSERT_TRUE(FileSystem::WriteBytes(dir.Join("Screenshot 1.png"), stub));
  ASSERT_TRUE(FileSystem::WriteBytes(dir.Join("Screenshot 2.png"), stub));
  const std::string path = ScreenshotCapture::Capture();
  EXPECT_EQ(path, dir.Join("Screenshot 3.png"));
  auto bytes = FileSystem::ReadBytes(path);
  ASSERT_TRUE(bytes);
  Texture2D image;
  // Decoding the file proves it is a readable image, and the uneven 64 by 32 would expose swapped
  // sides.
  ASSERT_TRUE(image.LoadImage(*bytes));
  EXPECT_EQ(image.Width(), 64);
  EXPECT_EQ(image.Height(), 32);
}

TEST(ScreenshotCapture, FailureRestoresTheTargetsAndReportsFalse) {
  engine::testing::TempDir dir;
  TestGame game;
  Screen::SetResolution(16, 16);
  Camera* camera = MainCamera();
  // Targets of two different sizes, neither the screen's, so that a mix-up between them or with
  // the temporary one would show.
  auto own = std::make_shared<RenderTexture>(8, 8, 0);
  auto active = std::make_shared<RenderTexture>(4, 4, 0);
  camera->SetTargetTexture(own);
  RenderTexture::SetActive(active);
  // The folders do not exist, so the failure comes at the write, after the camera has been
  // rendered and its target switched.
  EXPECT_FALSE(ScreenshotCapture::Capture(dir.Join("missing/folder/shot.png")));
  EXPECT_EQ(camera->TargetTexture(), own);
  EXPECT_EQ(RenderTexture::Active(), active);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "ScreenshotCapture"));
  // Without a data folder there is nowhere to write.
  EXPECT_EQ(ScreenshotCapture::Capture(), "");
}

/*
 * Checks the object hierarchy through its public calls: world poses, sibling order, component and
 * tag lookups, active state and rotation. gtest builds a new fixture for each test, so objects
 * made in one test do not add to the counts in another. Some refused calls are checked both by the
 * state they leave behind and by the error in the game's log.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// Compares with an absolute tolerance per component, because poses built from rotations need not
// land on exact floats.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// The id tells which object a lookup returned and in what order.
struct Marker : Component {
  int id = 0;
  explicit Marker(int i = 0) : id(i) {}
};

class Hierarchy : public ::testing::Test {
 protected:
  TestGame game;
  void SetUp() override { game.Boot(); }
};

TEST_F(Hierarchy, WorldPoseFollowsTheParentChainAndReparentingKeepsItOrNot) {
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform()->SetPosition({1, 2, 3});
  parent->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("Child", parent->GetTransform());
  child->GetTransform()->SetLocalPosition({0, 0, 1});
  // +90 about y turns forward into right; scale 2 doubles the offset.
  ExpectNear(child->GetTransform()->Position(), {3, 2, 3});
  ExpectNear(child->GetTransform()->Forward(), {1, 0, 0});
  ExpectNear(child->GetTransform()->InverseTransformPoint(child->GetTransform()->TransformPoint({0.5f, -1, 2})), {0.5f, -1, 2});

  // Keeping the world pose moves the parent's scale into the child: its lossy scale stays 2 with
  // no parent left to supply it.
  child->GetTransform()->SetParent(nullptr, true);
  ExpectNear(child->GetTransform()->Position(), {3, 2, 3});
  ExpectNear(child->GetTransform()->LossyScale(), {2, 2, 2});
  // With false the local values stay and the world pose moves: local (3, 2, 3) scales to (6, 4,
  // 6), turns to (6, 4, -6) and ends at (7, 6, -3).
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  ExpectNear(child->GetTransform()->LocalPosition(), {3, 2, 3});
  EXPECT_EQ(parent->GetTransform()->GetChild(0), child->GetTransform());
}

TEST_F(Hierarchy, SiblingOrderAndLookups) {
  Transform* root = GameObject::Create("Root")->GetTransform();
  for (const char* n : {"a", "b", "c"}) GameObject::Create(n, root);
  // Moving c to the front turns abc into cab, which leaves b at index 2; moving b to 0 then gives
  // bca.
  root->Find("c")->SetAsFirstSibling();
  std::string order;
  for (Transform* t : root->Children()) order += t->Name();
  EXPECT_EQ(order, "cab");
  EXPECT_EQ(root->Find("b")->GetSiblingIndex(), 2);
  root->Find("b")->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0)->Name(), "b");
  GameObject::Create("deep", root->Find("a"));
  EXPECT_NE(root->Find("a/deep"), nullptr);
  EXPECT_EQ(root->Find("a/none"), nullptr);
  EXPECT_EQ(root->GetChild(9), nullptr);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "out of range"));
}

TEST_F(Hierarchy, ComponentLookupsInChildrenAndParents) {
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<Marker>(1);
  GameObject* a = GameObject::Create("A", root->GetTransform());
  a->AddComponent<Marker>(2);
  GameObject* a1 = GameObject::Create("A1", a->GetTransform());
  a1->AddComponent<Marker>(3);
  GameObject* b = GameObject::Create("B", root->GetTransform());
  b->AddComponent<Marker>(4);
  a->SetActive(false);

  std::vector<int> ids;
  // The order is depth first, each object before its children; breadth first would give 1, 2, 4,
  // 3.
  for (Marker* m : root->GetComponentsInChildren<Marker>(true)) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
  ids.clear();
  // Only A was switched off, yet A1 drops out with it, because the filter looks at the state in
  // the hierarchy.
  for (Marker* m : root->GetComponentsInChildren<Marker>(false)) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 4}));
  // The upward search starts at the object itself, so A1 finds its own marker first and the list
  // holds A1, A and Root.
  EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->id, 3);
  EXPECT_EQ(a1->GetComponentsInParent<Marker>(true).size(), 3u);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 4u);
  EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
}

TEST_F(Hierarchy, TagsAndLayers) {
  GameObject* o = GameObject::Create("Ball");
  EXPECT_EQ(o->Tag(), "Untagged");
  o->SetTag("Player");
  EXPECT_EQ(GameObject::FindWithTag("Player"), o);
  o->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr) << "only active objects are found by tag";
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
  game.GetWorld().Layers().SetName(20, "Ball");
  EXPECT_EQ(LayerMask::GetMask({"Ball", "UI"}), (1 << 20) | (1 << 5));
  // -4096 is 0xfffff000, bits 12 to 31. Layer 31 tests the sign bit, 11 and 12 the lower edge.
  EXPECT_TRUE(LayerMask::Contains(-4096, 31));
  EXPECT_FALSE(LayerMask::Contains(-4096, 11));
  EXPECT_TRUE(LayerMask::Contains(-4096, 12));
  // A layer is one bit of a 32-bit mask, so 40 is refused and the layer stays 0.
  o->SetLayer(40);
  EXPECT_EQ(o->Layer(), 0);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDeactivatesAndCannotCreateACycle) {
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  GameObject* o = GameObject::Create("Moving");
  GameObject* inner = GameObject::Create("Inner", o->GetTransform());
  o->GetTransform()->SetParent(off->GetTransform());
  EXPECT_FALSE(o->ActiveInHierarchy());
  // Inner is already below this object, so the move would close a loop; the object must stay under
  // Off.
  o->GetTransform()->SetParent(inner->GetTransform());
  EXPECT_EQ(o->GetTransform()->Parent(), off->GetTransform());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "under itself"));
}

TEST_F(Hierarchy, LookAtAndRotateAroundPoint) {
  Transform* t = GameObject::Create("Eye")->GetTransform();
  t->LookAt(Vector3(0, 0, -5));
  ExpectNear(t->Forward(), {0, 0, -1});
  Quaternion before = t->Rotation();
  t->LookAt(t->Position());  // zero direction: no change
  EXPECT_TRUE(t->Rotation() == before);
  t->SetPosition({1, 0, 0});
  // +90 about y takes right to back, so (1, 0, 0) swings round the origin to (0, 0, -1).
  t->RotateAround(Vector3::Zero(), Vector3::Up(), 90);
  ExpectNear(t->Position(), {0, 0, -1});
}

}  // namespace

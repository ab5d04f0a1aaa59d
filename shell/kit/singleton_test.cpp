/*
 * Runs the same singleton checks on two base classes, the kit's and the template's, and pins down
 * where they differ. A traits type hands each test its base, from which the test builds a small
 * singleton and boots a scene holding two of them. On both bases the first instance wins and the
 * second loses just its component. Once the instance is destroyed, the kit base reports that none
 * exists, while the template base keeps an entry in TemplateState that reads as absent.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "shell/kit/SingletonBehaviour.h"
#include "template/core/SingletonBehaviour.h"
#include "template/core/TemplateState.h"

namespace {

using engine::GameObject;
using engine::testing::TestGame;

// A neutral component whose survival shows that a duplicate loses its singleton component and not
// its whole object.
struct Sibling : engine::Component {};

// One singleton per base: no handler of its own, so the base's steps run unchanged.
template <template <class> class Base>
struct Plain : Base<Plain<Base>> {};

// One that overrides the creation handler and calls the base first.
template <template <class> class Base>
struct Counting : Base<Counting<Base>> {
  int awakes = 0;
  void Awake() override {
    // The override hides the base's handler, so the base's steps run only through this qualified
    // call.
    Base<Counting<Base>>::Awake();
    ++awakes;
  }
};

template <class T>
using KitBase = Basketball::Base::SingletonBehaviour<T>;
template <class T>
using TemplateBase = ::SingletonBehaviour<T>;

// A typed test takes types, not templates, so each base is wrapped in a struct as a member alias.
struct KitTraits {
  template <class T>
  using Base = KitBase<T>;
  static constexpr bool clearsInstance = true;
};
struct TemplateTraits {
  template <class T>
  using Base = TemplateBase<T>;
  static constexpr bool clearsInstance = false;
};

// Whether the base still holds a slot for T after its instance is gone.
template <class T>
bool TemplateSlotHeld() {
  auto& instances = TemplateState::Current().instances;
  // Counts the entry for T whether or not its instance is alive, so a true result says nothing
  // about presence.
  return instances.count(std::type_index(typeid(T))) > 0;
}

template <class Traits>
class SingletonBases : public ::testing::Test {};
using Bases = ::testing::Types<KitTraits, TemplateTraits>;
TYPED_TEST_SUITE(SingletonBases, Bases);

// Two objects, each with a sibling component and the singleton (the second's singleton added last).
template <class S>
engine::Content TwoInstancesContent() {
  engine::Content content;
  content.AddScene("Pair", [](engine::Scene&) {
    GameObject* first = GameObject::Create("First");
    // The singleton comes before the sibling here and after it on the second object, so the
    // outcome does not hang on component order.
    first->AddComponent<S>();
    first->AddComponent<Sibling>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Sibling>();
    second->AddComponent<S>();
  });
  content.AddScene("Empty", [](engine::Scene&) {});
  return content;
}

TYPED_TEST(SingletonBases, DuplicateLosesOnlyItsComponent) {
  using S = Plain<TypeParam::template Base>;
  TestGame game(TwoInstancesContent<S>());
  ASSERT_TRUE(game.Boot("Pair"));
  game.Step();
  GameObject* first = GameObject::Find("First");
  GameObject* second = GameObject::Find("Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(S::Instance().Get(), first->GetComponent<S>());
  EXPECT_EQ(second->GetComponent<S>(), nullptr);
  EXPECT_NE(second->GetComponent<Sibling>(), nullptr);
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_NE(first->GetComponent<Sibling>(), nullptr);
}

TYPED_TEST(SingletonBases, DestroyedInstanceReadsAbsent) {
  using S = Plain<TypeParam::template Base>;
  TestGame game(TwoInstancesContent<S>());
  ASSERT_TRUE(game.Boot("Pair"));
  game.Step();
  // Only the component is destroyed. The second object's singleton was already removed at boot, so
  // nothing can step into the place.
  engine::Destroy(GameObject::Find("First")->GetComponent<S>());
  game.Step();
  EXPECT_FALSE(S::Instance());
  // The branch not taken is discarded at compile time, so a base needs no IsInstanceExists unless
  // its traits set clearsInstance.
  if constexpr (TypeParam::clearsInstance) {
    EXPECT_FALSE(S::IsInstanceExists());
  } else {
    EXPECT_TRUE(TemplateSlotHeld<S>());  // kept, and absent
  }
}

TYPED_TEST(SingletonBases, SceneReloadHandsOverToTheNewInstance) {
  using S = Plain<TypeParam::template Base>;
  TestGame game(TwoInstancesContent<S>());
  ASSERT_TRUE(game.Boot("Pair"));
  game.Step();
  // This pointer dangles after the reload. It is not compared with the new instance, because a new
  // object may get the same address.
  S* old = S::Instance().Get();
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(game.LoadScene("Pair"));
  game.Step();
  S* current = S::Instance().Get();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current, GameObject::Find("First")->GetComponent<S>());
  EXPECT_EQ(GameObject::Find("Second")->GetComponent<S>(), nullptr);
}

TYPED_TEST(SingletonBases, OverrideCallingTheBaseKeepsItsSteps) {
  using S = Counting<TypeParam::template Base>;
  TestGame game(TwoInstancesContent<S>());
  ASSERT_TRUE(game.Boot("Pair"));
  game.Step();
  S* instance = S::Instance().Get();
  ASSERT_NE(instance, nullptr);
  // The counter belongs to one component, so 1 means that the surviving instance woke exactly
  // once.
  EXPECT_EQ(instance->awakes, 1);
  EXPECT_EQ(GameObject::Find("Second")->GetComponent<S>(), nullptr);
}

// The kit base's own contract: IsInstanceExists follows presence from creation on.
TEST(KitSingleton, InstanceExistsOnlyWhileItsInstanceLives) {
  using S = Plain<KitBase>;
  engine::Content content;
  content.AddScene("Empty", [](engine::Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  EXPECT_FALSE(S::IsInstanceExists());
  GameObject* holder = GameObject::Create("Holder");
  holder->AddComponent<S>();
  // No step comes before this check: the instance is registered by the time AddComponent returns,
  // while its removal below is checked after a step.
  EXPECT_TRUE(S::IsInstanceExists());
  engine::Destroy(holder);
  game.Step();
  EXPECT_FALSE(S::IsInstanceExists());
  // A new instance takes the cleared place.
  GameObject::Create("Again")->AddComponent<S>();
  EXPECT_TRUE(S::IsInstanceExists());
  EXPECT_EQ(S::Instance().Get(), GameObject::Find("Again")->GetComponent<S>());
}

// The namespaces that carried a copy of the base share one class.
static_assert(std::is_same_v<Basketball::FlappyDunk::SingletonBehaviour<Sibling>, KitBase<Sibling>>);
// The assertion holds only if both names denote the same type; a separate copy of the base would
// stop the build here.
static_assert(std::is_same_v<Basketball::CardMatching::SingletonBehaviour<Sibling>, KitBase<Sibling>>);

}  // namespace

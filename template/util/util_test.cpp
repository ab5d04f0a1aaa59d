/*
 * Exercises the pooled waits, the object pool and the extension helpers inside a TestGame that the
 * tests step by hand. Each test builds its own game, so the stacks, tweens and objects start
 * fresh. Work is started first, time is then advanced with Step or StepSeconds, and the results
 * are read afterwards. The random cases check properties that hold for whatever is drawn, or a
 * ratio with a wide margin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestGame.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/util/ExtensionFunctions.h"
#include "template/util/SimplePool.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// `done` turns true only once the wait has ended and the routine has resumed; a routine stopped
// mid-wait destroys its frame and leaves it false.
struct Waiter : Component {
  bool done = false;
  Routine WaitScaled(float seconds) {
    co_await BetterWaitForSeconds::Wait(seconds);
    done = true;
  }
  Routine WaitReal(float seconds) {
    co_await BetterWaitForSeconds::WaitRealtime(seconds);
    done = true;
  }
};

Waiter* NewWaiter() { return GameObject::Create("Waiter")->AddComponent<Waiter>(); }

}  // namespace

TEST(BetterWaitForSeconds, ZeroNegativeAndNaNEndAtTheFirstPollAndReturnToTheStack) {
  TestGame game;
  // Zero and -1 give an end time that is not ahead of the clock, and a comparison with NaN is
  // false, so KeepWaiting returns false for these three.
  for (float seconds : {0.0f, -1.0f, std::nanf("")}) {
    SCOPED_TRACE(seconds);
    Waiter* w = NewWaiter();
    w->StartRoutine(w->WaitScaled(seconds));
    // StartRoutine runs the body as far as its co_await at once, so one of the four idle waits is
    // already out before any step.
    EXPECT_EQ(BetterWaitForSeconds::PooledCount(), BetterWaitForSeconds::POOL_INITIAL_SIZE - 1);
    // await_ready answers false even for an expired wait, so the routine still suspends until a
    // poll.
    EXPECT_FALSE(w->done);
    game.Step();
    EXPECT_TRUE(w->done);
    EXPECT_EQ(BetterWaitForSeconds::PooledCount(), BetterWaitForSeconds::POOL_INITIAL_SIZE);
  }
}

TEST(BetterWaitForSeconds, ScaledWaitHoldsAtTimeScaleZeroRealtimeDoesNot) {
  TestGame game;
  Waiter* scaled = NewWaiter();
  Waiter* real = NewWaiter();
  Waiter* forever = NewWaiter();
  Time::SetTimeScale(0);
  game.Step();
  scaled->StartRoutine(scaled->WaitScaled(0.5f));
  real->StartRoutine(real->WaitReal(0.5f));
  // The clock stays below infinity, so this wait is still pending at the end of the test.
  forever->StartRoutine(forever->WaitReal(std::numeric_limits<float>::infinity()));
  // One second passes on the real-time clock, enough for 0.5, while the scaled clock stands still.
  game.StepSeconds(1.0);
  EXPECT_FALSE(scaled->done);
  EXPECT_TRUE(real->done);
  Time::SetTimeScale(1);
  // At scale 1 the scaled clock now gains 0.6 s, which passes the 0.5 s end time.
  game.StepSeconds(0.6);
  EXPECT_TRUE(scaled->done);
  EXPECT_FALSE(forever->done);
}

TEST(BetterWaitForSeconds, OutstandingWaitsGrowTheStackAndStoppedRoutinesGiveThemBack) {
  TestGame game;
  std::vector<Waiter*> waiters;
  // One more than the initial four, so the fifth wait finds the stack empty and is newly made. It
  // joins the stack when it ends, which is why five are idle later.
  for (int i = 0; i < 5; ++i) {
    waiters.push_back(NewWaiter());
    waiters.back()->StartRoutine(waiters.back()->WaitScaled(0.1f));
  }
  EXPECT_EQ(BetterWaitForSeconds::PooledCount(), 0);
  game.StepSeconds(0.2);
  for (Waiter* w : waiters) EXPECT_TRUE(w->done);
  EXPECT_EQ(BetterWaitForSeconds::PooledCount(), 5);

  Waiter* stopped = NewWaiter();
  stopped->StartRoutine(stopped->WaitReal(100.0f));
  EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeCount(), BetterWaitForSeconds::POOL_INITIAL_SIZE - 1);
  game.Step();
  // Stopping the routine destroys its frame and the awaiter in it. The ticket still matches and
  // the wait is still handed out, so the destructor returns it although 100 s have not passed.
  stopped->StopAllRoutines();
  EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeCount(), BetterWaitForSeconds::POOL_INITIAL_SIZE);
  // A destroyed owner gives its wait back too.
  Waiter* destroyed = NewWaiter();
  destroyed->StartRoutine(destroyed->WaitReal(100.0f));
  Destroy(destroyed->GetGameObject());
  game.Step();
  EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeCount(), BetterWaitForSeconds::POOL_INITIAL_SIZE);
}

TEST(SimplePool, PopSkipsDestroyedObjectsAndCreatesOne) {
  TestGame game;
  int created = 0;
  std::vector<GameObject*> popped;
  SimplePool<GameObject> pool(
      3, [&] { ++created; return GameObject::Create("Pooled"); }, nullptr, [&](GameObject* const& go) { popped.push_back(go); });
  ASSERT_EQ(pool.Count(), 3);
  // The pool is not told of this. Its three weak handles stay counted but read absent, and Pop
  // discards them one by one before it calls the factory.
  for (GameObject* go : pool.Items()) Destroy(go);
  game.Step();
  GameObject* fresh = pool.Pop();
  // Three from the initial fill plus the one Pop had to make.
  EXPECT_EQ(created, 4);
  EXPECT_EQ(pool.Count(), 0);
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0], fresh);

  int pushes = 0;
  pool.onPush = [&](GameObject* const&) { ++pushes; };
  // A null item returns before the callback, so neither the push count nor the pool changes.
  pool.Push(nullptr);
  EXPECT_EQ(pushes, 0);
  EXPECT_EQ(pool.Count(), 0);
}

TEST(SimplePool, FactoryReturningNothingStopsPopulate) {
  TestGame game;
  int calls = 0;
  SimplePool<GameObject> pool(5, [&]() -> GameObject* { ++calls; return nullptr; });
  // Populate gives up after the first empty result instead of asking five times.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(pool.Count(), 0);
  // Pop asks the factory once more, gets nothing and passes nothing to onPop.
  EXPECT_EQ(pool.Pop(), nullptr);
}

TEST(SimplePool, DontDestroyOnLoadKeepsSceneObjectsAndLeavesPlainData) {
  Content content;
  content.AddScene("A", [](Scene&) {});
  content.AddScene("B", [](Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  GameObject* parent = GameObject::Create("Parent");
  // The objects start under a parent that belongs to the scene, so keeping them requires detaching
  // them first.
  SimplePool<Transform> pool(
      3, [&] { return GameObject::Create("Coin", parent->GetTransform())->GetTransform(); });
  std::vector<Transform*> items = pool.Items();
  // Leaves one dead handle among three, so the call below must drop it and carry over the other
  // two.
  Destroy(items[0]->GetGameObject());
  game.Step();
  pool.DontDestroyOnLoad();
  EXPECT_EQ(pool.Count(), 2);
  ASSERT_TRUE(game.LoadScene("B"));
  // The parent went with its scene, which shows that the survivors were really moved out of it.
  EXPECT_EQ(GameObject::Find("Parent"), nullptr);
  for (Transform* t : pool.Items()) {
    EXPECT_EQ(t->Parent(), nullptr);
    EXPECT_EQ(t->GetGameObject()->Scene(), World::Current().PersistentScene().Id());
  }

  SimplePool<std::vector<int>> data(2, [] { return std::make_shared<std::vector<int>>(); });
  auto before = data.Items();
  data.DontDestroyOnLoad();
  // Comparing shared pointers compares addresses, so this demands the same objects in the same
  // order, not merely equal contents.
  EXPECT_EQ(data.Items(), before);
}

TEST(SimplePool, PushShufflesSoPopIsNotLastInFirstOut) {
  TestGame game;
  int next = 0;
  SimplePool<int> pool(0, [&] { return std::make_shared<int>(next++); });
  std::vector<std::shared_ptr<int>> made;
  // The pool starts empty, so these pops make the values 0 to 9 in order.
  for (int i = 0; i < 10; ++i) made.push_back(pool.Pop());
  for (auto& item : made) pool.Push(item);
  std::vector<int> order;
  for (int i = 0; i < 10; ++i) order.push_back(*pool.Pop());
  std::vector<int> lifo{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  // Push puts the new item in a drawn slot and moves the old occupant to the back. With other
  // items present the newest is therefore never at the back, so the first pop cannot be 9 whatever
  // is drawn.
  EXPECT_NE(order, lifo);
  EXPECT_EQ(next, 10);  // nothing new was made
}

TEST(ExtensionFunctions, TwoElementShuffleSwapsHalfTheTime) {
  TestGame game;
  int swaps = 0;
  for (int i = 0; i < 10000; ++i) {
    std::vector<int> pair{0, 1};
    // Two elements take a single draw, j from 0 to 1; j = 1 swaps them and j = 0 leaves them.
    ExtensionFunctions::Shuffle(pair);
    swaps += pair[0] == 1 ? 1 : 0;
  }
  // The standard deviation of the ratio is 0.005 for 10000 trials, so 0.03 allows six of them.
  EXPECT_NEAR(swaps / 10000.0, 0.5, 0.03);
}

TEST(ExtensionFunctions, ListHelpers) {
  TestGame game;
  std::vector<int> items{1, 2, 3, 4};
  // The last element, 4, overwrites the 2 at index 1, and the tail is dropped.
  ExtensionFunctions::RemoveAtFast(items, 1);
  EXPECT_EQ(items, (std::vector<int>{1, 4, 3}));
  // Index 2 is now the last one, so it is dropped without being moved onto itself.
  ExtensionFunctions::RemoveAtFast(items, 2);
  EXPECT_EQ(items, (std::vector<int>{1, 4}));
  std::vector<int> one{7};
  // With one element the loop runs zero times and draws nothing.
  ExtensionFunctions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  int array[3] = {5, 6, 7};
  for (int i = 0; i < 50; ++i) {
    int pick = ExtensionFunctions::GetRandomElement(array);
    EXPECT_TRUE(pick >= 5 && pick <= 7);
  }
  std::string text = "a";
  EXPECT_EQ(ExtensionFunctions::Indent(text, 2), "a\t\t");
}

TEST(ExtensionFunctions, PointerOverUiIsTouchOnly) {
  Content content;
  content.AddService<InputSystem>();
  content.AddService<EventSystem>();
  content.AddScene("Ui", [](Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* panel = GameObject::Create("Panel", canvas->GetTransform());
    panel->AddComponent<Image>();
    RectTransform::Of(*panel).SetSizeDelta({400, 400});  // centred on the screen
  });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  game.Step();
  const Vector2 overPanel{540, 960};
  auto& events = EventSystem::Current();

  // A move without a press puts the pointer over the panel but makes no touch, so the helper
  // returns false before any hit test.
  game.GetWorld().Input().Push(RawPointerEvent{RawPointerEvent::Kind::Move, 0, overPanel});
  game.Step();
  EXPECT_FALSE(ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(events));

  game.Press(overPanel);
  game.Step();
  EXPECT_TRUE(ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(events));
  game.Release();
  game.Step(2);

  game.Press({50, 50});
  game.Step();
  // A touch exists this time, so the false comes from the event system's answer and not from the
  // early return.
  EXPECT_FALSE(ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(events));
}

TEST(ExtensionFunctions, RefusalFeedbackTwiceStillEndsOnTheOriginals) {
  TestGame game;
  GameObject* go = GameObject::Create("Button");
  auto* image = go->AddComponent<Image>();
  image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
  auto* button = go->AddComponent<Button>();
  button->SetTargetGraphic(image);
  // A scale other than 1 tells a return to the original apart from a reset to 1.
  go->GetTransform()->SetLocalScale({2, 2, 2});

  ExtensionFunctions::ButtonNotFunctionalFeedback(button);
  game.StepSeconds(0.05);
  // Falls 0.05 s into the first 0.12 s leg, with the button partly red and swollen. The second
  // call first completes those tweens, so it starts again from scale 2 and the original colour.
  ExtensionFunctions::ButtonNotFunctionalFeedback(button);
  // Outlasts the 0.24 s of the second feedback.
  game.StepSeconds(0.5);
  EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3(2, 2, 2));
  const Color c = image->GetColor();
  EXPECT_NEAR(c.r, 0.2f, 1e-5f);
  EXPECT_NEAR(c.g, 0.4f, 1e-5f);
  EXPECT_NEAR(c.b, 0.6f, 1e-5f);
  EXPECT_FALSE(Tweens::IsTweening(static_cast<const void*>(button)));
}

TEST(ExtensionFunctions, CapturedAlphaOverwritesAColourChangeBlendableKeepsIt) {
  for (bool blendable : {false, true}) {
    SCOPED_TRACE(blendable ? "blendable" : "captured");
    TestGame game;
    auto* image = GameObject::Create("Image")->AddComponent<Image>();
    image->SetColor(Color::White());
    if (blendable) {
      ExtensionFunctions::DOBlendableAlpha(image, 0.0f, 1.0f);
    } else {
      ExtensionFunctions::DOAlpha(image, 0.0f, 1.0f);
    }
    game.StepSeconds(0.3);
    // Turns the image green mid-tween and keeps the alpha reached so far, so only red, green and
    // blue are disturbed.
    image->SetColor(Color(0, 1, 0, image->GetColor().a));
    game.StepSeconds(0.3);
    // The captured version writes white's red of 1 back at its next step; the blendable one reads
    // the green and leaves red at 0.
    EXPECT_FLOAT_EQ(image->GetColor().r, blendable ? 0.0f : 1.0f);
    EXPECT_LT(image->GetColor().a, 1.0f);
    // Brings the total to 1.6 s, past the 1 s duration, so both versions have reached their end
    // alpha.
    game.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
  }
}

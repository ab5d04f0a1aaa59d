/*
 * Follows pointer events from an invisible full-screen receiver through a manager to a listener.
 * The receiver's callbacks lead into the manager, and the manager's three events each hold one
 * callback, so a later listener replaces an earlier one. The typed tests run this chain on both
 * singleton bases and then break it at each link: no listener, a destroyed listener, a destroyed
 * manager, a duplicate manager. A test boots the scene and steps a frame before it calls Listen,
 * which needs the manager's instance. The last test uses a receiver without any manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/InputRelayManager.h"
#include "shell/kit/NonDrawingGraphic.h"
#include "shell/kit/SingletonBehaviour.h"
#include "template/core/SingletonBehaviour.h"

namespace {

using Basketball::Base::InputReceiver;
using Basketball::Base::InputRelayManager;
using Basketball::Base::PointerCallback;
using engine::GameObject;
using engine::PointerEventData;
using engine::testing::TestGame;

// The one-line managers a mini-game writes, on each base.
namespace kitgame {
// Both classes share a name but live in separate namespaces, so they are distinct types, each with
// a singleton instance of its own.
class InputManager : public InputRelayManager<InputManager, Basketball::Base::SingletonBehaviour<InputManager>> {};
}  // namespace kitgame
namespace templategame {
class InputManager : public InputRelayManager<InputManager, ::SingletonBehaviour<InputManager>> {};
}  // namespace templategame

// A listener that records which notifications reached it and with which event object.
struct Listener : engine::Component {
  // The letters are d for down, g for drag and u for up, in order of arrival.
  std::vector<char> kinds;
  // Only addresses are kept, for identity checks; they must not be read after the event object has
  // gone out of scope.
  std::vector<const PointerEventData*> events;
  void Down(PointerEventData& data) { Record('d', data); }
  void Up(PointerEventData& data) { Record('u', data); }
  void Drag(PointerEventData& data) { Record('g', data); }
  void Record(char kind, PointerEventData& data) {
    kinds.push_back(kind);
    events.push_back(&data);
  }
};

// A full-screen invisible receiver on an overlay canvas, and the manager bound to it.
template <class Manager>
engine::Content RelayContent() {
  engine::Content content;
  content.AddScene("Relay", [](engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    GameObject* area = GameObject::Create("TouchArea", canvas->GetTransform());
    area->AddComponent<Basketball::Base::NonDrawingGraphic>();
    auto* receiver = area->AddComponent<InputReceiver>();
    engine::RectTransform::Of(*area).StretchToParent();
    GameObject* managerObject = GameObject::Create("InputManager");
    // The receiver is assigned after AddComponent returns, so the manager cannot use it during its
    // construction. The tests step a frame before they rely on the binding.
    managerObject->AddComponent<Manager>()->inputReceiver = receiver;
    GameObject::Create("ListenerA")->AddComponent<Listener>();
    GameObject::Create("ListenerB")->AddComponent<Listener>();
  });
  content.AddScene("Empty", [](engine::Scene&) {});
  return content;
}

// Find's result is used unchecked here, so call this only while the object exists; the
// destroyed-listener test calls Find itself to check for null.
Listener* ListenerNamed(const char* name) { return GameObject::Find(name)->GetComponent<Listener>(); }
InputReceiver* Receiver() { return GameObject::Find("TouchArea")->GetComponent<InputReceiver>(); }

template <class Manager>
void Listen(Listener* listener) {
  Manager* manager = Manager::Instance().Get();
  // Assignment replaces whatever was bound before. The binding is tied to the listener component
  // and reads as false once that component is destroyed.
  manager->OnPointerDownEvent = PointerCallback::Bind(listener, &Listener::Down);
  manager->OnPointerUpEvent = PointerCallback::Bind(listener, &Listener::Up);
  manager->OnDragEvent = PointerCallback::Bind(listener, &Listener::Drag);
}

// Calls the handlers in the order of a real gesture, without hit testing. The calls are
// synchronous, so a test can read the result without stepping, and all three share one event
// object.
void SendAll(PointerEventData& data) {
  GameObject* area = GameObject::Find("TouchArea");
  engine::ExecuteEvents::Execute(area, data, &engine::PointerDownHandler::OnPointerDown);
  engine::ExecuteEvents::Execute(area, data, &engine::DragHandler::OnDrag);
  engine::ExecuteEvents::Execute(area, data, &engine::PointerUpHandler::OnPointerUp);
}

template <class Manager>
class Relay : public ::testing::Test {};
using Managers = ::testing::Types<kitgame::InputManager, templategame::InputManager>;
TYPED_TEST_SUITE(Relay, Managers);

TYPED_TEST(Relay, OnlyTheLastListenerGetsTheIdenticalEvent) {
  TestGame game(RelayContent<TypeParam>());
  ASSERT_TRUE(game.Boot());
  game.Step();
  Listen<TypeParam>(ListenerNamed("ListenerA"));
  Listen<TypeParam>(ListenerNamed("ListenerB"));
  PointerEventData data;
  SendAll(data);
  EXPECT_TRUE(ListenerNamed("ListenerA")->kinds.empty());
  Listener* b = ListenerNamed("ListenerB");
  EXPECT_EQ(b->kinds, (std::vector<char>{'d', 'g', 'u'}));
  // Equal addresses show that the event went through receiver and manager by reference, without a
  // copy.
  for (const PointerEventData* seen : b->events) EXPECT_EQ(seen, &data);
}

TYPED_TEST(Relay, RealTouchesReachTheListenerThroughTheEventSystem) {
  TestGame game(RelayContent<TypeParam>());
  ASSERT_TRUE(game.Boot());
  game.Step();
  Listen<TypeParam>(ListenerNamed("ListenerA"));
  game.Swipe({300, 300}, {300, 900}, 6);
  game.Step();
  const std::vector<char>& kinds = ListenerNamed("ListenerA")->kinds;
  // How many drags a swipe yields is left open; the test fixes just the first and last
  // notification and at least one drag between them.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(kinds.front(), 'd');
  EXPECT_EQ(kinds.back(), 'u');
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), 'g'), kinds.end());
}

TYPED_TEST(Relay, NoListenerDoesNothing) {
  TestGame game(RelayContent<TypeParam>());
  ASSERT_TRUE(game.Boot());
  game.Step();
  // Without this check the test could pass for the wrong reason, with the events ending at an
  // unbound receiver instead of reaching the manager's empty ones.
  ASSERT_TRUE(Receiver()->OnPointerDownEvent);  // the manager bound its receiver
  PointerEventData data;
  SendAll(data);
  EXPECT_TRUE(ListenerNamed("ListenerA")->kinds.empty());
  EXPECT_TRUE(ListenerNamed("ListenerB")->kinds.empty());
}

TYPED_TEST(Relay, DestroyedListenerIsNotCalled) {
  TestGame game(RelayContent<TypeParam>());
  ASSERT_TRUE(game.Boot());
  game.Step();
  Listen<TypeParam>(ListenerNamed("ListenerA"));
  engine::Destroy(GameObject::Find("ListenerA"));
  game.Step();
  // Makes sure the listener is really gone, so that the events below meet a stale binding and not
  // a live one.
  ASSERT_EQ(GameObject::Find("ListenerA"), nullptr);
  PointerEventData data;
  SendAll(data);  // would touch freed memory without the handle check (ASan)
  EXPECT_FALSE(TypeParam::Instance()->OnPointerDownEvent);
}

TYPED_TEST(Relay, DestroyedManagerIsNotCalled) {
  TestGame game(RelayContent<TypeParam>());
  ASSERT_TRUE(game.Boot());
  game.Step();
  Listen<TypeParam>(ListenerNamed("ListenerA"));
  engine::Destroy(GameObject::Find("InputManager"));
  game.Step();
  PointerEventData data;
  SendAll(data);
  // ListenerA is still alive, so its empty record shows that the chain broke at the manager.
  EXPECT_TRUE(ListenerNamed("ListenerA")->kinds.empty());
  EXPECT_FALSE(Receiver()->OnPointerDownEvent);
}

TYPED_TEST(Relay, DuplicateManagerLeavesTheReceiverToTheInstance) {
  TestGame game(RelayContent<TypeParam>());
  ASSERT_TRUE(game.Boot());
  game.Step();
  Listen<TypeParam>(ListenerNamed("ListenerA"));
  GameObject* second = GameObject::Create("SecondManager");
  second->AddComponent<TypeParam>()->inputReceiver = Receiver();
  game.Step();
  ASSERT_EQ(second->GetComponent<TypeParam>(), nullptr);
  PointerEventData data;
  SendAll(data);
  // Three notifications mean one delivery each. Six would mean that both managers relayed, and
  // none that the duplicate had taken over the receiver, since its own events are unset.
  EXPECT_EQ(ListenerNamed("ListenerA")->kinds.size(), 3u);
}

// The lone receiver with its callbacks assigned directly (BasketRace's player does this).
TEST(LoneReceiver, PassesTheEventThroughAndSkipsUnsetCallbacks) {
  engine::Content content;
  content.AddScene("Empty", [](engine::Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  auto* receiver = GameObject::Create("Receiver")->AddComponent<Basketball::Base::InputReceiver>();
  const PointerEventData* seen = nullptr;
  receiver->OnPointerUpEvent = [&](PointerEventData& data) { seen = &data; };
  PointerEventData data;
  // Neither of these callbacks is set, so both calls must return without effect and leave seen
  // null.
  receiver->OnPointerDown(data);
  receiver->OnDrag(data);
  EXPECT_EQ(seen, nullptr);
  receiver->OnPointerUp(data);
  EXPECT_EQ(seen, &data);
  // Assigning nullptr clears a callback, which then reads as false like one never set.
  receiver->OnPointerUpEvent = nullptr;
  EXPECT_FALSE(receiver->OnPointerUpEvent);
}

}  // namespace

/*
 * Tests contact pair tracking and delivery without a physics engine, using fake colliders and
 * hand-written touches. Scripted steps go through Coalesce and then Update, and the resulting
 * events are compared as short strings. Other tests check dropped pairs and the folding of
 * repeated touches directly. The last one boots a game to see which components a contact reaches,
 * and in what order.
 */
#include "engine/core/world/ContactPairs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// Just what the template asks of a collider.
struct FakeCollider {
  // The tests that step or coalesce set each id to the collider's index in its vector, so a number
  // in a touch names both.
  uint64_t id = 0;
  GameObject* object = nullptr;
  GameObject* bodyObject = nullptr;
  uint64_t InstanceId() const { return id; }
  GameObject* GetGameObject() const { return object; }
};

// Starts at one, so that adding points while folding counts the raw touches merged into a pair.
struct FakeTouch : ContactTouch<FakeCollider> {
  int points = 1;
};

// x and y are indices into the collider vector, in either order.
struct Touching {
  uint64_t x, y;
  bool trigger = false;
};

// Events as "Enter 1-2" (a trailing "T" for triggers), in delivery order.
std::vector<std::string> StepWith(ContactPairs<FakeCollider>& pairs, std::vector<FakeCollider>& colliders,
                                  const std::vector<Touching>& touching) {
  // Rebuilt for each step, because the events refer to touches by their index in this list.
  std::vector<FakeTouch> touches;
  for (const Touching& t : touching) {
    FakeTouch touch;
    touch.Between(colliders[t.x], colliders[t.y]);
    touch.trigger = t.trigger;
    touches.push_back(touch);
  }
  // Folding does nothing and every touch is kept, so this call only brings repeated touches of a
  // pair down to one.
  ContactPairs<FakeCollider>::Coalesce(touches, [](FakeTouch&, const FakeTouch&) {}, [](const FakeTouch&) { return true; });
  pairs.Update(touches);
  // Indexed by the numeric value of the phase, so the order must match the ContactPhase
  // enumerators.
  static constexpr const char* kPhase[] = {"Enter", "Stay", "Exit"};
  std::vector<std::string> out;
  for (const auto& e : pairs.Events()) {
    std::string s = std::string(kPhase[static_cast<int>(e.phase)]) + " " + std::to_string(e.pair.a->id) + "-" +
                    std::to_string(e.pair.b->id) + (e.pair.trigger ? "T" : "");
    // An ended pair has no touch in this step, hence -1. For the other phases the index must lead
    // to the touch with the same key.
    if (e.phase == ContactPhase::Exit) {
      EXPECT_EQ(e.touch, -1) << s;
    } else {
      EXPECT_EQ(touches.at(static_cast<size_t>(e.touch)).key, e.pair.key) << s;
    }
    out.push_back(s);
  }
  return out;
}

// events[i] is what step i must deliver. An empty step means that nothing touches any more.
struct Script {
  const char* name;
  TriggerSwitch onSwitch;
  std::vector<std::vector<Touching>> steps;
  std::vector<std::vector<std::string>> events;
};

TEST(ContactPairs, EventsGoOutEnterStayExitInCreationOrder) {
  // The order within a phase follows when a pair began, not its ids. In the last script 1-2 turns
  // into a trigger at the second step: its old pair exits and a new one enters. The new pair is
  // now younger than 3-4, so the third step reports 3-4 first.
  const std::vector<Script> scripts = {
      {"enter, stay, exit",
       TriggerSwitch::Stays,
       {{{1, 2}}, {{1, 2}}, {}},
       {{"Enter 1-2"}, {"Stay 1-2"}, {"Exit 1-2"}}},
      {"ids given high first are stored low first",
       TriggerSwitch::Stays,
       {{{2, 1}}, {{1, 2}}},
       {{"Enter 1-2"}, {"Stay 1-2"}}},
      {"several touches of one pair make one event",
       TriggerSwitch::Stays,
       {{{1, 2}, {2, 1}, {1, 2}}},
       {{"Enter 1-2"}}},
      {"creation order, not id order, within a phase",
       TriggerSwitch::Stays,
       {{{5, 6}}, {{1, 2}, {5, 6}}, {{1, 2}, {5, 6}}, {}},
       {{"Enter 5-6"}, {"Enter 1-2", "Stay 5-6"}, {"Stay 5-6", "Stay 1-2"}, {"Exit 5-6", "Exit 1-2"}}},
      {"phases before creation order",
       TriggerSwitch::Stays,
       {{{1, 2}, {3, 4}}, {{3, 4}, {5, 6}}},
       {{"Enter 1-2", "Enter 3-4"}, {"Enter 5-6", "Stay 3-4", "Exit 1-2"}}},
      {"a pair that comes back is a new pair",
       TriggerSwitch::Stays,
       {{{3, 4}}, {{1, 2}}, {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}},
       {{"Enter 3-4"}, {"Enter 1-2", "Exit 3-4"}, {"Enter 3-4", "Stay 1-2"}, {"Stay 1-2", "Stay 3-4"}}},
      {"a trigger switch that stays keeps the pair",
       TriggerSwitch::Stays,
       {{{1, 2}, {3, 4}}, {{1, 2, true}, {3, 4}}},
       {{"Enter 1-2", "Enter 3-4"}, {"Stay 1-2T", "Stay 3-4"}}},
      {"a trigger switch that restarts ends the old kind and starts the new one last",
       TriggerSwitch::Restarts,
       {{{1, 2}, {3, 4}}, {{1, 2, true}, {3, 4}}, {{1, 2, true}, {3, 4}}},
       {{"Enter 1-2", "Enter 3-4"}, {"Enter 1-2T", "Stay 3-4", "Exit 1-2"}, {"Stay 3-4", "Stay 1-2T"}}},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    // Seven colliders give ids 0 to 6, and the scripts use up to 6.
    std::vector<FakeCollider> colliders(7);
    for (uint64_t i = 0; i < colliders.size(); ++i) colliders[i].id = i;
    ContactPairs<FakeCollider> pairs(script.onSwitch);
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(script.steps.size(), script.events.size());
    for (size_t s = 0; s < script.steps.size(); ++s) {
      EXPECT_EQ(StepWith(pairs, colliders, script.steps[s]), script.events[s]) << "step " << s;
    }
  }
}

TEST(ContactPairs, DroppedPairsEndWithoutAnExitAndComeBackAsNew) {
  std::vector<FakeCollider> colliders(4);
  for (uint64_t i = 0; i < colliders.size(); ++i) colliders[i].id = i;
  ContactPairs<FakeCollider> pairs(TriggerSwitch::Stays);
  // Only sets up three pairs; the events are not of interest here.
  StepWith(pairs, colliders, {{1, 2}, {1, 3}, {2, 3}});
  pairs.DropPairsOf(1);
  ASSERT_EQ(pairs.Pairs().size(), 1u);
  EXPECT_EQ(pairs.Pairs()[0].key, (ContactKey{2, 3}));
  // The exact match shows two things: 2-3 was left alone by the drop, and no late Exit arrives for
  // 1-2 or 1-3.
  EXPECT_EQ(StepWith(pairs, colliders, {{2, 3}}), (std::vector<std::string>{"Stay 2-3"}));
  pairs.DropPairsOf(3);
  // The pair touches without a break, yet it enters again because the drop made the tracker forget
  // it.
  EXPECT_EQ(StepWith(pairs, colliders, {{2, 3}}), (std::vector<std::string>{"Enter 2-3"}));
}

TEST(ContactPairs, CoalesceFoldsEachPairAndDropsWhatKeepRefuses) {
  std::vector<FakeCollider> colliders(4);
  for (uint64_t i = 0; i < colliders.size(); ++i) colliders[i].id = i;
  std::vector<FakeTouch> touches;
  // Holds 1-2 twice, 1-3 three times and 2-3 once, with the ids in mixed order.
  const std::vector<Touching> raw = {{3, 1}, {1, 2}, {1, 3}, {2, 1}, {1, 3}, {2, 3}};
  for (const Touching& r : raw) {
    FakeTouch t;
    t.Between(colliders[r.x], colliders[r.y]);
    touches.push_back(t);
  }
  ContactPairs<FakeCollider>::Coalesce(
      touches, [](FakeTouch& into, const FakeTouch& more) { into.points += more.points; },
      [](FakeTouch& t) {
        // The keep callback may also edit the touch. Here it marks pairs whose higher id is 3,
        // which relies on Between storing the lower id in a.
        t.trigger = t.b->id == 3;
        return t.key != ContactKey{2, 3};
      });
  // 2-3 was refused. The other two come out ordered by key, although 3-1 was the first touch
  // given.
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].key, (ContactKey{1, 2}));
  EXPECT_EQ(touches[0].points, 2);
  EXPECT_FALSE(touches[0].trigger);
  EXPECT_EQ(touches[1].key, (ContactKey{1, 3}));
  EXPECT_EQ(touches[1].points, 3);
  EXPECT_TRUE(touches[1].trigger);
  // The pointers are ordered along with the key: every 1-3 touch, even the one given as 3-1, has
  // collider 1 as a.
  EXPECT_EQ(touches[1].a, &colliders[1]);
}

// Writes its tag to a list shared by all receivers, so the list shows the order of delivery.
struct Receiver : Component {
  std::vector<std::string>* heard = nullptr;
  std::string tag;
  bool fail = false;
};

TEST(ContactPairs, DeliveryReachesTheColliderThenItsBodyEnabledAndGuarded) {
  TestGame game;
  game.Boot();
  std::vector<std::string> heard;
  auto add = [&](GameObject* go, std::string tag) {
    auto* r = go->AddComponent<Receiver>();
    r->heard = &heard;
    r->tag = std::move(tag);
    return r;
  };
  GameObject* body = GameObject::Create("Body");
  GameObject* own = GameObject::Create("Own", body->GetTransform());
  // Fails on every delivery. That own2 is still expected after it shows that one throwing receiver
  // doesn't stop the rest.
  add(own, "own1")->fail = true;
  add(own, "own2");
  // Disabled, so its tag appears in none of the expected lists.
  add(own, "off")->SetEnabled(false);
  add(body, "body");
  GameObject* idle = GameObject::Create("Idle");
  add(idle, "idle");
  idle->SetActive(false);

  auto deliver = [&](FakeCollider& c) {
    heard.clear();
    DeliverToReceivers(c, [](FakeCollider& f) { return f.bodyObject; }, "OnTriggerEnter", [](Component& comp) {
      auto* r = dynamic_cast<Receiver*>(&comp);
      if (!r) return;  // the transform
      // Recorded before the throw, so a failing receiver still shows up as reached.
      r->heard->push_back(r->tag);
      if (r->fail) throw std::runtime_error("receiver failed");
    });
    return heard;
  };
  struct Case {
    const char* name;
    FakeCollider collider;
    std::vector<std::string> expected;
  };
  // Each collider lists its id, its own object and its body's object. The third case uses one
  // object for both roles and must deliver once, not twice. The last shows that an inactive
  // collider object doesn't keep its active body from hearing the contact.
  const std::vector<Case> cases = {
      {"own object, then the body's", {1, own, body}, {"own1", "own2", "body"}},
      {"no body", {1, own, nullptr}, {"own1", "own2"}},
      {"body on the same object: once", {1, body, body}, {"body"}},
      {"inactive object: nothing", {1, idle, nullptr}, {}},
      {"inactive collider object, active body", {1, idle, body}, {"body"}},
  };
  // Taken by value because deliver needs a collider it may modify, and the cases are const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(deliver(c.collider), c.expected);
  }
  // The log must hold both the thrown message and the handler name passed to the delivery.
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "receiver failed"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "OnTriggerEnter"));
}

}  // namespace

#pragma once
#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

// Contact bookkeeping shared by the physics worlds: which pairs touch, when they start, stay and
// end, and who hears about it. The collider type only needs InstanceId() and GetGameObject().

namespace engine {

// Two colliders' instance ids, lower first.
struct ContactKey {
  uint64_t a = 0, b = 0;
  static ContactKey Of(uint64_t x, uint64_t y) { return x < y ? ContactKey{x, y} : ContactKey{y, x}; }
  friend auto operator<=>(const ContactKey&, const ContactKey&) = default;
};

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// What a pair that stays in touch does when its trigger switch flips.
enum class TriggerSwitch : uint8_t {
  Stays,     // one Stay, delivered as the new kind
  Restarts,  // an Exit of the old kind, then an Enter of the new one
};

// One touching pair found after a step. A world derives its own record to add the contact data.
template <class ColliderT>
struct ContactTouch {
  ContactKey key;
  ColliderT* a = nullptr;  // the lower id
  ColliderT* b = nullptr;
  bool trigger = false;

  // Fills key, a and b; returns whether `x` became a (so x's view is a's view).
  bool Between(ColliderT& x, ColliderT& y) {
    key = ContactKey::Of(x.InstanceId(), y.InstanceId());
    const bool xIsA = x.InstanceId() == key.a;
    a = xIsA ? &x : &y;
    b = xIsA ? &y : &x;
    return xIsA;
  }
};

template <class ColliderT>
class ContactPairs {
 public:
  struct Pair {  // in contact since an earlier step
    ContactKey key;
    ColliderT* a = nullptr;
    ColliderT* b = nullptr;
    bool trigger = false;
    uint64_t sequence = 0;  // creation order; events of one phase go out in it
  };
  struct Event {
    ContactPhase phase;
    Pair pair;
    int touch;  // index into the touches given to Update, -1 for exits
  };

  // The lists get room for a busy scene at once: a fresh world's first contacts allocate nothing.
  explicit ContactPairs(TriggerSwitch onSwitch) : onSwitch_(onSwitch) {
    pairs_.reserve(kInitialRoom);
    next_.reserve(kInitialRoom);
    events_.reserve(2 * kInitialRoom);
  }

  // Sorts raw touches by pair and folds each pair's later entries into its first with
  // `fold(into, from)`, then keeps the pairs `keep(touch)` accepts (it may still edit the touch).
  template <class TouchT, class Fold, class Keep>
  static void Coalesce(std::vector<TouchT>& touches, Fold&& fold, Keep&& keep) {
    std::sort(touches.begin(), touches.end(), [](const TouchT& x, const TouchT& y) { return x.key < y.key; });
    size_t out = 0;
    for (size_t i = 0; i < touches.size();) {
      TouchT merged = touches[i];
      size_t k = i + 1;
      for (; k < touches.size() && touches[k].key == merged.key; ++k) fold(merged, touches[k]);
      i = k;
      if (keep(merged)) touches[out++] = merged;
    }
    touches.resize(out);
  }

  // Compares this step's touches (sorted by key, one per pair) with the last step's pairs and
  // makes the events: Enters, then Stays, then Exits, each in pair creation order.
  template <class TouchT>
  void Update(const std::vector<TouchT>& touches) {
    events_.clear();
    next_.clear();
    size_t i = 0, j = 0;
    while (i < touches.size() || j < pairs_.size()) {
      if (j == pairs_.size() || (i < touches.size() && touches[i].key < pairs_[j].key)) {
        const TouchT& t = touches[i];
        Pair p{t.key, t.a, t.b, t.trigger, nextSequence_++};
        next_.push_back(p);
        events_.push_back({ContactPhase::Enter, p, static_cast<int>(i)});
        ++i;
      } else if (i == touches.size() || pairs_[j].key < touches[i].key) {
        events_.push_back({ContactPhase::Exit, pairs_[j], -1});
        ++j;
      } else {
        const TouchT& t = touches[i];
        Pair p{t.key, t.a, t.b, t.trigger, pairs_[j].sequence};
        if (onSwitch_ == TriggerSwitch::Restarts && p.trigger != pairs_[j].trigger) {
          events_.push_back({ContactPhase::Exit, pairs_[j], -1});
          p.sequence = nextSequence_++;
          events_.push_back({ContactPhase::Enter, p, static_cast<int>(i)});
        } else {
          events_.push_back({ContactPhase::Stay, p, static_cast<int>(i)});
        }
        next_.push_back(p);
        ++i, ++j;
      }
    }
    pairs_.swap(next_);
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
      return x.phase != y.phase ? x.phase < y.phase : x.pair.sequence < y.pair.sequence;
    });
  }

  // A collider left the world: its pairs end without an Exit.
  void DropPairsOf(uint64_t id) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.key.a == id || p.key.b == id; });
  }

  const std::vector<Event>& Events() const { return events_; }
  const std::vector<Pair>& Pairs() const { return pairs_; }  // sorted by key

 private:
  static constexpr size_t kInitialRoom = 64;
  TriggerSwitch onSwitch_;
  std::vector<Pair> pairs_, next_;
  std::vector<Event> events_;
  uint64_t nextSequence_ = 1;
};

// Calls `call(component)` on every enabled component of an active object, each call guarded.
template <class F>
void DeliverTo(GameObject* go, const char* handler, F&& call) {
  if (!go || go->IsDestroyPending() || !go->ActiveInHierarchy()) return;
  World& world = World::Current();
  const auto& components = go->Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    world.Guard(*c, handler, [&] { call(*c); });
  }
}

// The collider's object, then its body's object when that is another one. `bodyObjectOf(collider)`
// is asked only after the first delivery, which may have moved the collider or taken it out of
// the world (then it returns null).
template <class ColliderT, class BodyObjectOf, class F>
void DeliverToReceivers(ColliderT& collider, BodyObjectOf&& bodyObjectOf, const char* handler, F&& call) {
  GameObject* own = collider.GetGameObject();
  DeliverTo(own, handler, call);
  GameObject* body = bodyObjectOf(collider);
  if (body && body != own) DeliverTo(body, handler, call);
}

}  // namespace engine

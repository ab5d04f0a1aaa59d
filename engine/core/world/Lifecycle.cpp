// Object creation, activation, the start pass, the per-frame phases and destruction.
#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/StableSort.h"
#include "engine/core/world/World.h"

namespace engine {

namespace {
// Lower execution order runs first and ties go to the lower sequence, which Reconcile hands out
// before Awake. Sorting and merging in this file both rely on this one order, so the per-frame
// lists stay sorted.
bool ExecutesBefore(const Component* a, const Component* b) {
  if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
  return a->Sequence() < b->Sequence();
}
}  // namespace

GameObject* World::CreateObject(std::string name, Transform* parent, bool active) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  raw->activeSelf_ = active;
  // The object's slot in objects_. Free uses it to remove the object without a search, so it must
  // always match the real position.
  raw->worldIndex_ = objects_.size();
  objects_.push_back(std::move(object));

  auto transform = std::unique_ptr<Transform>(new Transform());
  transform->owner_ = raw;
  raw->transform_ = transform.get();
  raw->components_.push_back(std::move(transform));

  // A null or dead parent does not fail the call: the object becomes a root of the active scene
  // instead.
  if (parent && IsAlive(parent)) {
    Transform& t = *raw->transform_;
    t.parent_ = parent;
    parent->children_.push_back(&t);
    raw->scene_ = parent->GetGameObject()->scene_;
    // A child made under a dying parent dies with it, without ever starting.
    if (parent->GetGameObject()->destroyPending_) MarkDestroyPending(*raw);
  } else {
    AddRoot(*raw, activeScene_->id_);
  }
  // The new object holds only its transform, which gets no handlers, so this just settles
  // activeInHierarchy_, or queues the object while a build is open.
  Reconcile(*raw);
  return raw;
}

void World::AttachComponent(GameObject& owner, std::unique_ptr<Component> component, int order) {
  Component* raw = component.get();
  raw->owner_ = &owner;
  raw->order_ = order;
  owner.components_.push_back(std::move(component));
  // A component added to a dying object is marked as well, so the Reconcile below never wakes it
  // and it is freed with its owner.
  if (owner.IsDestroyPending()) raw->destroyPending_ = true;
  // Outside a build, Awake and OnEnable can run inside this call, before the caller gets control
  // back.
  Reconcile(owner);
}

void World::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  Reconcile(object);
}

void World::SetEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  // Awake does not wait for enabled_, so a component on an active object has usually woken already
  // and enabling it brings only OnEnable and, the first time, a queued Start.
  Reconcile(*component.owner_);
}

void World::OnParentChanged(GameObject& object, GameObject* oldRoot) {
  (void)oldRoot;
  Reconcile(object);
}

void World::EndBuild() {
  // Builds nest, and only the outermost end delivers the deferred work.
  if (--buildDepth_ > 0) return;
  if (deferred_.empty()) return;
  std::vector<GameObject*> roots;
  // Emptied before any handler runs, since a handler may open a build of its own and defer new
  // objects.
  roots.swap(deferred_);
  // Keep the topmost of the touched objects; their subtrees cover the rest.
  std::vector<GameObject*> top;
  for (GameObject* go : roots) {
    // An object may have been freed since it was deferred, so the pointer is checked before
    // anything is read through it.
    if (!IsAlive(go)) continue;
    bool covered = false;
    for (GameObject* other : roots) {
      if (other != go && IsAlive(other) && go->transform_->IsChildOf(other->transform_)) {
        covered = true;
        break;
      }
    }
    // Creating an object and attaching components each defer it again, so duplicates are normal.
    // For root R with child C, a list of R, R, C comes down to R alone.
    if (!covered && std::find(top.begin(), top.end(), go) == top.end()) top.push_back(go);
  }
  // Passing all the tops together makes one batch, so execution order holds across separate
  // objects and not just within each one.
  Reconcile(top);
}

void World::Reconcile(GameObject& root) {
  if (buildDepth_ > 0) {
    deferred_.push_back(&root);
    return;
  }
  GameObject* one = &root;
  Reconcile(std::span<GameObject* const>(&one, 1));
}

// Brings every component under `roots` in line with its object's active state: disables first
// (parents first), then creation and enable handlers as one batch in execution order.
void World::Reconcile(std::span<GameObject* const> roots) {
  if (buildDepth_ > 0) {
    deferred_.insert(deferred_.end(), roots.begin(), roots.end());
    return;
  }
  // Handlers below may reconcile again; each depth keeps its own reused lists.
  if (reconcileDepth_ == reconcileLists_.size()) reconcileLists_.push_back(std::make_unique<ReconcileLists>());
  // The lists are held by pointer, so this reference survives when a deeper call grows
  // reconcileLists_.
  ReconcileLists& lists = *reconcileLists_[reconcileDepth_];
  struct DepthScope {
    size_t& depth;
    ReconcileLists& lists;
    DepthScope(size_t& d, ReconcileLists& l) : depth(d), lists(l) { ++depth; }
    ~DepthScope() {
      --depth;
      lists.toDisable.clear();
      lists.toEnable.clear();
    }
  } scope(reconcileDepth_, lists);
  std::vector<Component*>& toDisable = lists.toDisable;
  std::vector<Component*>& toEnable = lists.toEnable;
  bool anyDeactivated = false;

  // Recomputes activeInHierarchy_ from the top down and collects what has to change without
  // calling any handler, so the hierarchy cannot shift under the recursion.
  auto walk = [&](auto& self, GameObject* go, bool parentActive) -> void {
    const bool was = go->activeInHierarchy_;
    const bool now = parentActive && go->activeSelf_;
    go->activeInHierarchy_ = now;
    if (was && !now) anyDeactivated = true;
    for (auto& c : go->components_) {
      Component* comp = c.get();
      if (comp == go->transform_) continue;
      const bool want = now && comp->enabled_ && !comp->destroyPending_;
      if (comp->enableDelivered_ && !want) toDisable.push_back(comp);
      // A disabled component on an active object is still collected once, for Awake. After that it
      // returns only when it should be enabled and OnEnable has not been delivered.
      if (now && !comp->destroyPending_ && (!comp->awoken_ || (want && !comp->enableDelivered_))) toEnable.push_back(comp);
    }
    for (Transform* child : go->transform_->children_) self(self, child->GetGameObject(), now);
  };
  for (GameObject* root : roots) {
    // The parent's stored state is taken as correct, and a root counts as having an active parent.
    Transform* parent = root->transform_->parent_;
    walk(walk, root, parent ? parent->GetGameObject()->activeInHierarchy_ : true);
  }

  for (Component* c : toDisable) {
    // An earlier handler may have reconciled the same component already. Clearing the flag before
    // the call keeps OnDisable from being delivered twice.
    if (!c->enableDelivered_) continue;
    c->enableDelivered_ = false;
    Guard(*c, "OnDisable", [&] { c->OnDisable(); });
  }
  if (anyDeactivated) routines_.StopOrphaned();

  if (toEnable.empty()) return;
  // Stable: equal orders keep the depth-first walk order. The sort finishes before any handler
  // runs, so one scratch buffer serves every depth.
  StableSort(toEnable, sortScratch_,
             [](const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
  // Sequences are given to the whole batch before the first Awake, so components made inside a
  // handler sort after these at equal execution order. Once awoken_ is set the number stays fixed,
  // which the sorted phase lists depend on.
  for (Component* c : toEnable) {
    if (!c->awoken_) c->sequence_ = nextSequence_++;
  }
  for (Component* c : toEnable) {
    GameObject* go = c->owner_;
    // Earlier handlers in this batch may have destroyed or deactivated the object, so the state is
    // tested again here and once more after Awake.
    if (c->destroyPending_ || !go->activeInHierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      pendingPhase_.push_back(c);
      Guard(*c, "Awake", [&] { c->Awake(); });
    }
    if (c->enabled_ && !c->enableDelivered_ && !c->destroyPending_ && go->activeInHierarchy_) {
      c->enableDelivered_ = true;
      Guard(*c, "OnEnable", [&] { c->OnEnable(); });
      // OnEnable may have switched its own component off, which clears enableDelivered_.
      // startQueued_ keeps a component that is toggled repeatedly from entering the queue twice.
      if (!c->started_ && !c->startQueued_ && c->enableDelivered_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(c);
      }
    }
  }
}

void World::DrainStarts() {
  // A Start may create or enable further components. They gather in pendingStarts_ and run in
  // another round of this same call, until none are left.
  while (!pendingStarts_.empty()) {
    startBatch_.swap(pendingStarts_);
    // Sequences are unique, so the order is total and an unstable in-place sort is exact.
    std::sort(startBatch_.begin(), startBatch_.end(), ExecutesBefore);
    for (Component* c : startBatch_) {
      // Cleared even when the component is skipped, so one that is inactive now can be queued
      // again by its next OnEnable.
      c->startQueued_ = false;
      if (c->started_ || c->destroyPending_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      Guard(*c, "Start", [&] { c->Start(); });
    }
    startBatch_.clear();
  }
}

void World::MergePending() {
  if (pendingPhase_.empty()) return;
  // Sequences are unique, so the order is total and an unstable in-place sort is exact.
  std::sort(pendingPhase_.begin(), pendingPhase_.end(), ExecutesBefore);
  // Merges from the back: the list's tail is free room, so only the (small) new batch is copied.
  auto merge = [&](std::vector<Component*>& list, bool Component::*skip) {
    mergeScratch_.clear();
    for (Component* c : pendingPhase_) {
      // Components flagged to skip this phase are left out, so they cost nothing per frame.
      if (!(c->*skip) && !c->destroyPending_) mergeScratch_.push_back(c);
    }
    if (mergeScratch_.empty()) return;
    size_t i = list.size();
    size_t j = mergeScratch_.size();
    list.resize(list.size() + j);
    size_t out = list.size();
    while (j > 0) {
      if (i > 0 && ExecutesBefore(mergeScratch_[j - 1], list[i - 1])) {
        list[--out] = list[--i];
      } else {
        list[--out] = mergeScratch_[--j];
      }
    }
  };
  merge(updates_, &Component::skipUpdate_);
  merge(lateUpdates_, &Component::skipLateUpdate_);
  merge(fixedUpdates_, &Component::skipFixedUpdate_);
  pendingPhase_.clear();
}

void World::RunPhase(Phase phase) {
  MergePending();
  std::vector<Component*>& list = phase == Phase::Update ? updates_ : phase == Phase::Late ? lateUpdates_ : fixedUpdates_;
  bool removed = false;
  // Components made during the phase wait in pendingPhase_, so the list does not grow here.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // A component without its Start gets no phase call. The other tests are made at its turn, so a
    // change by an earlier handler takes effect within the same phase.
    if (!c || c->destroyPending_ || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    switch (phase) {
      case Phase::Update:
        Guard(*c, "Update", [&] { c->Update(); });
        // The skip flag is read again after the call. The slot is nulled and not erased, which
        // keeps the remaining indexes valid; the nulls go in one sweep after the loop.
        if (c->skipUpdate_) list[i] = nullptr, removed = true;
        break;
      case Phase::Late:
        Guard(*c, "LateUpdate", [&] { c->LateUpdate(); });
        if (c->skipLateUpdate_) list[i] = nullptr, removed = true;
        break;
      case Phase::Fixed:
        Guard(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        if (c->skipFixedUpdate_) list[i] = nullptr, removed = true;
        break;
    }
  }
  if (removed) std::erase(list, nullptr);
}

// --- destruction ---

void World::MarkDestroyPending(GameObject& object) {
  // Marks the whole subtree at once, so phases, starts and enables pass over it although nothing
  // is freed until DestroyPass.
  object.destroyPending_ = true;
  for (auto& c : object.components_) c->destroyPending_ = true;
  for (Transform* child : object.transform_->children_) MarkDestroyPending(*child->GetGameObject());
}

void World::Destroy(Object* object, float delay) {
  if (!object || !object->life_->object) return;
  // Only the life block and the due time are kept. At time 10 with a delay of 2 the entry is due
  // at 12, and until then the object is not marked and runs as usual.
  if (delay > 0) {
    delayedDestroys_.push_back({object->life_, time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyPending_) return;
    MarkDestroyPending(*go);
    destroyQueue_.push_back(go);
    // As with deactivation, its routines stop now, so none resumes later in this frame.
    routines_.StopOrphaned();
    return;
  }
  auto* component = static_cast<Component*>(object);
  if (component == component->owner_->transform_) {
    logger_.Error("a transform cannot be destroyed on its own; destroy its object ('" + component->owner_->Name() + "')");
    return;
  }
  // The flag also prevents double queueing: a component whose object is already dying, or that was
  // destroyed before, is ignored.
  if (component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.push_back(component);
  routines_.StopOrphaned();
}

void World::DestroyPass() {
  // OnDisable and OnDestroy may destroy more objects. Those land in the emptied queues and are
  // handled by another round, so the pass ends with both queues empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> objects;
    objects.swap(destroyQueue_);
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);

    // Routines owned by anything being destroyed end first, while their objects still exist.
    routines_.StopOrphaned();

    // The topmost destroyed objects; a destroyed ancestor's pass covers the rest.
    std::vector<GameObject*> tops;
    for (GameObject* go : objects) {
      bool covered = false;
      // Climbs the ancestors looking for one in the same batch. If an object and its grandchild
      // were both queued, only the object is kept, so the grandchild is neither handled nor freed
      // twice.
      for (Transform* p = go->transform_->parent_; p && !covered; p = p->parent_) {
        covered = std::find(objects.begin(), objects.end(), p->GetGameObject()) != objects.end();
      }
      if (!covered) tops.push_back(go);
    }

    // OnDisable runs only if OnEnable was delivered, and OnDestroy only if Awake ran. Each flag is
    // cleared before its handler, so neither can repeat.
    auto runHandlers = [&](Component* c) {
      if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        Guard(*c, "OnDisable", [&] { c->OnDisable(); });
      }
      if (c->awoken_) {
        c->awoken_ = false;
        Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
      }
    };
    auto postOrder = [&](auto& self, GameObject* go) -> void {
      // Children get their handlers before their parent. Indexes are used because a handler may
      // add children or components, which could invalidate iterators.
      for (size_t i = 0; i < go->transform_->children_.size(); ++i) self(self, go->transform_->children_[i]->GetGameObject());
      for (size_t i = 0; i < go->components_.size(); ++i) runHandlers(go->components_[i].get());
    };
    for (GameObject* go : tops) postOrder(postOrder, go);
    for (Component* c : components) {
      // If the owner is dying too, the handlers run with the owner's subtree instead.
      if (!c->owner_->destroyPending_) runHandlers(c);
    }

    // Unlink from the per-frame lists before freeing.
    auto dead = [](Component* c) { return c == nullptr || c->destroyPending_; };
    std::erase_if(updates_, dead);
    std::erase_if(lateUpdates_, dead);
    std::erase_if(fixedUpdates_, dead);
    std::erase_if(pendingPhase_, dead);
    std::erase_if(pendingStarts_, dead);

    for (Component* c : components) {
      GameObject* owner = c->owner_;
      if (owner->destroyPending_) continue;  // freed with its object below
      // Cleared before the component is freed, so holders of the life block, such as delayed
      // calls, see that the owner is gone.
      c->life_->object = nullptr;
      auto it = std::find_if(owner->components_.begin(), owner->components_.end(),
                             [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      if (it != owner->components_.end()) owner->components_.erase(it);
    }
    for (GameObject* go : tops) Free(go);
  }
}

// Frees an object and its subtree, after unlinking it from its parent or scene.
void World::Free(GameObject* object) {
  Transform* t = object->transform_;
  if (t->parent_) {
    auto& siblings = t->parent_->children_;
    // The erase needs t to be among the parent's children, so parent_ and children_ must always be
    // changed together.
    siblings.erase(std::find(siblings.begin(), siblings.end(), t));
    t->parent_ = nullptr;
  } else {
    RemoveRoot(*object);
  }
  std::vector<GameObject*> subtree;
  auto collect = [&](auto& self, GameObject* go) -> void {
    subtree.push_back(go);
    for (Transform* child : go->transform_->children_) self(self, child->GetGameObject());
  };
  collect(collect, object);
  // Every life block in the subtree is cleared before the first deletion, so no destructor finds a
  // doomed relative still reported as alive.
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) c->life_->object = nullptr;
    go->life_->object = nullptr;
  }
  // Drop from the object table (swap-remove keeps it dense); children die with the table entry.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* go = *it;
    go->transform_->children_.clear();
    size_t index = go->worldIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Removing index 1 of 5 moves the entry at 4 into slot 1 and sets its worldIndex_ to 1. The
    // last entry needs no move.
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
    // Deleted only after the table is consistent again, in case destruction leads back to it.
    owned.reset();
  }
}

// --- roots and scenes ---

std::vector<GameObject*>& World::RootsOf(const GameObject& object) {
  // Relies on scene_ being current: an id other than the persistent scene's is looked up in the
  // active scene.
  return object.scene_ == persistentScene_.id_ ? persistentScene_.roots_ : activeScene_->roots_;
}

void World::AddRoot(GameObject& object, SceneId scene) {
  Scene& target = scene == persistentScene_.id_ ? persistentScene_ : *activeScene_;
  target.roots_.push_back(&object);
  // Stores the id of the scene actually chosen, for the whole subtree, so RootsOf finds the object
  // later.
  SetSceneRecursive(object, target.id_);
}

void World::RemoveRoot(GameObject& object) {
  auto& roots = RootsOf(object);
  auto it = std::find(roots.begin(), roots.end(), &object);
  if (it != roots.end()) roots.erase(it);
}

void World::MoveRoot(GameObject& object, int index) {
  auto& roots = RootsOf(object);
  auto it = std::find(roots.begin(), roots.end(), &object);
  if (it == roots.end()) return;
  roots.erase(it);
  // The index counts positions after the object is taken out. With four roots, 9 becomes 3, the
  // end, and a negative index becomes 0.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, &object);
}

void World::SetSceneRecursive(GameObject& object, SceneId scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform_->children_) SetSceneRecursive(*child->GetGameObject(), scene);
}

void World::MakePersistent(GameObject& object) {
  // Persistence applies to a whole hierarchy, so asking for a child moves its root and everything
  // below it.
  GameObject* root = object.transform_->Root()->GetGameObject();
  if (root->scene_ == persistentScene_.id_) return;
  // Must come before AddRoot, which overwrites the scene_ that RemoveRoot uses to find the old
  // list.
  RemoveRoot(*root);
  AddRoot(*root, persistentScene_.id_);
}

GameObject* World::Instantiate(const PrefabRef& prefab, const InstantiateParams& params) {
  if (!prefab) {
    logger_.Error("instantiate: no object template given");
    return nullptr;
  }
  // Holds back every handler until the template has added its components and the position and
  // rotation are set, so Awake sees the finished object.
  BeginBuild();
  GameObject* root = nullptr;
  try {
    root = CreateObject(prefab->name, params.parent, params.active);
    if (prefab->build) prefab->build(*root);
    if (params.position) root->transform_->SetPosition(*params.position);
    if (params.rotation) root->transform_->SetRotation(*params.rotation);
  } catch (const std::exception& e) {
    // A standard exception from the template is logged and the build still closes. The partly
    // built object stays in the world and is returned; null comes back only if creation itself
    // threw.
    logger_.Exception(e, "building object template '" + prefab->name + "'");
  }
  EndBuild();
  return root;
}

}  // namespace engine

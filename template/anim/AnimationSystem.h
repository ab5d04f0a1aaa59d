#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/log/Logger.h"
#include "engine/core/util/TypeName.h"
#include <deque>
#include "template/anim/AnimationModule.h"
#include "template/anim/IAnimationJob.h"
#include "template/anim/IAnimationSystem.h"
#include "template/core/TemplateState.h"

namespace PlayframeNamespace {

// Published by the hub; defined with it. Declared here so systems can register without the hub.
AnimationModule* CurrentAnimationModule();

// The running jobs of one job class T and a pool of idle ones; one system per T, made on first use
// and registered with the animation module.
//   AnimationSystem<CanvasGroupSetAlphaJob>::NewAnimation().Initialize(group, 0.0f, 0.25f);
//
// Jobs may start and stop jobs while a system runs. The rules that keep that sound:
// - each job running at the start of a pass runs at most once in it;
// - jobs started in a pass run from the next pass;
// - a job stopped in the pass is neither run nor removed again;
// - finished jobs are removed by identity, and no reference into the list is held across Execute.
// The same holds in Clear and StopAnimation. Jobs live as long as the system, so the steady state
// allocates nothing.
template <class T>
class AnimationSystem final : public IAnimationSystem {
 public:
  static constexpr int DEFAULT_INITIAL_CAPACITY = 4;

  // A running job, to fill at once (usually through its Initialize).
  static T& NewAnimation() { return GetOrCreate(DEFAULT_INITIAL_CAPACITY, 1.0f).Hand(); }
  // Removes every running job whose CheckAnimatedObject answers true; nothing without a system.
  static void StopAnimation(const void* animatedObject, bool completeAnimations = true) {
    if (AnimationSystem* s = Find()) s->Stop(animatedObject, completeAnimations);
  }
  static void StopAllAnimations(bool completeAnimations = true) {
    if (AnimationSystem* s = Find()) s->Clear(false, completeAnimations);
  }
  // Makes the system with these values, or fills the pool up to initialCapacity and sets the speed.
  static void Initialize(int initialCapacity, float animationSpeed = 1.0f) {
    if (AnimationSystem* s = Find()) {
      s->PopulatePool(initialCapacity);
      s->animationSpeed = animationSpeed;
      s->Register();
    } else {
      GetOrCreate(initialCapacity, animationSpeed);
    }
  }
  // Makes the system, its pool of `capacity` idle jobs and its pass buffer ahead of the first job,
  // so that job allocates nothing. The system joins the module at its first job or Initialize, as
  // one made then would: the run order of the systems stays the order of first use.
  static void Prepare(int capacity) {
    AnimationSystem* s = Find();
    if (!s) {
      auto made = std::unique_ptr<AnimationSystem>(new AnimationSystem(capacity, 1.0f, false));
      s = made.get();
      TemplateState::Current().animationSystems.emplace(Key(), std::move(made));
    }
    s->PopulatePool(capacity);
    s->ReserveRunning(capacity);
  }
  // Unregisters the system and forgets it; the next NewAnimation makes a fresh one.
  static void Kill() {
    auto& state = TemplateState::Current();
    auto it = state.animationSystems.find(Key());
    if (it == state.animationSystems.end()) return;
    if (AnimationModule* module = CurrentAnimationModule()) module->UnregisterAnimationSystem(it->second.get());
    state.killedAnimationSystems.push_back(std::move(it->second));
    state.animationSystems.erase(it);
  }
  // The system of T, or null.
  static AnimationSystem* Find() {
    auto& systems = TemplateState::Current().animationSystems;
    auto it = systems.find(Key());
    return it == systems.end() ? nullptr : static_cast<AnimationSystem*>(it->second.get());
  }

  AnimationSystem(int initialCapacity, float speed = 1.0f) : AnimationSystem(initialCapacity, speed, true) {}

  void Execute(float deltaTime) override {
    ++pass_;
    SnapshotScope scope(*this);
    Scratch& snapshot = scope.items;
    const float dt = animationSpeed * deltaTime;
    for (size_t k = snapshot.size(); k-- > 0;) {
      Entry* e = snapshot[k].entry;
      if (!IsUnchanged(snapshot[k]) || e->startedPass == pass_) continue;
      const uint32_t generation = e->generation;
      const bool keepRunning = e->job.Execute(dt);
      // The job may have been stopped (and even handed out again) by what it ran.
      if (!keepRunning && e->state == State::Running && e->generation == generation) Retire(*e, false);
    }
  }

  void Clear(bool invalidAnimationsOnly, bool completeAnimations = true) override {
    {
      SnapshotScope scope(*this);
      Scratch& snapshot = scope.items;
      for (size_t k = snapshot.size(); k-- > 0;) {
        if (!IsUnchanged(snapshot[k])) continue;
        Entry& e = *snapshot[k].entry;
        if (invalidAnimationsOnly && e.job.IsValid()) continue;
        Retire(e, completeAnimations);
      }
    }
    if (!invalidAnimationsOnly) {
      // Follow-ups that the completions started are pooled without running.
      while (!animations.empty()) Retire(*animations.back(), false);
    }
  }

  // Constructs jobs until the pool holds `capacity` idle ones.
  void PopulatePool(int capacity) {
    while (static_cast<int>(animationsPool.size()) < capacity) {
      owned_.push_back(std::make_unique<Entry>());
      Entry* e = owned_.back().get();
      e->state = State::Idle;
      animationsPool.push_back(e);
    }
  }

  int RunningCount() const { return static_cast<int>(animations.size()); }
  int PooledCount() const { return static_cast<int>(animationsPool.size()); }
  // Every job this system ever constructed (running + pooled + being retired).
  int CreatedCount() const { return static_cast<int>(owned_.size()); }
  float AnimationSpeed() const { return animationSpeed; }

 private:
  enum class State : uint8_t { Idle, Running, Retiring };
  struct Entry {
    T job;
    State state = State::Idle;
    uint32_t index = 0;       // slot in `animations` while running
    uint32_t generation = 0;  // bumped at every hand-out
    uint64_t startedPass = 0;
  };
  struct Snap {
    Entry* entry;
    uint32_t generation;
  };
  using Scratch = std::vector<Snap>;

  AnimationSystem(int initialCapacity, float speed, bool registerNow) : animationSpeed(speed) {
    const int capacity = std::max(0, initialCapacity);
    animations.reserve(capacity);
    animationsPool.reserve(capacity);
    PopulatePool(capacity);
    if (registerNow) Register();
  }

  void Register() {
    if (registered_) return;
    registered_ = true;
    if (AnimationModule* module = CurrentAnimationModule()) {
      module->RegisterAnimationSystem(this);
    } else {
      engine::Log::Error("AnimationSystem<" + engine::DemangledName(typeid(T)) +
                         "> made while no AnimationModule exists: its jobs will not run");
    }
  }

  // Room for `capacity` running jobs and one pass's snapshot of them.
  void ReserveRunning(int capacity) {
    const size_t n = static_cast<size_t>(std::max(0, capacity));
    if (animations.capacity() < n) animations.reserve(n);
    if (animationsPool.capacity() < n) animationsPool.reserve(n);
    if (scratch_.empty()) scratch_.emplace_back();
    if (scratch_.front().capacity() < n) scratch_.front().reserve(n);
  }

  static std::type_index Key() { return std::type_index(typeid(T)); }
  static AnimationSystem& GetOrCreate(int capacity, float speed) {
    if (AnimationSystem* s = Find()) {
      s->Register();
      return *s;
    }
    auto made = std::make_unique<AnimationSystem>(capacity, speed);
    AnimationSystem* raw = made.get();
    TemplateState::Current().animationSystems.emplace(Key(), std::move(made));
    return *raw;
  }

  T& Hand() {
    Entry* e;
    if (animationsPool.empty()) {
      owned_.push_back(std::make_unique<Entry>());
      e = owned_.back().get();
    } else {
      e = animationsPool.back();
      animationsPool.pop_back();
    }
    e->state = State::Running;
    ++e->generation;
    e->startedPass = pass_;
    e->index = static_cast<uint32_t>(animations.size());
    animations.push_back(e);
    return e->job;
  }

  void Stop(const void* animatedObject, bool complete) {
    SnapshotScope scope(*this);
    Scratch& snapshot = scope.items;
    for (size_t k = snapshot.size(); k-- > 0;) {
      if (!IsUnchanged(snapshot[k])) continue;
      Entry& e = *snapshot[k].entry;
      if (e.job.CheckAnimatedObject(animatedObject)) Retire(e, complete);
    }
  }

  // Out of the running list first (swap with the last), then the completing step, then the pool:
  // whatever the completion starts or stops cannot disturb this job's slot.
  void Retire(Entry& e, bool complete) {
    Entry* last = animations.back();
    animations[e.index] = last;
    last->index = e.index;
    animations.pop_back();
    e.state = State::Retiring;
    if (complete && e.job.IsValid()) e.job.Execute(std::numeric_limits<float>::infinity());
    e.job.Clear();
    e.state = State::Idle;
    animationsPool.push_back(&e);
  }

  bool IsUnchanged(const Snap& s) const { return s.entry->state == State::Running && s.entry->generation == s.generation; }

  // The running jobs as a pass starts. Snapshots nest (a job may clear or stop from inside a pass),
  // so each depth has its own buffer; a deque keeps the outer ones in place while a new one is made.
  struct SnapshotScope {
    AnimationSystem& system;
    Scratch& items;
    explicit SnapshotScope(AnimationSystem& s) : system(s), items(s.Acquire()) {}
    ~SnapshotScope() { --system.depth_; }
    SnapshotScope(const SnapshotScope&) = delete;
    SnapshotScope& operator=(const SnapshotScope&) = delete;
  };
  Scratch& Acquire() {
    if (depth_ == scratch_.size()) scratch_.emplace_back();
    Scratch& s = scratch_[depth_++];
    s.clear();
    for (Entry* e : animations) s.push_back({e, e->generation});
    return s;
  }

  std::vector<Entry*> animations;
  std::vector<Entry*> animationsPool;
  float animationSpeed = 1.0f;
  std::vector<std::unique_ptr<Entry>> owned_;
  std::deque<Scratch> scratch_;
  size_t depth_ = 0;
  uint64_t pass_ = 0;
  bool registered_ = false;
};

}  // namespace PlayframeNamespace

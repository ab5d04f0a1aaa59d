#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/app/AppInfo.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/dispatch/MainThreadDispatcher.h"
#include "engine/core/event/Event.h"
#include "engine/core/input/RawInput.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/random/RandomStream.h"
#include "engine/core/routine/RoutineScheduler.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/time/TimeState.h"
#include "engine/core/world/Content.h"
#include "engine/core/world/DelayedCalls.h"
#include "engine/core/world/Subsystem.h"
#include "engine/core/world/WorldConfig.h"

namespace engine {

class Clock;
class Component;
class GameObject;
class Transform;
class UrlOpener;

struct InstantiateParams {
  Transform* parent = nullptr;
  std::optional<Vector3> position;     // world space; default: the template's local pose
  std::optional<Quaternion> rotation;  // world space
  bool active = true;
};

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// All engine state: objects, scenes, time, random, preferences, logging, services. There is one
// current world; a test makes a fresh one and everything static-looking reads from it.
class World {
 public:
  explicit World(Content content = {}, WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  // Runs the before-first-scene hooks, loads the first scene (build index 0 unless named), then the
  // after-first-scene hooks. False when the named scene is unknown.
  bool Boot(std::string_view firstScene = {});
  // One frame of `dt` unscaled seconds.
  void Frame(double dt);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // --- application notices ---
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  // Quit handlers, then a preferences save. Runs once.
  void NotifyQuit();
  bool IsPaused() const { return paused_; }
  bool IsFocused() const { return focused_; }
  bool IsQuitting() const { return quitting_; }
  Event<bool>& Paused() { return pausedEvent_; }
  Event<bool>& FocusChanged() { return focusEvent_; }
  Event<>& Quitting() { return quittingEvent_; }

  // --- parts ---
  const WorldConfig& Config() const { return config_; }
  TimeState& TimeData() { return time_; }
  RandomStream& Random() { return random_; }
  Preferences& Prefs() { return prefs_; }
  Logger& Log() { return logger_; }
  MainThreadDispatcher& Dispatcher() { return dispatcher_; }
  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Delayed() { return delayed_; }
  Clock& WallClock() { return *clock_; }
  AppInfo& App() { return config_.app; }
  UrlOpener* Urls() { return config_.urlOpener.get(); }
  RawInput& Input() { return input_; }
  LayerNames& Layers() { return layers_; }
  Reachability InternetReachability() const { return reachability_; }
  void SetInternetReachability(Reachability r) { reachability_ = r; }
  const std::string& DataDir() const { return config_.dataDir; }

  // A world-owned service or subsystem, made on first use.
  template <class T>
  T& Get();
  template <class T>
  T* TryGet();

  // --- scenes ---
  const Content& GetContent() const { return content_; }
  int BuildIndexOf(std::string_view name) const;
  bool RequestLoad(int buildIndex);
  bool IsLoadPending() const { return pendingLoad_ >= 0; }
  Scene& ActiveScene() { return *activeScene_; }
  Scene& PersistentScene() { return persistentScene_; }
  Event<const Scene&>& SceneUnloaded() { return sceneUnloaded_; }
  Event<const Scene&, const Scene&>& ActiveSceneChanged() { return activeSceneChanged_; }
  void MakePersistent(GameObject& object);
  // Every root of the persistent scene, then of the active scene.
  template <class F>
  void ForEachRoot(F&& visit);

  // --- assets ---
  PrefabRef FindPrefab(std::string_view name) const;
  std::shared_ptr<void> LoadAsset(std::string_view name, std::type_index type, bool logMissing);

  // --- objects (called through GameObject, Component and Transform) ---
  GameObject* CreateObject(std::string name, Transform* parent, bool active);
  void AttachComponent(GameObject& owner, std::unique_ptr<Component> component, int order);
  void SetActive(GameObject& object, bool active);
  void SetEnabled(Component& component, bool enabled);
  void OnParentChanged(GameObject& object, GameObject* oldRoot);
  void Destroy(Object* object, float delay);
  GameObject* Instantiate(const PrefabRef& prefab, const InstantiateParams& params);
  // While a build scope is open, creation and enable handlers wait until it closes, then run as one
  // ordered batch.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  size_t ObjectCount() const { return objects_.size(); }
  uint64_t NextInstanceId() { return nextInstanceId_++; }

  // --- roots (called through Transform) ---
  void RemoveRoot(GameObject& object);
  void AddRoot(GameObject& object, SceneId scene);
  void SetSceneRecursive(GameObject& object, SceneId scene);
  std::vector<GameObject*>& RootsOf(const GameObject& object);
  void MoveRoot(GameObject& object, int index);

  // Runs a handler, logging (with the component's class and object) what it throws.
  template <class F>
  void Guard(Component& component, const char* handler, F&& call);
  void LogHandlerException(Component& component, const char* handler, const std::exception* error);

 private:
  struct ServiceSlot {
    std::type_index type;
    std::unique_ptr<Service> service;
    std::unique_ptr<Subsystem> subsystem;
  };
  struct DelayedDestroy {
    std::shared_ptr<Life> life;
    double due;
  };

  void InstallAsCurrent();
  void LoadSceneNow(int buildIndex);
  void RunHooks(const std::vector<Content::Hook>& hooks, const char* when);

  // lifecycle
  void Reconcile(std::span<GameObject* const> roots);
  void Reconcile(GameObject& root);
  void DrainStarts();
  enum class Phase { Fixed, Update, Late };
  void RunPhase(Phase phase);
  void MergePending();
  void DestroyPass();
  void Free(GameObject* object);
  void MarkDestroyPending(GameObject& object);
  void FixedSteps();
  // A subsystem may be created during another's hook: walk by index, and find the place again if
  // the list changed under us, so that none runs twice or is skipped.
  template <class F>
  void ForEachSubsystem(F&& call) {
    for (size_t i = 0; i < subsystems_.size(); ++i) {
      Subsystem* current = subsystems_[i];
      call(*current);
      if (i >= subsystems_.size() || subsystems_[i] != current) {
        i = static_cast<size_t>(std::find(subsystems_.begin(), subsystems_.end(), current) - subsystems_.begin());
      }
    }
  }
  void BroadcastToComponents(const std::function<void(Component&)>& call);

  WorldConfig config_;
  Content content_;
  World* previous_ = nullptr;

  Logger logger_;
  TimeState time_;
  RandomStream random_;
  std::shared_ptr<Clock> clock_;
  Preferences prefs_;
  MainThreadDispatcher dispatcher_;
  RoutineScheduler routines_;
  DelayedCalls delayed_;
  RawInput input_;
  LayerNames layers_;
  Reachability reachability_ = Reachability::ViaLocalArea;

  std::vector<ServiceSlot> services_;      // creation order; destroyed in reverse
  std::vector<Subsystem*> subsystems_;     // frame order
  std::vector<int> subsystemPriority_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<GameObject*> deferred_;  // roots touched inside a build scope
  int buildDepth_ = 0;

  std::vector<Component*> updates_, lateUpdates_, fixedUpdates_, pendingPhase_;
  std::vector<Component*> pendingStarts_, startBatch_;
  // Reusable buffers, so that activation changes and the phase merges allocate nothing in steady
  // play. Handlers run inside Reconcile may reconcile again: each nesting depth has its own lists
  // (boxed, so that a deeper level's creation never moves a shallower one's).
  struct ReconcileLists {
    std::vector<Component*> toDisable, toEnable;
  };
  std::vector<std::unique_ptr<ReconcileLists>> reconcileLists_;
  size_t reconcileDepth_ = 0;
  std::vector<Component*> sortScratch_, mergeScratch_;
  uint64_t nextSequence_ = 1;
  uint64_t nextInstanceId_ = 1;
  bool phaseListsDirty_ = false;

  std::unique_ptr<Scene> activeScene_;
  Scene persistentScene_;
  int32_t nextSceneHandle_ = 1;
  int pendingLoad_ = -1;
  Event<const Scene&> sceneUnloaded_;
  Event<const Scene&, const Scene&> activeSceneChanged_;

  Event<bool> pausedEvent_;
  Event<bool> focusEvent_;
  Event<> quittingEvent_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;
  bool quitRequested_ = false;
  bool booted_ = false;
};

template <class T>
constexpr int SubsystemPriorityOf() {
  if constexpr (requires { T::priority; }) {
    return T::priority;
  } else {
    return 0;
  }
}

template <class T>
T* World::TryGet() {
  for (auto& slot : services_) {
    if (slot.type == std::type_index(typeid(T))) {
      if constexpr (std::is_base_of_v<Subsystem, T>) {
        return static_cast<T*>(slot.subsystem.get());
      } else {
        return static_cast<T*>(slot.service.get());
      }
    }
  }
  return nullptr;
}

template <class T>
T& World::Get() {
  if (T* existing = TryGet<T>()) return *existing;
  static_assert(std::is_base_of_v<Subsystem, T> || std::is_base_of_v<Service, T>,
                "world services derive from engine::Service or engine::Subsystem");
  auto made = std::make_unique<T>();
  T* raw = made.get();
  ServiceSlot slot{std::type_index(typeid(T)), nullptr, nullptr};
  if constexpr (std::is_base_of_v<Subsystem, T>) {
    slot.subsystem = std::move(made);
    int priority = SubsystemPriorityOf<T>();
    auto at = std::upper_bound(subsystemPriority_.begin(), subsystemPriority_.end(), priority);
    auto offset = at - subsystemPriority_.begin();
    subsystemPriority_.insert(at, priority);
    subsystems_.insert(subsystems_.begin() + offset, raw);
  } else {
    slot.service = std::move(made);
  }
  services_.push_back(std::move(slot));
  return *raw;
}

template <class F>
void World::Guard(Component& component, const char* handler, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogHandlerException(component, handler, &e);
  } catch (...) {
    LogHandlerException(component, handler, nullptr);
  }
}

template <class T>
Content& Content::AddService() {
  services.push_back([](World& world) { world.Get<T>(); });
  return *this;
}

template <class F>
void World::ForEachRoot(F&& visit) {
  for (size_t i = 0; i < persistentScene_.roots_.size(); ++i) {
    if (!visit(persistentScene_.roots_[i])) return;
  }
  for (size_t i = 0; i < activeScene_->roots_.size(); ++i) {
    if (!visit(activeScene_->roots_[i])) return;
  }
}

}  // namespace engine

/*
 * Carries a world through its life, from installing itself as the current one to handing that
 * place back when destroyed. Boot loads the first scene between two sets of hooks. After that,
 * Frame sets the clocks, runs the fixed steps, and takes components, routines and subsystems
 * through their phases in a fixed order. Destruction and scene loading wait for the end of the
 * frame, so handlers in earlier phases don't lose the scene under them. Application notices and
 * asset lookups work outside that sequence.
 */
#include "engine/core/world/World.h"

#include <cassert>
#include <cmath>

#include "engine/core/app/AppInfo.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/routine/FramePool.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/core/time/Clock.h"
#include "engine/core/util/TypeName.h"

namespace engine {

namespace {
// Worlds nest: each one remembers the world it replaced and restores it when destroyed. They must
// therefore be destroyed in reverse order of creation.
World* gCurrent = nullptr;

Preferences MakePreferences(const WorldConfig& config) {
  if (config.dataDir.empty()) return Preferences::InMemory();
  FileSystem::CreateDirectories(config.dataDir);
  // Before anything reads or writes the folder: a save killed part-way left its temporary.
  FileSystem::RemoveStaleTemporaries(config.dataDir);
  return Preferences::AtFile(FileSystem::PathJoin(config.dataDir, "preferences.txt"));
}
}  // namespace

// Members are initialized in the order World.h declares them, not in the order of this list. The
// comma expression for prefs_ relies on that: logger_ is ready, so the world can be installed
// before preferences touch the disk. The members declared after prefs_ don't exist yet at that
// moment.
World::World(Content content, WorldConfig config)
    : config_(std::move(config)),
      content_(std::move(content)),
      // The logger must be current before anything below can log.
      logger_(),
      random_(config_.seed),
      clock_(config_.clock ? config_.clock : std::make_shared<SystemClock>()),
      prefs_((InstallAsCurrent(), MakePreferences(config_))) {
  logger_.SetEcho(config_.echoLog);
  for (auto& [index, name] : content_.layers) layers_.SetName(index, name);
  activeScene_ = std::make_unique<Scene>();
  activeScene_->id_ = SceneId{nextSceneHandle_++};
  activeScene_->loaded_ = true;
  // Handles for loaded scenes count up from 1, so -1 can't collide with them.
  persistentScene_.id_ = SceneId{-1};
  persistentScene_.name_ = "DontDestroyOnLoad";
  persistentScene_.loaded_ = true;
  // Room, made once, for the usual batches and nesting of activation changes in play.
  for (int depth = 0; depth < 4; ++depth) {
    auto lists = std::make_unique<ReconcileLists>();
    lists->toDisable.reserve(64);
    lists->toEnable.reserve(64);
    reconcileLists_.push_back(std::move(lists));
  }
  FramePool::Warm();
  sortScratch_.reserve(256);
  mergeScratch_.reserve(64);
  updates_.reserve(256);
  lateUpdates_.reserve(256);
  fixedUpdates_.reserve(256);
  pendingPhase_.reserve(64);
  pendingStarts_.reserve(64);
  startBatch_.reserve(64);
  // Last, because each factory receives this world and may use any part of it.
  for (auto& make : content_.services) make(*this);
}

// Runs in the middle of construction. previous_ must stay declared before prefs_, or its default
// initializer would later reset it to null.
void World::InstallAsCurrent() {
  previous_ = gCurrent;
  gCurrent = this;
  Logger::Install(&logger_);
}

World::~World() {
  // Routines first, so that their locals' destructors still see live objects.
  routines_.StopAll();
  delayed_.Clear();
  for (auto& object : objects_) {
    if (object->transform_->parent_ == nullptr) Destroy(object.get(), 0);
  }
  DestroyPass();
  // Newest first, so that a service can still reach the older ones it was built on. The world
  // remains current until all of them are gone.
  for (auto it = services_.rbegin(); it != services_.rend(); ++it) {
    it->subsystem.reset();
    it->service.reset();
  }
  Logger::Install(previous_ ? &previous_->logger_ : nullptr);
  gCurrent = previous_;
}

// Needs an existing world. Code that may run without one should use TryCurrent, which returns
// null.
World& World::Current() {
  assert(gCurrent && "no engine world exists");
  return *gCurrent;
}

World* World::TryCurrent() { return gCurrent; }

void World::RunHooks(const std::vector<Content::Hook>& hooks, const char* when) {
  for (auto& hook : hooks) {
    // One failing hook is logged and the remaining hooks still run.
    try {
      hook.run();
    } catch (const std::exception& e) {
      logger_.Exception(e, std::string("start-up hook '") + hook.name + "' (" + when + ")");
    }
  }
}

// An unknown name fails before any hook has run. With an empty build list the load is skipped, but
// both sets of hooks run and the result is true.
bool World::Boot(std::string_view firstScene) {
  int index = 0;
  if (!firstScene.empty()) {
    index = BuildIndexOf(firstScene);
    if (index < 0) {
      logger_.Error("unknown scene '" + std::string(firstScene) + "'");
      return false;
    }
  }
  booted_ = true;
  RunHooks(content_.beforeFirstScene, "before the first scene");
  if (!content_.scenes.empty()) LoadSceneNow(index);
  RunHooks(content_.afterFirstScene, "after the first scene");
  return true;
}

// Turns variable frame time into whole steps. With a step of 0.02 and an empty accumulator, a
// frame of 0.05 runs two steps and carries 0.01 over to the next frame.
void World::FixedSteps() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  time_.fixedAccumulator += time_.deltaTime;
  const double budget = time_.maximumDeltaTime;
  double spent = 0;
  constexpr double kEpsilon = 1e-9;
  // The epsilon lets a sum that rounding left just short of a full step count as one. The
  // subtraction can then end slightly below zero, which the clamp after the loop corrects.
  while (time_.fixedAccumulator + kEpsilon >= time_.fixedDeltaTime) {
    const double dt = time_.fixedDeltaTime;  // a change inside a step applies from the next one
    if (spent + dt > budget + kEpsilon) {
      // Drop whole steps beyond the budget; the fraction carries over.
      time_.fixedAccumulator = std::fmod(time_.fixedAccumulator, dt);
      break;
    }
    time_.fixedAccumulator -= dt;
    spent += dt;
    time_.fixedTime += dt;
    ++time_.fixedStepCount;
    time_.inFixedStep = true;
    DrainStarts();
    RunPhase(Phase::Fixed);
    ForEachSubsystem([&](Subsystem& s) { s.OnFixedStep(static_cast<float>(dt)); });
    routines_.ResumePhysicsWaiters();
    time_.inFixedStep = false;
  }
  if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

void World::Frame(double dt) {
  if (dt < 0) dt = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(dt);
  time_.deltaTime = static_cast<float>(dt * time_.timeScale);
  time_.unscaledTime += dt;
  time_.realtimeSinceStartup += dt;
  time_.time += time_.deltaTime;
  // Moves a fifth of the way towards the new value: from 0.02, a frame of 0.07 gives 0.03. The
  // first frame sets it directly, so it doesn't have to climb from zero.
  time_.smoothDeltaTime = time_.frameCount == 1 ? time_.deltaTime
                                                : time_.smoothDeltaTime + 0.2f * (time_.deltaTime - time_.smoothDeltaTime);

  ForEachSubsystem([&](Subsystem& s) { s.OnInput(); });
  // Cleared once the subsystems have had their input hook, so the same raw input isn't handed to
  // them again next frame.
  input_.Clear();

  FixedSteps();

  dispatcher_.Drain();
  DrainStarts();
  RunPhase(Phase::Update);

  routines_.ResumeFramePhase(time_.frameCount, time_.time, time_.unscaledTime);
  delayed_.Run(time_.time, time_.frameCount);

  ForEachSubsystem([&](Subsystem& s) { s.OnTweens(); });
  ForEachSubsystem([&](Subsystem& s) { s.OnAnimate(); });

  // Drained again so that components created during update, routines or tweens can start before
  // the late phase.
  DrainStarts();
  RunPhase(Phase::Late);
  ForEachSubsystem([&](Subsystem& s) { s.OnLateFrame(); });

  // End of frame: due delayed destroys, destruction, then a pending scene load.
  if (!delayedDestroys_.empty()) {
    // The index advances only when an entry stays, since erasing moves the next one into its
    // place. The target is read before the erase, which invalidates d.
    for (size_t i = 0; i < delayedDestroys_.size();) {
      auto& d = delayedDestroys_[i];
      if (!d.life->object) {
        delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      } else if (time_.time + 1e-6 >= d.due) {
        Object* target = d.life->object;
        delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        Destroy(target, 0);
      } else {
        ++i;
      }
    }
  }
  DestroyPass();
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    // Reset before loading, so that a load requested by a handler during this one is kept for the
    // next frame.
    pendingLoad_ = -1;
    LoadSceneNow(index);
  }
  ForEachSubsystem([&](Subsystem& s) { s.OnEndOfFrame(); });
}

// Collects the targets first and calls them afterwards, because a handler may change the hierarchy
// being walked.
void World::BroadcastToComponents(const std::function<void(Component&)>& call) {
  std::vector<Component*> targets;
  ForEachRoot([&](GameObject* root) {
    root->VisitDepthFirst(
        [&](GameObject* go) {
          for (auto& c : go->components_) {
            if (!c->IsDestroyPending() && c->enabled_) targets.push_back(c.get());
          }
          return true;
        },
        false);
    return true;
  });
  for (auto* c : targets) {
    // Checked again, since an earlier handler in this broadcast may have destroyed or disabled
    // this component.
    if (c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
    call(*c);
  }
}

void World::NotifyPause(bool paused) {
  if (paused_ == paused) return;
  // Set before the broadcast, so handlers that ask IsPaused see the new state. A repeated notice
  // has already returned above.
  paused_ = paused;
  if (paused) prefs_.Save();
  BroadcastToComponents([&](Component& c) { Guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
  pausedEvent_.Invoke(paused);
}

void World::NotifyFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  BroadcastToComponents([&](Component& c) { Guard(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
  focusEvent_.Invoke(focused);
}

// The flag is set first, so a quit handler that calls this again returns at once. Preferences are
// saved last to include what the handlers changed.
void World::NotifyQuit() {
  if (quitting_) return;
  quitting_ = true;
  BroadcastToComponents([&](Component& c) { Guard(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
  quittingEvent_.Invoke();
  prefs_.Save();
}

// A null error stands for something thrown that isn't a std::exception, so only the place can be
// logged.
void World::LogHandlerException(Component& component, const char* handler, const std::exception* error) {
  std::string where = TypeName(component) + "." + handler + " on '" +
                      (component.GetGameObject() ? component.GetGameObject()->Name() : std::string("?")) + "'";
  if (error) {
    logger_.Exception(*error, where);
  } else {
    logger_.Error("unknown exception in " + where);
  }
}

// --- assets ---

PrefabRef World::FindPrefab(std::string_view name) const {
  // The first prefab with the name wins. A missing one gives null without a log entry, unlike
  // LoadAsset.
  for (auto& p : content_.prefabs) {
    if (p->name == name) return p;
  }
  return nullptr;
}

std::shared_ptr<void> World::LoadAsset(std::string_view name, std::type_index type, bool logMissing) {
  struct AssetCache : Service {
    std::unordered_map<std::string, std::shared_ptr<void>> loaded;
  };
  auto& cache = Get<AssetCache>();
  // The type is part of the key, so two assets may share a name if their types differ.
  std::string key = std::string(name) + "#" + type.name();
  if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second;
  for (auto& entry : content_.assets) {
    if (entry.name == name && entry.type == type) {
      auto made = entry.create();
      // Later calls share this instance until the world is destroyed. Failed lookups are not
      // cached, so they search the content again each time.
      cache.loaded.emplace(key, made);
      return made;
    }
  }
  if (logMissing) logger_.Error("unknown asset '" + std::string(name) + "'");
  return nullptr;
}

// --- content ---

Content& Content::Merge(const Content& other) {
  // Appending keeps this content's build indices valid. Merging two scenes into a list of three
  // gives them indices 3 and 4, and on equal names the earlier entry is found first.
  scenes.insert(scenes.end(), other.scenes.begin(), other.scenes.end());
  prefabs.insert(prefabs.end(), other.prefabs.begin(), other.prefabs.end());
  assets.insert(assets.end(), other.assets.begin(), other.assets.end());
  layers.insert(layers.end(), other.layers.begin(), other.layers.end());
  beforeFirstScene.insert(beforeFirstScene.end(), other.beforeFirstScene.begin(), other.beforeFirstScene.end());
  afterFirstScene.insert(afterFirstScene.end(), other.afterFirstScene.begin(), other.afterFirstScene.end());
  services.insert(services.end(), other.services.begin(), other.services.end());
  return *this;
}

}  // namespace engine

/*
 * Tests the singleton base and the hub against a real world, covering who becomes the instance,
 * who hears a broadcast, and what the hub creates, publishes and stores at boot. The stubs write
 * into a log owned by the test, so call order can be compared directly. Many checks come in pairs
 * around game.Step(), because a destroyed object leaves the registry only when the frame ends.
 * CustomHub builds hub templates with chosen modules left out, while HubContent supplies the usual
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/device/Haptics.h"
#include "engine/device/Screen.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/CanvasGroup.h"
#include "template/anim/AnimationModule.h"
#include "template/anim/AnimationSystem.h"
#include "template/anim/GameObjectSetActiveDelayedJob.h"
#include "template/core/Playframe.h"
#include "template/services/AdsModule.h"
#include "template/services/AnalyticsModule.h"
#include "template/testing/HubTestContent.h"
#include "template/ui/UIModule.h"

using namespace engine;
using namespace PlayframeNamespace;
using engine::testing::TestGame;

namespace {

struct CallLog {
  std::vector<std::string> calls;
};

// Scene singletons that write their level-closed calls into a log the test owns.
template <class Self>
struct LoggingSingleton : SingletonBehaviour<Self> {
  // When null, calls go unrecorded, so tests that do not care about order can leave it unset.
  CallLog* log = nullptr;
  std::string label;
  void OnLevelClosed() override {
    if (log) log->calls.push_back(label);
  }
};
struct StubA : LoggingSingleton<StubA> {
  Ref<GameObject> destroyOnClose;
  Ref<GameObject> watched;  // whose state at the call we note
  bool watchedWasActive = true;
  // Logs first, then notes the watched object's state, then destroys. The noted state therefore
  // shows what singletons called earlier in the same broadcast had already done.
  void OnLevelClosed() override {
    LoggingSingleton<StubA>::OnLevelClosed();
    if (watched) watchedWasActive = watched->ActiveSelf();
    if (destroyOnClose) Destroy(destroyOnClose.Get());
  }
};
// A separate type is needed because the instance slot is kept per type: a second StubA would
// remove itself, whereas a StubB can live beside the first.
struct StubB : LoggingSingleton<StubB> {};
struct Other : Component {};

// Counts creation handlers on the template's children.
struct AwakeCount : Component {
  // Must end at 1: reparenting and moving to the persistent scene may not run the handler again.
  int awakes = 0;
  void Awake() override { ++awakes; }
};

}  // namespace

// The second StubA finds a live instance in the slot and destroys only its own component. The step
// lets that removal take effect, after which the object and its Other component must still be
// there.
TEST(SingletonBehaviour, SecondInstanceRemovesItselfAndLeavesItsObject) {
  Content content;
  content.AddScene("Two", [](Scene&) {
    GameObject::Create("First")->AddComponent<StubA>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<StubA>();
    second->AddComponent<Other>();
  });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  game.Step();

  GameObject* first = GameObject::Find("First");
  GameObject* second = GameObject::Find("Second");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(StubA::Instance().Get(), first->GetComponent<StubA>());
  EXPECT_EQ(second->GetComponent<StubA>(), nullptr);
  EXPECT_NE(second->GetComponent<Other>(), nullptr);
  ASSERT_EQ(SingletonBehaviour<>::Registered().size(), 1u);
  EXPECT_EQ(SingletonBehaviour<>::Registered()[0].Get(), first->GetComponent<StubA>());
}

TEST(SingletonBehaviour, InstanceReadsAbsentAfterUnloadAndReloadMakesANewOne) {
  Content content = template_testing::HubContent();
  content.AddScene("WithStub", [](Scene&) { GameObject::Create("Stub")->AddComponent<StubA>(); });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.LoadScene("WithStub"));
  StubA* firstStub = StubA::Instance().Get();
  ASSERT_NE(firstStub, nullptr);

  ASSERT_TRUE(game.LoadScene("Second"));
  // The slot in TemplateState still exists, but its weak reference reads absent once the component
  // is gone with its scene.
  EXPECT_FALSE(StubA::Instance());

  ASSERT_TRUE(game.LoadScene("WithStub"));
  ASSERT_TRUE(StubA::Instance());
  EXPECT_EQ(StubA::Instance()->GetGameObject(), GameObject::Find("Stub"));
  const auto& registry = SingletonBehaviour<>::Registered();
  // Two entries, not three: the first stub left the registry when its scene was unloaded, and the
  // hub stayed in front because it persists.
  ASSERT_EQ(registry.size(), 2u);
  EXPECT_EQ(registry[0].Get(), Playframe::Instance().Get());
  EXPECT_EQ(registry[1].Get(), StubA::Instance().Get());
}

TEST(SingletonBehaviour, LevelClosedReachesHubThenStubsOnceEachEvenWhenOneDestroysAnother) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  CallLog log;
  GameObject* pending = GameObject::Create("Pending");
  // The 100 second delay cannot run out during the test, so only the hub's Clear can deactivate
  // the object.
  AnimationSystem<GameObjectSetActiveDelayedJob>::NewAnimation().Initialize(pending, false, 100.0f);

  auto* a = GameObject::Create("A")->AddComponent<StubA>();
  auto* b = GameObject::Create("B")->AddComponent<StubB>();
  a->log = &log;
  a->label = "A";
  b->log = &log;
  b->label = "B";
  a->watched = pending;
  // B is destroyed by A's handler in the middle of the broadcast. It must still be called, since
  // its component lives until the frame ends.
  a->destroyOnClose = b->GetGameObject();

  SingletonBehaviour<>::TriggerLevelClosed();
  // The hub ran first: its clear had already applied the pending deactivation when A was called.
  EXPECT_FALSE(a->watchedWasActive);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "B"}));
  game.Step();
  EXPECT_EQ(SingletonBehaviour<>::Registered().size(), 2u);  // hub and A; B left at its destruction
}

TEST(SingletonBehaviour, ReplacementMadeInTheFrameOfTheDestructionTakesOver) {
  TestGame game;
  // The world exists without a booted scene, so objects can be created right away.
  auto* first = GameObject::Create("First")->AddComponent<StubA>();
  Destroy(first->GetGameObject());
  // The first instance is still in the slot but is pending destruction, which counts as none, so
  // this one takes over at once. Both are registered until the step, and then only the second
  // remains.
  auto* second = GameObject::Create("Second")->AddComponent<StubA>();
  EXPECT_EQ(StubA::Instance().Get(), second);
  game.Step();
  // The first one's late destruction handler must remove only its own entry and leave the new
  // instance in place.
  EXPECT_EQ(StubA::Instance().Get(), second);
  ASSERT_EQ(SingletonBehaviour<>::Registered().size(), 1u);
  EXPECT_EQ(SingletonBehaviour<>::Registered()[0].Get(), second);
}

TEST(SingletonBehaviour, BroadcastWithEmptyRegistryCallsNothing) {
  TestGame game;
  SingletonBehaviour<>::TriggerLevelClosed();
  SingletonBehaviour<>::TriggerLevelFinished(true);
  EXPECT_TRUE(SingletonBehaviour<>::Registered().empty());
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 0u);
}

// One row of the version table: what is stored before boot, and what the session and the store
// must show afterwards.
struct VersionCase {
  const char* name;
  bool present;
  // Stores an integer in place of a string, so that the string read falls back.
  bool asInt;
  const char* stored;
  const char* previous;
  // Whether boot is expected to rewrite the stored version.
  bool written;
};

// With the app at "1.2", "same" is the one row that expects no write. "other type" must give the
// same result as "absent", a previous version of "0.0".
TEST(Playframe, SessionVersionsAndTheStoredVersion) {
  const VersionCase cases[] = {
      {"absent", false, false, "", "0.0", true},
      {"same", true, false, "1.2", "1.2", false},
      {"older", true, false, "1.1", "1.1", true},
      {"empty", true, false, "", "", true},
      {"other type", true, true, "", "0.0", true},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame::Options options;
    options.app.appVersion = "1.2";
    // A new game for each row gives it a world of its own, so no stored value carries over to the
    // next.
    TestGame game(template_testing::HubContent(), options);
    // The value has to be stored before Boot, because the start-up hook reads it there.
    if (c.present) {
      if (c.asInt) {
        Prefs::SetInt(Playframe::PREFS_GAME_VERSION, 7);
      } else {
        Prefs::SetString(Playframe::PREFS_GAME_VERSION, c.stored);
      }
    }
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(Playframe::Session().previousVersion, c.previous);
    EXPECT_EQ(Playframe::Session().currentVersion, "1.2");
    EXPECT_EQ(Prefs::GetString(Playframe::PREFS_GAME_VERSION), "1.2");
    // A write is saved at once; with no write, the test's own unsaved value is still unsaved.
    EXPECT_EQ(game.GetWorld().Prefs().HasUnsavedChanges(), c.present && !c.written);
  }
}

namespace {

// A hub template with the UI module and, when asked, analytics and animation modules of its own.
Content CustomHub(bool withAnalyticsAndAnimation, bool withUi = true) {
  Content content;
  // The flags are captured by value because the builder runs during boot, long after this function
  // has returned.
  content.AddPrefab(Playframe::TEMPLATE_NAME, [=](GameObject& root) {
    auto* hub = root.AddComponent<Playframe>();
    if (withUi) {
      GameObject* ui = GameObject::Create("UI", root.GetTransform());
      ui->AddComponent<AwakeCount>();
      hub->uiModule = ui->AddComponent<UIModule>();
    }
    if (withAnalyticsAndAnimation) {
      GameObject* analytics = GameObject::Create("Analytics", root.GetTransform());
      analytics->AddComponent<AwakeCount>();
      hub->analyticsModule = analytics->AddComponent<AnalyticsModule>();
      GameObject* animation = GameObject::Create("Animation", root.GetTransform());
      animation->AddComponent<AwakeCount>();
      hub->animationModule = animation->AddComponent<AnimationModule>();
    }
    // The hub holds no reference to this child, so it shows that detaching covers all children and
    // not just modules.
    GameObject* extra = GameObject::Create("Extra", root.GetTransform());
    extra->AddComponent<AwakeCount>();
  });
  content.BeforeFirstScene("hub", &Playframe::Initialize);
  content.AddScene("First", [](Scene&) {});
  content.AddScene("Second", [](Scene&) {});
  return content;
}

// Looks only at the roots of the persistent scene. An object still parented to the hub is not
// counted, so a result of 1 means one copy that was also detached.
int CountNamed(const char* name) {
  int n = 0;
  for (GameObject* go : World::Current().PersistentScene().Roots()) n += go->CompareName(name) ? 1 : 0;
  return n;
}

}  // namespace

// Runs the same checks on both templates: with modules preset, the hub must not add a second copy,
// and without them it must create one of each. Ads stays null in both cases, as the hub never
// makes that module.
TEST(Playframe, CreatesOnlyMissingModulesAndDetachesEveryChildAsPersistentRoot) {
  for (bool preset : {true, false}) {
    SCOPED_TRACE(preset ? "template carries the modules" : "hub creates them");
    TestGame game(CustomHub(preset));
    ASSERT_TRUE(game.Boot());
    game.Step();
    EXPECT_EQ(CountNamed("Analytics"), 1);
    EXPECT_EQ(CountNamed("Animation"), 1);
    ASSERT_TRUE(Playframe::Analytics() && Playframe::Animation() && Playframe::UI());
    EXPECT_EQ(Playframe::Ads(), nullptr);
    GameObject* hubObject = Playframe::Instance()->GetGameObject();
    EXPECT_EQ(hubObject->GetTransform()->ChildCount(), 0);
    const SceneId persistent = World::Current().PersistentScene().Id();
    for (const char* name : {"UI", "Analytics", "Animation", "Extra"}) {
      GameObject* go = GameObject::Find(name);
      ASSERT_NE(go, nullptr) << name;
      EXPECT_EQ(go->GetTransform()->Parent(), nullptr) << name;
      EXPECT_EQ(go->Scene(), persistent) << name;
      // Modules made by the hub carry no counter, so only objects built by the template are
      // checked here.
      if (auto* count = go->GetComponent<AwakeCount>()) {
        EXPECT_EQ(count->awakes, 1) << name;
      }
    }
    ASSERT_TRUE(game.LoadScene("Second"));
    EXPECT_NE(GameObject::Find("UI"), nullptr);
    EXPECT_TRUE(Playframe::Instance());
  }
}

TEST(Playframe, HubSetsTheDeviceUp) {
  TestGame game(CustomHub(false));
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(Screen::SleepTimeoutSeconds(), SleepTimeout::NeverSleep);
  EXPECT_TRUE(Haptics::IsInitialized());
  EXPECT_EQ(Playframe::Instance()->GetGameObject()->Scene(), World::Current().PersistentScene().Id());
}

// Module creation gives up before making anything, but the rest of Awake still runs, so the hub
// remains the live instance while UI() reads null.
TEST(Playframe, TemplateWithoutUiLogsAndCreatesNothing) {
  TestGame game(CustomHub(false, /*withUi*/ false));
  ASSERT_TRUE(game.Boot());
  game.Step();
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no UI module"));
  EXPECT_EQ(CountNamed("Analytics"), 0);
  EXPECT_EQ(Playframe::UI(), nullptr);
  EXPECT_TRUE(Playframe::Instance());
}

TEST(Playframe, MissingTemplateStopsTheHook) {
  Content content;
  content.BeforeFirstScene("hub", &Playframe::Initialize);
  content.AddScene("First", [](Scene&) {});
  TestGame game(std::move(content));
  // Boot still succeeds: the exception ends the hook and is logged, and the scene loads without a
  // hub.
  ASSERT_TRUE(game.Boot());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "object template 'Playframe' not found") ||
              game.Log().Contains(LogLevel::Error, "object template 'Playframe' not found"));
  EXPECT_FALSE(Playframe::Instance());
}

TEST(Playframe, SecondHubDoesNotRepublish) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  UIModule* ui = Playframe::UI();
  // Calling the hook by hand makes a second hub, whose Awake returns before Publish because the
  // first is still the instance. The published UI pointer must therefore stay the same.
  Playframe::Initialize();
  game.Step();
  EXPECT_EQ(Playframe::UI(), ui);
  EXPECT_EQ(CountNamed("Playframe"), 2);  // the copy's object stays, without its hub component
}

/*
 * Exercises the world beyond component order: fixed steps, scene loads, delayed and named calls,
 * posts from other threads, preferences on disk and startup hooks. Static entry points such as
 * Time, Prefs and SceneManager act on the current world, so a test creates its TestGame or World
 * before using them. The preference tests go further and end a world by kill, quit or plain
 * destruction, then open another on the same directory to see what was stored.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/testing/Fixtures.h"
#include "engine/testing/HandlerTrace.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

using Logged = engine::testing::TracedComponent;
using engine::testing::HandlerTrace;

TEST(FixedSteps, AccumulatorCountsStepsAndAStepChangeCausesNoBurst) {
  TestGame game;
  game.Boot();
  game.Step(60);
  // 60 frames of 1/60 s make one second, and 1 / 0.02 = 50 steps.
  EXPECT_EQ(Time::FixedStepCount(), 50);
  Time::SetFixedDeltaTime(0.005f);
  for (int i = 0; i < 30; ++i) {
    int64_t before = Time::FixedStepCount();
    game.Step(1);
    int64_t steps = Time::FixedStepCount() - before;
    // A frame now holds (1/60) / 0.005 = 3.33 steps, so the remainder carried over makes it 3 or
    // 4. A larger count just after the change would mean that old time was being converted at the
    // new step size.
    EXPECT_TRUE(steps == 3 || steps == 4) << "frame " << i << " ran " << steps;
  }
}

TEST(FixedSteps, AtMostAThirdOfASecondOfStepsPerFrame) {
  TestGame game;
  game.Boot();
  int64_t before = Time::FixedStepCount();
  game.GetWorld().Frame(2.0);  // a long hitch
  EXPECT_EQ(Time::FixedStepCount() - before, 16);  // floor((1/3) / 0.02)
  before = Time::FixedStepCount();
  game.Step(1);
  // One frame is worth 0.83 of a step. Had the time beyond the cap been kept, this frame would run
  // up to the cap again.
  EXPECT_LE(Time::FixedStepCount() - before, 2) << "the dropped time does not come back later";
}

TEST(FixedSteps, DeltaReadsTheFixedStepInsideFixedUpdate) {
  struct Probe : Component {
    // Starts at a value no step can have, so a FixedUpdate that never ran fails the check.
    float seen = -1;
    void FixedUpdate() override { seen = Time::DeltaTime(); }
  };
  TestGame game;
  game.Boot();
  auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  // Three frames are 0.05 s, enough for at least one 0.02 s step.
  game.Step(3);
  EXPECT_FLOAT_EQ(probe->seen, 0.02f);
  // Outside the fixed step the same call reads the frame's delta again.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60.0f);
}

struct Persistent : Component {
  int ticks = 0;
  void Start() override {
    // The component is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A captured this would live in the temporary lambda, which is gone when the routine
    // resumes.
    StartRoutine([](Persistent* self) -> Routine {
      for (;;) {
        // Ticks once when started and once per resumed frame, so the count shows whether a scene
        // load interrupted the routine.
        ++self->ticks;
        co_await NextFrame{};
      }
    }(this));
  }
};

struct LoadsOnUpdate : Logged {
  using Logged::Logged;
  void Update() override {
    // Records the update before requesting the load. The request repeats on each update, but the
    // object does not live to see a second one.
    Logged::Update();
    SceneManager::LoadScene("B");
  }
};

TEST(Scenes, LoadOrderAndPersistentObjectsKeepTheirRoutines) {
  // Declared before the game, so that handlers and the subscriptions below never outlive the list
  // they write to.
  HandlerTrace log;
  std::vector<std::string>& trace = log.lines;
  Content content;
  content.AddScene("A", [](Scene&) { GameObject::Create("a")->AddComponent<LoadsOnUpdate>("a"); });
  content.AddScene("B", [](Scene&) { GameObject::Create("b")->AddComponent<Logged>("b"); });
  TestGame game(content);
  // Subscriptions need a current world, so they come after the TestGame; whatever booting scene A
  // records is cleared further down.
  SceneManager::SceneUnloaded().Add([&](const Scene& s) { trace.push_back("unloaded " + s.Name()); });
  SceneManager::ActiveSceneChanged().Add(
      [&](const Scene& from, const Scene& to) { trace.push_back("changed " + from.Name() + "->" + to.Name()); });
  game.Boot();
  GameObject* keeper = GameObject::Create("Keeper");
  auto* p = keeper->AddComponent<Persistent>();
  DontDestroyOnLoad(keeper);
  trace.clear();
  game.Step(1);  // a updates, requests B; the load runs at the end of this frame
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
  game.Step(1);
  // Scene A finishes its whole frame before it is torn down, and b is awake before listeners hear
  // of the change. b.Start waits for the next frame, and the old scene's name is still readable in
  // the event.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy",
                                             "unloaded A", "b.Awake", "b.OnEnable", "changed A->B", "b.Start",
                                             "b.Update", "b.LateUpdate"}));
  EXPECT_TRUE(IsAlive(keeper));
  EXPECT_EQ(p->ticks, 2) << "started in frame 1, resumed in frame 2, across the load";
  EXPECT_EQ(keeper->Scene(), SceneManager::PersistentScene().Id());
  EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
}

TEST(Scenes, BuildListLookupsAndUnknownNames) {
  Content content;
  // A null builder gives a scene without content. Build indices follow the order of the calls:
  // Splash is 0 and Game is 1.
  content.AddScene("Splash", nullptr).AddScene("Game", nullptr);
  TestGame game(content);
  game.Boot();
  EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 2);
  EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(1), "Game");
  EXPECT_EQ(SceneManager::GetBuildIndexByName("Game"), 1);
  EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(7), "");
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::LoadScene(9));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "Nowhere"));
  // A refused load must leave nothing queued, so after a full frame the first scene is still
  // active.
  game.Step(1);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Splash");
}

TEST(Scenes, PersistingAChildKeepsItsRoot) {
  TestGame game(Content{}.AddScene("One", nullptr).AddScene("Two", nullptr));
  game.Boot();
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->GetTransform());
  GameObject* grandchild = GameObject::Create("Grandchild", child->GetTransform());
  // Marking a grandchild persists the whole tree from its root. The object is not detached, so its
  // ancestors have to survive the load with it.
  DontDestroyOnLoad(grandchild);
  game.LoadScene("Two");
  EXPECT_TRUE(IsAlive(root));
  EXPECT_EQ(grandchild->GetTransform()->Root(), root->GetTransform());
}

TEST(Scenes, TimeSinceSceneLoad) {
  TestGame game(Content{}.AddScene("One", nullptr).AddScene("Two", nullptr));
  game.Boot();
  game.Step(30);
  game.LoadScene("Two");
  game.Step(6);
  // Six frames after the load are 6/60 = 0.1 s. The 30 frames before it would add another 0.5 s if
  // the clock did not restart.
  EXPECT_NEAR(Time::TimeSinceSceneLoad(), 0.1f, 1e-5f);
}

struct Caller : Component {
  std::vector<double> foo, bar;
  // Registering in the constructor makes both names callable as soon as AddComponent returns.
  Caller() {
    RegisterMethod("Foo", std::function<void()>([this] { foo.push_back(Time::TimeSinceStart()); }));
    RegisterMethod("Bar", std::function<void()>([this] { bar.push_back(Time::TimeSinceStart()); }));
  }
};

TEST(DelayedCalls, CancelStopsAPendingCallAndRepeatingCallsRunWhileInactive) {
  TestGame game;
  game.Boot();
  auto* c = GameObject::Create("Caller")->AddComponent<Caller>();
  c->Invoke("Foo", 1.0f);
  c->InvokeRepeating("Bar", 1.0f, 1.0f);
  game.StepSeconds(0.5);
  EXPECT_TRUE(c->IsInvoking("Foo"));
  // At 0.5 s Foo, due at 1.0 s, is still pending, so the cancel really removes something.
  c->CancelInvoke("Foo");
  EXPECT_FALSE(c->IsInvoking("Foo"));
  game.StepSeconds(1.0);
  c->GetGameObject()->SetActive(false);
  // The object goes inactive at 1.5 s and time runs on to 3.1 s, so the calls at 2.0 and 3.0 s
  // happen while it is inactive.
  game.StepSeconds(1.6);
  EXPECT_TRUE(c->foo.empty());
  ASSERT_EQ(c->bar.size(), 3u);
  EXPECT_NEAR(c->bar[0], 1.0, 1e-4);
  EXPECT_NEAR(c->bar[1], 2.0, 1e-4);
  EXPECT_NEAR(c->bar[2], 3.0, 1e-4);
  Destroy(c->GetGameObject());
  game.StepSeconds(2);
  // Destroying the owner must also remove its repeating call; otherwise the queue would keep an
  // entry for a dead component.
  EXPECT_EQ(game.GetWorld().Delayed().Count(), 0u);
}

TEST(DelayedCalls, ZeroPeriodFiresEveryFrame) {
  TestGame game;
  game.Boot();
  auto* c = GameObject::Create("Caller")->AddComponent<Caller>();
  c->InvokeRepeating("Bar", 0, 0);
  game.Step(5);
  // A zero period is due again at once, so it has to be limited to one call per frame: five
  // frames, five calls.
  EXPECT_EQ(c->bar.size(), 5u);
}

struct Receiver : Component {
  std::vector<std::string> got;
  // Each handler declares its parameter type, which the sent argument is converted to or refused
  // for.
  Receiver() {
    RegisterMethod("Text", std::function<void(const std::string&)>([this](const std::string& s) { got.push_back(s); }));
    RegisterMethod("Count", std::function<void(int)>([this](int n) { got.push_back(std::to_string(n)); }));
  }
};

TEST(NamedMethods, MessagesReachEveryReceiverEnabledOrNotAndBadArgumentsAreLogged) {
  TestGame game;
  game.Boot();
  GameObject* o = GameObject::Create("Native");
  auto* a = o->AddComponent<Receiver>();
  auto* b = o->AddComponent<Receiver>();
  b->SetEnabled(false);
  // The result counts the receivers reached, and the disabled one is included.
  EXPECT_EQ(GameObject::Find("Native")->SendMessage("Text", std::string("hello")), 2);
  EXPECT_EQ(a->got, std::vector<std::string>{"hello"});
  EXPECT_EQ(b->got, std::vector<std::string>{"hello"});
  // A float is accepted where an int is expected: 2.0f arrives as 2.
  EXPECT_EQ(o->SendMessage("Count", 2.0f), 2);
  EXPECT_EQ(a->got.back(), "2");
  o->SendMessage("Count", std::string("x"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "cannot take a text"));
  EXPECT_EQ(o->SendMessage("Missing"), 0);
}

TEST(Dispatcher, PostsFromManyThreadsRunOnTheMainThreadInOneFrameInPerThreadOrder) {
  TestGame game;
  game.Boot();
  std::vector<std::pair<int, int>> ran;
  std::thread::id mainThread = std::this_thread::get_id();
  bool allOnMain = true;
  MainThreadDispatcher& dispatcher = MainThread::Dispatcher();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 250; ++i) {
        dispatcher.Post([&, t, i] {
          // The posted calls touch ran and allOnMain without a lock, which relies on their running
          // on the main thread, the very thing checked here.
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          ran.emplace_back(t, i);
        });
      }
    });
  }
  // Joining first guarantees that all 4 * 250 posts are queued before the step, so one frame must
  // run every one of them.
  for (auto& th : threads) th.join();
  game.Step(1);
  ASSERT_EQ(ran.size(), 1000u);
  EXPECT_TRUE(allOnMain);
  std::vector<int> next(4, 0);
  // next[t] is the index expected from thread t. Threads may interleave freely, but each one's own
  // posts must come out as 0, 1, 2 and so on.
  for (auto [t, i] : ran) EXPECT_EQ(i, next[static_cast<size_t>(t)]++);
}

class PrefsOnDisk : public ::testing::Test {
 protected:
  engine::testing::TempDir temp{"brisko-prefs"};
  // Reads temp, so it has to be declared after it.
  std::string dir = temp.Path();

  // Runs `body` in a child process with its own world on `dir`; returns the wait status.
  int InChild(const std::function<void()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
      body();
      // _exit skips destructors and exit handlers, so the child neither removes the parent's
      // temporary directory nor carries on with the remaining tests.
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  WorldConfig Config() {
    WorldConfig c;
    c.dataDir = dir;
    c.echoLog = false;
    return c;
  }
};

TEST_F(PrefsOnDisk, TemporariesOfAKilledWriterAreRemovedAtStart) {
  // A child that died mid-save leaves its temporary; a live writer's and unrelated files stay.
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  // Reaping the child makes sure its process id no longer names a process when the world starts.
  waitpid(dead, nullptr, 0);
  const std::string deadTemp = dir + "/configuration.dat.tmp-" + std::to_string(dead) + "-0";
  // Uses the parent process's id, which belongs to a live process other than this one.
  const std::string liveTemp = dir + "/preferences.txt.tmp-" + std::to_string(getppid()) + "-3";
  const std::string lookalike = dir + "/notes.tmp-x-1";
  FileSystem::CreateDirectories(dir);
  for (const std::string& path : {deadTemp, liveTemp, lookalike}) ASSERT_TRUE(FileSystem::WriteTextAtomic(path, "half"));
  {
    // Construction alone does the cleanup; the world is closed again before the files are checked.
    World world({}, Config());
  }
  EXPECT_FALSE(FileSystem::Exists(deadTemp));
  EXPECT_TRUE(FileSystem::Exists(liveTemp));
  EXPECT_TRUE(FileSystem::Exists(lookalike));
}

TEST_F(PrefsOnDisk, AKillLosesOnlyUnsavedWritesAndQuitFlushes) {
  int status = InChild([&] {
    World world({}, Config());
    Prefs::SetInt("A", 1);
    Prefs::Save();
    Prefs::SetInt("B", 2);
    // SIGKILL cannot be caught, so no destructor or late flush gets a chance to store B.
    raise(SIGKILL);
  });
  // Confirms that the child died by signal and did not return normally from the body.
  EXPECT_TRUE(WIFSIGNALED(status));
  {
    World world({}, Config());
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_FALSE(Prefs::HasKey("B"));
  }
  InChild([&] {
    World world({}, Config());
    Prefs::SetInt("B", 2);
    // Stores B without an explicit Save.
    world.NotifyQuit();
  });
  World world({}, Config());
  EXPECT_EQ(Prefs::GetInt("A"), 1);
  EXPECT_EQ(Prefs::GetInt("B"), 2);
}

TEST_F(PrefsOnDisk, PauseFlushes) {
  {
    World world({}, Config());
    Prefs::SetString("name", "x");
    // Stores what was set so far; the write after it shows that destroying a world does not save
    // by itself.
    world.NotifyPause(true);
    Prefs::SetString("later", "y");  // never saved: the world ends without quit
  }
  World world({}, Config());
  EXPECT_EQ(Prefs::GetString("name"), "x");
  EXPECT_FALSE(Prefs::HasKey("later"));
}

TEST(WorldReset, EachWorldStartsClean) {
  // The second pass is the real check: the first leaves behind a stored key, a changed time scale
  // and an object.
  for (int run = 0; run < 2; ++run) {
    TestGame game;
    game.Boot();
    EXPECT_EQ(game.GetWorld().ObjectCount(), 0u);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Prefs::HasKey("k"));
    float first = Random::Value();
    {
      // When this inner game ends, the outer world is current again, so the writes below go to the
      // outer one.
      TestGame fresh;  // a nested world is current for its lifetime
      EXPECT_FLOAT_EQ(Random::Value(), first) << "same seed, same first value";
    }
    Prefs::SetInt("k", 1);
    Time::SetTimeScale(3);
    GameObject::Create("leftover");
    game.Step(2);
  }
  EXPECT_EQ(World::TryCurrent(), nullptr);
}

TEST(Hooks, BeforeAndAfterTheFirstScene) {
  std::vector<std::string> trace;
  Content content;
  content.BeforeFirstScene("hub", [&] {
    trace.push_back("before " + SceneManager::GetActiveScene().Name());
    // Made persistent because it exists before the first scene does; it must still be found after
    // boot.
    DontDestroyOnLoad(GameObject::Create("Hub"));
  });
  content.AddScene("Splash", [&](Scene&) { trace.push_back("build Splash"); });
  content.AfterFirstScene("setup", [&] { trace.push_back("after " + SceneManager::GetActiveScene().Name()); });
  TestGame game(content);
  // Subscribed before Boot, because the first scene's activation also raises this event.
  SceneManager::ActiveSceneChanged().Add([&](const Scene&, const Scene& to) { trace.push_back("changed " + to.Name()); });
  game.Boot();
  EXPECT_EQ(trace, (std::vector<std::string>{"before ", "build Splash", "changed Splash", "after Splash"}));
  EXPECT_NE(GameObject::Find("Hub"), nullptr);
}

}  // namespace

namespace {
struct EarlyService : engine::Subsystem {
  int inputs = 0;
  void OnInput() override { ++inputs; }
};

TEST(Services, ContentServicesExistFromTheStartAndSeeTheFirstFrame) {
  engine::testing::TestGame game(Content{}.AddService<EarlyService>());
  // Checked before Boot, so the service has to come from constructing the game.
  ASSERT_NE(game.GetWorld().TryGet<EarlyService>(), nullptr);
  game.Boot();
  game.Step(1);
  // Exactly one input call for one step shows that booting does not run an input pass of its own.
  EXPECT_EQ(game.GetWorld().TryGet<EarlyService>()->inputs, 1);
}
}  // namespace

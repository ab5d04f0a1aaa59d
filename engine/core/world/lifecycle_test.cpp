/*
 * Pins the order in which a world calls component handlers: waking, enabling, starting, updating,
 * disabling and destroying. Tests boot a TestGame, build objects, step frames and compare what the
 * handlers recorded with an expected sequence. Activation and component creation run their
 * handlers inside the call itself, while starts and updates wait for a step, so where a test
 * clears its record decides which phase it checks. The last tests record integers instead of text,
 * which lets one of them count allocations during activation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HandlerTrace.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

using Logged = engine::testing::TracedComponent;
using engine::testing::HandlerTrace;

void Trace(const std::string& line) { HandlerTrace::Add(line); }

// The negative order puts this type's handlers ahead of those of a plain Logged, even when its
// object was created later.
struct EarlyLogged : Logged {
  static constexpr int executionOrder = -10;
  using Logged::Logged;
};

class Lifecycle : public ::testing::Test {
 protected:
  // The fixture outlives the TestGame local to each test body, so the record is still there while
  // that game is torn down.
  HandlerTrace log;
  // Refers to storage inside log, so log must stay declared before it: members are initialized in
  // declaration order.
  std::vector<std::string>& trace = log.lines;
  std::vector<std::string> Matching(const std::string& suffix) const { return log.EndingWith(suffix); }
};

// Root P has children A, with two components, and B, with one. The expected walk is P, A.a1, A.a2,
// B: parent first, then components in the order added, then siblings in the order created.
PrefabRef FamilyPrefab() {
  return MakePrefab("P", [](GameObject& root) {
    root.AddComponent<Logged>("P");
    GameObject* a = GameObject::Create("A", root.GetTransform());
    a->AddComponent<Logged>("A.a1");
    a->AddComponent<Logged>("A.a2");
    GameObject* b = GameObject::Create("B", root.GetTransform());
    b->AddComponent<Logged>("B");
  });
}

TEST_F(Lifecycle, ActiveCopyRunsCreationAndEnableInHierarchyOrderBeforeReturning) {
  TestGame game;
  game.Boot();
  GameObject* copy = Instantiate(FamilyPrefab());
  ASSERT_NE(copy, nullptr);
  // Awake and OnEnable run as a pair per component: A.a1 is enabled before A.a2 is even awakened.
  // Waking the whole copy first and enabling it afterwards would fail this comparison.
  EXPECT_EQ(trace, (std::vector<std::string>{"P.Awake", "P.OnEnable", "A.a1.Awake", "A.a1.OnEnable", "A.a2.Awake",
                                             "A.a2.OnEnable", "B.Awake", "B.OnEnable"}));
  // Drops the creation calls, so that front() below speaks for the stepped frame alone.
  trace.clear();
  game.Step(1);
  EXPECT_EQ(Matching(".Start"), (std::vector<std::string>{"P.Start", "A.a1.Start", "A.a2.Start", "B.Start"}));
  EXPECT_EQ(trace.front(), "P.Start") << "starts run before the first update";
}

TEST_F(Lifecycle, InactiveCopyWaitsForActivation) {
  TestGame game;
  game.Boot();
  GameObject* copy = InstantiateInactive(FamilyPrefab());
  // Stepping frames must not wake an inactive copy; only SetActive below does, and its handlers
  // have run by the time it returns.
  game.Step(3);
  EXPECT_TRUE(trace.empty());
  copy->SetActive(true);
  EXPECT_EQ(trace.front(), "P.Awake");
  EXPECT_EQ(trace[1], "P.OnEnable");
  game.Step(1);
  auto starts = Matching(".Start");
  ASSERT_EQ(starts.size(), 4u);
  // creation, enable, start, in that order, for every component
  for (std::string label : {"P", "A.a1", "A.a2", "B"}) {
    // A missing entry yields trace.size(), past every real index. A lost OnEnable would therefore
    // still pass the first comparison but fail the second, and a lost Start is caught by the count
    // above.
    auto at = [&](const std::string& h) { return std::find(trace.begin(), trace.end(), label + h) - trace.begin(); };
    EXPECT_LT(at(".Awake"), at(".OnEnable")) << label;
    EXPECT_LT(at(".OnEnable"), at(".Start")) << label;
  }
}

TEST_F(Lifecycle, ExecutionOrderBeatsHierarchyOrder) {
  Content content;
  content.AddScene("Ordered", [](Scene&) {
    // Y is created first, so hierarchy order alone would favour it. For X to awaken first, waking
    // has to wait until the scene builder has made both objects.
    GameObject::Create("Y")->AddComponent<Logged>("Y");
    GameObject::Create("X")->AddComponent<EarlyLogged>("X");
  });
  TestGame game(content);
  game.Boot();
  game.Step(1);
  auto index = [&](const std::string& l) { return std::find(trace.begin(), trace.end(), l) - trace.begin(); };
  EXPECT_LT(index("X.Awake"), index("Y.Awake"));
  EXPECT_LT(index("X.Start"), index("Y.Start"));
  EXPECT_LT(index("X.Update"), index("Y.Update"));
}

// Activates another object from inside the start pass. The target is assigned after AddComponent,
// which is early enough because Start does not run until the next step.
struct ActivatesInStart : Component {
  GameObject* target = nullptr;
  void Start() override {
    Trace("S.Start");
    target->SetActive(true);
  }
  void Update() override { Trace("S.Update"); }
};

TEST_F(Lifecycle, ObjectActivatedInsideAStartIsStartedInTheSamePass) {
  TestGame game;
  game.Boot();
  GameObject* o = GameObject::Create("O");
  o->SetActive(false);
  o->AddComponent<Logged>("O");
  GameObject::Create("S")->AddComponent<ActivatesInStart>()->target = o;
  game.Step(1);
  // SetActive runs O.Awake and O.OnEnable inside S.Start, and the pass then picks up O before any
  // update. If O's start waited a frame, O.Start would be missing between O.OnEnable and S.Update.
  EXPECT_EQ(trace, (std::vector<std::string>{"S.Start", "O.Awake", "O.OnEnable", "O.Start", "S.Update", "O.Update",
                                             "O.LateUpdate"}));
}

struct DestroysInUpdate : Component {
  GameObject* victim = nullptr;
  Ref<GameObject> handle;
  // Lets the test pick the frame of the destruction, after both objects have had their starts.
  bool armed = false;
  bool destroyed = false;
  void Update() override {
    // The raw victim pointer is never cleared, so the destroyed flag is what keeps later frames
    // from using it once the object is gone.
    if (armed && !destroyed) {
      destroyed = true;
      handle = victim;
      Destroy(victim);
    }
  }
  // Reports through the handle, not the raw pointer, because the handle can be tested after the
  // object's death. It traces every frame, armed or not.
  void LateUpdate() override { Trace(std::string("late sees victim ") + (handle ? "present" : "absent")); }
};

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  TestGame game;
  game.Boot();
  auto* killer = GameObject::Create("Killer")->AddComponent<DestroysInUpdate>();
  GameObject* victim = GameObject::Create("Victim");
  victim->AddComponent<Logged>("V");
  killer->victim = victim;
  game.Step(1);  // starts
  trace.clear();
  killer->armed = true;
  game.Step(1);
  // The killer updates first, so the victim gets no update and no late call in that frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"late sees victim present", "V.OnDisable", "V.OnDestroy"}));
  EXPECT_FALSE(killer->handle);
  trace.clear();
  game.Step(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"late sees victim absent"}));
}

TEST_F(Lifecycle, ComponentsOnInactiveObjectsGetNoCreationHandlerUntilActivated) {
  TestGame game;
  game.Boot();
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("Child", parent->GetTransform());
  child->AddComponent<Logged>("C");
  EXPECT_TRUE(trace.empty());
  // The child's own flag stays on under an inactive parent; only the effective state, which also
  // depends on its ancestors, is off.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  trace.clear();
  parent->SetActive(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"C.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameCallsButKeepsNamedMethods) {
  TestGame game;
  game.Boot();
  auto* c = GameObject::Create("Obj")->AddComponent<Logged>("L");
  int hits = 0;
  c->RegisterMethod("Hit", std::function<void()>([&] { ++hits; }));
  game.Step(1);
  c->SetEnabled(false);
  // Clears after disabling, so that L.OnDisable does not count as a frame call.
  trace.clear();
  game.Step(2);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(c->GetGameObject()->SendMessage("Hit"), 1);
  EXPECT_EQ(hits, 1);
  c->SetEnabled(true);
  game.Step(1);
  // Enabling again repeats neither Awake nor Start: the list opens with OnEnable and goes straight
  // to the updates.
  EXPECT_EQ(trace, (std::vector<std::string>{"L.OnEnable", "L.Update", "L.LateUpdate"}));
}

struct Thrower : Component {
  int updates = 0;
  void Update() override {
    // Counts before throwing, so updates is the number of calls, not of completed ones.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(Lifecycle, ExceptionInAHandlerIsLoggedAndTheFrameGoesOn) {
  TestGame game;
  game.Boot();
  auto* thrower = GameObject::Create("Bad")->AddComponent<Thrower>();
  GameObject::Create("Good")->AddComponent<Logged>("G");
  game.Step(2);
  // Two calls in two frames show that a throwing component stays in the update list.
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "G.Update"), 2);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "boom"));
  // The entry names the component type, the handler and the object.
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "Thrower.Update on 'Bad'"));
}

TEST_F(Lifecycle, DeadHandleTestsAbsentAndCallingThroughItIsACheckedError) {
  TestGame game;
  game.Boot();
  Ref<Logged> handle = GameObject::Create("Gone")->AddComponent<Logged>("X");
  Destroy(handle->GetGameObject());
  EXPECT_TRUE(handle);  // present until the end of the frame
  game.Step(1);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_THROW(handle->Enabled(), std::logic_error);
}

struct Singleton : Component {
  // Static, so it outlasts any one world; the test resets it at both ends to keep a handle from
  // leaking between tests.
  static inline Ref<Singleton> instance;
  void Awake() override {
    // A handle to a destroyed component tests false, so a newcomer takes over from a dead instance
    // and only yields to a live one.
    if (instance && instance.Get() != this) {
      Destroy(this);
      return;
    }
    instance = this;
  }
};

TEST_F(Lifecycle, DuplicateDestroysOnlyItsOwnComponentAndGetsNoEnable) {
  TestGame game;
  game.Boot();
  Singleton::instance.Reset();
  auto* first = GameObject::Create("First")->AddComponent<Singleton>();
  GameObject* secondObject = GameObject::Create("Second");
  auto* second = secondObject->AddComponent<Singleton>();
  Ref<Singleton> secondHandle = second;
  game.Step(1);
  EXPECT_EQ(Singleton::instance.Get(), first);
  EXPECT_FALSE(secondHandle);
  EXPECT_TRUE(IsAlive(secondObject));
  EXPECT_EQ(secondObject->GetComponent<Singleton>(), nullptr);
  Singleton::instance.Reset();
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
  TestGame game;
  game.Boot();
  Ref<GameObject> o = GameObject::Create("Later");
  Destroy(o.Get(), 1.0f);
  Time::SetTimeScale(0.5f);
  // Scaled time is 1.5 * 0.5 = 0.75 s here, short of the 1 s delay; the next 0.6 s brings it to
  // 1.05 s.
  game.StepSeconds(1.5);
  EXPECT_TRUE(o);
  game.StepSeconds(0.6);
  EXPECT_FALSE(o);
}

}  // namespace

namespace {
TEST(LifecycleEdges, AChildMadeUnderADyingParentNeverStartsAndDiesWithIt) {
  engine::testing::HandlerTrace log;
  TestGame game;
  game.Boot();
  GameObject* parent = GameObject::Create("Parent");
  Destroy(parent);
  Ref<GameObject> child = GameObject::Create("Child", parent->GetTransform());
  child->AddComponent<engine::testing::TracedComponent>("C");
  game.Step(1);
  EXPECT_FALSE(child);
  // An empty record means the child's component was not even awakened, although it was added while
  // the dying parent still existed.
  EXPECT_TRUE(log.lines.empty());
}
}  // namespace

namespace {

// Records handler calls into a fixed list, so that recording allocates nothing.
struct CallLog {
  int calls[64] = {};
  int count = 0;
  void Add(int id) {
    // Calls beyond 64 are dropped, so a test has to Take often enough to stay below that.
    if (count < 64) calls[count++] = id;
  }
  // Builds a vector and so allocates; call it outside a counted stretch.
  std::vector<int> Take() {
    std::vector<int> out(calls, calls + count);
    count = 0;
    return out;
  }
};

struct Numbered : Component {
  CallLog* log = nullptr;
  int id = 0;
  GameObject* toggle = nullptr;  // switched on from this enable handler: a nested activation
  void OnEnable() override {
    if (log) log->Add(id);  // unset while AddComponent enables it on an active object
    if (toggle) toggle->SetActive(true);
  }
  void OnDisable() override {
    // Switches the other object off again, so that the next activation nests once more. Without
    // this, 5 would be missing from every round after the first.
    if (toggle) toggle->SetActive(false);
  }
  // The offset tells updates from enables: 103 is an update of component 3, while 3 is its enable.
  void Update() override { log->Add(100 + id); }
};
struct EarlyNumbered : Numbered {
  static constexpr int executionOrder = -5;
};
struct LateNumbered : Numbered {
  static constexpr int executionOrder = 5;
};

template <class T>
T* AddNumbered(GameObject& go, CallLog& log, int id) {
  // On an inactive object the fields below are set before the first enable, so that enable gets
  // recorded.
  auto* c = go.AddComponent<T>();
  c->log = &log;
  c->id = id;
  return c;
}

}  // namespace

TEST(LifecycleInPlay, ActivationChangesKeepTheirOrderAndAllocateNothingOnceWarm) {
  CallLog log;
  TestGame game;
  game.Boot();
  GameObject* root = GameObject::Create("Root");
  root->SetActive(false);
  AddNumbered<LateNumbered>(*root, log, 1);
  Numbered* two = AddNumbered<Numbered>(*root, log, 2);
  GameObject* child = GameObject::Create("Child", root->GetTransform());
  AddNumbered<EarlyNumbered>(*child, log, 3);
  AddNumbered<Numbered>(*child, log, 4);
  GameObject* other = GameObject::Create("Other");
  other->SetActive(false);
  AddNumbered<Numbered>(*other, log, 5);
  two->toggle = other;

  // Execution order first, then the walk order (parent first, add order); the nested
  // activation from 2's enable runs inside it.
  const std::vector<int> expected{3, 2, 5, 4, 1};
  // This first round is not counted: it awakens the components and lets reused storage grow.
  root->SetActive(true);
  EXPECT_EQ(log.Take(), expected);
  root->SetActive(false);
  game.Step(1);
  log.Take();

  uint64_t allocations = 0;
  for (int round = 0; round < 3; ++round) {
    engine::testing::AllocationCounter::Start();
    root->SetActive(true);
    allocations += engine::testing::AllocationCounter::Stop();
    EXPECT_EQ(log.Take(), expected) << "round " << round;
    // Counting restarts here because the Take and the comparison above allocate on their own
    // account.
    engine::testing::AllocationCounter::Start();
    root->SetActive(false);
    game.Step(1);
    allocations += engine::testing::AllocationCounter::Stop();
    log.Take();
  }
  EXPECT_EQ(allocations, 0u);
}

TEST(LifecycleInPlay, ComponentsAwokenInLaterFramesJoinTheUpdatesInExecutionOrder) {
  CallLog log;
  TestGame game;
  game.Boot();
  GameObject* a = GameObject::Create("A");
  AddNumbered<Numbered>(*a, log, 1);
  AddNumbered<LateNumbered>(*a, log, 2);
  game.Step(1);
  GameObject* b = GameObject::Create("B");
  AddNumbered<EarlyNumbered>(*b, log, 3);
  AddNumbered<Numbered>(*b, log, 4);
  AddNumbered<LateNumbered>(*b, log, 5);
  game.Step(1);
  log.Take();
  // Both objects already took part in the previous step, so this frame shows the settled order:
  // B's components are merged among A's, not appended after them.
  game.Step(1);
  // Order -5, then 0 by awakening, then 5 by awakening.
  EXPECT_EQ(log.Take(), (std::vector<int>{103, 101, 104, 102, 105}));
}

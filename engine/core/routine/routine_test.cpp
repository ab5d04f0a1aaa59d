/*
 * Checks routines by stepping a test game: when each kind of wait resumes, what ends a routine,
 * and what happens to its frame. The fixture boots a game and makes one host component, so a
 * routine started in a test body begins at frame 0 and the expected frame numbers count from
 * there. The coroutines write flags, counters or traces through references to the test's locals,
 * which the test compares after a known number of steps.
 */
#include <gtest/gtest.h>
#include <utility>

#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

struct Host : Component {};

// Placed in a coroutine frame, it counts its destructions, which happen both when the body ends
// and when a suspended frame is destroyed. A count of one per routine shows that the frame was
// neither leaked nor destroyed twice.
struct Guard {
  int* count;
  ~Guard() { ++*count; }
};

class Routines : public ::testing::Test {
 protected:
  TestGame game;
  Host* host = nullptr;
  void SetUp() override {
    game.Boot();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  int64_t Frame() const { return game.Frame(); }
};

TEST_F(Routines, StartRunsSynchronouslyAndAZeroWaitLastsAFrame) {
  bool flag = false;
  int64_t resumedAt = -1;
  struct Starter : Component {
    std::function<void()> onStart;
    void Start() override { onStart(); }
  };
  auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
  starter->onStart = [&] {
    // The coroutine lambda takes arguments, not captures: the frame keeps its own copies of
    // parameters, while captures would live in the closure, a temporary that is gone before the
    // first resume.
    starter->StartRoutine([](bool& f, int64_t& at) -> Routine {
      f = true;
      // The deadline is met at once, but a wait begun in frame 1 may not end before frame 2.
      co_await WaitSeconds(0);
      at = Time::FrameCount();
    }(flag, resumedAt));
    EXPECT_TRUE(flag) << "the routine ran up to its first wait inside the start call";
  };
  game.Step(1);  // frame 1: start runs the routine
  EXPECT_TRUE(flag);
  EXPECT_EQ(resumedAt, -1);
  game.Step(1);
  EXPECT_EQ(resumedAt, 2);
}

TEST_F(Routines, ScaledWaitResumesOnTheExactFrame) {
  int64_t resumedAt = -1;
  host->StartRoutine([](int64_t& at) -> Routine {
    co_await WaitSeconds(0.1f);
    at = Time::FrameCount();
  }(resumedAt));
  game.Step(10);
  // Six frames of 1/60 s make 0.1 s. The scheduler's time tolerance covers the rounding of 0.1f,
  // so the wait does not slip to frame 7.
  EXPECT_EQ(resumedAt, 6);
}

TEST_F(Routines, TimeScaleZeroStopsScaledWaitsAndFixedStepsButNotRealWaitsOrUpdates) {
  struct Counter : Component {
    int frames = 0;
    void Update() override { ++frames; }
  };
  auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
  bool scaledDone = false, realDone = false;
  // With scaled time frozen, the 0.5 s deadline stays out of reach, while real time passes it
  // about halfway through the 60 steps.
  Time::SetTimeScale(0);
  host->StartRoutine([](bool& done) -> Routine {
    co_await WaitSeconds(0.5f);
    done = true;
  }(scaledDone));
  host->StartRoutine([](bool& done) -> Routine {
    co_await WaitRealSeconds(0.5f);
    done = true;
  }(realDone));
  int64_t stepsBefore = Time::FixedStepCount();
  game.Step(60);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  EXPECT_EQ(counter->frames, 60);
  EXPECT_EQ(Time::FixedStepCount(), stepsBefore);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

Routine GuardedWait(int& guards, bool& resumed) {
  Guard g{&guards};
  co_await WaitSeconds(1.0f);
  resumed = true;
}

TEST_F(Routines, DeactivationStopsRoutinesButComponentDisableDoesNot) {
  int guards = 0;
  bool resumed = false;
  host->StartRoutine(GuardedWait(guards, resumed));
  game.StepSeconds(0.5);
  host->GetGameObject()->SetActive(false);
  EXPECT_EQ(guards, 1) << "stopping runs the routine's destructors";
  // Activating the object again does not bring the routine back, because its frame is gone.
  host->GetGameObject()->SetActive(true);
  game.StepSeconds(1.0);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(guards, 1);

  guards = 0;
  host->StartRoutine(GuardedWait(guards, resumed));
  game.StepSeconds(0.5);
  host->SetEnabled(false);
  // 0.5 s and 0.6 s together pass the 1 s wait, and it runs out while the component is disabled.
  game.StepSeconds(0.6);
  EXPECT_TRUE(resumed);
  EXPECT_EQ(guards, 1);
}

TEST_F(Routines, WaitingOnAnotherRoutineResumesInTheSamePhase) {
  std::vector<std::string> order;
  auto inner = [](std::vector<std::string>& o) -> Routine {
    co_await WaitFrames(3);
    o.push_back("inner done " + std::to_string(Time::FrameCount()));
  };
  // The outer routine started first, so a pass visits it before the child. It still resumes in
  // frame 3 because the child's end wakes it directly; it does not have to be visited again in a
  // later pass.
  host->StartRoutine([](std::vector<std::string>& o, Routine child) -> Routine {
    co_await std::move(child);
    o.push_back("outer resumed " + std::to_string(Time::FrameCount()));
  }(order, inner(order)));
  game.Step(5);
  EXPECT_EQ(order, (std::vector<std::string>{"inner done 3", "outer resumed 3"}));
}

TEST_F(Routines, StopByHandleStopAllAndStoppingSelf) {
  int guards = 0;
  bool resumed = false;
  RoutineHandle h = host->StartRoutine(GuardedWait(guards, resumed));
  EXPECT_TRUE(game.GetWorld().Routines().IsRunning(h));
  host->StopRoutine(h);
  EXPECT_EQ(guards, 1);
  EXPECT_FALSE(game.GetWorld().Routines().IsRunning(h));
  host->StopRoutine(h);  // stopping an ended routine does nothing

  host->StartRoutine(GuardedWait(guards, resumed));
  host->StartRoutine(GuardedWait(guards, resumed));
  host->StopAllRoutines();
  // One from the stop by handle, two from stopping all.
  EXPECT_EQ(guards, 3);

  int after = 0;
  host->StartRoutine([](Host* h, int& a) -> Routine {
    co_await NextFrame{};
    h->StopAllRoutines();  // ends at its next wait
    ++a;
    co_await NextFrame{};
    ++a;
  }(host, after));
  game.Step(4);
  // The first increment runs because a routine that is executing cannot have its frame destroyed;
  // the second lies beyond the wait at which it ends.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(game.GetWorld().Routines().Count(), 0u);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
  int survivor = 0;
  host->StartRoutine([]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine failure");
  }());
  host->StartRoutine([](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame{};
    }
  }(survivor));
  game.Step(3);
  // One increment inside the start call and one in each of the three frames, although the other
  // routine threw in frame 1.
  EXPECT_EQ(survivor, 4);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Exception, "routine failure"));
  // What remains is the endless loop.
  EXPECT_EQ(game.GetWorld().Routines().Count(), 1u);
}

TEST_F(Routines, FrameCountsPredicatesAndCompletions) {
  std::vector<int64_t> marks;
  bool open = false;
  CompletionPtr done = MakeCompletion();
  host->StartRoutine([](std::vector<int64_t>& m, bool& o, CompletionPtr c) -> Routine {
    co_await WaitFrames(2);
    m.push_back(Time::FrameCount());
    // Begun in frame 2, polled in frames 3 and 4 while the flag is false, and met in frame 5. The
    // completion wait that follows is first checked in frame 6, by which time it is complete.
    co_await WaitUntil([&o] { return o; });
    m.push_back(Time::FrameCount());
    co_await WaitFor(c);
    m.push_back(Time::FrameCount());
  }(marks, open, done));
  game.Step(4);
  open = true;
  game.Step(1);
  done->Complete();
  game.Step(1);
  EXPECT_EQ(marks, (std::vector<int64_t>{2, 5, 6}));
}

TEST_F(Routines, PhysicsStepWaitResumesAfterAStepWithTheFixedDelta) {
  float delta = -1;
  int64_t stepsAtResume = -1;
  host->StartRoutine([](float& d, int64_t& s) -> Routine {
    co_await WaitPhysicsStep{};
    d = Time::DeltaTime();
    s = Time::FixedStepCount();
  }(delta, stepsAtResume));
  game.Step(1);  // 1/60 s: no step yet
  EXPECT_EQ(stepsAtResume, -1);
  // Two frames add up to about 0.033 s, enough for one fixed step of 0.02 s.
  game.Step(1);
  EXPECT_EQ(stepsAtResume, 1);
  EXPECT_FLOAT_EQ(delta, 0.02f);
}

TEST_F(Routines, RoutinesOfADestroyedOwnerStop) {
  int guards = 0;
  bool resumed = false;
  host->StartRoutine(GuardedWait(guards, resumed));
  // The 1 s wait cannot run out in the single step below, so a guard count of 1 must come from the
  // stop.
  Destroy(host->GetGameObject());
  game.Step(1);
  EXPECT_EQ(guards, 1);
  EXPECT_EQ(game.GetWorld().Routines().Count(), 0u);
}

// Destroy stops the routines of the object and its subtree when it marks them, so none resumes
// in the rest of that frame: the same rule as deactivation.
TEST_F(Routines, DestroyStopsTheRoutinesOfTheObjectAndItsSubtreeAtOnce) {
  struct Destroyer : Component {
    GameObject* target = nullptr;
    void Update() override {
      // The exchange clears the target, so later updates do not destroy it again.
      if (target) Destroy(std::exchange(target, nullptr));
    }
  };
  struct Case {
    const char* name;
    bool destroyParent;  // the destroyed object is the routine owner's parent
    bool ownComponent;   // destroy the owning component alone, not its object
  };
  for (const Case& c : {Case{"owner's object", false, false}, Case{"owner's parent", true, false},
                        Case{"owning component", false, true}}) {
    SCOPED_TRACE(c.name);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    auto* owner = child->AddComponent<Host>();
    // Runs before the owner's routine phase in every frame.
    auto* destroyer = GameObject::Create("Destroyer")->AddComponent<Destroyer>();
    int guards = 0, resumes = 0;
    owner->StartRoutine([](int& g, int& r) -> Routine {
      Guard guard{&g};
      for (;;) {
        co_await NextFrame{};
        ++r;
      }
    }(guards, resumes));
    game.Step(2);
    // Stops the test here if the routine is not resuming once per frame, since the later checks
    // for no further resumes would then prove nothing.
    ASSERT_EQ(resumes, 2);
    if (c.ownComponent) {
      // This case destroys between frames; the other two destroy from an Update inside the frame.
      Destroy(owner);
      game.Step(1);
    } else {
      destroyer->target = c.destroyParent ? parent : child;
      game.Step(1);
    }
    EXPECT_EQ(resumes, 2) << "no resume in the frame of the destroy";
    EXPECT_EQ(guards, 1);
    game.Step(2);
    EXPECT_EQ(resumes, 2);
    Destroy(destroyer->GetGameObject());
    // Destroying the component alone left its object and the parent in place, so they are removed
    // before the loop ends.
    if (c.ownComponent) Destroy(parent);
    game.Step(1);
    EXPECT_EQ(game.GetWorld().Routines().Count(), 0u);
  }
}

TEST_F(Routines, ARoutineThatDestroysItsOwnObjectRunsToItsNextWaitAndNeverResumes) {
  std::vector<std::string> trace;
  host->StartRoutine([](Host* h, std::vector<std::string>& t) -> Routine {
    co_await NextFrame{};
    // The routine is executing, so stopping it can only mark it: the body runs on to the next
    // wait, and the frame is destroyed there.
    Destroy(h->GetGameObject());
    t.push_back("after destroy");
    co_await NextFrame{};
    t.push_back("resumed");
  }(host, trace));
  game.Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"after destroy"}));
  EXPECT_EQ(game.GetWorld().Routines().Count(), 0u);
}

}  // namespace

namespace {
// GCC 12 mishandles the destruction of temporaries that live across a suspension (a capturing
// lambda built inside the awaited expression can be released twice). Routines therefore build
// such waits as named locals first; these are the forms the engine documents.
TEST_F(Routines, NamedWaitsWithCapturingPredicatesAndCompletionsReleaseTheirCapturesOnce) {
  auto flag = std::make_shared<bool>(false);
  CompletionPtr completion = MakeCompletion();
  int done = 0;
  host->StartRoutine([](std::shared_ptr<bool> f, CompletionPtr c, int& d) -> Routine {
    {
      // Each block ends the lifetime of its wait and value before the next wait begins, so nothing
      // from it stays in the frame.
      auto first = std::make_shared<int>(1);
      WaitUntil ready([f] { return *f; });
      co_await std::move(ready);
      d += *first;
    }
    {
      auto second = std::make_shared<int>(2);
      WaitUntil ready([f, second] { return *f && *second > 0; });
      co_await std::move(ready);
      d += *second;
    }
    co_await WaitFor(c);
    d += 10;
  }(flag, completion, done));
  game.Step(3);
  *flag = true;
  // One frame meets the first predicate and adds 1, the next meets the second and adds 2, and the
  // third finds the completion still open. Completing it adds 10, for 13 in all.
  game.Step(3);
  completion->Complete();
  game.Step(2);
  EXPECT_EQ(done, 13);
  // The routine has ended, so its parameters and the copies held by its waits are gone and the
  // test has the last reference. A leaked capture would leave the count above 1.
  EXPECT_EQ(flag.use_count(), 1);
  EXPECT_EQ(completion.use_count(), 1);
}
}  // namespace

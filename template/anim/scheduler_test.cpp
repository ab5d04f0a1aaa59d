/*
 * Exercises the job scheduler through real template jobs and through small scripted ones. The
 * fixture boots a game for each test; jobs are then taken from their typed system and stepped
 * either by whole game frames or by calling the module directly. The scripted jobs record when
 * they ran, which exposes run order, double runs and jobs started or stopped in the middle of a
 * pass. Running, pooled and created counts are compared to show that no job is lost or pooled
 * twice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/CanvasGroup.h"
#include "template/anim/AnimationModule.h"
#include "template/anim/AnimationSystem.h"
#include "template/anim/CanvasGroupSetAlphaJob.h"
#include "template/anim/DeactivateOnParticlesStopJob.h"
#include "template/anim/FollowTransformJob.h"
#include "template/anim/GameObjectSetActiveDelayedJob.h"
#include "template/core/Playframe.h"
#include "template/scene/ParticlesHolder.h"
#include "template/testing/HubTestContent.h"

using namespace engine;
using namespace PlayframeNamespace;
using engine::testing::TestGame;

namespace {

class Scheduler : public ::testing::Test {
 protected:
  // The fatal assertion in SetUp keeps a test body from running on a game that failed to boot,
  // since Module() dereferences the animation module without a check.
  void SetUp() override { ASSERT_TRUE(game.Boot()); }
  AnimationModule& Module() { return *Playframe::Animation(); }
  CanvasGroup* NewGroup(float alpha = 1.0f) {
    auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
    group->SetAlpha(alpha);
    return group;
  }
  TestGame game{template_testing::HubContent()};
};

// A job whose step the test scripts; it notes every run and whether one came twice in a frame.
struct ScriptJob final : IAnimationJob {
  int id = 0;
  int runs = 0;
  int64_t lastRunFrame = -1;
  bool ranTwiceInAFrame = false;
  bool finishNext = false;
  std::function<void(ScriptJob&)> onRun;
  std::function<void(ScriptJob&)> onComplete;

  bool Execute(float dt) override {
    // An infinite step is a completion and not a normal run, so it leaves runs and lastRunFrame
    // alone. Tests can thus tell "completed" from "ran".
    if (std::isinf(dt)) {
      if (onComplete) onComplete(*this);
      return false;
    }
    // The frame number is compared before it is stored. NewScript sets it to -1, so the first run
    // cannot look like a repeat.
    if (lastRunFrame == Time::FrameCount()) ranTwiceInAFrame = true;
    lastRunFrame = Time::FrameCount();
    ++runs;
    if (onRun) onRun(*this);
    return !finishNext;
  }
  // The job counts as its own animated object, so a test can stop one exact job by passing its
  // address to StopAnimation.
  bool CheckAnimatedObject(const void* o) const override { return o == this; }
  bool IsValid() const override { return true; }
  // Drops the callbacks, which capture locals of the test by reference. The counters stay, because
  // tests read runs from jobs that may already be back in the pool.
  void Clear() override {
    onRun = nullptr;
    onComplete = nullptr;
  }
};

// A job may come from the pool with the counters of its last use, as Clear leaves them, so each
// one is reset here. Callbacks are left to the caller to set after this returns.
ScriptJob& NewScript(int id) {
  ScriptJob& job = AnimationSystem<ScriptJob>::NewAnimation();
  job.id = id;
  job.runs = 0;
  job.lastRunFrame = -1;
  job.ranTwiceInAFrame = false;
  job.finishNext = false;
  return job;
}

// Appends its letter at each run and does not finish by itself, so the recorded letters give the
// order in which the systems ran. Clear drops the pointer to the test's vector.
struct OrderJobA final : IAnimationJob {
  std::vector<char>* order = nullptr;
  bool Execute(float) override {
    if (order) order->push_back('A');
    return true;
  }
  bool CheckAnimatedObject(const void*) const override { return false; }
  bool IsValid() const override { return true; }
  void Clear() override { order = nullptr; }
};
struct OrderJobB final : IAnimationJob {
  std::vector<char>* order = nullptr;
  bool Execute(float) override {
    if (order) order->push_back('B');
    return true;
  }
  bool CheckAnimatedObject(const void*) const override { return false; }
  bool IsValid() const override { return true; }
  void Clear() override { order = nullptr; }
};

}  // namespace

// Scaled time stands still here, so any progress must come from real time. After 0.25 s of a 0.5 s
// fade the alpha lies strictly between 1 and 0; another 0.26 s makes 0.51 s, past the end, and the
// job has left the running list.
TEST_F(Scheduler, FadeRunsOnRealTimeAtTimeScaleZero) {
  CanvasGroup* group = NewGroup(1.0f);
  Time::SetTimeScale(0);
  AnimationSystem<CanvasGroupSetAlphaJob>::NewAnimation().Initialize(group, 0.0f, 0.5f);
  game.StepSeconds(0.25);
  EXPECT_GT(group->Alpha(), 0.0f);
  EXPECT_LT(group->Alpha(), 1.0f);
  game.StepSeconds(0.26);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(AnimationSystem<CanvasGroupSetAlphaJob>::Find()->RunningCount(), 0);
}

// Zero, negative and NaN steps must all be ignored by the module: the alpha stays at 1 and the job
// keeps running instead of jumping, rewinding or turning its time into NaN.
TEST_F(Scheduler, FrameWithoutRealTimeChangesNothing) {
  CanvasGroup* group = NewGroup(1.0f);
  AnimationSystem<CanvasGroupSetAlphaJob>::NewAnimation().Initialize(group, 0.0f, 0.5f);
  Module().Execute(0.0f);
  Module().Execute(-1.0f);
  Module().Execute(std::nanf(""));
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(AnimationSystem<CanvasGroupSetAlphaJob>::Find()->RunningCount(), 1);
}

// The job would deactivate the target after 5 s. Stopped with completion it does so at once;
// stopped without, the target stays active. Stepping 6 s, beyond the delay, then shows that the
// stopped job does not fire later.
TEST_F(Scheduler, StopByObjectCompletesOnlyWhenAsked) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "leave");
    GameObject* target = GameObject::Create("Target");
    AnimationSystem<GameObjectSetActiveDelayedJob>::NewAnimation().Initialize(target, false, 5.0f);
    AnimationSystem<GameObjectSetActiveDelayedJob>::StopAnimation(target, complete);
    EXPECT_EQ(target->ActiveSelf(), !complete);
    game.StepSeconds(6);
    EXPECT_EQ(target->ActiveSelf(), !complete);
  }
}

// Clear(true) removes just the jobs whose objects are gone. The group is destroyed with its fade
// under way, and the extra frame makes the reference invalid before the clear. Pooled equals
// created afterwards, so the job was returned and not dropped.
TEST_F(Scheduler, InvalidJobsArePooledWithoutTouchingTheirObjects) {
  CanvasGroup* group = NewGroup(1.0f);
  AnimationSystem<CanvasGroupSetAlphaJob>::NewAnimation().Initialize(group, 0.0f, 0.5f);
  Destroy(group->GetGameObject());
  game.Step();  // frees the object
  auto* system = AnimationSystem<CanvasGroupSetAlphaJob>::Find();
  const int created = system->CreatedCount();
  Module().Clear(true);
  EXPECT_EQ(system->RunningCount(), 0);
  EXPECT_EQ(system->PooledCount(), created);
}

// The 10 s fade cannot have ended by itself during the load, so a running count of 0 means that
// the scene change removed it.
TEST_F(Scheduler, SceneChangeDropsJobsOfTheOldScene) {
  ASSERT_TRUE(game.LoadScene("First"));
  CanvasGroup* group = NewGroup(1.0f);
  AnimationSystem<CanvasGroupSetAlphaJob>::NewAnimation().Initialize(group, 0.0f, 10.0f);
  ASSERT_TRUE(game.LoadScene("Second"));
  EXPECT_EQ(AnimationSystem<CanvasGroupSetAlphaJob>::Find()->RunningCount(), 0);
}

// One row of the table: which job acts, what it does, and the counts expected once the frame is
// over.
struct ReentryCase {
  const char* name;
  // What job `actor` does at its first run, given the three jobs (made in order 0, 1, 2; a pass
  // runs them 2, 1, 0).
  int actor;
  std::function<void(ScriptJob&, std::vector<ScriptJob*>&)> act;
  std::vector<int> runsAfterFrame1;  // of jobs 0, 1, 2
  int runningAfter;
};

// Because a pass runs the newest job first, the actor decides what is still ahead. Job 2 stopping
// job 0 gives runs of {0, 1, 1}, as job 0 had not had its turn; job 0 stopping job 2 gives {1, 1,
// 1}, as job 2 had already run. Either way two jobs remain.
TEST_F(Scheduler, JobsStartingAndStoppingJobsDuringAPass) {
  const ReentryCase cases[] = {
      {"starts a job in its own system", 1,
       [](ScriptJob&, std::vector<ScriptJob*>& jobs) { jobs.push_back(&NewScript(3)); }, {1, 1, 1}, 4},
      {"stops a job not yet run", 2,
       [](ScriptJob&, std::vector<ScriptJob*>& jobs) { AnimationSystem<ScriptJob>::StopAnimation(jobs[0], false); },
       {0, 1, 1}, 2},
      {"stops a job already run", 0,
       [](ScriptJob&, std::vector<ScriptJob*>& jobs) { AnimationSystem<ScriptJob>::StopAnimation(jobs[2], false); },
       {1, 1, 1}, 2},
      {"stops itself", 1,
       [](ScriptJob& self, std::vector<ScriptJob*>&) { AnimationSystem<ScriptJob>::StopAnimation(&self, false); },
       {1, 1, 1}, 2},
      {"stops itself and finishes", 1,
       [](ScriptJob& self, std::vector<ScriptJob*>&) {
         // Asks for removal by two routes in the same run: the stop call and the false returned
         // from Execute. The job must still reach the pool just once, which the sum of running and
         // pooled checks below.
         self.finishNext = true;
         AnimationSystem<ScriptJob>::StopAnimation(&self, false);
       },
       {1, 1, 1}, 2},
  };
  for (const ReentryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The table rows share one system, so jobs left from the previous row are stopped first;
    // otherwise they would add to the running count.
    AnimationSystem<ScriptJob>::StopAllAnimations(false);
    std::vector<ScriptJob*> jobs;
    for (int i = 0; i < 3; ++i) jobs.push_back(&NewScript(i));
    bool acted = false;
    // The callback fires on every run of the actor, but the action belongs to the first frame
    // only. Without the flag, the row that starts a job would add another in each later frame.
    jobs[c.actor]->onRun = [&](ScriptJob& self) {
      if (acted) return;
      acted = true;
      c.act(self, jobs);
    };
    game.Step();
    auto* system = AnimationSystem<ScriptJob>::Find();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(jobs[i]->runs, c.runsAfterFrame1[i]) << "job " << i;
    // Only the row that starts a job grows the vector, so a fourth entry is the job made during
    // the pass.
    if (jobs.size() > 3) {
      EXPECT_EQ(jobs[3]->runs, 0) << "a job started in the pass waits for the next";
    }
    EXPECT_EQ(system->RunningCount(), c.runningAfter);
    EXPECT_EQ(system->RunningCount() + system->PooledCount(), system->CreatedCount());
    // Further frames bring out late damage from the change made in the pass, such as a job listed
    // twice or a count that drifts.
    game.Step(3);
    for (ScriptJob* job : jobs) EXPECT_FALSE(job->ranTwiceInAFrame);
    EXPECT_EQ(system->RunningCount(), c.runningAfter);
    EXPECT_EQ(system->RunningCount() + system->PooledCount(), system->CreatedCount());
  }
}

// Completing the first job starts a second one while the clear is still going on. The clear must
// catch that one too, yet pool it without a normal run, so nothing is left running.
TEST_F(Scheduler, ClearPoolsAFollowUpStartedByACompletionWithoutRunningIt) {
  ScriptJob* followUp = nullptr;
  ScriptJob& first = NewScript(0);
  first.onComplete = [&](ScriptJob&) { followUp = &NewScript(1); };
  Module().Clear(false);
  ASSERT_NE(followUp, nullptr);
  EXPECT_EQ(followUp->runs, 0);
  auto* system = AnimationSystem<ScriptJob>::Find();
  EXPECT_EQ(system->RunningCount(), 0);
  EXPECT_EQ(system->PooledCount(), system->CreatedCount());
}

TEST_F(Scheduler, SystemRegisteredLaterRunsFirst) {
  std::vector<char> order;
  AnimationSystem<OrderJobA>::NewAnimation().order = &order;
  AnimationSystem<OrderJobB>::NewAnimation().order = &order;
  game.Step();
  EXPECT_EQ(order, (std::vector<char>{'B', 'A'}));
}

// Prepare makes jobs ahead of time but does not yet list the system. A place in the run order is
// taken at the first job, so B, prepared before A but used after it, still runs before A.
TEST_F(Scheduler, APreparedSystemJoinsTheRunOrderAtItsFirstJobWhichAllocatesNothing) {
  AnimationSystem<OrderJobB>::Prepare(4);
  const size_t listed = Module().Systems().size();
  std::vector<char> order;
  // The room reserved here outlasts the clear() below, so the five letters pushed while
  // allocations are counted cause none of their own.
  order.reserve(16);
  AnimationSystem<OrderJobA>::NewAnimation().order = &order;
  EXPECT_EQ(Module().Systems().size(), listed + 1) << "only A is listed: B has no job yet";
  game.Step();
  order.clear();

  engine::testing::AllocationCounter::Start();
  for (int i = 0; i < 4; ++i) AnimationSystem<OrderJobB>::NewAnimation().order = &order;
  Module().Execute(0.02f);
  EXPECT_EQ(engine::testing::AllocationCounter::Stop(), 0u);
  // B joined after A, so it runs first, as if it had been made at its first job.
  EXPECT_EQ(order, (std::vector<char>{'B', 'B', 'B', 'B', 'A'}));
}

// The jobs are run directly, without a system, to check the contract that an infinite step applies
// the end state and returns false.
TEST_F(Scheduler, InfiniteStepCarriesEveryJobToItsEnd) {
  const float inf = std::numeric_limits<float>::infinity();
  GameObject* shown = GameObject::Create("Shown");
  shown->SetActive(false);
  GameObjectSetActiveDelayedJob activate;
  activate.Initialize(shown, true, 3.0f);
  EXPECT_FALSE(activate.Execute(inf));
  EXPECT_TRUE(shown->ActiveSelf());

  // The fade of 0.5 s needs the infinite step to end at once. With a duration of zero or below, an
  // ordinary frame must already reach 0.25, without a division by the duration spoiling the alpha.
  for (float duration : {0.5f, 0.0f, -1.0f}) {
    CanvasGroup* group = NewGroup(1.0f);
    CanvasGroupSetAlphaJob fade;
    fade.Initialize(group, 0.25f, duration);
    EXPECT_FALSE(fade.Execute(duration > 0 ? inf : 1.0f / 60.0f)) << duration;
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f) << duration;
  }

  Transform* follower = GameObject::Create("Follower")->GetTransform();
  Transform* leader = GameObject::Create("Leader")->GetTransform();
  leader->SetPosition({1, 2, 3});
  FollowTransformJob follow;
  follow.Initialize(follower, leader, {0, 1, 0}, 2.0f);
  // Halfway into the follow time the follower sits at the leader plus the offset: (1, 2, 3) + (0,
  // 1, 0) = (1, 3, 3). The infinite step ends the job at that same finite position.
  EXPECT_TRUE(follow.Execute(0.5f));
  EXPECT_EQ(follower->Position(), Vector3(1, 3, 3));
  EXPECT_FALSE(follow.Execute(inf));
  EXPECT_EQ(follower->Position(), Vector3(1, 3, 3));

  GameObject* root = GameObject::Create("Root");
  auto* holder = root->AddComponent<ParticlesHolder>();
  DeactivateOnParticlesStopJob particles;
  particles.Initialize(root, holder);
  EXPECT_FALSE(particles.Execute(inf));
  EXPECT_FALSE(root->ActiveSelf());
}

// Each system emits for 0.1 s, so their last particles die after roughly 0.3, 0.6 and 1.1 s. At
// 0.4 s the first is done while the others live, and the root must still be active.
TEST_F(Scheduler, CelebrationRootGoesOffOnlyAfterTheLastSystemStops) {
  GameObject* root = GameObject::Create("Celebration");
  auto* holder = root->AddComponent<ParticlesHolder>();
  for (float life : {0.2f, 0.5f, 1.0f}) {
    auto* system = GameObject::Create("System", root->GetTransform())->AddComponent<ParticleSystem>();
    system->main.looping = false;
    system->main.duration = 0.1f;
    system->main.startLifetime = life;
    system->main.playOnAwake = false;
    system->emission.rateOverTime = 100.0f;
    holder->particles.emplace_back(system);
  }
  holder->Play();
  AnimationSystem<DeactivateOnParticlesStopJob>::NewAnimation().Initialize(root, holder);
  game.StepSeconds(0.4);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(holder->IsPlaying());
  ASSERT_TRUE(game.StepUntil([&] { return !root->ActiveSelf(); }, 120));
  EXPECT_FALSE((*holder)[2]->IsAlive(false));
}

TEST_F(Scheduler, SteadyStateAllocatesNothing) {
  std::vector<GameObject*> targets;
  for (int i = 0; i < 64; ++i) targets.push_back(GameObject::Create("T"));
  // Refills the system to 64 running jobs. Find may give null before the first job exists, which
  // counts as none running. Delays cycle from 0 to 0.3 s, so jobs end at different frames and
  // pooling goes on all the time.
  auto topUp = [&] {
    auto* system = AnimationSystem<GameObjectSetActiveDelayedJob>::Find();
    int running = system ? system->RunningCount() : 0;
    for (int i = running; i < 64; ++i) {
      AnimationSystem<GameObjectSetActiveDelayedJob>::NewAnimation().Initialize(targets[i], (i % 2) == 0, 0.05f * (i % 7));
    }
  };
  // A hundred frames at 1/60 s last about 1.67 s, several times the longest delay, so jobs have
  // been reused many times before counting starts.
  for (int frame = 0; frame < 100; ++frame) {  // warm-up: pools and buffers reach their size
    topUp();
    Module().Execute(1.0f / 60.0f);
  }
  engine::testing::CountAllocations count;
  for (int frame = 0; frame < 100; ++frame) {
    topUp();
    Module().Execute(1.0f / 60.0f);
  }
  EXPECT_EQ(count.Count(), 0u);
}

/*
 * Exercises the rope solver from outside: a test builds a RopeWorld, hangs ropes with HangRope,
 * advances fixed 0.02 s steps and then reads the solver's arrays. A rope's own particle number k
 * is not the solver's slot, so array access goes through SolverIndices, and WorldPoint adds the
 * conversion from solver space to world space. Several expected counts rest on the solver's
 * default of four substeps per step. A particle is held in place by setting its inverse mass to 0,
 * done by a RopeAttachment, by a Plug or by the test itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/routine/Routine.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/rope/testing/RopeRig.h"

using namespace engine;
using namespace engine::testing;

namespace {

RopeBlueprint Down(int particles, float length, float radius = 0.02f) {
  return RopeBlueprint::Straight({0, 0, 0}, {0, -length, 0}, particles, radius, 0.1f);
}

TEST(RopeSolverBasics, AStraightRopeHungByItsTopStaysAtRestAtItsLength) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(21, 1));
  w.Steps(100);
  EXPECT_NEAR(rope->Length(), 1.0f, 0.01f);
  EXPECT_NEAR(w.WorldPoint(*rope, 20).y, 2.0f, 0.01f) << "the bottom hangs 1 m below the top";
  EXPECT_NEAR(w.WorldPoint(*rope, 20).x, 0.0f, 1e-4f);
  for (int i : rope->SolverIndices()) EXPECT_LT(w.Solver().Velocities()[static_cast<size_t>(i)].XYZ().Magnitude(), 0.05f);
}

TEST(RopeSolverBasics, AHorizontalRopeSwingsDownWithoutStretching) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, RopeBlueprint::Straight({0, 0, 0}, {1, 0, 0}, 21, 0.02f, 0.1f));
  float longest = 0;
  for (int i = 0; i < 150; ++i) {
    w.Steps(1);
    // The maximum is taken after every step, since a stretch in mid-swing could be gone again by
    // the last one.
    longest = std::max(longest, rope->Length());
  }
  EXPECT_LE(longest, 1.01f);
  EXPECT_LT(w.WorldPoint(*rope, 20).y, 2.5f) << "it swung down";
  EXPECT_NEAR(w.WorldPoint(*rope, 0).y, 3.0f, 1e-5f) << "the top stays where it is attached";
}

TEST(RopeSolverBasics, GravityIsInWorldSpaceWhateverTheSolverTurn) {
  RopeWorld w;
  // With the solver turned 90° about z, gravity applied along the solver's own axes would pull the
  // rope sideways in the world, and the bottom would miss x 0 and y 2.
  w.Root()->SetRotation(Quaternion::Euler({0, 0, 90}));
  GameObject* object = GameObject::Create("Rope", w.Root());
  object->GetTransform()->SetPosition({0, 3, 0});
  object->GetTransform()->SetRotation(Quaternion::Identity());  // the rest shape points down in the world
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(21, 1));
  rope->GetTransform()->SetRotation(Quaternion::Identity());
  rope->ResetParticles();
  w.Steps(100);
  const Vector3 bottom = w.WorldPoint(*rope, 20);
  EXPECT_NEAR(bottom.y, 2.0f, 0.01f);
  EXPECT_NEAR(bottom.x, 0.0f, 0.01f);
}

TEST(RopeSolverBasics, APinnedParticleWrittenEverySubstepEndsEachStepWhereItWasWritten) {
  RopeWorld w;
  // Without the top attachment the middle particle is the only one held, so nothing else fixes the
  // rope in place.
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(21, 1), "Rope", false);
  const size_t mid = static_cast<size_t>(rope->SolverIndices()[10]);
  w.Solver().InvMasses()[mid] = 0;
  Vector4 written;
  int calls = 0;
  rope->OnSubstep().Add([&](Rope&, float) {
    ++calls;
    // The value changes on every call, so only the last substep's write can match at the end of a
    // step. After the first step calls is 4 and z is 0.052.
    written = Vector4(0.37f * std::sin(0.1f * static_cast<float>(calls)), 2.5f, 0.013f * static_cast<float>(calls), 0);
    w.Solver().Positions()[mid] = written;
  });
  for (int i = 0; i < 20; ++i) {
    w.Steps(1);
    const Vector4 at = w.Solver().Positions()[mid];
    // The comparison is exact on purpose: with inverse mass 0, neither integration nor the
    // constraints may alter the written position, even by rounding.
    EXPECT_EQ(at.x, written.x);
    EXPECT_EQ(at.y, written.y);
    EXPECT_EQ(at.z, written.z);
  }
}

// Moves its object in FixedUpdate and records, after the physics step, the solver's step count.
struct Mover : Component {
  // Must be set before the first step, because Watch dereferences it as soon as a physics wait
  // resumes.
  RopeSolver* solver = nullptr;
  std::vector<uint64_t> seenAfterStep;
  void FixedUpdate() override { GetTransform()->SetPosition(GetTransform()->Position() + Vector3(0.1f, 0, 0)); }
  void Start() override { StartRoutine(Watch()); }
  Routine Watch() {
    // The loop has no exit but suspends at the wait on each pass, so it adds one entry per physics
    // step.
    for (;;) {
      co_await WaitPhysicsStep();
      seenAfterStep.push_back(solver->StepCount());
    }
  }
};

TEST(RopeSolverStepping, StepsAfterFixedUpdateAndBeforePhysicsWaitsAndStopsAtTimeScaleZero) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(5, 1), "Rope", false);
  GameObject* plug = GameObject::Create("Plug");
  auto* mover = plug->AddComponent<Mover>();
  mover->solver = &w.Solver();
  std::vector<float> seenX;
  rope->OnSubstep().Add([&](Rope&, float) { seenX.push_back(plug->GetTransform()->Position().x); });
  w.Steps(3);
  // Three steps of four substeps give 12 calls. Index 0 is the first substep of step 1, with the
  // object at 0.1, and index 11 the last of step 3, after three moves of 0.1.
  ASSERT_EQ(seenX.size(), 12u);
  EXPECT_FLOAT_EQ(seenX[0], 0.1f) << "the first step's listener sees the first FixedUpdate's move";
  EXPECT_FLOAT_EQ(seenX[11], 0.3f);
  EXPECT_EQ(mover->seenAfterStep, (std::vector<uint64_t>{1, 2, 3})) << "physics waits resume after the rope step";
  Time::SetTimeScale(0);
  w.Steps(5);
  EXPECT_EQ(w.Solver().StepCount(), 3u);
  EXPECT_EQ(seenX.size(), 12u);
}

TEST(RopeAttachments, PinToTheTargetInSolverSpaceAndGiveTheMassBackWhenDisabled) {
  RopeWorld w;
  // The solver is both shifted and turned, so a pin that copied the world position without
  // converting it to solver space would miss the hand.
  w.Root()->SetPosition({1, 0, 0});
  w.Root()->SetRotation(Quaternion::Euler({0, 0, 30}));
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(11, 1), "Rope", false);
  GameObject* hand = GameObject::Create("Hand");
  hand->GetTransform()->SetPosition({0.4f, 2.5f, 0.2f});
  auto* pin = hand->AddComponent<RopeAttachment>();
  pin->rope = rope;
  pin->target = hand->GetTransform();
  // A negative index counts from the end: -1 on this rope of 11 selects particle 10.
  pin->particleIndex = -1;
  w.Steps(3);
  const size_t last = static_cast<size_t>(rope->SolverIndices().back());
  EXPECT_EQ(w.Solver().InvMasses()[last], 0);
  EXPECT_LT(Vector3::Distance(w.WorldPoint(*rope, 10), {0.4f, 2.5f, 0.2f}), 1e-5f);
  hand->GetTransform()->SetPosition({0.6f, 2.5f, 0.2f});
  w.Steps(1);
  EXPECT_LT(Vector3::Distance(w.WorldPoint(*rope, 10), {0.6f, 2.5f, 0.2f}), 1e-5f) << "it follows the target";

  pin->particleIndex = 4;  // moving the pin gives the old particle its mass back
  w.Steps(1);
  EXPECT_EQ(w.Solver().InvMasses()[last], 10);
  // The rope's slots are contiguous, so six before particle 10 is particle 4.
  EXPECT_EQ(w.Solver().InvMasses()[last - 6], 0);
  pin->SetEnabled(false);
  // No step runs between disabling and this check, so the mass has to come back at once.
  EXPECT_EQ(w.Solver().InvMasses()[last - 6], 10);
  const float y = w.WorldPoint(*rope, 4).y;
  w.Steps(5);
  EXPECT_LT(w.WorldPoint(*rope, 4).y, y - 0.01f) << "released, it falls";
}

// --- index layout ---

void ExpectContiguous(const Rope& rope, int first) {
  const auto indices = rope.SolverIndices();
  // A fatal assertion in a helper returns from the helper only; the calling test carries on. Here
  // it keeps the loops below from running on a wrong size.
  ASSERT_EQ(static_cast<int>(indices.size()), rope.Blueprint()->ParticleCount());
  for (size_t k = 0; k < indices.size(); ++k) EXPECT_EQ(indices[k], first + static_cast<int>(k)) << rope.Name();
  const auto elements = rope.Elements();
  ASSERT_EQ(elements.size(), indices.size() - 1);
  for (size_t k = 0; k < elements.size(); ++k) {
    // Element k joins slots first + k and first + k + 1, so a rope of 10 particles starting at 10
    // ends with element 18-19.
    EXPECT_EQ(elements[k].particle1, indices[k]);
    EXPECT_EQ(elements[k].particle2, indices[k] + 1);
  }
  EXPECT_EQ(elements.back().particle2, indices.back());
}

TEST(RopeSolverIndices, RopesTakeContiguousRangesAndAGapIsReusedWhenLargeEnough) {
  RopeWorld w;
  Rope* a = HangRope(w.Root(), {-1, 3, 0}, Down(10, 1), "A");
  Rope* b = HangRope(w.Root(), {0, 3, 0}, Down(25, 1), "B");
  Rope* c = HangRope(w.Root(), {1, 3, 0}, Down(7, 1), "C");
  ExpectContiguous(*a, 0);
  ExpectContiguous(*b, 10);
  ExpectContiguous(*c, 35);
  // A takes slots 0-9, B 10-34 and C 35-41. Disabling B below frees 25 slots, and D then uses
  // 10-14 of them.
  EXPECT_EQ(w.Solver().ParticleCount(), 42);
  ASSERT_EQ(w.Solver().Ropes().size(), 3u);
  EXPECT_EQ(w.Solver().Ropes()[1], b);

  b->SetEnabled(false);
  EXPECT_EQ(b->Solver(), nullptr);
  EXPECT_TRUE(b->SolverIndices().empty());
  Rope* d = HangRope(w.Root(), {0.5f, 3, 0}, Down(5, 1), "D");
  ExpectContiguous(*a, 0);
  ExpectContiguous(*d, 10);
  ExpectContiguous(*c, 35);
  Rope* e = HangRope(w.Root(), {0.7f, 3, 0}, Down(21, 1), "E");
  ExpectContiguous(*e, 42);  // the rest of the gap holds 20, not 21: the end
  w.Steps(3);
  b->SetEnabled(true);
  EXPECT_EQ(w.Solver().Ropes().back(), b) << "join order";
  ExpectContiguous(*b, 63);  // the gap of 20 is too small for 25
  // The count includes unused slots: the five ropes hold 68 particles and the gap at 15-34 adds
  // 20.
  EXPECT_EQ(w.Solver().ParticleCount(), 88);
}

// --- substep event ---

TEST(RopeSubstep, FiresEverySubstepBeforeIntegrationWithRopesInJoinOrder) {
  RopeWorld w;
  Rope* a = HangRope(w.Root(), {-1, 3, 0}, Down(5, 1), "A", false);
  Rope* b = HangRope(w.Root(), {1, 3, 0}, Down(5, 1), "B", false);
  std::vector<std::string> calls;
  std::vector<float> lengths;
  // A magnitude is never negative, so -1 marks that nothing is recorded yet and only the very
  // first call stores its velocity.
  float firstVelocity = -1;
  for (Rope* rope : {b, a}) {  // b's listener first: the order is the ropes', not the listeners'
    // The loop variable is captured by value, because a reference to it would dangle once the
    // listeners run.
    rope->OnSubstep().Add([&, rope](Rope& r, float dt) {
      EXPECT_EQ(&r, rope);
      calls.push_back(r.Name());
      lengths.push_back(dt);
      if (firstVelocity < 0) firstVelocity = w.Solver().Velocities()[static_cast<size_t>(r.SolverIndices()[4])].XYZ().Magnitude();
    });
  }
  w.Solver().SetSubsteps(3);
  w.Steps(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A", "B", "A", "B"}));
  for (float dt : lengths) EXPECT_FLOAT_EQ(dt, 0.02f / 3);
  EXPECT_EQ(firstVelocity, 0) << "the first substep's listeners run before gravity acts";
}

TEST(RopeSubstep, AListenerRemovedInsideIsNotCalledAgain) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(5, 1));
  int once = 0, always = 0;
  ListenerId id;
  // The id is captured by reference because Add returns it only after the lambda has been built;
  // it is assigned by the time a step calls the listener.
  id = rope->OnSubstep().Add([&](Rope& r, float) {
    ++once;
    r.OnSubstep().Remove(id);
  });
  rope->OnSubstep().Add([&](Rope&, float) { ++always; });
  w.Steps(2);
  EXPECT_EQ(once, 1);
  // Two steps of four substeps: removing the first listener during the event must not make the
  // second one miss a call.
  EXPECT_EQ(always, 8);
}

TEST(RopeSubstep, APlugListenerHoldsItsFiveParticlesAtThePlug) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(21, 1));
  GameObject* plugObject = GameObject::Create("Plug");
  plugObject->GetTransform()->SetPosition({0.3f, 2.4f, 0.1f});
  // Declared after the world, so it is destroyed first and can take its listener off a rope that
  // still exists.
  Plug plug(*rope, *plugObject->GetTransform());
  // Each 0.005 s substep closes 0.005 x 20 = 10 % of the remaining distance. After 100 substeps
  // about 0.9^100, or 0.00003, of the initial half metre is left, well inside the 1 mm tolerance.
  w.Steps(25);  // 0.5 s
  for (int i = 0; i < Plug::kPinned; ++i) {
    const Vector3 expected = Vector3(0.3f, 2.4f + 0.05f * static_cast<float>(i), 0.1f);
    EXPECT_LT(Vector3::Distance(w.WorldPoint(*rope, 20 - i), expected), 0.001f) << "particle " << 20 - i;
  }
}

// --- set-up moves ---

TEST(RopeSetUp, ARopeMovedInItsCreationFrameHangsFromTheNewPlace) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, Down(11, 1), "Rope", false);
  const size_t top = static_cast<size_t>(rope->SolverIndices()[0]);
  w.Solver().InvMasses()[top] = 0;  // written before the first step: kept
  // Moved before any step has run, so the whole rope has to come along, not just its top.
  rope->GetTransform()->SetPosition({2, 3, 0});
  w.Steps(1);
  EXPECT_EQ(w.Solver().InvMasses()[top], 0);
  EXPECT_NEAR(w.WorldPoint(*rope, 0).x, 2, 1e-5f);
  EXPECT_NEAR(w.WorldPoint(*rope, 0).y, 3, 1e-5f);
  for (int k = 1; k < 11; ++k) {
    EXPECT_NEAR(w.WorldPoint(*rope, k).x, 2, 1e-3f);
    EXPECT_NEAR(w.WorldPoint(*rope, k).y, 3 - 0.1f * static_cast<float>(k), 0.01f);
  }
  // Later moves carry the top only (the particles are the solver's from now on).
  rope->GetTransform()->SetPosition({4, 3, 0});
  w.Steps(1);
  EXPECT_NEAR(w.WorldPoint(*rope, 5).x, 2, 1e-3f);
}

}  // namespace

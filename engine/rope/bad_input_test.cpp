/*
 * Spoils one thing at a time in a rope world and checks that the fault is logged once, contained
 * and harmless to a second rope. A table drives the first test: a case does its damage at once and
 * hands back a check, which the loop calls only after five further steps. The second test destroys
 * the solver under living ropes and then goes on using and destroying them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/core/assets/Assets.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/testing/RopeRig.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Eleven particles over one unit put neighbours 0.1 apart. The mass of 0.1 becomes an inverse mass
// of 10, the number the attachment cases compare with.
RopeBlueprint Down(int particles = 11) { return RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, particles, 0.02f, 0.1f); }

// Counts the captured errors that contain the text; the bool adds 0 or 1 to n. A count, not a yes
// or no, lets the test catch a fault that is logged again at every step.
size_t Logged(TestGame& game, const std::string& text) {
  size_t n = 0;
  for (const LogEntry& e : game.Log().Captured()) n += e.level == LogLevel::Error && e.message.find(text) != std::string::npos;
  return n;
}

// Each case spoils something in a world that also holds a healthy swinging rope, and returns a
// check of what must hold afterwards. The error is logged (once) and the healthy rope goes on.
struct Case {
  const char* name;
  // Runs at once and returns the check for later. What the check needs is captured by value,
  // except the world, which outlives it in the loop.
  std::function<std::function<bool()>(RopeWorld&)> act;
  // Part of the message that exactly one error entry must contain.
  const char* logged;
};

// Spoils a private blueprint before it is shared as const, so no other case sees the damage.
std::shared_ptr<const RopeBlueprint> Spoilt(const std::function<void(RopeBlueprint&)>& spoil) {
  RopeBlueprint bp = Down();
  spoil(bp);
  return std::make_shared<const RopeBlueprint>(bp);
}

// A rope that is offered a faulty blueprint first: it stays out of the solver.
std::function<bool()> Offer(RopeWorld& w, std::shared_ptr<const RopeBlueprint> bp) {
  GameObject* o = GameObject::Create("Offered", w.Root());
  Rope* rope = o->AddComponent<Rope>();
  // The answer is kept because the returned check runs steps later, when only the rope's state
  // could still be asked.
  const bool taken = rope->SetBlueprint(std::move(bp));
  return [rope, taken] { return !taken && rope->Solver() == nullptr && rope->SolverIndices().empty() && !rope->Blueprint(); };
}

TEST(RopeBadInput, EachFaultIsLoggedAndTheSolverGoesOn) {
  const Case cases[] = {
      {"one particle", [](RopeWorld& w) { return Offer(w, std::make_shared<const RopeBlueprint>(Down(1))); }, "at least 2"},
      {"non-finite point", [](RopeWorld& w) { return Offer(w, Spoilt([](RopeBlueprint& b) { b.positions[4].x = kNaN; })); },
       "non-finite position"},
      {"coincident neighbours",
       [](RopeWorld& w) { return Offer(w, Spoilt([](RopeBlueprint& b) { b.positions[5] = b.positions[4]; })); }, "coincident"},
      {"negative radius", [](RopeWorld& w) { return Offer(w, Spoilt([](RopeBlueprint& b) { b.radii[0] = -1; })); }, "radius"},
      {"negative mass", [](RopeWorld& w) { return Offer(w, Spoilt([](RopeBlueprint& b) { b.invMasses[2] = -10; })); }, "mass"},
      {"no blueprint", [](RopeWorld& w) { return Offer(w, nullptr); }, "no blueprint"},
      {"another particle count",
       [](RopeWorld& w) {
         Rope* rope = HangRope(w.Root(), {2, 3, 0}, Down());
         // Holding the pointer lets the check ask for the very same blueprint object, not just an
         // equal one.
         const auto before = rope->Blueprint();
         const bool taken = rope->SetBlueprint(std::make_shared<const RopeBlueprint>(Down(12)));
         return std::function<bool()>([=] { return !taken && rope->Blueprint() == before && rope->ParticleCount() == 11; });
       },
       "12 particles refused"},
      {"no solver above",
       [](RopeWorld& w) {
         // With no parent the rope has no solver above it. Switching it off and on makes it look
         // again, and the second failure must add no log entry.
         Rope* rope = HangRope(nullptr, {5, 3, 0}, Down());
         rope->SetEnabled(false);
         rope->SetEnabled(true);  // logged once all the same
         (void)w;
         return std::function<bool()>([rope] { return rope->Solver() == nullptr && rope->SolverIndices().empty(); });
       },
       "no enabled RopeSolver"},
      {"non-finite position",
       [](RopeWorld& w) {
         Rope* rope = HangRope(w.Root(), {2, 3, 0}, Down(), "Spoilt");
         // One step first, so that the solver has a last finite position to put the particle back
         // to.
         w.Steps(1);
         const size_t i = static_cast<size_t>(rope->SolverIndices()[5]);
         const Vector4 was = w.Solver().Positions()[i];
         w.Solver().Positions()[i].y = kNaN;
         // The path is added while the particle is still NaN; its section is read only in the
         // check, after the solver has stepped.
         auto* path = rope->GetGameObject()->AddComponent<RopePath>();
         return std::function<bool()>([&w, rope, i, was, path] {
           const RopeFrame f = path->Section(0.5f);
           // The repaired particle must be near where it was, not merely finite: the 0.2 leaves
           // room for the movement of five steps.
           return AllFinite(w.Solver()) && std::fabs(w.Solver().Positions()[i].y - was.y) < 0.2f &&
                  std::isfinite(f.position.y) && std::isfinite(rope->Length());
         });
       },
       "non-finite particle"},
      {"non-finite velocity, twice",
       [](RopeWorld& w) {
         Rope* rope = HangRope(w.Root(), {2, 3, 0}, Down(), "Spoilt");
         w.Steps(1);
         w.Solver().Velocities()[static_cast<size_t>(rope->SolverIndices()[3])].x = INFINITY;
         // This step meets the infinity; the NaN written after it is met in the loop's steps. Two
         // faults in one rope still have to give a single log entry.
         w.Steps(1);
         w.Solver().Velocities()[static_cast<size_t>(rope->SolverIndices()[4])].z = kNaN;
         return std::function<bool()>([&w] { return AllFinite(w.Solver()); });
       },
       "non-finite particle"},
      {"a listener throws",
       [](RopeWorld& w) {
         Rope* rope = HangRope(w.Root(), {2, 3, 0}, Down(), "Thrower");
         auto after = std::make_shared<int>(0);
         // Throws in every substep, yet the message may appear only once.
         rope->OnSubstep().Add([](Rope&, float) { throw std::runtime_error("plug lost"); });
         rope->OnSubstep().Add([after](Rope&, float) { ++*after; });
         // Five steps of four substeps make 20 calls, so the listener added after the throwing one
         // missed none.
         return std::function<bool()>([after] { return *after == 20; });
       },
       "rope 'Thrower' threw: plug lost"},
      {"substeps 0",
       [](RopeWorld& w) { return std::function<bool()>([&w, ok = !w.Solver().SetSubsteps(0)] { return ok && w.Solver().Substeps() == 4; }); },
       "substeps must be at least 1"},
      {"iterations 0",
       [](RopeWorld& w) { return std::function<bool()>([&w, ok = !w.Solver().SetIterations(0)] { return ok && w.Solver().Iterations() == 2; }); },
       "iterations must be at least 1"},
      {"negative damping",
       [](RopeWorld& w) { return std::function<bool()>([&w, ok = !w.Solver().SetDamping(-1)] { return ok && w.Solver().Damping() == 0.1f; }); },
       "damping must be"},
      {"non-finite gravity",
       [](RopeWorld& w) {
         // The capture initialiser calls the setter while the case acts, so the check sees the
         // refusal and, after five steps, the untouched default. The three cases above work the
         // same way.
         return std::function<bool()>([&w, ok = !w.Solver().SetGravity({0, kNaN, 0})] { return ok && w.Solver().Gravity().y == -9.81f; });
       },
       "non-finite gravity"},
      {"attachment without rope",
       [](RopeWorld& w) {
         GameObject* o = GameObject::Create("Pin", w.Root());
         auto* pin = o->AddComponent<RopeAttachment>();
         pin->target = o->GetTransform();
         // There is no rope to look at, so the log count and the healthy rope carry this case.
         return std::function<bool()>([] { return true; });
       },
       "no rope"},
      {"attachment without target",
       [](RopeWorld& w) {
         Rope* rope = HangRope(w.Root(), {2, 3, 0}, Down(), "Free", false);
         auto* pin = rope->GetGameObject()->AddComponent<RopeAttachment>();
         pin->rope = rope;
         // Still 1 / 0.1 = 10, so the attachment without a target has not pinned the first
         // particle.
         return std::function<bool()>([&w, rope] { return w.Solver().InvMasses()[static_cast<size_t>(rope->SolverIndices()[0])] == 10; });
       },
       "no target"},
      {"attachment index out of range",
       [](RopeWorld& w) {
         Rope* rope = HangRope(w.Root(), {2, 3, 0}, Down(), "Free", false);
         auto* pin = rope->GetGameObject()->AddComponent<RopeAttachment>();
         pin->rope = rope;
         pin->target = rope->GetTransform();
         // One past the end: the valid indices of 11 particles are 0 to 10.
         pin->particleIndex = 11;
         return std::function<bool()>([&w, rope] {
           for (int i : rope->SolverIndices()) {
             if (w.Solver().InvMasses()[static_cast<size_t>(i)] != 10) return false;
           }
           return true;
         });
       },
       "outside the rope's 11 particles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps one case's log entries out of the next one's count.
    RopeWorld w;
    // Laid out level, so its far end, particle 10, has to fall as long as the solver keeps
    // working.
    Rope* healthy = HangRope(w.Root(), {-2, 3, 0}, RopeBlueprint::Straight({0, 0, 0}, {1, 0, 0}, 11, 0.02f, 0.1f), "Healthy");
    auto check = c.act(w);
    // Read after the case has acted, because some cases take steps of their own.
    const uint64_t steps = w.Solver().StepCount();
    const float y = w.WorldPoint(*healthy, 10).y;
    w.Steps(5);
    EXPECT_EQ(Logged(w.Game(), c.logged), 1u) << c.logged;
    EXPECT_TRUE(check());
    EXPECT_EQ(w.Solver().StepCount(), steps + 5);
    EXPECT_LT(w.WorldPoint(*healthy, 10).y, y - 0.05f) << "the healthy rope swings on";
  }
}

// Ropes and a path outlive their solver here. They must drop their indices and elements, and later
// calls on them must cope with having no solver.
TEST(RopeBadInput, ADestroyedSolverLetsGoOfItsRopes) {
  RopeWorld w;
  Rope* a = HangRope(w.Root(), {-1, 3, 0}, Down(), "A");
  Rope* b = HangRope(w.Root(), {1, 3, 0}, Down(), "B");
  auto* path = b->GetGameObject()->AddComponent<RopePath>();
  w.Steps(2);
  Destroy(&w.Solver());
  w.Steps(1);
  for (Rope* rope : {a, b}) {
    EXPECT_EQ(rope->Solver(), nullptr);
    EXPECT_TRUE(rope->SolverIndices().empty());
    EXPECT_TRUE(rope->Elements().empty());
    EXPECT_EQ(rope->Length(), 0);
  }
  EXPECT_TRUE(std::isfinite(path->Section(0.5f).position.y)) << "the path falls back to the rest shape";
  // Nothing is expected of the lines from here on except that they return: a reset without a
  // solver, more steps, and the destruction of a rope that has no solver left to leave.
  a->ResetParticles();
  w.Steps(2);
  Destroy(a->GetGameObject());
  w.Steps(1);
}

}  // namespace

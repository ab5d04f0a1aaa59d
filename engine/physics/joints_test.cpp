// Joints: chains and ragdolls settle, breaks are noticed, jointed bodies do not collide.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/physics_test_helpers.h"

namespace engine {
namespace {

using physics_test::MakeBall;
using physics_test::MakeBox;
using physics_test::Recorder;
using testing::TestGame;

// Passes only if no body has a non-finite position, strays farther than maxDistance from the world
// origin, moves faster than maxSpeed or spins faster than 7.01. The spin bound is fixed and does
// not scale with maxSpeed.
bool Calm(const std::vector<Rigidbody*>& bodies, float maxSpeed, float maxDistance) {
  for (Rigidbody* r : bodies) {
    const Vector3 p = r->GetTransform()->Position();
    // Tested first because comparisons with NaN are false, so a NaN position would slip through
    // the distance check below.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    if (p.Magnitude() > maxDistance) return false;
    if (r->Velocity().Magnitude() > maxSpeed || r->AngularVelocity().Magnitude() > 7.01f) return false;
  }
  return true;
}

TEST(Joints, AHingeChainHangsAndSettles) {
  TestGame game;
  game.Boot();
  std::vector<Rigidbody*> links;
  Rigidbody* previous = nullptr;
  for (int i = 0; i < 6; ++i) {
    // Centres sit at x = 0.6, 1.2, up to 3.6. Boxes 0.5 long leave a 0.1 gap between neighbours.
    GameObject* link = MakeBox("Link", {0.6f * static_cast<float>(i + 1), 5, 0}, {0.5f, 0.1f, 0.1f});
    auto* body = link->AddComponent<Rigidbody>();
    body->SetDrag(1);  // air resistance lets the swing die down
    auto* hinge = link->AddComponent<HingeJoint>();
    // The pivot lies 0.05 beyond the box's left end, in the middle of the gap: link 1 at x = 1.2
    // turns about x = 0.9.
    hinge->SetAnchor({-0.3f, 0, 0});
    hinge->SetAxis({0, 0, 1});
    // The first link passes null and so hangs from a fixed point in the world; each later one
    // hangs from the link before it.
    hinge->SetConnectedBody(previous);
    links.push_back(body);
    previous = body;
  }
  for (int second = 0; second < 10; ++second) {
    game.StepSeconds(1);
    // Checked every second with loose bounds, so a chain that blows up stops the test at once and
    // the message tells when.
    ASSERT_TRUE(Calm(links, 50, 10)) << "exploded in second " << second;
  }
  EXPECT_TRUE(Calm(links, 0.5f, 10));
  // It hangs straight down from its pin at (0.3, 5, 0).
  const Vector3 last = links.back()->GetTransform()->Position();
  EXPECT_NEAR(last.x, 0.3f, 0.2f);
  // The last centre hangs five full spacings plus half a one below the pin: 5 - 3.3 = 1.7.
  EXPECT_NEAR(last.y, 5 - 0.6f * 5.5f, 0.25f);
  for (size_t i = 1; i < links.size(); ++i) {
    // Both centres are 0.3 from the pivot they share, so in a straight chain they are 0.6 apart; a
    // larger distance means the joint has stretched.
    EXPECT_NEAR(Vector3::Distance(links[i]->GetTransform()->Position(), links[i - 1]->GetTransform()->Position()), 0.6f, 0.05f);
  }
}

TEST(Joints, HingeLimitsAndMotorHold) {
  TestGame game;
  game.Boot();
  GameObject* door = MakeBox("Door", {0.5f, 1, 0}, {1, 2, 0.1f});
  auto* body = door->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  auto* hinge = door->AddComponent<HingeJoint>();
  // Puts the hinge on the door's left edge, at (0, 1, 0) in the world, since the door is 1 wide
  // and centred at x = 0.5.
  hinge->SetAnchor({-0.5f, 0, 0});
  hinge->SetAxis({0, 1, 0});
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 30});
  hinge->SetUseMotor(true);
  // The motor keeps driving for the whole run, so the door can only come to rest against a limit.
  hinge->SetMotor({90, 50});
  game.StepSeconds(2);
  // The absolute value accepts either limit, so the test does not depend on which way a positive
  // motor turns.
  EXPECT_NEAR(std::fabs(hinge->Angle()), 30.0f, 3.0f);
  // Swinging about the edge keeps the centre on a circle of radius 0.5; another distance would
  // mean the anchor slipped.
  EXPECT_NEAR(Vector3::Distance(door->GetTransform()->Position(), {0, 1, 0}), 0.5f, 0.02f);
}

TEST(Joints, AConfigurableRagdollFallsAndSettlesWithoutExploding) {
  TestGame game;
  game.Boot();
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  std::vector<Rigidbody*> parts;
  GameObject* torso = MakeBox("Torso", {0, 2, 0}, {0.4f, 0.6f, 0.2f});
  Rigidbody* torsoBody = torso->AddComponent<Rigidbody>();
  torsoBody->SetMass(5);
  parts.push_back(torsoBody);
  const Vector3 limbs[] = {{-0.3f, 2.5f, 0}, {0.3f, 2.5f, 0}, {-0.12f, 1.3f, 0}, {0.12f, 1.3f, 0}, {0, 2.5f, 0}};
  for (const Vector3& at : limbs) {
    GameObject* limb = GameObject::Create("Limb");
    limb->GetTransform()->SetPosition(at);
    auto* capsule = limb->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.08f);
    capsule->SetHeight(0.5f);
    auto* body = limb->AddComponent<Rigidbody>();
    auto* joint = limb->AddComponent<ConfigurableJoint>();
    joint->SetConnectedBody(torsoBody);
    // Limbs above the torso's centre are held at their lower end and those below at their upper
    // end: 2.5 - 0.2 = 2.3, level with the torso's top, and 1.3 + 0.2 = 1.5.
    joint->SetAnchor({0, at.y > 2 ? -0.2f : 0.2f, 0});
    joint->SetAngularMotion(JointMotion::Limited, JointMotion::Limited, JointMotion::Limited);
    joint->SetAngularLimits(-40, 40, 30, 30);
    joint->SetRotationDrive({5, 1});
    parts.push_back(body);
  }
  torsoBody->SetAngularVelocity({3, 1, 2});
  game.StepSeconds(6);
  EXPECT_TRUE(Calm(parts, 0.3f, 5));
  // The floor's top face is at y = 0, so a centre below that has sunk through it.
  for (Rigidbody* r : parts) EXPECT_GT(r->GetTransform()->Position().y, 0.0f);
  // Switched to kinematic the parts hold still.
  for (Rigidbody* r : parts) r->SetIsKinematic(true);
  const Vector3 held = torso->GetTransform()->Position();
  game.StepSeconds(1);
  // Compared without a tolerance: a kinematic part must not drift at all, even with its joints
  // still attached.
  EXPECT_EQ(torso->GetTransform()->Position(), held);
}

// A ragdoll whose limbs are children of the root's own body: kinematic while animated, then all
// simulated together. Written back parents first, no limb ends away from its joint.
TEST(Joints, NestedLimbsFallAndSettleAtTheirJoints) {
  TestGame game;
  game.Boot();
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* root = GameObject::Create("Root");
  root->GetTransform()->SetPosition({0, 0.5f, 0});
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.35f);
  capsule->SetHeight(1.8f);
  // Lifts the capsule so that its bottom is at the root's origin, which starts 0.5 above the
  // floor.
  capsule->SetCenter({0, 0.9f, 0});
  auto* rootBody = root->AddComponent<Rigidbody>();
  rootBody->SetIsKinematic(true);
  struct Limb {
    Rigidbody* body;
    Vector3 anchorInRoot;
  };
  std::vector<Limb> limbs;
  std::vector<Rigidbody*> bodies{rootBody};
  // Adds one kinematic limb under the root and joins it to the root's body. A length of 0 gives a
  // sphere, any positive length a capsule.
  auto limb = [&](const char* name, const Vector3& at, const Vector3& anchor, float radius, float length) {
    GameObject* object = GameObject::Create(name, root->GetTransform());
    object->GetTransform()->SetLocalPosition(at);
    if (length > 0) {
      auto* c = object->AddComponent<CapsuleCollider>();
      c->SetRadius(radius);
      c->SetHeight(length);
      // The capsule hangs down from the limb's origin, so an arm with an empty anchor pivots at
      // its top end.
      c->SetCenter({0, -length / 2, 0});
    } else {
      object->AddComponent<SphereCollider>()->SetRadius(radius);
    }
    auto* body = object->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* joint = object->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(rootBody);
    joint->SetAnchor(anchor);
    // Limbs start unrotated and unscaled, so adding the offsets gives the joint in root space: for
    // the head, 1.95 - 0.22 = 1.73.
    limbs.push_back({body, at + anchor});
    bodies.push_back(body);
  };
  limb("Head", {0, 1.95f, 0}, {0, -0.22f, 0}, 0.22f, 0);
  limb("ArmR", {0.45f, 1.55f, 0}, {}, 0.08f, 0.7f);
  limb("ArmL", {-0.45f, 1.55f, 0}, {}, 0.08f, 0.7f);
  game.Step(2);
  // All bodies are released before the next step, so no limb is simulated against a root that is
  // still kinematic.
  for (Rigidbody* body : bodies) {
    body->SetIsKinematic(false);
    body->SetAngularDrag(2);  // lets the limbs' swing die down
  }
  rootBody->AddForce({0, 0, -3}, ForceMode::Impulse);
  game.StepSeconds(5);
  EXPECT_TRUE(Calm(bodies, 0.3f, 10));
  for (const Limb& l : limbs) {
    SCOPED_TRACE(l.body->GetGameObject()->Name());
    // Finds the joint's place twice, through the limb's transform and through the root's. They
    // agree only if both transforms were written back consistently.
    const Vector3 onLimb = l.body->GetTransform()->TransformPoint(l.body->GetComponent<CharacterJoint>()->Anchor());
    const Vector3 onRoot = root->GetTransform()->TransformPoint(l.anchorInRoot);
    EXPECT_LT(Vector3::Distance(onLimb, onRoot), 0.05f);
  }
  EXPECT_LT(root->GetTransform()->Position().y, 0.5f) << "it fell";
}

TEST(Joints, BreakForceBreaksWithANoticeAndDestroysTheJoint) {
  struct Listener : Component {
    float heard = -1;
    // The handler is registered by name and takes the force as a float; heard stays at -1 if no
    // notice arrives.
    void Awake() override { RegisterMethod("OnJointBreak", std::function<void(float)>([this](float f) { heard = f; })); }
  };
  TestGame game;
  game.Boot();
  GameObject* weight = MakeBox("Weight", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
  auto* body = weight->AddComponent<Rigidbody>();
  body->SetMass(10);
  auto* joint = weight->AddComponent<FixedJoint>();
  // With no connected body the joint pins the weight to the world. At earth gravity a mass of 10
  // pulls with about 98, far more than 20, so it breaks under the load alone.
  joint->SetBreakForce(20);
  auto* listener = weight->AddComponent<Listener>();
  int events = 0;
  joint->Broken().Add([&](float) { ++events; });
  // The handle turns false once the joint is destroyed; the raw pointer must not be used after the
  // steps below.
  Ref<FixedJoint> handle(joint);
  game.StepSeconds(1);
  EXPECT_EQ(events, 1);
  // The notice carries the configured break force, not the load that broke the joint.
  EXPECT_FLOAT_EQ(listener->heard, 20.0f);
  EXPECT_FALSE(handle);
  EXPECT_LT(weight->GetTransform()->Position().y, 4.0f);
}

TEST(Joints, JointedBodiesNeitherCollideNorTrigger) {
  TestGame game;
  game.Boot();
  GameObject* a = MakeBox("A", {0, 0, 0}, {1, 1, 1});
  auto* bodyA = a->AddComponent<Rigidbody>();
  bodyA->SetUseGravity(false);
  GameObject* b = MakeBox("B", {0.5f, 0, 0}, {1, 1, 1});
  auto* bodyB = b->AddComponent<Rigidbody>();
  bodyB->SetUseGravity(false);
  // The sensor has no body of its own and sits at B's centre, so it overlaps A and would be logged
  // there if the joint did not suppress triggers as well.
  GameObject* sensor = GameObject::Create("Sensor", b->GetTransform());
  auto* box = sensor->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  auto* log = a->AddComponent<Recorder>();
  // Joined before the first step, so the overlapping boxes never get a step in which they could
  // collide.
  auto* joint = b->AddComponent<FixedJoint>();
  joint->SetConnectedBody(bodyA);
  game.StepSeconds(0.5);
  EXPECT_TRUE(log->log.empty());
  EXPECT_LT(bodyA->Velocity().Magnitude(), 0.01f);  // overlapping yet not pushed apart
  EXPECT_NEAR(Vector3::Distance(a->GetTransform()->Position(), b->GetTransform()->Position()), 0.5f, 0.01f);
}

}  // namespace
}  // namespace engine

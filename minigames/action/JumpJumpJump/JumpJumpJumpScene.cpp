/*
 * Builds the trampoline race in code from a RaceLayout: the floor, the segments with one
 * trampoline per lane, the podium, the racers, the manager and its score icons.
 * AddJumpJumpJumpScenes registers the layers, two templates and one scene per layout, and
 * BuildRaceScene then runs when a scene is built. The helpers create objects and store references
 * to them in the game components, which do the playing. Clips find the parts they move by path,
 * such as "Body/ArmL", so renaming a child silently cuts it off from its animation.
 */
#include "minigames/action/JumpJumpJump/JumpJumpJumpScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/JumpJumpJump/JumpingBall.h"
#include "minigames/action/JumpJumpJump/JumpingCharacter.h"
#include "minigames/action/JumpJumpJump/JumpingGameManager.h"
#include "minigames/action/JumpJumpJump/JumpingObstacles.h"
#include "minigames/action/JumpJumpJump/JumpingSpecialJump.h"
#include "minigames/action/JumpJumpJump/JumpingTrack.h"
#include "minigames/action/kit/Figure.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"

namespace Brisko::JumpJump {

using namespace engine;

namespace {

using Basketball::Base::Flat;
using Basketball::Base::NamedLayer;
using Basketball::Base::Visual;
using Brisko::Action::FIGURE_HIPS_HEIGHT;

const Color kOrange{0.95f, 0.5f, 0.1f, 1};
const Color kBlack{0.08f, 0.08f, 0.1f, 1};
const Color kBlue{0.2f, 0.45f, 0.95f, 1};
const Color kGrey{0.55f, 0.55f, 0.58f, 1};
const Color kDarkGrey{0.3f, 0.3f, 0.33f, 1};
const Color kPurple{0.55f, 0.2f, 0.75f, 1};
const Color kYellow{1.0f, 0.85f, 0.15f, 1};
const Color kRed{0.85f, 0.1f, 0.1f, 1};

int BallLayer() { return NamedLayer("Ball", BALL_LAYER_INDEX); }
int WallBitsLayer() { return NamedLayer("WallBits", WALL_BITS_LAYER_INDEX); }

// Gives the object a body that physics does not move. Callers whose object should fall later turn
// gravity back on, so clearing the kinematic flag is then enough to drop it.
Rigidbody* Kinematic(GameObject* object) {
  auto* body = object->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return body;
}

BoxCollider* Box(GameObject* object, const Vector3& size, bool trigger = false) {
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

ClipPtr Clip(std::shared_ptr<AnimationClip> clip) { return clip; }

// The bounce: Body's local y = rest + h · 4u(1 − u), u = t / T, an exact parabola (a cubic
// Hermite curve with the parabola's own slopes), the contact event at 0.
std::shared_ptr<AnimationClip> BounceClip(const char* name, float period, float height) {
  auto clip = std::make_shared<AnimationClip>(name, period, /*loop*/ true);
  const float rest = FIGURE_HIPS_HEIGHT;
  // The parabola's slope at both ends. With height 1 and period 0.8 it is 5 at the start, 0 at the
  // top and -5 at the end; a quarter of the way through, the body is 0.75 up. The sign flip where
  // the loop closes is what makes a sharp rebound.
  const float slope = 4 * height / period;
  clip->SetCurve("Body", AnimatedProperty::PositionY(),
                 AnimationCurve({{0, rest, slope, slope}, {period / 2, rest + height, 0, 0}, {period, rest, -slope, -slope}}));
  // The arms are keyed at zero so that the bounce sets their pose itself, after clips such as Flip
  // and Land that turn them.
  clip->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, period, 0));
  clip->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, period, 0));
  // Because the clip loops, the event comes round once per period, with the body at its lowest.
  clip->AddEvent(0, "OnTrambolineContact");
  return clip;
}

// One set serves the whole scene. The controller goes on each racer's animator; the two bounce
// clips belong to no state and are handed to trampolines as their JumpClip.
struct RacerAnimation {
  std::shared_ptr<AnimatorOverrideController> controller;
  ClipPtr pogoBounce;
  ClipPtr seatBounce;
};

RacerAnimation RacerController(const RaceLayout& l) {
  const float rest = FIGURE_HIPS_HEIGHT;
  auto jumping = BounceClip("Jumping", l.jumpingPeriod, l.bounceHeight);
  auto flip = std::make_shared<AnimationClip>("Flip", 0.5f, true);
  // The height is pinned at rest, so this clip only tucks the limbs and adds no rise of its own.
  flip->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve::Constant(0, 0.5f, rest));
  flip->SetCurve("Body/LegL", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, 0.5f, -100));
  flip->SetCurve("Body/LegR", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, 0.5f, -100));
  flip->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, 0.5f, -60));
  flip->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, 0.5f, -60));
  auto land = std::make_shared<AnimationClip>("Land", 0.6f, false);
  // The body dips 0.2 at 0.25 s and is back at rest at 0.6 s, where Jumping begins. The arms start
  // at -60, as Flip holds them; the legs start at -30 against Flip's -100, a gap covered by the
  // 0.1 s blend.
  land->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve({{0, rest}, {0.25f, rest - 0.2f}, {0.6f, rest}}));
  land->SetCurve("Body/LegL", AnimatedProperty::RotationX(), AnimationCurve({{0, -30}, {0.25f, -35}, {0.6f, 0}}));
  land->SetCurve("Body/LegR", AnimatedProperty::RotationX(), AnimationCurve({{0, -30}, {0.25f, -35}, {0.6f, 0}}));
  land->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), AnimationCurve({{0, -60}, {0.6f, 0}}));
  land->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve({{0, -60}, {0.6f, 0}}));
  // The first and last keys are equal, so the loop closes without a jerk.
  auto victory = std::make_shared<AnimationClip>("Victory", 1.0f, true);
  victory->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve({{0, rest}, {0.5f, rest + 0.15f}, {1.0f, rest}}));
  victory->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), AnimationCurve({{0, -165}, {0.5f, -175}, {1.0f, -165}}));
  victory->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve({{0, -165}, {0.5f, -175}, {1.0f, -165}}));
  auto fail = std::make_shared<AnimationClip>("Fail", 1.0f, true);
  fail->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve::Constant(0, 1.0f, rest));
  fail->SetCurve("Body", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, 1.0f, 20));
  fail->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, 1.0f, 10));
  fail->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve::Constant(0, 1.0f, 10));
  auto shooting = std::make_shared<AnimationClip>("Shooting", 0.5f, false);
  shooting->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), AnimationCurve({{0, -150}, {0.5f, -60}}));
  shooting->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve({{0, -150}, {0.5f, -60}}));

  auto c = std::make_shared<AnimatorController>();
  // Steers the base layer: 1 enters Flip from any state, 2 leaves Flip for Land, and no other
  // value has a transition.
  c->AddInt("FlipState");
  AnimatorLayer& body = c->AddLayer("Base Layer");
  AnimatorState& sJumping = body.AddState("Jumping", jumping);
  AnimatorState& sFlip = body.AddState("Flip", flip);
  AnimatorState& sLand = body.AddState("Land", land);
  // No transition leads to Victory or Fail, so code has to play them by these names. The any-state
  // transition applies to them too: FlipState 1 pulls a racer out of either.
  body.AddState("Victory", victory);
  body.AddState("Fail", fail);
  AnimatorTransition& toFlip = body.AddAnyStateTransition(sFlip).When("FlipState", ConditionMode::Equals, 1).DurationSeconds(0.1f);
  // FlipState may stay at 1 for the whole flip; without this the any-state transition would keep
  // restarting Flip.
  toFlip.canTransitionToSelf = false;
  sFlip.AddTransition(sLand).When("FlipState", ConditionMode::Equals, 2).DurationSeconds(0.1f);
  // Has no condition: once Land has played its full 0.6 s, the racer goes back to bouncing by
  // itself.
  sLand.AddTransition(sJumping).ExitTime(1.0f).DurationSeconds(0.05f);
  // The layer starts with weight 0, so Shooting stays invisible on the arms until code raises the
  // weight.
  AnimatorLayer& hands = c->AddLayer("Hands", 0.0f);
  AnimatorState& sEmpty = hands.AddState("Empty");
  AnimatorState& sShooting = hands.AddState("Shooting", shooting);
  // Empty has no clip and leaves the arms to the base layer. Shooting returns here when it has
  // played through.
  hands.SetDefaultState(sEmpty);
  sShooting.AddTransition(sEmpty).ExitTime(1.0f);

  RacerAnimation a;
  a.controller = std::make_shared<AnimatorOverrideController>(c);
  a.pogoBounce = BounceClip("PogoBounce", l.pogoPeriod, l.bounceHeight);
  a.seatBounce = BounceClip("SeatBounce", l.seatPeriod, l.bounceHeight);
  return a;
}

// The position is in world space even when a parent is given, so callers pass scene coordinates,
// not offsets.
GameObject* Empty(const std::string& name, Transform* parent, const Vector3& position) {
  GameObject* o = GameObject::Create(name, parent);
  o->GetTransform()->SetPosition(position);
  return o;
}

JumpingCharacter* BuildRacer(const RaceLayout& l, const RacerLayout& r, const RacerAnimation& animation) {
  Brisko::Action::FigureStyle style;
  style.shirt = r.shirt;
  Brisko::Action::FigureParts f = Brisko::Action::BuildFigure(r.name, nullptr, style);
  f.root->GetTransform()->SetPosition(r.position);
  auto* animator = f.root->AddComponent<Animator>();
  animator->SetController(animation.controller);

  // The anchors for the ball and the pogo hang from Body, not from the root, because Body is what
  // the clips move; on the root they would stay still while the figure bounces.
  GameObject* ballParent = GameObject::Create("BallParent", f.body);
  ballParent->GetTransform()->SetLocalPosition({0, 0.5f, 0.35f});
  GameObject* pogoPivot = GameObject::Create("PogoPivot", f.body);
  pogoPivot->GetTransform()->SetLocalPosition({0, -0.45f, 0.15f});
  GameObject* hat = Visual("Hat", f.headTop, Primitives::Cylinder(0.14f, 0.12f), Flat(r.shirt));
  hat->GetTransform()->SetLocalPosition({0, 0.02f, 0});
  GameObject* crown = Visual("Crown", f.headTop, Primitives::Cylinder(0.13f, 0.14f), Flat(kYellow));
  crown->GetTransform()->SetLocalPosition({0, 0.05f, 0});
  // Hat and crown both sit on the head top, and only the hat shows at first. The character
  // receives both references.
  crown->SetActive(false);

  auto* racer = f.root->AddComponent<JumpingCharacter>();
  racer->ballParent = ballParent->GetTransform();
  racer->crown = crown;
  racer->hat = hat;
  racer->animator = animator;
  racer->shootForce = l.shootForce;
  racer->shootDelay = l.shootDelay;
  racer->ballPoolCapacity = l.ballPoolCapacity;
  // The figure's Body itself serves as this pivot, and its feet as the shoe pivots; only the pogo
  // needs an object of its own.
  racer->atliKarincaPivot = f.body;
  racer->pogoPivot = pogoPivot->GetTransform();
  racer->shoeLeftPivot = f.footL;
  racer->shoeRightPivot = f.footR;
  return racer;
}

// A burst that plays on request only. With a rate of zero, all 20 particles come at time 0, and
// the limit of 20 leaves no room for a second burst while the first is still alive.
ParticleSystem* ScoreBurst(Transform* parent) {
  GameObject* burst = GameObject::Create("ScoreParticles", parent);
  auto* particles = burst->AddComponent<ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.looping = false;
  particles->main.startLifetime = 0.6f;
  particles->main.startSpeed = 2.0f;
  particles->main.startSize = 0.07f;
  particles->main.duration = 0.4f;
  particles->main.startColor = kOrange;
  particles->main.maxParticles = 20;
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {{0.0f, 20}};
  return particles;
}

void BuildHoop(const RaceLayout& l, JumpingTramboline* section, const Vector3& centre) {
  GameObject* hoop = Empty("Hoop", section->GetTransform(), centre);
  section->Hoop = Kinematic(hoop);
  // A sibling of the hoop at the same point, not its child, so it keeps the place if the hoop's
  // body is moved.
  GameObject* place = Empty("HoopPosition", section->GetTransform(), centre);
  section->HoopPosition = place->GetTransform();
  Visual("Ring", hoop->GetTransform(), Basketball::Base::TubeRingMesh(l.ringRadius, l.ringTube), Flat(kOrange));
  GameObject* net = Visual("Net", hoop->GetTransform(), AimedShot::NetMesh(l.ringRadius, 0.15f, 0.35f), Flat(Color(0.95f, 0.95f, 0.95f, 1)));
  auto* cloth = net->AddComponent<Cloth>();
  // Reserves at least one slot. The lower bound also keeps a negative capacity from turning into a
  // huge size_t.
  cloth->ReserveSphereColliders(static_cast<size_t>(std::max(1, l.ballPoolCapacity)));
  section->HoopCloth = cloth;
  GameObject* trigger = GameObject::Create("ScoreTrigger", hoop->GetTransform());
  trigger->SetTag("Hoop");
  // As long as half of triggerSize.y is less than triggerBelow, the whole trigger lies under the
  // ring's plane, and a ball dropping in passes the ring first.
  trigger->GetTransform()->SetLocalPosition({0, -l.triggerBelow, 0});
  Box(trigger, l.triggerSize, /*trigger*/ true);
  auto* component = hoop->AddComponent<BasketballMod15::HoopMod15>();
  component->speed = 0;  // race hoops stand still
  component->scoreParticles = ScoreBurst(hoop->GetTransform());
}

// Builds the wall in two forms at one place: a visible intact block and eight hidden fragments.
// The component gets references to both and to a blocker that stops the pieces.
void BuildWall(const RaceLayout& l, JumpingTramboline* section, const Vector3& centre) {
  GameObject* wallObject = GameObject::Create("Wall", section->GetTransform(), false);
  wallObject->GetTransform()->SetPosition(centre);
  auto* wall = wallObject->AddComponent<JumpingBreakableWall>();
  GameObject* intact = Visual("Intact", wallObject->GetTransform(), Primitives::Box(l.wallSize), Flat(kGrey));
  intact->SetTag("Garbage");
  Box(intact, l.wallSize);
  // Despite its name, this field takes the block's MeshRenderer, not its BoxCollider.
  wall->baseCollider = intact->GetComponent<MeshRenderer>();
  const int bits = WallBitsLayer();
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 2; ++col) {
      GameObject* fragment = Visual("Fragment " + std::to_string(row * 2 + col), wallObject->GetTransform(),
                                    Primitives::Box(l.fragmentSize), Flat(kDarkGrey));
      // Centres the grid on the wall: columns at -0.5 and 0.5 widths, rows at -1.5, -0.5, 0.5 and
      // 1.5 heights. The pieces fill the wall exactly when a fragment is half its width and a
      // quarter of its height.
      fragment->GetTransform()->SetLocalPosition(
          {(col - 0.5f) * l.fragmentSize.x, (row - 1.5f) * l.fragmentSize.y, 0});
      fragment->SetTag("Garbage");
      // BuildRaceScene turns off collisions between this layer and the balls, so loose pieces
      // don't deflect a shot.
      fragment->SetLayer(bits);
      Box(fragment, l.fragmentSize);
      Rigidbody* body = Kinematic(fragment);
      // Undoes the helper's setting, so a fragment falls as soon as it is active and no longer
      // kinematic.
      body->SetUseGravity(true);
      body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
      fragment->SetActive(false);
      wall->fragments.push_back(Ref<Rigidbody>(body));
    }
  }
  // The blocker stands on the floor, so no fragment slides out under it.
  GameObject* blocker = GameObject::Create("Blocker", wallObject->GetTransform());
  // Turns a height above the floor into one relative to the wall. With a blocker 3 high and the
  // wall's centre at 2, the local y is 1.5 - 2 = -0.5, so the blocker spans 0 to 3 in the world.
  blocker->GetTransform()->SetLocalPosition({0, l.blockerSize.y / 2 - centre.y, l.blockerZ});
  blocker->SetLayer(bits);
  wall->fragmentsBlocker = Box(blocker, l.blockerSize);
  section->BreakableWall = wall;
}

// A cylinder standing on its base, whose blend shape 0 brings its top down by `squash` at 100.
std::shared_ptr<Mesh> SpringMesh(float radius, float height, float squash) {
  auto mesh = Primitives::Cylinder(radius, height);
  std::vector<Vector3> vertices = mesh->Vertices();
  std::vector<Vector3> deltas(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    // The vertex is lifted before its delta is taken, so the delta grows with the height above the
    // base. For a height of 2.9, a vertex at 0 stays put, one at 1.45 drops by half of `squash`,
    // and one at 2.9 by all of it.
    vertices[i].y += height / 2;
    deltas[i] = {0, -squash * vertices[i].y / height, 0};
  }
  mesh->SetVertices(vertices);
  mesh->AddBlendShapeFrame("Squash", 100, deltas);
  // The lift has moved the mesh, and the seat ride copies these bounds to its renderer.
  mesh->RecalculateBounds();
  return mesh;
}

// Builds the gear for segments 1, 2 and 3 and returns null for the rest, which the caller must
// allow for. The component comes back disabled, so it does nothing until it is enabled.
JumpingSpecialJump* BuildSpecialJump(const RaceLayout& l, int segment, Transform* parent, const Vector3& bed) {
  switch (segment) {
    case 1: {
      GameObject* stick = Visual("Pogo", parent, Primitives::Cylinder(0.04f, 1.0f), Flat(kGrey));
      // The stick is 1 long and centred on its own origin, so raising it by 0.5 stands it on the
      // bed.
      stick->GetTransform()->SetPosition(bed + Vector3(0, 0.5f, 0));
      auto* pogo = stick->AddComponent<JumpingPogo>();
      pogo->pogo = stick->GetTransform();
      pogo->SetEnabled(false);
      return pogo;
    }
    case 2: {
      GameObject* holder = Empty("Shoes", parent, bed);
      auto* shoes = holder->AddComponent<JumpingShoes>();
      for (int side = 0; side < 2; ++side) {
        GameObject* shoe = Visual(side == 0 ? "ShoeL" : "ShoeR", holder->GetTransform(), Primitives::Box({0.14f, 0.1f, 0.3f}), Flat(kRed));
        // Half the shoe's height of 0.1 puts the sole on the bed. At 0.12 to each side and 0.14
        // wide, the shoes leave a gap of 0.1 between them.
        shoe->GetTransform()->SetPosition(bed + Vector3(side == 0 ? -0.12f : 0.12f, 0.05f, 0));
        (side == 0 ? shoes->leftShoe : shoes->rightShoe) = shoe->GetTransform();
      }
      shoes->SetEnabled(false);
      return shoes;
    }
    case 3: {
      GameObject* holder = Empty("SeatRide", parent, bed);
      auto* ride = holder->AddComponent<JumpingAtliKarinca>();
      GameObject* spring = GameObject::Create("Spring", holder->GetTransform());
      spring->GetTransform()->SetPosition(bed);
      auto* skinned = spring->AddComponent<SkinnedMeshRenderer>();
      // The 2.9 here and in the seat's position below must change together, or the seat leaves the
      // top of the spring. At full weight the top comes down by bounceHeight, the same height the
      // seat bounce clip rises.
      auto mesh = SpringMesh(0.12f, 2.9f, l.bounceHeight);
      skinned->localBounds = mesh->GetBounds();
      skinned->updateWhenOffscreen = true;
      skinned->SetSharedMesh(mesh);
      skinned->SetSharedMaterial(Flat(kDarkGrey));
      GameObject* seat = Visual("Seat", holder->GetTransform(), Primitives::Box({0.5f, 0.1f, 0.4f}), Flat(kBlue));
      seat->GetTransform()->SetPosition(bed + Vector3(0, 2.9f, 0));
      ride->seat = seat->GetTransform();
      ride->blendShape = skinned;
      ride->blendShapeOffset = 1.0f;
      ride->blendShapeExtent = 52.63f;
      ride->SetEnabled(false);
      return ride;
    }
    default:
      return nullptr;
  }
}

// Builds one lane of one segment and returns the section with its references set. The index k
// decides which special jump it gets; the lane number only enters the name.
JumpingTramboline* BuildTramboline(const RaceLayout& l, const RacerAnimation& animation, Transform* segment, int k, int lane,
                                   float x, float z) {
  GameObject* sectionObject = Empty("Tramboline " + std::to_string(k) + "." + std::to_string(lane), segment, {x, 0, z});
  auto* section = sectionObject->AddComponent<JumpingTramboline>();
  Transform* s = sectionObject->GetTransform();
  const Vector3 base{x, 0, z};

  // The bed, its frame and legs; the bed's dip is the trampoline's own clip.
  GameObject* bedObject = Empty("Bed", s, base);
  GameObject* mat = Visual("Mat", bedObject->GetTransform(), Primitives::Cylinder(l.bedRadius, l.bedThickness), Flat(kBlack));
  // Lowered by half the thickness, so that the mat's upper face lies exactly at bedTop.
  mat->GetTransform()->SetLocalPosition({0, l.bedTop - l.bedThickness / 2, 0});
  GameObject* frame = Visual("Frame", bedObject->GetTransform(), Basketball::Base::TubeRingMesh(l.bedRadius, 0.04f), Flat(kBlue));
  frame->GetTransform()->SetLocalPosition({0, l.bedTop, 0});
  for (int leg = 0; leg < 4; ++leg) {
    // Legs stand at 45, 135, 225 and 315 degrees; the first is at 0.75 × cos 45° = 0.53 in both x
    // and z.
    const float a = (45.0f + 90.0f * static_cast<float>(leg)) * 3.14159265f / 180.0f;
    GameObject* post = Visual("Leg " + std::to_string(leg), bedObject->GetTransform(), Primitives::Cylinder(0.03f, l.bedTop), Flat(kGrey));
    post->GetTransform()->SetLocalPosition({0.75f * std::cos(a), l.bedTop / 2, 0.75f * std::sin(a)});
  }
  auto dip = std::make_shared<AnimationClip>("BedDip", 0.3f, false);
  // Clip keys are absolute local heights, so this must equal the height given to Mat above, or the
  // mat would jump when the dip starts. Only Mat is moved; the frame stays still.
  const float matY = l.bedTop - l.bedThickness / 2;
  dip->SetCurve("Mat", AnimatedProperty::PositionY(), AnimationCurve({{0, matY}, {0.12f, matY - 0.15f}, {0.3f, matY}}));
  auto* player = bedObject->AddComponent<ClipPlayer>();
  // The dip waits to be played through the data's Animation reference instead of running once at
  // the start.
  player->playAutomatically = false;
  player->AddClip(dip);

  auto* data = bedObject->AddComponent<JumpingTrambolineData>();
  data->section = section;
  data->Animation = player;
  data->PlayerPosition = Empty("PlayerPosition", bedObject->GetTransform(), {x, l.standHeight, z})->GetTransform();
  // With special jumps on, segments 1 and 3 get gear and a bounce clip of their own, segment 2
  // gets gear only, and segment 0 or any past 3 gets neither.
  if (l.specialJumps) {
    if (k == 1) data->JumpClip = animation.pogoBounce;
    if (k == 3) data->JumpClip = animation.seatBounce;
    if (JumpingSpecialJump* special = BuildSpecialJump(l, k, s, {x, l.bedTop, z})) data->SpecialJump = special;
  }

  BuildHoop(l, section, base + l.hoopOffset);
  // Uses the same builder as the obstacle template, which returns nothing, so the component is
  // fetched afterwards. Section and obstacle are then linked both ways.
  GameObject* obstacle = GameObject::Create("Obstacle", s, false);
  BuildHoopObstacle(*obstacle, l);
  obstacle->GetTransform()->SetPosition(base + l.obstacleOffset);
  auto* first = obstacle->GetComponent<JumpingHoopObstacle>();
  first->section = section;
  section->Obstacle = first;
  BuildWall(l, section, base + l.wallOffset);
  return section;
}

// Lays out a row of grey slots below the top centre of the screen, each with a hidden orange icon.
// The manager gets the icons from left to right, so their index is the slot number.
void BuildScoreIcons(const RaceLayout& l, JumpingGameManager* manager) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  GameObject* parent = GameObject::Create("ScoreParent", canvasObject->GetTransform());
  RectTransform& rect = RectTransform::Of(*parent);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetAnchoredPosition({0, -300});
  rect.SetSizeDelta({120.0f * static_cast<float>(l.scoreSlots), 120});
  manager->scoreParent = parent;
  for (int i = 0; i < l.scoreSlots; ++i) {
    GameObject* slot = GameObject::Create("Slot " + std::to_string(i), parent->GetTransform());
    RectTransform& slotRect = RectTransform::Of(*slot);
    slotRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    slotRect.SetSizeDelta({96, 96});
    // Centres the row on its parent: three slots sit at -120, 0 and 120, four at -180, -60, 60 and
    // 180.
    slotRect.SetAnchoredPosition({(static_cast<float>(i) - (static_cast<float>(l.scoreSlots) - 1) / 2) * 120.0f, 0});
    auto* back = slot->AddComponent<Image>();
    back->SetColor(kGrey);
    // Keeps the slot from catching taps meant for what lies beneath it.
    back->SetRaycastTarget(false);
    GameObject* icon = GameObject::Create("Icon", slot->GetTransform());
    RectTransform& iconRect = RectTransform::Of(*icon);
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetSizeDelta({72, 72});
    auto* image = icon->AddComponent<Image>();
    image->SetColor(kOrange);
    image->SetRaycastTarget(false);
    icon->SetActive(false);
    manager->scoreIcons.push_back(Ref<Image>(image));
  }
}

// Builds three podiums from the highest to the lowest. GameOverCharacterPositions keeps that
// order, so reordering the table changes which index stands highest.
void BuildFinish(const RaceLayout& l, JumpingSegment* finish) {
  const float z = l.finishZ;
  const struct {
    float x, top;
    Color colour;
  } spots[] = {{0, 1.2f, {0.95f, 0.78f, 0.2f, 1}}, {-2.2f, 0.8f, {0.78f, 0.78f, 0.82f, 1}}, {2.2f, 0.4f, {0.7f, 0.45f, 0.2f, 1}}};
  int i = 0;
  for (const auto& spot : spots) {
    GameObject* box = Visual("Podium " + std::to_string(i), finish->GetTransform(), Primitives::Box({1.6f, spot.top, 1.6f}), Flat(spot.colour));
    // Half the height as centre stands the box on the floor, while the spot lies on its top face.
    box->GetTransform()->SetPosition({spot.x, spot.top / 2, z});
    GameObject* point = Empty("Spot " + std::to_string(i), finish->GetTransform(), {spot.x, spot.top, z});
    // Turns the spot to look along -z, back down the track.
    point->GetTransform()->SetEulerAngles({0, 180, 0});
    finish->GameOverCharacterPositions.push_back(point->GetTransform());
    ++i;
  }
}

}  // namespace

void BuildJumpingBall(GameObject& root, const RaceLayout& l) {
  root.SetName(BALL_TEMPLATE);
  root.SetTag("Ball");
  root.SetLayer(BallLayer());
  auto* filter = root.AddComponent<MeshFilter>();
  filter->SetSharedMesh(Primitives::Sphere(0.12f));
  root.AddComponent<MeshRenderer>()->SetSharedMaterial(Flat(kOrange));
  // The same radius as the mesh, so the ball touches things where it is seen to.
  root.AddComponent<SphereCollider>()->SetRadius(0.12f);
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(0.6f);
  // Sweeps the ball along its path, so a fast shot doesn't skip past a thin collider between two
  // physics steps.
  body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  auto* trail = root.AddComponent<TrailRenderer>();
  trail->time = 0.3f;
  trail->startWidth = 0.1f;
  trail->endWidth = 0.0f;
  // The trail starts switched off; the ball component holds the reference to turn it on.
  trail->emitting = false;
  trail->SetSharedMaterial(Flat(Color::White()));
  root.AddComponent<JumpingBall>()->Trail = trail;
  (void)l;
}

// Fills either a template's root or an object already placed on a trampoline; both get the same
// parts.
void BuildHoopObstacle(GameObject& root, const RaceLayout& l) {
  // Only an empty or default name is replaced, so an object created as "Obstacle" keeps its name.
  if (root.Name().empty() || root.Name() == "GameObject") root.SetName(OBSTACLE_TEMPLATE);
  root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Box(l.obstacleSize));
  root.AddComponent<MeshRenderer>()->SetSharedMaterial(Flat(kPurple));
  Box(&root, l.obstacleSize);
  Kinematic(&root)->SetUseGravity(true);
  auto* obstacle = root.AddComponent<JumpingHoopObstacle>();
  obstacle->height = l.obstacleSize.y;
  obstacle->breakVelocity = l.breakVelocity;
}

void BuildRaceScene(Scene&, const RaceLayout& l) {
  // The camera starts at the first segment in the list, which need not be the one with the
  // smallest z. An empty list counts as z = 0.
  const Vector3 station0 = Vector3(0, 0, l.segmentZ.empty() ? 0 : l.segmentZ.front()) + l.stationOffset;
  // Taking the offset away again gives the segment's origin, from which the look point is
  // measured.
  Basketball::Base::AddCameraAndLight(station0, station0 - l.stationOffset + l.stationLook, l.fieldOfView, Color(0.55f, 0.75f, 0.95f, 1));
  Physics::IgnoreLayerCollision(BallLayer(), WallBitsLayer(), true);

  const RacerAnimation animation = RacerController(l);

  float minZ = 0, maxZ = l.finishZ;
  // Only the near end is searched for; the far end is finishZ, so segments are expected to lie
  // before the finish. With segments from 0 to 30 and the finish at 40, the floor is 64 long,
  // centred at 20, and reaches from -12 to 52.
  for (float z : l.segmentZ) minZ = std::min(minZ, z);
  GameObject* floor = Visual("Floor", nullptr, Primitives::Box({14, 0.2f, maxZ - minZ + 24}), Flat(Color(0.35f, 0.6f, 0.35f, 1)));
  // Half the thickness below zero, so the floor's surface is at y = 0, the level that the legs,
  // podiums and blockers stand on.
  floor->GetTransform()->SetPosition({0, -0.1f, (minZ + maxZ) / 2});
  floor->SetTag("Finish");
  Box(floor, {14, 0.2f, maxZ - minZ + 24});

  std::vector<float> sorted = l.segmentZ;
  std::sort(sorted.begin(), sorted.end());
  for (float z : l.segmentZ) {
    // The segment's index along the track (the build order may differ).
    const int index = static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), z) - sorted.begin());
    GameObject* segmentObject = Empty("Segment " + std::to_string(index), nullptr, {0, 0, z});
    auto* segment = segmentObject->AddComponent<JumpingSegment>();
    GameObject* station = Empty("CameraPosition", segmentObject->GetTransform(), Vector3(0, 0, z) + l.stationOffset);
    station->GetTransform()->LookAt(Vector3(0, 0, z) + l.stationLook);
    segment->CameraPosition = station->GetTransform();
    for (size_t lane = 0; lane < l.laneX.size(); ++lane) {
      segment->Trambolines.push_back(
          Ref<JumpingTramboline>(BuildTramboline(l, animation, segmentObject->GetTransform(), index, static_cast<int>(lane), l.laneX[lane], z)));
    }
    // Stands on the floor behind or ahead of the bed by backStopZ, and carries the same "Finish"
    // tag as the floor.
    GameObject* stop = Empty("BackStop", segmentObject->GetTransform(), {0, l.backStopSize.y / 2, z + l.backStopZ});
    stop->SetTag("Finish");
    Box(stop, l.backStopSize);
  }
  GameObject* finishObject = Empty("Finish", nullptr, {0, 0, l.finishZ});
  // The finish is a segment too, with a camera station but no trampolines, so its Trambolines list
  // stays empty.
  auto* finish = finishObject->AddComponent<JumpingSegment>();
  GameObject* finishStation = Empty("CameraPosition", finishObject->GetTransform(), Vector3(0, 0, l.finishZ) + l.finishStationOffset);
  finishStation->GetTransform()->LookAt(Vector3(0, 0, l.finishZ) + l.finishLook);
  finish->CameraPosition = finishStation->GetTransform();
  BuildFinish(l, finish);

  for (const RacerLayout& r : l.racers) BuildRacer(l, r, animation);

  // Its creation step comes after the track's (execution order), so it sees the whole track.
  GameObject* managerObject = GameObject::Create("JumpingGameManager");
  auto* manager = managerObject->AddComponent<JumpingGameManager>();
  // The manager gets its rules from the layout here, while its references to the score icons are
  // filled in by BuildScoreIcons.
  manager->levels = l.levels;
  manager->playerPosition = l.playerPosition;
  manager->gravity = l.gravity;
  manager->shadowDistance = l.shadowDistance;
  manager->aiShootInterval = l.aiShootInterval;
  BuildScoreIcons(l, manager);
}

}  // namespace Brisko::JumpJump

void AddJumpJumpJumpScenes(engine::Content& content) {
  AddJumpJumpJumpScenes(content, Brisko::JumpJump::ClassicRaceLayout(), Brisko::JumpJump::V2RaceLayout());
}

// Both templates are built from the classic layout whichever scene is running, whereas obstacles
// placed with the track follow their own scene's layout.
void AddJumpJumpJumpScenes(engine::Content& content, const Brisko::JumpJump::RaceLayout& classic,
                           const Brisko::JumpJump::RaceLayout& v2) {
  using namespace Brisko::JumpJump;
  Basketball::Base::AddLayerOnce(content, BALL_LAYER_INDEX, "Ball");
  Basketball::Base::AddLayerOnce(content, WALL_BITS_LAYER_INDEX, "WallBits");
  // The layout is captured by value because the builder runs later, when the arguments,
  // temporaries in the overload above, are gone.
  content.AddPrefab(BALL_TEMPLATE, [classic](engine::GameObject& root) { BuildJumpingBall(root, classic); });
  content.AddPrefab(OBSTACLE_TEMPLATE, [classic](engine::GameObject& root) { BuildHoopObstacle(root, classic); });
  content.AddScene(classic.scene, [classic](engine::Scene& scene) { BuildRaceScene(scene, classic); });
  content.AddScene(v2.scene, [v2](engine::Scene& scene) { BuildRaceScene(scene, v2); });
}

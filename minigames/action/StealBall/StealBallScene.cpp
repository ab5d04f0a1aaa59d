/*
 * Builds the steal scene in code from one StealBallLayout and registers it under the scene's name.
 * The animator controllers made here carry much of the timing: their clip events call into
 * PlayerDribble and GameManager, while GameManager switches states through the bools declared
 * here. Clips and objects meet only by name, so curve paths, event names and bool names have to
 * agree with the objects and the registered methods. The touch input is built early, and
 * GameManager comes last, once the objects it is wired to exist.
 */
#include "minigames/action/StealBall/StealBallScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/action/StealBall/BallStealIK.h"
#include "minigames/action/StealBall/GameManager.h"
#include "minigames/action/StealBall/InputManager.h"
#include "minigames/action/StealBall/PlayerDribble.h"
#include "minigames/action/StealBall/PowerBar.h"
#include "minigames/action/kit/Figure.h"
#include "minigames/action/kit/NeedleBar.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::StealBall {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
  return std::make_shared<AnimationClip>(name, length, loop);
}

// Arms held low, out of view, until a reach.
constexpr float kIdlePitch = 85;

// The dribbler: the bounce clip (its events drive the ball) and the recoil when the ball is stolen.
std::shared_ptr<AnimatorController> DribblerController(const StealBallLayout& l) {
  auto dribble = Clip("Dribble", l.dribbleLength, true);
  // The arm goes down with the ball, from -55 to -30 degrees over the 0.35 s fall, and is back at
  // -55 by 0.75 s, when the 0.4 s rise ends too.
  dribble->SetCurve("Body/ArmR", AnimatedProperty::RotationX(),
                    AnimationCurve{{0, -55}, {l.dribbleDownTime, -30}, {l.rotateInHandTime, -55}, {l.dribbleLength, -55}});
  // The names must match those PlayerDribble registers in Awake. The default times leave room for
  // a whole bounce between the events: 0.35 s down plus 0.4 s up is the 0.75 s of the second one.
  dribble->AddEvent(0, "ReleaseBall");
  dribble->AddEvent(l.rotateInHandTime, "RotateBallInHand");
  auto steal = Clip("BallSteal", 1.0f, false);
  steal->SetCurve("Body", AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {0.3f, -18}, {1.0f, -10}});
  steal->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -55}, {0.3f, -10}, {1.0f, 0}});

  auto c = std::make_shared<AnimatorController>();
  c->AddBool(GameManager::BALL_STEAL);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& sDribble = base.AddState("Dribble", dribble);
  // The dribble enters past its first release, so the opening rise into the hand is not cut short.
  sDribble.cycleOffset = 0.3f / l.dribbleLength;
  // No transition leads back to the dribble, so the recoil is final.
  AnimatorState& sSteal = base.AddState("BallSteal", steal);
  sDribble.AddTransition(sSteal).When(GameManager::BALL_STEAL);
  return c;
}

// A reach moves the shoulder in so the straight arm's hand lands on the hand target.
void ReachCurves(AnimationClip& clip, const char* shoulder, float restX, const Vector3& reach, float meets, float length) {
  // Each curve runs from rest to the reached place by the meeting time and then stays level to the
  // end of the clip, so the hand does not drift after contact.
  clip.SetCurve(shoulder, AnimatedProperty::PositionX(), AnimationCurve{{0, restX}, {meets, reach.x}, {length, reach.x}});
  clip.SetCurve(shoulder, AnimatedProperty::PositionY(), AnimationCurve{{0, 0}, {meets, reach.y}, {length, reach.y}});
  clip.SetCurve(shoulder, AnimatedProperty::PositionZ(), AnimationCurve{{0, 0}, {meets, reach.z}, {length, reach.z}});
  // Swings the arm from its lowered pitch to 0, where it points straight along +z; the reach
  // places are worked out for that pose.
  clip.SetCurve(shoulder, AnimatedProperty::RotationX(), AnimationCurve{{0, kIdlePitch}, {meets, 0}, {length, 0}});
}

std::shared_ptr<AnimatorController> HandController(const StealBallLayout& l) {
  // Shoulder to hand, 2 * 0.35 = 0.7 by default. Arm puts the hand at the same distance, so the
  // two must change together.
  const float arm = 2 * l.segment;
  // Shoulder places (in the arms root) that put each hand on its target.
  const Vector3 leftReach = l.leftHandTarget - l.arms - Vector3(0, 0, arm);
  // With the default layout, (-0.10, -0.5, 0.35) less the arms root (0, -0.25, -1.2) and less 0.7
  // along z gives (-0.10, -0.25, 0.85).
  const Vector3 rightReach = l.rightHandTarget - l.arms - Vector3(0, 0, arm);
  auto idle = Clip("Idle", 1.0f, true);
  for (const char* s : {"ShoulderL", "ShoulderR"}) {
    idle->SetCurve(s, AnimatedProperty::RotationX(), AnimationCurve{{0, kIdlePitch}, {1.0f, kIdlePitch}});
  }
  auto leftReachClip = Clip("LeftReach", l.reachLength, false);
  ReachCurves(*leftReachClip, "ShoulderL", -l.shoulderX, leftReach, l.reachMeets, l.reachLength);
  auto rightReachClip = Clip("RightReach", l.reachLength, false);
  ReachCurves(*rightReachClip, "ShoulderR", l.shoulderX, rightReach, l.reachMeets, l.reachLength);
  // Either hand may be chosen, so both clips carry the events that report the win to GameManager.
  for (auto* reach : {leftReachClip.get(), rightReachClip.get()}) {
    // Both events must lie within the reach's length. By default the ball is pushed 0.18 s after
    // the reach is asked for, StolenBall follows at 0.3 s into the clip and LevelCompleted at 0.45
    // s, before the end at 0.5 s.
    reach->AddEvent(l.stolenBallTime, "StolenBall");
    reach->AddEvent(l.levelCompletedTime, "LevelCompleted");
  }
  auto leftHold = Clip("LeftHold", 1.0f, true);
  // The rest x is the reached x and the meeting time is 0, so the hold has no approach of its own
  // and carries on from where the reach ended.
  ReachCurves(*leftHold, "ShoulderL", leftReach.x, leftReach, 0, 1.0f);
  auto rightHold = Clip("RightHold", 1.0f, true);
  ReachCurves(*rightHold, "ShoulderR", rightReach.x, rightReach, 0, 1.0f);

  auto c = std::make_shared<AnimatorController>();
  c->AddBool(GameManager::LEFT_HAND);
  c->AddBool(GameManager::RIGHT_HAND);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  // BallStealIK does its work in this layer's IK pass.
  base.ikPass = true;
  AnimatorState& sIdle = base.AddState("Idle", idle);
  AnimatorState& sLeft = base.AddState("LeftReach", leftReachClip);
  AnimatorState& sRight = base.AddState("RightReach", rightReachClip);
  AnimatorState& sLeftHold = base.AddState("LeftHold", leftHold);
  AnimatorState& sRightHold = base.AddState("RightHold", rightHold);
  sIdle.AddTransition(sLeft).When(GameManager::LEFT_HAND);
  sIdle.AddTransition(sRight).When(GameManager::RIGHT_HAND);
  // Exit time 1 means the whole clip, with no bool involved: GameManager clears the hand bools
  // about 0.28 s after setting one, while the reach lasts 0.5 s. The holds have no way out, so the
  // arm stays extended.
  sLeft.AddTransition(sLeftHold).ExitTime(1.0f);
  sRight.AddTransition(sRightHold).ExitTime(1.0f);
  return c;
}

// One arm pointing along +z from its shoulder: upper arm, forearm and hand.
Transform* Arm(const char* side, Transform* root, float x, const StealBallLayout& l, const std::shared_ptr<Material>& sleeve,
               const std::shared_ptr<Material>& skin) {
  // The clips find the shoulders by these names, ShoulderL and ShoulderR; renaming one here
  // without the curves would leave that arm still.
  GameObject* shoulder = GameObject::Create(std::string("Shoulder") + side, root);
  shoulder->GetTransform()->SetLocalPosition({x, 0, 0});
  // Same pitch as the idle clip, so the arm is already lowered before the animator first poses it.
  shoulder->GetTransform()->SetLocalEulerAngles({kIdlePitch, 0, 0});
  for (int k = 0; k < 2; ++k) {
    GameObject* part = Visual(k == 0 ? "UpperArm" : "Forearm", shoulder->GetTransform(), Primitives::Capsule(0.05f, l.segment), sleeve);
    // Centres each part on its half of the arm: with 0.35 segments the upper arm sits at 0.175 and
    // the forearm at 0.525. The quarter turn below lays the upright capsule along z.
    part->GetTransform()->SetLocalPosition({0, 0, l.segment * (k + 0.5f)});
    part->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  }
  GameObject* hand = Visual(std::string("Hand") + side, shoulder->GetTransform(), Primitives::Sphere(0.06f), skin);
  hand->GetTransform()->SetLocalPosition({0, 0, 2 * l.segment});
  return hand->GetTransform();
}

GameObject* Point(const char* name, const Vector3& at) {
  GameObject* point = GameObject::Create(name);
  point->GetTransform()->SetPosition(at);
  return point;
}

}  // namespace

void BuildStealBallScene(Scene&, const StealBallLayout& layout) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1));
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(layout.floorColor));
  // The layout gives the floor's top, but the box is placed by its centre: -1 less half of 0.2 is
  // -1.1.
  floor->GetTransform()->SetPosition({0, layout.floorTop - layout.floorSize.y / 2, 0});
  floor->AddComponent<BoxCollider>()->SetSize(layout.floorSize);

  // Input first: the controller binds to the relay when it is enabled.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  auto* receiver = Base::AddTouchArea(canvasObject->GetTransform());
  // Created inactive so that inputReceiver is set before the relay is enabled.
  GameObject* inputObject = GameObject::Create("InputManager", nullptr, false);
  inputObject->AddComponent<InputManager>()->inputReceiver = receiver;
  inputObject->SetActive(true);

  // The ball and the dribbler.
  GameObject* ball = Visual("Ball", nullptr, Primitives::Sphere(layout.ballRadius), Flat(layout.ballColor));
  // At the default ground point the ball just touches the floor: -1 plus the 0.12 radius is -0.88.
  ball->GetTransform()->SetPosition(layout.groundBallPosition);
  ball->AddComponent<SphereCollider>()->SetRadius(layout.ballRadius);
  auto* ballBody = ball->AddComponent<Rigidbody>();
  ballBody->SetMass(layout.ballMass);
  // While dribbling, tweens alone move the ball, so gravity and physics motion are held off until
  // GameManager::Steal gives them back.
  ballBody->SetUseGravity(false);
  ballBody->SetConstraints(RigidbodyConstraints::FreezeAll);

  Brisko::Action::FigureStyle style;
  style.shirt = layout.dribblerShirt;
  Brisko::Action::FigureParts dribbler = Brisko::Action::BuildFigure("Player", nullptr, style);
  dribbler.root->GetTransform()->SetPosition(layout.dribbler);
  dribbler.root->GetTransform()->SetEulerAngles({0, 180, 0});
  auto* dribblerAnim = dribbler.root->AddComponent<Animator>();
  dribblerAnim->SetController(DribblerController(layout));
  auto* dribble = dribbler.root->AddComponent<PlayerDribble>();
  dribble->ball = ball->GetTransform();
  dribble->highBallPosition = Point("HighBallPosition", layout.highBallPosition)->GetTransform();
  dribble->groundBallPosition = Point("GroundBallPosition", layout.groundBallPosition)->GetTransform();
  // The last two numbers of a key are its slopes. The fall starts at rest and ends fast, the rise
  // starts at that same slope of 2 and ends at rest, so the ball turns sharply at the floor and
  // softly in the hand.
  dribble->dribbleDownCurve = AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 2}};
  dribble->dribbleUpCurve = AnimationCurve{{0, 0, 2, 2}, {1, 1, 0, 0}};
  dribble->dribbleDownTime = layout.dribbleDownTime;
  dribble->dribbleUpTime = layout.dribbleUpTime;
  dribble->ballRotateAmount = layout.ballRotateAmount;

  // The miss target, hidden until a miss.
  GameObject* target = Visual("RandomTarget", nullptr, Primitives::Sphere(layout.targetRadius), Flat(Color(0.6f, 0.6f, 0.6f, 1)));
  target->SetActive(false);
  // Only a starting place: FailStealBall sets the position again with a random height when it
  // shows the target.
  target->GetTransform()->SetPosition({GameManager::MISS_X, GameManager::MISS_Y_HIGH, GameManager::MISS_Z});
  target->AddComponent<SphereCollider>()->SetRadius(layout.targetRadius);
  auto* targetBody = target->AddComponent<Rigidbody>();
  targetBody->SetMass(layout.targetMass);
  // Held in place like the ball; FailStealBall turns gravity on and lifts the constraints before
  // it pushes.
  targetBody->SetUseGravity(false);
  targetBody->SetConstraints(RigidbodyConstraints::FreezeAll);

  GameObject* leftTarget = Point("LeftHandTarget", layout.leftHandTarget);
  GameObject* rightTarget = Point("RightHandTarget", layout.rightHandTarget);

  // The timing bar.
  Brisko::Action::NeedleBarLayout barLayout;
  // This limit goes to the bar alone. The tap is judged against GameManager::WINDOW_LIMIT, also
  // 25, so keep the two equal or the bar and the verdict will disagree.
  barLayout.limit = layout.limit;
  barLayout.animatorOnRoot = true;
  // The tap window opens on this event, 0.15 s into the bar's clip by default; a tap before it is
  // ignored and does not use up the one try.
  barLayout.eventName = PowerBar::CAN_PLAY_EVENT;
  barLayout.eventTime = layout.canPlayTime;
  Brisko::Action::NeedleBarParts bar = Brisko::Action::BuildNeedleBar(canvasObject->GetTransform(), barLayout);
  bar.root->AddComponent<PowerBar>()->indicator = bar.pivot;

  // The stealing arms carry the controller, so the reach clips' events reach it.
  GameObject* arms = GameObject::Create("StealingArms");
  arms->GetTransform()->SetPosition(layout.arms);
  const auto sleeve = Flat(layout.sleeve);
  const auto skin = Flat(layout.skin);
  // The side offsets match the rest x that HandController gives the reach clips, -0.5 and 0.5 by
  // default, so a reach starts without a jump.
  Transform* handL = Arm("L", arms->GetTransform(), -layout.shoulderX, layout, sleeve, skin);
  Transform* handR = Arm("R", arms->GetTransform(), layout.shoulderX, layout, sleeve, skin);
  auto* handAnim = arms->AddComponent<Animator>();
  handAnim->SetController(HandController(layout));
  handAnim->SetIKBone(AvatarIKGoal::LeftHand, handL);
  handAnim->SetIKBone(AvatarIKGoal::RightHand, handR);
  // Has to sit on the same object as the arms' Animator, which its Awake looks up there.
  arms->AddComponent<BallStealIK>();
  auto* manager = arms->AddComponent<GameManager>();
  manager->randomNo = layout.randomNo;
  manager->forceAmount = layout.forceAmount;
  manager->_ballRB = ballBody;
  // GameManager looks for PlayerDribble on this very object, so the dribble component belongs on
  // the figure's root.
  manager->player = dribbler.root;
  manager->leftHandTarget = leftTarget->GetTransform();
  manager->rightHandTarget = rightTarget->GetTransform();
  manager->randomTarget = target->GetTransform();
  manager->_randomTargetRB = targetBody;
  manager->_playerAnim = dribblerAnim;
  manager->_handAnim = handAnim;
}

}  // namespace Basketball::StealBall

void AddStealBallScene(engine::Content& content) { AddStealBallScene(content, Basketball::StealBall::StealBallLayout{}); }

void AddStealBallScene(engine::Content& content, const Basketball::StealBall::StealBallLayout& layout) {
  // The lambda keeps its own copy of the layout, so the scene can be built after the caller's
  // layout is gone.
  content.AddScene(Basketball::StealBall::SCENE_NAME,
                   [layout](engine::Scene& scene) { Basketball::StealBall::BuildStealBallScene(scene, layout); });
}

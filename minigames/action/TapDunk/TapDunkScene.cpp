/*
 * Puts the dunk scene together in code and registers the builder as a scene. A timeline moves the
 * character's root along z and sends signals: one starts the character's own animation, the others
 * show the timing bar, hide it and finish the level. The animation then runs by its own clip
 * events, which call the player component's methods by name, and the tap's result picks the dunk
 * or the miss. Clip times and timeline times are therefore coupled, though they stand in separate
 * functions. Scripted objects are switched off while their fields are set and on again before the
 * timeline starts.
 */
#include "minigames/action/TapDunk/TapDunkScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/anim/timeline/Tracks.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/action/TapDunk/Ball.h"
#include "minigames/action/TapDunk/Player.h"
#include "minigames/action/TapDunk/TapDunkController.h"
#include "minigames/action/kit/Figure.h"
#include "minigames/action/kit/LinearCurve.h"
#include "minigames/action/kit/NeedleBar.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::TapDunk {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;
using Brisko::Action::FIGURE_HIPS_HEIGHT;

// Points are {time in seconds, value} pairs, in rising order of time.
AnimationCurve Linear(std::initializer_list<std::pair<float, float>> points) { return Brisko::Action::LinearCurve(points); }

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) { return std::make_shared<AnimationClip>(name, length, loop); }

// Dribble, gather, one of two jumps, then the dunk or the miss.
std::shared_ptr<AnimatorController> CharacterController(const TapDunkLayout& l) {
  const float rest = FIGURE_HIPS_HEIGHT;
  // Body heights in the clips below are built from these two values, so one clip ends where the
  // next begins. Change one clip's end and the body jumps at the transition.
  const float high = rest + l.jumpRise;
  auto dribble = Clip("Dribble", l.dribbleLength, true);
  const float half = l.dribbleLength / 2;
  // The ball falls from 0.9 to 0.15 at 0.3 s and is back at 0.9 at 0.6 s. Equal first and last
  // keys make the loop seamless, and with a radius of 0.12 the ball stops 0.03 above the floor.
  // The path is relative to the animator's object, so it must match the ball's name and parent.
  dribble->SetCurve("FirstBall", AnimatedProperty::PositionY(),
                    Linear({{0, l.firstBall.y}, {half, l.dribbleLow}, {l.dribbleLength, l.firstBall.y}}));
  dribble->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), Linear({{0, -25}, {half, -5}, {l.dribbleLength, -25}}));

  auto gather = Clip("Gather", l.gatherLength, false);
  // The gather ends 0.15 below rest with the arm at -60, the pose in which both jumps start.
  gather->SetCurve("Body", AnimatedProperty::PositionY(), Linear({{0, rest}, {l.gatherLength, rest - 0.15f}}));
  gather->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), Linear({{0, -25}, {l.gatherLength, -60}}));
  // Events name a method on the character's components; renaming the method means changing the
  // string here too.
  gather->AddEvent(l.showFakeBallTime, "ShowFakeBall");

  // Both jumps share one recipe and differ in the left arm's swing and in the extra ball event of
  // the second.
  auto jump = [&](const char* name, bool second) {
    auto clip = Clip(name, l.jumpLength, false);
    // The body reaches its height at 0.5 s and hangs there until 2.0 s, which leaves time for the
    // tap to be judged before the landing clip takes over.
    clip->SetCurve("Body", AnimatedProperty::PositionY(), Linear({{0, rest - 0.15f}, {l.jumpApex, high}, {l.jumpLength, high}}));
    clip->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), Linear({{0, -60}, {l.jumpApex, -175}, {l.jumpLength, -175}}));
    clip->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), Linear({{0, 0}, {l.jumpApex, second ? -120.0f : -40.0f}, {l.jumpLength, -40}}));
    clip->AddEvent(0, "DunkEvents", MethodArg(0));
    // At 0.6 s, just after the apex, the ball moves from the chest (value 0) to the raised hand
    // (value 2).
    if (second) clip->AddEvent(l.secondBallTime, "DunkEvents", MethodArg(2));
    // Must come after the bar has hidden, since the result is read here. By the default numbers
    // the gather starts at 2.0 s of the show and lasts 0.4 s, so this event falls at about 2.0 +
    // 0.4 + 1.9 = 4.3 s, just after the hide signal at 4.2 s. Shortening the jump or the gather,
    // or hiding the bar later, can break that order.
    clip->AddEvent(l.lastAnimationsTime, "PlayLastAnimations");
    return clip;
  };
  auto dunk = Clip("Dunk", l.endLength, false);
  dunk->SetCurve("Body", AnimatedProperty::PositionY(), Linear({{0, high}, {l.endLength, rest}}));
  dunk->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), Linear({{0, -175}, {l.hideFakeBallTime, -130}, {l.endLength, -20}}));
  // The held ball goes at 0.3 s, before the event at 0.45 s, whose value 1 leaves no held ball
  // showing.
  dunk->AddEvent(l.hideFakeBallTime, "HideFakeBall");
  dunk->AddEvent(l.dunkEventTime, "DunkEvents", MethodArg(1));
  auto miss = Clip("Miss", l.endLength, false);
  miss->SetCurve("Body", AnimatedProperty::PositionY(), Linear({{0, high}, {l.endLength, rest}}));
  miss->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), Linear({{0, -175}, {l.endLength, 0}}));
  miss->AddEvent(l.hideFakeBallTime, "HideFakeBall");
  // First and last keys are equal here as well, so the cheer repeats without a jerk.
  auto cheer = Clip("Cheer", 0.8f, true);
  cheer->SetCurve("Body", AnimatedProperty::PositionY(), Linear({{0, rest}, {0.4f, rest + 0.2f}, {0.8f, rest}}));
  cheer->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), Linear({{0, -160}, {0.4f, -175}, {0.8f, -160}}));
  cheer->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), Linear({{0, -160}, {0.4f, -175}, {0.8f, -160}}));
  auto sad = Clip("Sad", 1.0f, true);
  // Two equal keys hold the body at a steady 15 degree lean for as long as the state loops.
  sad->SetCurve("Body", AnimatedProperty::RotationX(), Linear({{0, 15}, {1.0f, 15}}));

  auto c = std::make_shared<AnimatorController>();
  // The player component sets these parameters through the same constants, so they have to exist
  // under exactly these names.
  c->AddInt(Brisko::Player::DUNK_INDEX);
  c->AddBool(Brisko::Player::SUCCESS);
  c->AddBool(Brisko::Player::FAIL);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& sDribble = base.AddState("Dribble", dribble);
  AnimatorState& sGather = base.AddState("Gather", gather);
  AnimatorState& sJump1 = base.AddState("Jump1", jump("Jump1", false));
  AnimatorState& sJump2 = base.AddState("Jump2", jump("Jump2", true));
  AnimatorState& sDunk = base.AddState("Dunk", dunk);
  AnimatorState& sMiss = base.AddState("Miss", miss);
  AnimatorState& sCheer = base.AddState("Cheer", cheer);
  AnimatorState& sSad = base.AddState("Sad", sad);
  // Both possible indices, 1 and 2, satisfy this. There is no exit time, so the dribble may be cut
  // in mid-bounce.
  sDribble.AddTransition(sGather).When(Brisko::Player::DUNK_INDEX, ConditionMode::Greater, 0);
  // Exit time 1.0 is the end of the clip, so the whole gather plays first. An index with no
  // transition here would leave the character standing in Gather.
  sGather.AddTransition(sJump1).ExitTime(1.0f).When(Brisko::Player::DUNK_INDEX, ConditionMode::Equals, 1);
  sGather.AddTransition(sJump2).ExitTime(1.0f).When(Brisko::Player::DUNK_INDEX, ConditionMode::Equals, 2);
  for (AnimatorState* j : {&sJump1, &sJump2}) {
    // No exit time: the jump is left as soon as the result is set, at 1.9 s of its 2.0 s.
    j->AddTransition(sDunk).When(Brisko::Player::SUCCESS);
    j->AddTransition(sMiss).When(Brisko::Player::FAIL);
  }
  // With no condition, the landing plays to its end and the closing loop follows. Nothing leads
  // out of Cheer or Sad.
  sDunk.AddTransition(sCheer).ExitTime(1.0f);
  sMiss.AddTransition(sSad).ExitTime(1.0f);
  return c;
}

// The failure ball: waits, then bounces off the rim and away.
std::shared_ptr<AnimatorController> FailBallController(const TapDunkLayout& l) {
  // Has no curves, so the ball stays where it was placed until the bounce is asked for.
  auto idle = Clip("Idle", 1.0f, true);
  // The top of the bounce comes at 35% of the clip: 1.2 * 0.35 = 0.42 s.
  const float t = l.failBounceLength, top = t * 0.35f;
  auto bounce = Clip("Bounce", t, false);
  // The empty path addresses the animated object itself. The three axes share their key times, so
  // the ball flies in two straight legs: up and back to y 3.7, then down to y 0.12, which is its
  // radius, so it ends lying on the floor. The first key equals the ball's placed position, so the
  // start doesn't jump.
  bounce->SetCurve("", AnimatedProperty::PositionX(), Linear({{0, l.failFinalBall.x}, {top, l.failBounceTop.x}, {t, l.failBounceEnd.x}}));
  bounce->SetCurve("", AnimatedProperty::PositionY(), Linear({{0, l.failFinalBall.y}, {top, l.failBounceTop.y}, {t, l.failBounceEnd.y}}));
  bounce->SetCurve("", AnimatedProperty::PositionZ(), Linear({{0, l.failFinalBall.z}, {top, l.failBounceTop.z}, {t, l.failBounceEnd.z}}));
  auto c = std::make_shared<AnimatorController>();
  c->AddBool(Ball::PLAY);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& sIdle = base.AddState("Idle", idle);
  AnimatorState& sBounce = base.AddState("Bounce", bounce);
  sIdle.AddTransition(sBounce).When(Ball::PLAY);
  return c;
}

// The signals are method names called on whatever object a track is bound to, so the character and
// the controller need a signal track each. BuildTapDunkScene finds the tracks by the names given
// here.
std::shared_ptr<TimelineAsset> Show(const TapDunkLayout& l) {
  auto show = std::make_shared<TimelineAsset>(SHOW_NAME);
  show->fixedDuration = l.showLength;
  auto run = Clip("Run", l.jumpEnd, false);
  // Moves the character's root, while the animator's clips move its children, so the two don't
  // fight over one transform. The pace stays even through the take-off: 5.3 units in 2.4 s, then
  // 1.1 units in 0.5 s, both about 2.2 per second.
  run->SetCurve("", AnimatedProperty::PositionZ(), Linear({{0, l.runStartZ}, {l.runEnd, l.runEndZ}, {l.jumpEnd, l.jumpEndZ}}));
  show->AddTrack<AnimationTrack>("Character").AddAnimation(run, 0, l.showLength);
  show->AddTrack<SignalTrack>("CharacterSignals").AddSignal(l.playDunkAnimations, "PlayDunkAnimations");
  auto& controller = show->AddTrack<SignalTrack>("ControllerSignals");
  // By default the bar appears at 2.4 s, the moment the run-up's last leg and the jump begin.
  controller.AddSignal(l.showPowerBar, "ShowPowerBar");
  controller.AddSignal(l.hidePowerBar, "HidePowerBar");
  controller.AddSignal(l.finishLevel, "FinishLevel");
  return show;
}

// With a null parent the local position is a world position, as for the two balls at the hoop.
GameObject* BallAt(const char* name, Transform* parent, const Vector3& local, const TapDunkLayout& l) {
  GameObject* ball = Visual(name, parent, Primitives::Sphere(l.ballRadius), Flat(l.orange));
  ball->GetTransform()->SetLocalPosition(local);
  return ball;
}

}  // namespace

// The order matters: the controller takes pointers to the character, its collider, the camera rig
// and the bar, and the timeline is bound to the character and the controller, so each is built
// before what refers to it.
void BuildTapDunkScene(Scene&, const TapDunkLayout& layout) {
  // Camera, light, court, hoop.
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1));
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(layout.wood));
  // The box is centred on its position, so lowering it by half its height puts the walking surface
  // at y 0.
  floor->GetTransform()->SetPosition({0, -layout.floorSize.y / 2, 0});
  GameObject* rim = Visual("Rim", nullptr, Base::TubeRingMesh(layout.rimRadius, layout.rimTube), Flat(layout.orange));
  rim->GetTransform()->SetPosition(layout.rim);
  GameObject* net = Visual("Net", nullptr, Brisko::AimedShot::NetMesh(layout.rimRadius, layout.rimRadius * 0.6f, layout.netHeight),
                           Flat(Color(0.95f, 0.95f, 0.95f, 1)));
  net->GetTransform()->SetPosition(layout.rim);  // the net hangs from its top ring
  GameObject* board = Visual("Backboard", nullptr, Primitives::Box(layout.backboardSize), Flat(Color(1, 1, 1, 1)));
  board->GetTransform()->SetPosition(layout.backboard);
  GameObject* pole = Visual("Pole", nullptr, Primitives::Box(layout.poleSize), Flat(Color(0.5f, 0.5f, 0.52f, 1)));
  pole->GetTransform()->SetPosition({0, layout.poleSize.y / 2, layout.poleZ});

  // The character, its balls and the collider a miss switches off.
  Brisko::Action::FigureStyle style;
  style.shirt = layout.shirt;
  Brisko::Action::FigureParts figure = Brisko::Action::BuildFigure("Character", nullptr, style);
  Transform* root = figure.root->GetTransform();
  root->SetPosition(layout.character);
  auto* collider = figure.root->AddComponent<CapsuleCollider>();
  collider->SetRadius(layout.colliderRadius);
  collider->SetHeight(layout.colliderHeight);
  // A centre at half the height, 0.95, makes the capsule reach from the feet at 0 to 1.9.
  collider->SetCenter({0, layout.colliderHeight / 2, 0});
  // The parent decides what a ball follows: the root for the dribble, the body for the chest ball,
  // the hand for the raised one. The final balls have no parent and stay at the hoop.
  GameObject* firstBall = BallAt("FirstBall", root, layout.firstBall, layout);
  GameObject* chestBall = BallAt("FakeBall0", figure.body, layout.chestBall, layout);
  GameObject* raisedBall = BallAt("FakeBall1", figure.handR, layout.raisedBall, layout);
  GameObject* successBall = BallAt("SuccessFinalBall", nullptr, layout.successFinalBall, layout);
  GameObject* failBall = BallAt("FailFinalBall", nullptr, layout.failFinalBall, layout);
  failBall->AddComponent<Animator>()->SetController(FailBallController(layout));
  failBall->AddComponent<Ball>();
  failBall->SetActive(false);

  figure.root->SetActive(false);  // the character's fields are set before it wakes
  figure.root->AddComponent<Animator>()->SetController(CharacterController(layout));
  auto* player = figure.root->AddComponent<Brisko::Player>();
  player->firstBall = firstBall;
  // Order counts: DunkEvents(0) shows the first entry and DunkEvents(2) the second.
  player->fakeBalls = {chestBall, raisedBall};
  player->successFinalBall = successBall;
  player->failFinalBall = failBall;

  // The camera rig following the chest.
  GameObject* rig = GameObject::Create("PlayerVirtualCam");
  rig->GetTransform()->SetEulerAngles(layout.cameraRotation);
  auto* virtualCamera = rig->AddComponent<VirtualCamera>();
  virtualCamera->body = CameraBody::Framing;
  virtualCamera->follow = figure.chest;
  virtualCamera->cameraDistance = layout.cameraDistance;
  virtualCamera->trackedObjectOffset = layout.trackedObjectOffset;
  virtualCamera->output = cameraObject->GetTransform();

  // The timing bar, hidden until the show asks for it.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Brisko::Action::NeedleBarLayout barLayout;
  // The bar and the controller, further down, get the same limit; with different values the bar
  // would not match the way a tap is judged.
  barLayout.limit = layout.limit;
  barLayout.animatorOnRoot = false;
  barLayout.canvasGroup = true;
  Brisko::Action::NeedleBarParts bar = Brisko::Action::BuildNeedleBar(canvasObject->GetTransform(), barLayout);
  bar.group->SetAlpha(0);
  bar.root->SetActive(false);

  // Created inactive because the controller applies its settings, such as the shadow distance,
  // when it wakes. Fields set after activation would come too late for that.
  GameObject* controllerObject = GameObject::Create("TapDunkController", nullptr, false);
  auto* controller = controllerObject->AddComponent<TapDunkController>();
  controller->isCPIScene = true;
  controller->player = root;
  controller->playerRagdollCollider = collider;
  controller->playerVirtualCam = rig->GetTransform();
  controller->UsePowerBar(bar, layout.powerBarSpeed, layout.limit);
  controller->shadowDistance = layout.shadowDistance;
  controllerObject->SetActive(true);
  figure.root->SetActive(true);

  // The show, on game time, from the scene's first frame.
  GameObject* showObject = GameObject::Create(SHOW_NAME, nullptr, false);
  auto* director = showObject->AddComponent<PlayableDirector>();
  auto asset = Show(layout);
  director->SetAsset(asset);
  // Takes effect when the object is activated, so the asset and all bindings have to be in place
  // before that last call.
  director->playOnAwake = true;
  // Past the end at 7 s the last pose is kept, so the character doesn't snap back to the start of
  // the run.
  director->extrapolationMode = DirectorWrapMode::Hold;
  director->timeUpdateMode = DirectorUpdateMode::GameTime;
  director->SetGenericBinding(asset->FindTrack("Character"), figure.root);
  director->SetGenericBinding(asset->FindTrack("CharacterSignals"), figure.root);
  director->SetGenericBinding(asset->FindTrack("ControllerSignals"), controllerObject);
  showObject->SetActive(true);
}

}  // namespace Basketball::TapDunk

namespace {
// The registry's name for the first level wins; the constant serves when the registry has no row
// for this game.
std::string TapDunkSceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::TapDunk);
  return row ? row->GetScene(0) : std::string(Basketball::TapDunk::SCENE_NAME);
}
}  // namespace

void AddTapDunkScene(engine::Content& content) { AddTapDunkScene(content, Basketball::TapDunk::TapDunkLayout{}); }

// The layout is captured by value because the builder runs later, when the scene loads, and the
// caller's object may be gone by then.
void AddTapDunkScene(engine::Content& content, const Basketball::TapDunk::TapDunkLayout& layout) {
  content.AddScene(TapDunkSceneName(), [layout](engine::Scene& scene) { Basketball::TapDunk::BuildTapDunkScene(scene, layout); });
}

/*
 * Builds the tip-off scene in code from a JumpBallLayout and registers it under the level's scene
 * name. Clips and state machines are made first as shared controllers, then attached to the
 * figures and the camera, whose clip events call methods registered by name on the components
 * beside the Animator. The characters' Animators start switched off and wait for GameManager,
 * while the camera's runs from the start, so the layout's times have to agree across these clocks.
 * The input relay is created before GameManager, which is wired to the finished parts at the end.
 */
#include "minigames/action/JumpBall/JumpBallScene.h"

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
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/action/JumpBall/Ball.h"
#include "minigames/action/JumpBall/BasketballPlayer.h"
#include "minigames/action/JumpBall/CameraController.h"
#include "minigames/action/JumpBall/GameManager.h"
#include "minigames/action/JumpBall/InputManager.h"
#include "minigames/action/JumpBall/PowerBar.h"
#include "minigames/action/kit/Figure.h"
#include "minigames/action/kit/NeedleBar.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::JumpBall {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;
using Brisko::Action::FIGURE_HIPS_HEIGHT;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) { return std::make_shared<AnimationClip>(name, length, loop); }

// The jumpers' state machine: crouch, jump, then the tip or the miss, then the dance or the sulk.
std::shared_ptr<AnimatorController> JumperController(const JumpBallLayout& l) {
  // Hip heights shared by the clips, so that each starts where the one before it leaves off: by
  // default low is 0.3 under the standing height and high is 0.9 over it.
  const float rest = FIGURE_HIPS_HEIGHT;
  const float low = rest - l.crouchDepth;
  const float high = rest + l.jumpHeight;
  auto crouch = Clip("Crouch", l.crouchLength, false);
  // The body is down after 0.6 s and then holds until 3.7 s, which gives the referee time to toss
  // the ball.
  crouch->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve{{0, rest}, {0.6f, low}, {l.crouchLength, low}});
  crouch->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {0.6f, -20}, {l.crouchLength, -20}});
  auto jump = Clip("Jump", l.jumpLength, false);
  jump->SetCurve("Body", AnimatedProperty::PositionY(),
                 AnimationCurve{{0, low}, {l.jumpApex, high}, {l.jumpHeld, high}, {l.jumpLength, rest}});
  jump->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -20}, {l.jumpApex, -175}, {l.jumpLength, -175}});
  // Raised at 0.55 s, while the body is still held high. Tip and Miss start at that same height,
  // so a jump that ends without a tap goes into Miss with no jerk; the fall to 0.8 s plays only if
  // nothing has been decided.
  jump->AddEvent(l.jumpHeld, "AnimationEndTime");
  auto tip = Clip("Tip", 0.5f, false);
  tip->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve{{0, high}, {0.5f, rest}});
  tip->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -175}, {0.15f, -130}, {0.5f, -60}});
  auto miss = Clip("Miss", 0.5f, false);
  miss->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve{{0, high}, {0.5f, rest}});
  miss->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -175}, {0.5f, 0}});
  auto celebrate = Clip("Celebrate", 1.0f, true);
  celebrate->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve{{0, rest}, {0.5f, rest + 0.25f}, {1.0f, rest}});
  celebrate->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -160}, {0.5f, -175}, {1.0f, -160}});
  celebrate->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), AnimationCurve{{0, -160}, {0.5f, -175}, {1.0f, -160}});
  // The clip loops, so this event returns every second; each repeat tweens to the same angle and
  // place. The controller is shared, so an opponent who wins also moves to playerJumpPosition.
  celebrate->AddEvent(0, "JumpForDance");
  auto sad = Clip("Sad", 1.0f, true);
  sad->SetCurve("Body", AnimatedProperty::RotationX(), AnimationCurve{{0, 15}, {1.0f, 15}});

  auto c = std::make_shared<AnimatorController>();
  // These names are the ones GameManager sets through BasketballPlayer, so both sides use the same
  // constants.
  c->AddBool(BasketballPlayer::SUCCESS);
  c->AddBool(BasketballPlayer::ON_CLICK);
  c->AddBool(BasketballPlayer::OPPONENT);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& sCrouch = base.AddState("Crouch", crouch);
  AnimatorState& sJump = base.AddState("Jump", jump);
  AnimatorState& sTip = base.AddState("Tip", tip);
  AnimatorState& sMiss = base.AddState("Miss", miss);
  AnimatorState& sCelebrate = base.AddState("Celebrate", celebrate);
  AnimatorState& sSad = base.AddState("Sad", sad);
  // An exit time of 1 leaves the state when its clip has played through, here 3.7 s after the
  // Animator is switched on.
  sCrouch.AddTransition(sJump).ExitTime(1.0f);
  // ON_CLICK opens the way out of Jump and SUCCESS picks the branch. GameManager also sets
  // ON_CLICK when the jump ends without a tap, so the flag means that the tip is decided, not that
  // the player tapped.
  sJump.AddTransition(sTip).When(BasketballPlayer::ON_CLICK).When(BasketballPlayer::SUCCESS).DurationSeconds(0.05f);
  sJump.AddTransition(sMiss)
      .When(BasketballPlayer::ON_CLICK)
      .When(BasketballPlayer::SUCCESS, ConditionMode::IfNot)
      .DurationSeconds(0.05f);
  sTip.AddTransition(sCelebrate).ExitTime(1.0f);
  sMiss.AddTransition(sSad).ExitTime(1.0f);
  return c;
}

// The referee: idle, then the crouch and the toss (ThrowBall), then watching.
std::shared_ptr<AnimatorController> RefereeController(const JumpBallLayout& l) {
  const float rest = FIGURE_HIPS_HEIGHT;
  auto idle = Clip("Idle", 1.0f, true);
  idle->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve{{0, rest}, {1.0f, rest}});
  auto toss = Clip("Throw", l.throwLength, false);
  // The referee sinks until 2.4 s and rises to the release at 3.4 s, when the arm is also at its
  // highest.
  toss->SetCurve("Body", AnimatedProperty::PositionY(),
                 AnimationCurve{{0, rest}, {2.4f, rest - 0.25f}, {l.throwTime, rest + 0.1f}, {l.throwLength, rest}});
  toss->SetCurve("Body/ArmR", AnimatedProperty::RotationX(),
                 AnimationCurve{{0, 0}, {2.4f, -40}, {l.throwTime, -170}, {l.throwLength, -170}});
  // The ball leaves at 3.4 s and flies for 0.5 s, so it arrives at about 3.9 s on the characters'
  // clock. The jumpers leave the floor at 3.7 s and reach full height at 4.0 s, just after it.
  toss->AddEvent(l.throwTime, "ThrowBall");
  auto watch = Clip("Watch", 1.0f, true);
  watch->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -10}, {1.0f, -10}});

  auto c = std::make_shared<AnimatorController>();
  c->AddBool(BasketballPlayer::THROW);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& sIdle = base.AddState("Idle", idle);
  AnimatorState& sThrow = base.AddState("Throw", toss);
  AnimatorState& sWatch = base.AddState("Watch", watch);
  // Idle has no other way out, so without the THROW flag the ball is never tossed.
  sIdle.AddTransition(sThrow).When(BasketballPlayer::THROW);
  sThrow.AddTransition(sWatch).ExitTime(1.0f);
  return c;
}

// This clip runs from the scene's start, 1 s ahead of the characters. The shake at 4.7 s therefore
// meets the end of their 3.7 s crouch, and the turn at 5.3 s comes just after the jump's end event
// at about 5.25 s, when the tip has been decided. Moving any of these times means moving the
// others.
std::shared_ptr<AnimatorController> CameraShow(const JumpBallLayout& l) {
  auto show = Clip("CameraShow", l.cameraShowLength, false);
  // The text is handed to ShakeCamera as it is, so it must keep the form that ParseShake accepts.
  show->AddEvent(l.shakeTime, "ShakeCamera", MethodArg(std::string(l.shake)));
  show->AddEvent(l.rotateTime, "RotateCamera");
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("CameraShow", show);
  return c;
}

// Builds a figure with its Animator and event relay on the same root object. `parts` is filled
// only when asked for; the referee needs it so that the ball can be hung from the hand.
BasketballPlayer* Character(const char* name, const Vector3& position, float yaw, const Color& shirt,
                            std::shared_ptr<AnimatorController> controller, Brisko::Action::FigureParts* parts = nullptr) {
  Brisko::Action::FigureStyle style;
  style.shirt = shirt;
  Brisko::Action::FigureParts f = Brisko::Action::BuildFigure(name, nullptr, style);
  f.root->GetTransform()->SetPosition(position);
  f.root->GetTransform()->SetEulerAngles({0, yaw, 0});
  auto* animator = f.root->AddComponent<Animator>();
  animator->SetController(std::move(controller));
  animator->SetEnabled(false);  // switched on by the tip-off sequence
  if (parts) *parts = f;
  return f.root->AddComponent<BasketballPlayer>();
}

ParticleSystem* Stars(Transform* at, int count) {
  GameObject* object = GameObject::Create("StarParticle", at);
  auto* stars = object->AddComponent<ParticleSystem>();
  stars->main.looping = false;
  // The burst must wait for GameManager::Tip to call Play, and with looping off it comes once per
  // call.
  stars->main.playOnAwake = false;
  stars->main.duration = 1.0f;
  stars->main.startLifetime = 0.8f;
  stars->main.startSpeed = 2.5f;
  stars->main.startSize = 0.08f;
  stars->main.startColor = Color(1, 0.9f, 0.2f, 1);
  // The cap equals the burst size, so the whole burst fits.
  stars->main.maxParticles = count;
  stars->emission.rateOverTime = 0.0f;
  stars->emission.bursts = {{0.0f, count}};
  stars->shape.shape = ParticleShape::Sphere;
  stars->shape.radius = 0.1f;
  return stars;
}

}  // namespace

// The order matters in places: a parent comes before its children, the referee before the ball,
// and the input relay before the manager.
void BuildJumpBallScene(Scene&, const JumpBallLayout& layout) {
  // Camera, light, court.
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1));
  cameraObject->AddComponent<Animator>()->SetController(CameraShow(layout));
  cameraObject->AddComponent<CameraController>();
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(layout.wood));
  // Lowered by half its thickness so that the top lies at y = 0, where the characters stand: a 0.2
  // thick floor is centred at -0.1.
  floor->GetTransform()->SetPosition({0, -layout.floorSize.y / 2, 0});
  floor->AddComponent<BoxCollider>()->SetSize(layout.floorSize);
  GameObject* ring = Visual("CentreRing", nullptr, Primitives::Ring(layout.centreRingRadius + 0.05f, layout.centreRingRadius - 0.05f, 64),
                            Flat(Color(1, 1, 1, 1)));
  // Raised slightly above the floor, since two surfaces at the same height would flicker.
  ring->GetTransform()->SetPosition({0, 0.005f, 0});

  // Input first: the controller binds to the relay when it is enabled.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  auto* receiver = Base::AddTouchArea(canvasObject->GetTransform());
  // Created inactive so that the receiver is set before the relay is enabled.
  GameObject* inputObject = GameObject::Create("InputManager", nullptr, false);
  inputObject->AddComponent<InputManager>()->inputReceiver = receiver;
  inputObject->SetActive(true);

  // The characters and the ball in the referee's hand.
  auto jumpers = JumperController(layout);
  BasketballPlayer* player = Character("Player", layout.player, 90, layout.playerShirt, jumpers);
  BasketballPlayer* opponent = Character("Opponent", layout.opponent, -90, layout.opponentShirt, jumpers);
  Brisko::Action::FigureParts refereeParts;
  BasketballPlayer* referee = Character("Referee", layout.referee, 180, layout.refereeShirt, RefereeController(layout), &refereeParts);
  GameObject* ball = Visual("Ball", refereeParts.handR, Primitives::Sphere(layout.ballRadius), Flat(layout.ballColor));
  // Lowered by its radius, so the top of the ball touches the hand's origin.
  ball->GetTransform()->SetLocalPosition({0, -layout.ballRadius, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(layout.ballRadius);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(layout.ballMass);
  // No gravity and frozen on every axis: until the tip only the hand and the flight tween move the
  // ball. GameManager::Tip undoes both settings.
  body->SetUseGravity(false);
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  ball->AddComponent<Ball>();

  GameObject* end = GameObject::Create("BallEndPosition");
  end->GetTransform()->SetPosition(layout.ballEndPosition);
  // Attached to the end position, so the stars burst where the ball is tipped.
  ParticleSystem* stars = Stars(end->GetTransform(), layout.stars);
  GameObject* jumpTo = GameObject::Create("PlayerJumpPosition");
  jumpTo->GetTransform()->SetPosition(layout.playerJumpPosition);

  // The timing bar.
  Brisko::Action::NeedleBarLayout barLayout;
  // GameManager judges the tap by its own WINDOW_LIMIT, also 25. Change the two together, or the
  // bar will show a different window from the one that wins.
  barLayout.limit = layout.limit;
  barLayout.animatorOnRoot = true;
  barLayout.eventName = PowerBar::CAN_PLAY_EVENT;
  barLayout.eventTime = layout.canPlayTime;
  Brisko::Action::NeedleBarParts bar = Brisko::Action::BuildNeedleBar(canvasObject->GetTransform(), barLayout);
  bar.root->AddComponent<PowerBar>()->indicator = bar.pivot;

  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  // Start checks these references and logs the ones not set, so they have to be filled in before
  // it runs; OnEnable uses none of them.
  manager->player = player;
  manager->opponent = opponent;
  manager->referee = referee;
  manager->ballEndPosition = end->GetTransform();
  manager->playerJumpPosition = jumpTo->GetTransform();
  manager->starParticle = stars;
}

}  // namespace Basketball::JumpBall

namespace {
// The registry's scene name for index 0 comes first, and the constant is used only when the game
// has no level manager there.
std::string JumpBallSceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::JumpBall);
  return row ? row->GetScene(0) : std::string(Basketball::JumpBall::SCENE_NAME);
}
}  // namespace

void AddJumpBallScene(engine::Content& content) { AddJumpBallScene(content, Basketball::JumpBall::JumpBallLayout{}); }

void AddJumpBallScene(engine::Content& content, const Basketball::JumpBall::JumpBallLayout& layout) {
  // The layout is captured by value because the builder can run after this call has returned, when
  // the caller's object may be gone.
  content.AddScene(JumpBallSceneName(), [layout](engine::Scene& scene) { Basketball::JumpBall::BuildJumpBallScene(scene, layout); });
}

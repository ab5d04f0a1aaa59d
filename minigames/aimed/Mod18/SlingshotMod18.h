#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "shell/kit/BoundCallback.h"

namespace engine {
class Rigidbody;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace Brisko::BasketballMod18 {

// One slingshot: the player presses outside the UI, drags to pull and aim, and releases. The drag
// builds the aim velocity step by step within fixed ranges; the pouch and bands follow the pull,
// the arrow shows it, and the release snaps the pouch forward and launches the seated ball.
class SlingshotMod18 : public engine::Component {
 public:
  enum PointerState { Waiting = 0, Dragging = 1, Released = 2 };

  engine::Rigidbody* Ball() const { return ball_.Get(); }
  bool IsActive() const { return isActive_; }

  // Aim, in the local axes of ballLaunchPoint.
  engine::Vector3 ballInitialVelocity{0, 0.25f, 0.25f};
  engine::Vector3 ballVelocityIncrement{0.1f, 0.1f, 0.3f};
  engine::Vector2 velocityXRange;
  engine::Vector2 velocityZRange;
  engine::Vector3 ballVelocity;
  engine::Vector3 ballAngularVelocity{-25, 0, 0};  // radians per second, world axes
  float trajectorySimulationTime = 1.2f;           // not read

  // The pouch.
  engine::Ref<engine::Transform> ballLauncher;
  float launcherStretchAmount = 2;
  float launcherStretchTime = 0.33f;
  float stretchAmount = 0.01f;

  // Divided by the screen height at creation: drags in pixels of a 2436-pixel-high screen.
  float swipeAmountMultiplier = 2436;
  bool invertInput = true;

  engine::Ref<engine::Transform> ballLaunchPoint;
  engine::Ref<engine::Transform> ballSitPoint;
  engine::Ref<engine::Transform> cameraPosition;

  // The sling's visuals; the renderer may be absent.
  engine::Ref<engine::SkinnedMeshRenderer> _renderer;
  engine::Ref<engine::Transform> leftRope, rightRope, leftRopeTip, rightRopeTip;
  engine::Ref<engine::Transform> leftRopeStart, rightRopeStart, leftRopeStartStretched, rightRopeStartStretched;
  engine::Ref<engine::Transform> leftRopeEnd, rightRopeEnd;

  int pointerState = Waiting;
  engine::Vector2 pointerPrevPos;

  // Called once per shot with the world launch velocity, right after the ball left.
  Basketball::Base::BoundCallback<const engine::Vector3&> OnBallIsLaunched;

  // Seats the ball on the pouch and takes drags.
  void Activate(engine::Rigidbody* ball);
  // Takes no more drags and hides the arrow (the level's end).
  void Deactivate();

  // The pull: ballVelocity.z between the ends of velocityZRange, clamped to [0, 1].
  float Pull() const;
  // ballVelocity in world axes.
  engine::Vector3 WorldAim() const;
  // One drag step of the aim (d in reference pixels, already negated when inverted).
  static engine::Vector3 AimAfterDrag(const engine::Vector3& aim, engine::Vector2 d, const engine::Vector3& increment,
                                      engine::Vector2 xRange, engine::Vector2 zRange);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Press(engine::Vector2 pointer);
  void Hold(engine::Vector2 pointer);
  engine::Routine LaunchSequence(engine::Ref<engine::Rigidbody> ball);
  void PlaceBand(engine::Transform* band, engine::Transform* tip, engine::Transform* rest, engine::Transform* stretched,
                 engine::Transform* end, float pull);

  engine::Ref<engine::Rigidbody> ball_;
  bool isActive_ = false;
};

}  // namespace Brisko::BasketballMod18

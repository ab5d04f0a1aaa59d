#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class ClipPlayer;
class Cloth;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Brisko::JumpJump {

class JumpingBreakableWall;
class JumpingHoopObstacle;
class JumpingSpecialJump;
class JumpingTramboline;

// A trampoline's own data: where a racer stands, its bed's dip, the racer's bounce clip here and
// the prop that follows the racer while it bounces here.
class JumpingTrambolineData : public engine::Component {
 public:
  engine::Ref<JumpingTramboline> section;
  engine::Ref<engine::Transform> PlayerPosition;
  engine::Ref<engine::ClipPlayer> Animation;
  engine::ClipPtr JumpClip;  // null: the base clip
  engine::Ref<JumpingSpecialJump> SpecialJump;

  void Awake() override;
};

// One trampoline with its hoop, its first obstacle and its wall.
class JumpingTramboline : public engine::Component {
 public:
  engine::Ref<JumpingTrambolineData> Tramboline;
  engine::Ref<engine::Rigidbody> Hoop;
  engine::Ref<engine::Transform> HoopPosition;
  engine::Ref<engine::Cloth> HoopCloth;
  engine::Ref<JumpingBreakableWall> BreakableWall;
  engine::Ref<JumpingHoopObstacle> Obstacle;
  std::vector<engine::Ref<JumpingHoopObstacle>> Obstacles;
};

// One row of the track: a trampoline per lane and a camera station; the last row is the finish.
class JumpingSegment : public engine::Component {
 public:
  std::vector<engine::Ref<JumpingTramboline>> Trambolines;
  engine::Ref<engine::Transform> CameraPosition;
  std::vector<engine::Ref<engine::Transform>> GameOverCharacterPositions;
};

}  // namespace Brisko::JumpJump

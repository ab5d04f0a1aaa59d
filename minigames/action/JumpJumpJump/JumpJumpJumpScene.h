#pragma once
#include "minigames/action/JumpJumpJump/RaceLayout.h"

namespace engine {
struct Content;
class GameObject;
class Scene;
}  // namespace engine

namespace Brisko::JumpJump {

// Named layers: balls pass through the wall's fragments and blocker, which still catch each other.
inline constexpr int BALL_LAYER_INDEX = 9;
inline constexpr int WALL_BITS_LAYER_INDEX = 13;

// Builds one rule set's scene from its layout into the scene being loaded.
void BuildRaceScene(engine::Scene& scene, const RaceLayout& layout);
// The object templates: "JumpingBall" and "JumpingHoopObstacle".
void BuildJumpingBall(engine::GameObject& root, const RaceLayout& layout);
void BuildHoopObstacle(engine::GameObject& root, const RaceLayout& layout);

}  // namespace Brisko::JumpJump

// Registers "JumpJumpJump" and "JumpJumpJumpV2" (the registry's scene names of GameType 21 and 22),
// the two object templates, the layers "Ball" and "WallBits", with the rule that they do not collide.
void AddJumpJumpJumpScenes(engine::Content& content);
// The same scene names with other layouts (tests: a huge aiShootInterval, another playerPosition...).
void AddJumpJumpJumpScenes(engine::Content& content, const Brisko::JumpJump::RaceLayout& classic,
                           const Brisko::JumpJump::RaceLayout& v2);

/*
 * Computes the player, camera, ball launch and stand poses for a shooting position on an arc
 * around the hoop, and supplies the two variants' settings, each built once on first use.
 */
#include "minigames/aimed/ThreePointContest/ContestLayout.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Basketball::ThreePointContest {

using namespace engine;

float ContestLayout::PositionAngle(int i, int n) {
  // Centres each position in an equal slice of a 120 degree arc: five positions give -48, -24, 0,
  // 24 and 48. n must not be zero.
  return -60.0f + 120.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

PositionPose ContestLayout::Position(int i, int n) const {
  const float a = PositionAngle(i, n) * Mathf::Deg2Rad;
  PositionPose pose;
  // The hoop faces −z: the positions lie in front of it, angle 0 straight out along −z.
  pose.player = Vector3{radius * std::sin(a), 0, -radius * std::cos(a)};
  // Unit vector from the player back to the origin, the centre of the arc.
  pose.forward = Vector3{-std::sin(a), 0, std::cos(a)};
  pose.playerRotation = Quaternion::LookRotation(pose.forward, Vector3::Up());
  pose.right = pose.playerRotation * Vector3::Right();
  pose.launchPoint = pose.player + pose.forward * launchForward + Vector3{0, launchHeight, 0};
  pose.camera = pose.player - pose.forward * cameraBack + pose.right * cameraSide;
  // The height replaces the computed one before the rotation is taken, since cameraRotation aims
  // from the final camera point.
  pose.camera.y = cameraY;
  pose.cameraRotation = Quaternion::LookRotation(cameraLookAt - pose.camera, Vector3::Up());
  pose.stand = pose.player + pose.right * standSide + Vector3{0, standHeight + ballRadius, 0};
  return pose;
}

const ContestLayout& ClassicLayout() {
  static const ContestLayout layout = [] {
    ContestLayout l;
    l.sceneName = "ThreePointContestGame";
    l.goal = 5;
    l.radius = 6.75f;
    l.height = 3.0f;
    l.gravity = -9.81f;
    l.ballCoins = 2;
    l.moneyCoins = 4;
    l.levels = {{3, 3}, {4, 2}, {7, 1}, {2, 3}, {6, 1}};
    return l;
  }();
  return layout;
}

const ContestLayout& V2Layout() {
  static const ContestLayout layout = [] {
    ContestLayout l;
    l.sceneName = "ThreePointContestV2Game";
    l.goal = 8;
    l.radius = 7.24f;
    l.height = 3.3f;
    l.gravity = -11.0f;
    l.ballCoins = 2;
    l.moneyCoins = 5;
    l.levels = {{5, 3}, {4, 3}, {5, 2}, {3, 3}, {3, 3}};
    return l;
  }();
  return layout;
}

}  // namespace Basketball::ThreePointContest

#pragma once
// The reference player's reading of a running Mod16 level, shared by the tests and the benchmark:
// a ready ball with play on, the lane spinner, and whether a tap now passes it (or meets a bar).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod16/GameManager.h"
#include "minigames/aimed/Mod16/Hoop.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "minigames/aimed/Mod16/Mod16Layout.h"
#include "shell/kit/PlainApexLaunch.h"

namespace mod16_test {

// The angle of a line in the x-z plane from the ball's path (+z), folded into [0°, 90°].
inline float FromPath(float alphaDegrees) {
  float a = std::fmod(std::fabs(alphaDegrees), 180.0f);
  return a > 90 ? 180 - a : a;
}

class ReferencePlayer {
 public:
  static constexpr float kClear = 35;   // degrees every bar keeps from the path on a safe tap
  static constexpr float kBlocked = 8;  // a bar this close to the path at mid-crossing loses
  static constexpr float kBand = 0.2f;  // metres above and below the bar height

  ReferencePlayer(const Basketball::Mod16::Mod16Layout& layout, float frameTime) : layout_(layout), frameTime_(frameTime) {}

  static Basketball::Mod16::Mod16Controller* Controller() { return Basketball::Mod16::Mod16Controller::Instance().Get(); }
  static Basketball::Mod16::GameManager* Manager() { return Basketball::Mod16::GameManager::Instance().Get(); }

  static bool Turning() {
    auto* c = Controller();
    HoopsHolder* holder = c ? c->currentHoopsHolder.Get() : nullptr;
    return holder && engine::Tweens::IsTweening(holder->GetTransform());
  }
  static bool Ready() {
    auto* c = Controller();
    auto* m = Manager();
    return c && m && c->currentBall && m->CanPlay && !m->Ended() && !Turning();
  }

  // The spinner in the shooting lane of the current holder, if any.
  static Basketball::Mod16::ThemeTwoObstacle* LaneSpinner() {
    auto* c = Controller();
    HoopsHolder* holder = c ? c->currentHoopsHolder.Get() : nullptr;
    engine::Transform* target = c ? c->targetTransform.Get() : nullptr;
    if (!holder || !target) return nullptr;
    const engine::Vector3 t = target->Position();
    for (engine::Transform* child : holder->GetTransform()->Children()) {
      auto* spinner = child->GetGameObject()->GetComponent<Basketball::Mod16::ThemeTwoObstacle>();
      if (!spinner) continue;
      const engine::Vector3 p = child->Position();
      if (std::hypot(p.x - t.x, p.z - t.z) < 0.3f) return spinner;
    }
    return nullptr;
  }

  // The first and last time after the launch at which the ball is within the spinner's reach and
  // bar height band; false when it never is.
  bool Crossing(const engine::Transform& spinner, float& first, float& last) const {
    auto* c = Controller();
    const engine::Vector3 start = c->initialBallPosition;
    const engine::Vector3 target = c->targetTransform->Position();
    auto launch = Basketball::Base::PlainApexLaunch(start, target, c->_launchHeight, Basketball::Mod16::Mod16Controller::GRAVITY);
    if (!launch) return false;
    const engine::Vector3 axis = spinner.Position();
    const float reach = 0.5f * layout_.barSize.x + layout_.touchShell + layout_.ballRadius;
    bool any = false;
    for (float t = 0; t <= launch->time; t += 1.0f / 240) {
      const engine::Vector3 p =
          start + launch->velocity * t + engine::Vector3{0, 0.5f * Basketball::Mod16::Mod16Controller::GRAVITY * t * t, 0};
      if (std::fabs(p.y - axis.y) > kBand || std::hypot(p.x - axis.x, p.z - axis.z) > reach) continue;
      if (!any) first = t;
      last = t;
      any = true;
    }
    return any;
  }

  // The bars' smallest angle from the path `after` seconds from now.
  static float ClosestBarAfter(Basketball::Mod16::ThemeTwoObstacle& spinner, float after) {
    const float rate = (spinner.oppositeDirection ? -360.0f : 360.0f) / spinner.duration;
    float closest = 90;
    for (engine::Transform* child : spinner.GetTransform()->Children()) {
      const engine::Vector3 d = child->Rotation() * engine::Vector3{1, 0, 0};
      closest = std::min(closest, FromPath(std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg + rate * after));
    }
    return closest;
  }

  // True when a tap pressed now (handled in the next frame) passes the lane spinner; `blocked`
  // asks instead for a bar on the path at mid-crossing.
  bool TapWould(bool blocked) const {
    Basketball::Mod16::ThemeTwoObstacle* spinner = LaneSpinner();
    float first = 0, last = 0;
    if (!spinner || !Crossing(*spinner->GetTransform(), first, last)) return !blocked;
    if (blocked) return ClosestBarAfter(*spinner, frameTime_ + 0.5f * (first + last)) <= kBlocked;
    for (float t = first; t <= last + 1e-6f; t += 1.0f / 240) {
      if (ClosestBarAfter(*spinner, frameTime_ + t) < kClear) return false;
    }
    return true;
  }

 private:
  Basketball::Mod16::Mod16Layout layout_;
  float frameTime_;
};

}  // namespace mod16_test

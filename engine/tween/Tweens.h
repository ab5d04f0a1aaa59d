#pragma once

#include <functional>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/BezierSpline.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

class Transform;

// Shortcuts and world-wide control of the current world's tweens. Every shortcut targets what it
// moves (the transform), so the tween dies silently with it and Kill(transform) finds it. A null
// transform or spline is logged and gives an inactive handle.
struct Tweens {
  // --- any engine value ---
  template <TweenValue T>
  static Tween To(const TweenProperty<T>& property, T end, float duration) {
    return Tween::To<T>(property.get, property.set, end, duration).SetTarget(property.target);
  }

  // --- position ---
  static Tween Move(Transform* transform, const Vector3& to, float duration);
  static Tween MoveX(Transform* transform, float to, float duration);
  static Tween MoveY(Transform* transform, float to, float duration);
  static Tween MoveZ(Transform* transform, float to, float duration);
  static Tween LocalMove(Transform* transform, const Vector3& to, float duration);
  static Tween LocalMoveX(Transform* transform, float to, float duration);
  static Tween LocalMoveY(Transform* transform, float to, float duration);
  static Tween LocalMoveZ(Transform* transform, float to, float duration);

  // --- rotation (Euler angles in degrees; see RotateMode) ---
  static Tween Rotate(Transform* transform, const Vector3& euler, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Transform* transform, const Vector3& euler, float duration,
                           RotateMode mode = RotateMode::Shortest);
  static Tween RotateQuaternion(Transform* transform, const Quaternion& to, float duration);
  static Tween LocalRotateQuaternion(Transform* transform, const Quaternion& to, float duration);
  // Turns to face `point`; verticalAxisOnly keeps the object upright (turns about y only).
  static Tween LookAt(Transform* transform, const Vector3& point, float duration, bool verticalAxisOnly = false);

  // --- scale (local) ---
  static Tween Scale(Transform* transform, const Vector3& to, float duration);
  static Tween Scale(Transform* transform, float to, float duration) { return Scale(transform, Vector3(to, to, to), duration); }
  static Tween ScaleX(Transform* transform, float to, float duration);
  static Tween ScaleY(Transform* transform, float to, float duration);
  static Tween ScaleZ(Transform* transform, float to, float duration);

  // --- jump, punch, shake (punch and shake work on the local values and end where they began) ---
  static Tween Jump(Transform* transform, const Vector3& end, float power, int jumps, float duration);
  static Tween LocalJump(Transform* transform, const Vector3& end, float power, int jumps, float duration);
  static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
  static Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true) {
    return ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
  }
  static Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true) {
    return ShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
  }
  static Tween ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);

  // --- along a spline, at even speed; orientToPath turns the object along the tangent ---
  static Tween Path(Transform* transform, BezierSpline* spline, float duration, bool orientToPath = false);

  // --- engine values ---
  static Tween TimeScale(float to, float duration);
  static Tween DelayedCall(float delay, std::function<void()> callback) { return Tween::Delay(delay, std::move(callback)); }

  // --- control of top-level tweens and sequences by id or target; each returns how many matched ---
  static int Kill(TweenId id, bool complete = false);
  // Jumps to the end, fires OnComplete, then ends them.
  static int Complete(TweenId id);
  static int Pause(TweenId id);
  static int Play(TweenId id);
  // Every tween, those on persistent objects included.
  static int KillAll(bool complete = false);
  static int PauseAll();
  static int PlayAll();
  static bool IsTweening(TweenId id);
  static int ActiveCount();
  // Pre-grows the pool; the pool grows on its own, so this only moves the cost to load time.
  static void SetCapacity(int tweens, int sequences);
};

}  // namespace engine

/*
 * Builds the ready-made tweens for transforms, splines and the time scale, and forwards world-wide
 * control to the current world's TweenManager. A transform shortcut first turns away null, then
 * has a Tween factory make a pooled record, with lambdas that read and write the transform as a
 * packed Vector4, and last sets the transform as the target. Where the factories do not offer what
 * is needed, the fresh record is looked up by the handle's index and serial and edited in place
 * before the handle goes back to the caller.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// The shortcuts' getters and setters capture only the transform pointer, which fits a function's
// inline storage, so making one allocates nothing beyond its pooled record. Calling through the
// pointer is safe: the tween dies with its target before the transform is freed.

TweenManager& Manager() { return World::Current().Get<TweenManager>(); }

// Returns true for null, after logging the shortcut's name, so that callers can leave at once with
// a default handle. With "Move" the log reads "Tweens::Move: nothing to tween (null)".
bool Missing(const void* object, const char* what) {
  if (object) return false;
  World::Current().Log().Error(std::string("Tweens::") + what + ": nothing to tween (null)");
  return true;
}

// These conversions must lay out components as TweenValueTraits does, because the record's
// valueKind is the only sign of what its Vector4 holds. Xyz drops w, and a float travels in x.
Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }
Quaternion Quat(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
Vector4 Pack(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector4 Pack(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector4 Pack(float f) { return {f, 0.0f, 0.0f, 0.0f}; }

// The axis is fixed at compile time, and a value other than 0 or 1 reads z.
template <int Axis>
float Get(const Vector3& v) {
  if constexpr (Axis == 0) return v.x;
  if constexpr (Axis == 1) return v.y;
  return v.z;
}
// Works on its own copy of the vector: With<1>({1, 2, 3}, 9) returns {1, 9, 3}.
template <int Axis>
Vector3 With(Vector3 v, float value) {
  if constexpr (Axis == 0) v.x = value;
  if constexpr (Axis == 1) v.y = value;
  if constexpr (Axis == 2) v.z = value;
  return v;
}

// Selects which vector of the transform is driven, so that moves and scales share the same
// builders. A new slot needs a case in Read, Write, Getter and Setter.
enum class Slot { Position, LocalPosition, LocalScale };

Vector3 Read(const Transform* t, Slot slot) {
  switch (slot) {
    case Slot::Position: return t->Position();
    case Slot::LocalPosition: return t->LocalPosition();
    case Slot::LocalScale: return t->LocalScale();
  }
  // Reached only with a value outside the enum, since each named slot returns above.
  return {};
}
void Write(Transform* t, Slot slot, const Vector3& v) {
  switch (slot) {
    case Slot::Position: t->SetPosition(v); break;
    case Slot::LocalPosition: t->SetLocalPosition(v); break;
    case Slot::LocalScale: t->SetLocalScale(v); break;
  }
}

// The slot is a template argument and not a captured value, which keeps each lambda down to the
// single pointer t. Only the end value is packed now; the start comes from the getter.
template <Slot S>
Tween VectorOf(Transform* t, const Vector3& to, float duration) {
  return Tween::ToPacked(
             TweenValueKind::Vector3, [t] { return Pack(Read(t, S)); },
             [t](const Vector4& v) { Write(t, S, Xyz(v)); }, Pack(to), duration)
      .SetTarget(t);
}

// Tweens a single component as a Float. The setter reads the whole vector afresh at each write and
// replaces only its own axis, so MoveX and MoveY can run on one transform at the same time. At
// position {1, 5, 2}, a write of 3 on axis 0 gives {3, 5, 2}.
template <Slot S, int Axis>
Tween AxisOf(Transform* t, float to, float duration) {
  return Tween::ToPacked(
             TweenValueKind::Float, [t] { return Pack(Get<Axis>(Read(t, S))); },
             [t](const Vector4& v) { Write(t, S, With<Axis>(Read(t, S), v.x)); }, Pack(to), duration)
      .SetTarget(t);
}

// Serves the factories that take their functions through Retarget. The switch runs once, when the
// function is made, so the slot need not be captured and later calls do not branch on it.
std::function<Vector4()> Getter(Transform* t, Slot slot) {
  switch (slot) {
    case Slot::Position: return [t] { return Pack(t->Position()); };
    case Slot::LocalPosition: return [t] { return Pack(t->LocalPosition()); };
    case Slot::LocalScale: return [t] { return Pack(t->LocalScale()); };
  }
  return nullptr;
}
// Must handle the same slots as Getter, since a tween reads its start through one and writes
// through the other.
std::function<void(const Vector4&)> Setter(Transform* t, Slot slot) {
  switch (slot) {
    case Slot::Position: return [t](const Vector4& v) { t->SetPosition(Xyz(v)); };
    case Slot::LocalPosition: return [t](const Vector4& v) { t->SetLocalPosition(Xyz(v)); };
    case Slot::LocalScale: return [t](const Vector4& v) { t->SetLocalScale(Xyz(v)); };
  }
  return nullptr;
}

// Punch, shake and jump records reuse the Vector3 factories with packed functions.
Tween Retarget(Tween tween, TweenValueKind kind, std::function<Vector4()> get, std::function<void(const Vector4&)> set,
               Transform* t) {
  // The factories were given null functions, so the real ones go in here, before the tween reaches
  // the caller. The kind has to match what the two functions pack. If the handle has no live
  // record, the edit is skipped.
  if (TweenRecord* record = Manager().Find(tween.Index(), tween.Serial())) {
    record->valueKind = kind;
    record->get = std::move(get);
    record->set = std::move(set);
  }
  return tween.SetTarget(t);
}

// The mode decides what is interpolated: a quaternion for Shortest, three separate angles for
// Beyond360, and angle steps for the two add modes. The local flag matters only to the first two;
// the add modes turn the world rotation either way.
Tween RotationTween(Transform* t, const Vector3& euler, float duration, RotateMode mode, bool local) {
  switch (mode) {
    case RotateMode::Shortest: {
      // Turning the angles into one orientation loses whole turns: {0, 370, 0} ends where {0, 10,
      // 0} does.
      const Quaternion to = Quaternion::Euler(euler);
      if (local)
        return Tween::ToPacked(
                   TweenValueKind::Quaternion, [t] { return Pack(t->LocalRotation()); },
                   [t](const Vector4& v) { t->SetLocalRotation(Quat(v)); }, Pack(to), duration)
            .SetTarget(t);
      return Tween::ToPacked(
                 TweenValueKind::Quaternion, [t] { return Pack(t->Rotation()); },
                 [t](const Vector4& v) { t->SetRotation(Quat(v)); }, Pack(to), duration)
          .SetTarget(t);
    }
    // If y reads back as 30, a given 390 is one full turn here, while Shortest would see no
    // difference between the two.
    case RotateMode::Beyond360:
      // Each Euler component from its read-back to the given value, so the turn can pass 360.
      if (local)
        return Tween::ToPacked(
                   TweenValueKind::Vector3, [t] { return Pack(t->LocalEulerAngles()); },
                   [t](const Vector4& v) { t->SetLocalEulerAngles(Xyz(v)); }, Pack(euler), duration)
            .SetTarget(t);
      return Tween::ToPacked(
                 TweenValueKind::Vector3, [t] { return Pack(t->EulerAngles()); },
                 [t](const Vector4& v) { t->SetEulerAngles(Xyz(v)); }, Pack(euler), duration)
          .SetTarget(t);
    case RotateMode::LocalAxisAdd:
    case RotateMode::WorldAxisAdd: {
      // The setter receives the angles turned since the last write and turns by them, so other
      // motion of the object composes with this one.
      std::function<void(const Vector4&)> turn;
      // The side of the multiplication picks the axes: a step on the right turns about the
      // object's own axes, a step on the left about the world's.
      if (mode == RotateMode::LocalAxisAdd)
        turn = [t](const Vector4& d) { t->SetRotation(t->Rotation() * Quaternion::Euler(Xyz(d))); };
      else
        turn = [t](const Vector4& d) { t->SetRotation(Quaternion::Euler(Xyz(d)) * t->Rotation()); };
      // There is no getter, because the tween counts angles turned and not a rotation read from
      // the object.
      Tween tween = Tween::ToPacked(TweenValueKind::Vector3, nullptr, std::move(turn), Pack(euler), duration);
      // Without this flag the setter would receive running totals and turn too far. For 90 degrees
      // about y, writes at a third and at half of the eased progress should pass 30 and then 15,
      // which makes 45; totals of 30 and 45 would add up to 75.
      if (TweenRecord* record = Manager().Find(tween.Index(), tween.Serial())) record->additive = true;
      return tween.SetTarget(t);
    }
  }
  // Reached only with a mode outside the enum; the caller then gets a default handle.
  return {};
}

}  // namespace

Tween Tweens::Move(Transform* t, const Vector3& to, float duration) {
  // The check comes before any lambda is made, since the getters and setters use the pointer
  // without testing it. The other transform shortcuts follow the same order.
  if (Missing(t, "Move")) return {};
  return VectorOf<Slot::Position>(t, to, duration);
}
Tween Tweens::MoveX(Transform* t, float to, float duration) {
  if (Missing(t, "MoveX")) return {};
  return AxisOf<Slot::Position, 0>(t, to, duration);
}
Tween Tweens::MoveY(Transform* t, float to, float duration) {
  if (Missing(t, "MoveY")) return {};
  return AxisOf<Slot::Position, 1>(t, to, duration);
}
Tween Tweens::MoveZ(Transform* t, float to, float duration) {
  if (Missing(t, "MoveZ")) return {};
  return AxisOf<Slot::Position, 2>(t, to, duration);
}
Tween Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
  if (Missing(t, "LocalMove")) return {};
  return VectorOf<Slot::LocalPosition>(t, to, duration);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float duration) {
  if (Missing(t, "LocalMoveX")) return {};
  return AxisOf<Slot::LocalPosition, 0>(t, to, duration);
}
Tween Tweens::LocalMoveY(Transform* t, float to, float duration) {
  if (Missing(t, "LocalMoveY")) return {};
  return AxisOf<Slot::LocalPosition, 1>(t, to, duration);
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float duration) {
  if (Missing(t, "LocalMoveZ")) return {};
  return AxisOf<Slot::LocalPosition, 2>(t, to, duration);
}

Tween Tweens::Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
  if (Missing(t, "Rotate")) return {};
  // The last argument selects the world rotation; LocalRotate passes true and is otherwise the
  // same.
  return RotationTween(t, euler, duration, mode, false);
}
Tween Tweens::LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
  if (Missing(t, "LocalRotate")) return {};
  return RotationTween(t, euler, duration, mode, true);
}
// Takes the end orientation as it is, with no trip through Euler angles, and also does the turning
// for LookAt.
Tween Tweens::RotateQuaternion(Transform* t, const Quaternion& to, float duration) {
  if (Missing(t, "RotateQuaternion")) return {};
  return Tween::ToPacked(
             TweenValueKind::Quaternion, [t] { return Pack(t->Rotation()); },
             [t](const Vector4& v) { t->SetRotation(Quat(v)); }, Pack(to), duration)
      .SetTarget(t);
}
Tween Tweens::LocalRotateQuaternion(Transform* t, const Quaternion& to, float duration) {
  if (Missing(t, "LocalRotateQuaternion")) return {};
  return Tween::ToPacked(
             TweenValueKind::Quaternion, [t] { return Pack(t->LocalRotation()); },
             [t](const Vector4& v) { t->SetLocalRotation(Quat(v)); }, Pack(to), duration)
      .SetTarget(t);
}

Tween Tweens::LookAt(Transform* t, const Vector3& point, float duration, bool verticalAxisOnly) {
  if (Missing(t, "LookAt")) return {};
  // The direction is worked out once, at the call, so the tween does not follow a point or an
  // object that moves afterwards.
  Vector3 direction = point - t->Position();
  // Removing the height leaves a level direction: {3, 4, 0} becomes {3, 0, 0}. A point straight
  // above or below then has no direction left and falls back to the current rotation.
  if (verticalAxisOnly) direction.y = 0.0f;
  // Facing a point at the object's own place keeps the current rotation.
  const Quaternion to = direction.SqrMagnitude() > 1e-12f ? Quaternion::LookRotation(direction) : t->Rotation();
  return RotateQuaternion(t, to, duration);
}

Tween Tweens::Scale(Transform* t, const Vector3& to, float duration) {
  if (Missing(t, "Scale")) return {};
  return VectorOf<Slot::LocalScale>(t, to, duration);
}
Tween Tweens::ScaleX(Transform* t, float to, float duration) {
  if (Missing(t, "ScaleX")) return {};
  return AxisOf<Slot::LocalScale, 0>(t, to, duration);
}
Tween Tweens::ScaleY(Transform* t, float to, float duration) {
  if (Missing(t, "ScaleY")) return {};
  return AxisOf<Slot::LocalScale, 1>(t, to, duration);
}
Tween Tweens::ScaleZ(Transform* t, float to, float duration) {
  if (Missing(t, "ScaleZ")) return {};
  return AxisOf<Slot::LocalScale, 2>(t, to, duration);
}

Tween Tweens::Jump(Transform* t, const Vector3& end, float power, int jumps, float duration) {
  if (Missing(t, "Jump")) return {};
  // The null functions are placeholders that Retarget replaces at once; position and local
  // position differ only in the slot passed to Getter and Setter.
  return Retarget(Tween::Jump(nullptr, nullptr, end, power, jumps, duration), TweenValueKind::Vector3,
                  Getter(t, Slot::Position), Setter(t, Slot::Position), t);
}
Tween Tweens::LocalJump(Transform* t, const Vector3& end, float power, int jumps, float duration) {
  if (Missing(t, "LocalJump")) return {};
  return Retarget(Tween::Jump(nullptr, nullptr, end, power, jumps, duration), TweenValueKind::Vector3,
                  Getter(t, Slot::LocalPosition), Setter(t, Slot::LocalPosition), t);
}

Tween Tweens::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (Missing(t, "PunchPosition")) return {};
  // Drives the local position, so the punch moves the object relative to its parent and a moving
  // parent still carries it along.
  return Retarget(Tween::Punch(nullptr, nullptr, punch, duration, vibrato, elasticity), TweenValueKind::Vector3,
                  Getter(t, Slot::LocalPosition), Setter(t, Slot::LocalPosition), t);
}
Tween Tweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (Missing(t, "PunchScale")) return {};
  return Retarget(Tween::Punch(nullptr, nullptr, punch, duration, vibrato, elasticity), TweenValueKind::Vector3,
                  Getter(t, Slot::LocalScale), Setter(t, Slot::LocalScale), t);
}
Tween Tweens::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (Missing(t, "PunchRotation")) return {};
  // Slot covers vectors only, so the quaternion functions are written out here and the kind must
  // be Quaternion to match them.
  return Retarget(Tween::PunchRotation(nullptr, nullptr, punch, duration, vibrato, elasticity),
                  TweenValueKind::Quaternion, [t] { return Pack(t->LocalRotation()); },
                  [t](const Vector4& v) { t->SetLocalRotation(Quat(v)); }, t);
}

Tween Tweens::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  if (Missing(t, "ShakePosition")) return {};
  // The factory takes strength before duration, the reverse of this method's own order.
  return Retarget(Tween::Shake(nullptr, nullptr, strength, duration, vibrato, randomness, fadeOut), TweenValueKind::Vector3,
                  Getter(t, Slot::LocalPosition), Setter(t, Slot::LocalPosition), t)
      .SetSnapping(snapping);
}
Tween Tweens::ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool fadeOut) {
  if (Missing(t, "ShakeScale")) return {};
  return Retarget(Tween::Shake(nullptr, nullptr, strength, duration, vibrato, randomness, fadeOut), TweenValueKind::Vector3,
                  Getter(t, Slot::LocalScale), Setter(t, Slot::LocalScale), t);
}
Tween Tweens::ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  if (Missing(t, "ShakeRotation")) return {};
  return Retarget(Tween::ShakeRotation(nullptr, nullptr, strength, duration, vibrato, randomness, fadeOut),
                  TweenValueKind::Quaternion, [t] { return Pack(t->LocalRotation()); },
                  [t](const Vector4& v) { t->SetLocalRotation(Quat(v)); }, t);
}

Tween Tweens::Path(Transform* t, BezierSpline* spline, float duration, bool orientToPath) {
  // The test stops at the first null, so a call with both pointers null logs one error and not
  // two.
  if (Missing(t, "Path") || Missing(spline, "Path")) return {};
  TweenManager& manager = Manager();
  // A path is an interval whose record carries the spline; the manager moves the transform.
  Tween tween = Tween::Delay(duration);
  // The spline and the transform are stored in the record, so no getter or setter is installed.
  // Changing the kind is what turns the plain delay into a path.
  if (TweenRecord* record = manager.Find(tween.Index(), tween.Serial())) {
    record->kind = TweenKind::Path;
    // Sets the ease outright, so that the path does not depend on the one the delay was created
    // with.
    record->ease = kDefaultEase;
    record->spline = Ref<BezierSpline>(spline);
    record->pathTransform = Ref<Transform>(t);
    record->orientToPath = orientToPath;
  }
  return tween.SetTarget(t);
}

// Drives a global value, so there is no pointer to check and no target: the tween is not tied to
// the life of an object, and killing by target does not find it.
Tween Tweens::TimeScale(float to, float duration) {
  return Tween::ToPacked(
      TweenValueKind::Float, [] { return Pack(Time::TimeScale()); }, [](const Vector4& v) { Time::SetTimeScale(v.x); },
      Pack(to), duration);
}

// The calls from here on act on the current world's manager only, and the counts returned are the
// manager's own.
int Tweens::Kill(TweenId id, bool complete) { return Manager().Kill(id, complete); }
int Tweens::Complete(TweenId id) { return Manager().Complete(id); }
int Tweens::Pause(TweenId id) { return Manager().Pause(id); }
int Tweens::Play(TweenId id) { return Manager().Play(id); }
int Tweens::KillAll(bool complete) { return Manager().KillAll(complete); }
int Tweens::PauseAll() { return Manager().PauseAll(); }
int Tweens::PlayAll() { return Manager().PlayAll(); }
bool Tweens::IsTweening(TweenId id) { return Manager().IsTweening(id); }
int Tweens::ActiveCount() { return Manager().ActiveCount(); }

void Tweens::SetCapacity(int tweens, int sequences) {
  // Negative counts are taken as 0, and the sum is made in a wider type so that two large ints
  // cannot overflow. Tweens and sequences share one pool, so they are simply added: (200, 50)
  // gives 250 and (-5, 50) gives 50.
  const long long total = static_cast<long long>(tweens > 0 ? tweens : 0) + (sequences > 0 ? sequences : 0);
  // The cap of 100000 comes before the cast, so the total always fits an int.
  Manager().Reserve(static_cast<int>(total > 100000 ? 100000 : total));
}

}  // namespace engine

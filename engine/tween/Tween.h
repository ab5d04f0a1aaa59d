#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/routine/Completion.h"
#include "engine/core/routine/Waits.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Object;
class Sequence;

// A handle to a pooled tween of the current world. Copies refer to the same tween; a handle whose
// tween has ended reads inactive and every call on it does nothing. The setters return the handle
// so that calls chain:
//   Tween::To(getter, setter, 1.0f, 0.5f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
class Tween {
 public:
  Tween() = default;

  // A tween of any value through a getter and a setter. The start value is read on the tween's
  // first update after its delay.
  // T comes from `end` (write 1.0f, not 1).
  template <TweenValue T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration);
  // Jump: moves to `end` with `jumps` hops of `power` straight up (a transform or a body position).
  static Tween Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end,
                    float power, int jumps, float duration);
  // Punch: swings away along `punch` and back, `vibrato` swings, each smaller; elasticity 0..1 is
  // how far a swing goes past the start the other way. Ends on the start value.
  static Tween Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& punch,
                     float duration, int vibrato = 10, float elasticity = 1.0f);
  // Shake: random offsets of up to `strength` per axis, about vibrato * duration per second; each
  // direction turns from the opposite of the last by up to `randomness` degrees. Ends on the start.
  static Tween Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& strength,
                     float duration, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  // Rotations: punch and shake with the offset as Euler angles added on top of the start rotation.
  static Tween PunchRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                             const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween ShakeRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                             const Vector3& strength, float duration, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
  // The same with the value packed in a Vector4 (a quaternion as x, y, z, w): for adapters that
  // want no wrapping layer around their getter and setter.
  static Tween ToPacked(TweenValueKind kind, std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                        const Vector4& end, float duration);
  // A timer that only calls back: `OnComplete` after `delay`.
  static Tween Delay(float delay, std::function<void()> onComplete = nullptr);

  // --- setup ---
  Tween& SetEase(Ease ease);
  // overshoot: back eases; amplitude and period: elastic eases.
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
  // Eases by a curve over its own time range: the curve's first key time maps to the start.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // loops: 1 plays once, -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value counts from the start value (added; quaternions: applied after it).
  Tween& SetRelative(bool relative = true);
  // Runs from the given end value back to the current one.
  Tween& From(bool from = true);
  // Starts at `value` instead of the current value.
  template <TweenValue T>
  Tween& SetFrom(const T& value);
  // The duration given is a speed (units, or degrees for rotations, per second).
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetClock(TweenClock clock);
  Tween& SetUnscaled(bool unscaled = true) { return SetClock(unscaled ? TweenClock::Unscaled : TweenClock::Scaled); }
  // Rounds written values to whole numbers.
  Tween& SetSnapping(bool snapping = true);
  Tween& SetId(TweenId id);
  // The tween dies silently with its target; kill-by-target finds it.
  Tween& SetTarget(Object* target);

  // --- callbacks (each replaces the previous one) ---
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  // At the end of every loop, the last one included.
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  // When the tween ends for any reason but its target's destruction (after OnComplete too).
  Tween& OnKill(std::function<void()> callback);

  // --- control ---
  // Stops where it is (OnKill, no OnComplete); with complete, first jumps to the end.
  void Kill(bool complete = false);
  // Jumps to the final value, fires OnComplete, then ends. An endless tween ends its current loop.
  void Complete();
  void Pause();
  void Play();
  void TogglePause();

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsPaused() const;
  // True once its start values are read (after the delay).
  bool HasStarted() const;
  int CompletedLoops() const;
  // Seconds played, delay included.
  float Elapsed() const;
  // One loop's seconds, or with loops included (infinity for endless loops), delay excluded.
  float Duration(bool includeLoops = false) const;

  // Done when the tween completes or is killed for any reason. Safe to keep after the tween ends.
  CompletionPtr Completion() const;
  // co_await tween: resumes once it completes or is killed.
  auto operator co_await() const { return WaitFor(Completion()).operator co_await(); }

  friend bool operator==(const Tween& a, const Tween& b) { return a.index_ == b.index_ && a.serial_ == b.serial_; }
  uint32_t Index() const { return index_; }
  uint32_t Serial() const { return serial_; }

 protected:
  friend class TweenManager;
  friend class Sequence;
  friend struct Tweens;
  Tween(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}
  Tween& SetFromPacked(TweenValueKind kind, const Vector4& value);

  uint32_t index_ = 0xFFFFFFFFu;
  uint32_t serial_ = 0;
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops, delay, ease, callbacks,
// kill). Items must be fresh tweens; once added, the sequence drives them and they cannot be
// controlled alone. Sequences ease linearly unless told otherwise.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // After everything so far.
  Sequence& Append(Tween tween);
  // At the same time as the last appended or joined item.
  Sequence& Join(Tween tween);
  // At `time` seconds from the start of the sequence.
  Sequence& Insert(float time, Tween tween);
  // Before everything so far (which moves later).
  Sequence& Prepend(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 private:
  Sequence(uint32_t index, uint32_t serial) : Tween(index, serial) {}
  Sequence& Add(Tween tween, double time, bool join);
};

// --- templates ---

template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
  using Traits = TweenValueTraits<T>;
  std::function<Vector4()> get;
  std::function<void(const Vector4&)> set;
  if (getter) get = [g = std::move(getter)]() { return Traits::Pack(g()); };
  if (setter) set = [s = std::move(setter)](const Vector4& v) { s(Traits::Unpack(v)); };
  return ToPacked(Traits::kind, std::move(get), std::move(set), Traits::Pack(end), duration);
}

template <TweenValue T>
Tween& Tween::SetFrom(const T& value) {
  return SetFromPacked(TweenValueTraits<T>::kind, TweenValueTraits<T>::Pack(value));
}

}  // namespace engine

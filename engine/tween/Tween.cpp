/*
 * Implements the tween and sequence handles, which hold just an index and a serial; the state
 * itself lives in records owned by the current world's TweenManager. Factories allocate a record,
 * replace bad arguments with harmless ones while logging most of them, and return a handle.
 * Setters, queries and control calls look the record up again on each call, so a handle that
 * outlives its tween falls through to a no-op or a neutral result. Sequence methods work out a
 * start time and hand the item to the manager's Adopt, after which the control calls refuse that
 * item.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Needs a current world, unlike Live, which tolerates having none. The control methods call it
// after a successful lookup, which proves that a world exists.
TweenManager& Manager() { return World::Current().Get<TweenManager>(); }

// The record of a handle that is still running, or nullptr.
TweenRecord* Live(uint32_t index, uint32_t serial) {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  TweenRecord* record = world->Get<TweenManager>().Find(index, serial);
  // A killed record can still be found by index and serial, so the flag is tested as well. Callers
  // therefore treat a killed tween like one that is gone.
  return record && !record->killed ? record : nullptr;
}

// Negative, NaN and infinite durations are the caller's fault: logged, and played as 0.
float CheckedSeconds(float seconds, const char* what) {
  // NaN and both infinities fail isfinite; zero passes and is a valid duration. The name in what
  // goes into the log so that the message points at the public call.
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  World::Current().Log().Error(std::string(what) + ": the time must be a finite number of seconds, not negative; using 0");
  return 0.0f;
}

bool Finite(const Vector4& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w); }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// --- factories ---

Tween Tween::ToPacked(TweenValueKind kind, std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                       const Vector4& end, float duration) {
  TweenManager& manager = Manager();
  const uint32_t index = manager.Allocate(TweenKind::Value);
  TweenRecord& record = manager.At(index);
  record.valueKind = kind;
  record.get = std::move(getter);
  record.set = std::move(setter);
  record.duration = CheckedSeconds(duration, "Tween");
  record.end = end;
  if (!Finite(end)) {
    World::Current().Log().Error("Tween: the end value is not finite; the tween holds its start value");
    // The flag marks the end as unusable, while the zero vector keeps NaN or infinity out of the
    // record. Zero alone would not do, since it is also a legitimate end value.
    record.badEnd = true;
    record.end = Vector4{};
  }
  if (!record.set) World::Current().Log().Error("Tween: no setter; the tween writes nothing");
  return Tween(index, record.serial);
}

namespace {

// Shared set-up for jumps, punches and shakes. The index and serial come back through the
// reference parameters and the returned Tween is an empty handle, because the constructor that
// takes them is protected and out of reach for a free function. Each factory builds the real
// handle itself.
Tween MakeOffsetKind(TweenKind kind, TweenValueKind valueKind, std::function<Vector4()> get,
                     std::function<void(const Vector4&)> set, const Vector3& amount, float duration, int vibrato,
                     const char* what, uint32_t& index, uint32_t& serial) {
  TweenManager& manager = Manager();
  index = manager.Allocate(kind);
  TweenRecord& record = manager.At(index);
  record.valueKind = valueKind;
  record.get = std::move(get);
  record.set = std::move(set);
  record.duration = CheckedSeconds(duration, what);
  record.amount = amount;
  if (!Finite(amount)) {
    World::Current().Log().Error(std::string(what) + ": the amount is not finite; nothing moves");
    record.amount = Vector3::Zero();
  }
  // A count below 1 is raised rather than refused, so the factory still yields a working tween:
  // vibrato 0 or -4 is logged and becomes 1.
  if (vibrato < 1) {
    World::Current().Log().Error(std::string(what) + ": vibrato must be at least 1; using 1");
    vibrato = 1;
  }
  record.vibrato = vibrato;
  serial = record.serial;
  return Tween();
}

std::function<Vector4()> PackVector3(std::function<Vector3()> getter) {
  // An empty function must stay empty. Wrapped in the lambda it would test as present and throw
  // std::bad_function_call when invoked. The three adapters below keep the same rule.
  if (!getter) return nullptr;
  return [g = std::move(getter)]() { return TweenValueTraits<Vector3>::Pack(g()); };
}
std::function<void(const Vector4&)> PackVector3(std::function<void(const Vector3&)> setter) {
  if (!setter) return nullptr;
  return [s = std::move(setter)](const Vector4& v) { s(TweenValueTraits<Vector3>::Unpack(v)); };
}
std::function<Vector4()> PackQuaternion(std::function<Quaternion()> getter) {
  if (!getter) return nullptr;
  return [g = std::move(getter)]() { return TweenValueTraits<Quaternion>::Pack(g()); };
}
std::function<void(const Vector4&)> PackQuaternion(std::function<void(const Quaternion&)> setter) {
  if (!setter) return nullptr;
  return [s = std::move(setter)](const Vector4& v) { s(TweenValueTraits<Quaternion>::Unpack(v)); };
}

}  // namespace

Tween Tween::Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end,
                  float power, int jumps, float duration) {
  uint32_t index, serial;
  // A jump has neither an amount nor a vibrato, so zero and 1 are passed as values that get
  // through the shared checks without a log line. Its own end, power and jump count are checked
  // below.
  MakeOffsetKind(TweenKind::Jump, TweenValueKind::Vector3, PackVector3(std::move(getter)), PackVector3(std::move(setter)),
                 Vector3::Zero(), duration, 1, "Jump", index, serial);
  TweenRecord& record = Manager().At(index);
  record.end = Vector4(end, 0.0f);
  if (!Finite(end)) {
    World::Current().Log().Error("Jump: the end position is not finite; the tween holds its start");
    record.badEnd = true;
    record.end = Vector4{};
  }
  if (!std::isfinite(power)) {
    World::Current().Log().Error("Jump: the jump power is not finite; using 0");
    power = 0.0f;
  }
  if (jumps < 1) {
    World::Current().Log().Error("Jump: at least one jump; using 1");
    jumps = 1;
  }
  record.jumpPower = power;
  record.jumps = jumps;
  return Tween(index, serial);
}

Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& punch,
                   float duration, int vibrato, float elasticity) {
  uint32_t index, serial;
  MakeOffsetKind(TweenKind::Punch, TweenValueKind::Vector3, PackVector3(std::move(getter)), PackVector3(std::move(setter)),
                 punch, duration, vibrato, "Punch", index, serial);
  // Finite values are clamped, so 1.5 becomes 1 and -0.2 becomes 0. NaN and infinity fall back to
  // 1, the default of the parameter, without logging.
  Manager().At(index).elasticity = std::isfinite(elasticity) ? Mathf::Clamp01(elasticity) : 1.0f;
  return Tween(index, serial);
}

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& strength,
                   float duration, int vibrato, float randomness, bool fadeOut) {
  uint32_t index, serial;
  MakeOffsetKind(TweenKind::Shake, TweenValueKind::Vector3, PackVector3(std::move(getter)), PackVector3(std::move(setter)),
                 strength, duration, vibrato, "Shake", index, serial);
  TweenRecord& record = Manager().At(index);
  // The angle is held to half a turn: 200 becomes 180 and -10 becomes 0. A value that is not
  // finite becomes 90, the parameter's default.
  record.randomness = std::isfinite(randomness) ? Mathf::Clamp(randomness, 0.0f, 180.0f) : 90.0f;
  record.fadeOut = fadeOut;
  return Tween(index, serial);
}

Tween Tween::PunchRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                           const Vector3& punch, float duration, int vibrato, float elasticity) {
  uint32_t index, serial;
  // The getter and setter carry quaternions, but the punch stays a Vector3 of Euler angles in the
  // record's amount. The value kind tells this record apart from a positional punch, which has the
  // same tween kind.
  MakeOffsetKind(TweenKind::Punch, TweenValueKind::Quaternion, PackQuaternion(std::move(getter)),
                 PackQuaternion(std::move(setter)), punch, duration, vibrato, "PunchRotation", index, serial);
  Manager().At(index).elasticity = std::isfinite(elasticity) ? Mathf::Clamp01(elasticity) : 1.0f;
  return Tween(index, serial);
}

Tween Tween::ShakeRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                           const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
  uint32_t index, serial;
  MakeOffsetKind(TweenKind::Shake, TweenValueKind::Quaternion, PackQuaternion(std::move(getter)),
                 PackQuaternion(std::move(setter)), strength, duration, vibrato, "ShakeRotation", index, serial);
  TweenRecord& record = Manager().At(index);
  record.randomness = std::isfinite(randomness) ? Mathf::Clamp(randomness, 0.0f, 180.0f) : 90.0f;
  record.fadeOut = fadeOut;
  return Tween(index, serial);
}

// Has no getter or setter, just a duration and a callback. Sequences build their intervals from
// this, and their callbacks from a delay of zero seconds.
Tween Tween::Delay(float delay, std::function<void()> onComplete) {
  TweenManager& manager = Manager();
  const uint32_t index = manager.Allocate(TweenKind::Interval);
  TweenRecord& record = manager.At(index);
  record.duration = CheckedSeconds(delay, "Tween::Delay");
  record.ease = Ease::Linear;
  record.onComplete = std::move(onComplete);
  return Tween(index, record.serial);
}

// --- setup ---

Tween& Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Live(index_, serial_)) {
    r->ease = ease;
    // Drops a curve set earlier, so the most recent SetEase call decides.
    r->hasCurve = false;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenRecord* r = Live(index_, serial_)) {
    r->ease = ease;
    r->hasCurve = false;
    // One argument fills both fields because EaseValue reads overshoot for back eases and
    // amplitude for elastic ones. A period left at 0 makes EaseValue use its own default, 0.3 or
    // 0.45.
    r->overshoot = overshootOrAmplitude;
    r->amplitude = overshootOrAmplitude;
    r->period = period;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (TweenRecord* r = Live(index_, serial_)) {
    // An empty curve is turned away before anything changes, so an ease or curve set earlier stays
    // in force.
    if (curve.Empty()) {
      World::Current().Log().Error("Tween::SetEase: the curve has no keys; keeping the ease");
      return *this;
    }
    r->curve = curve;
    r->hasCurve = true;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenRecord* r = Live(index_, serial_)) r->delay = CheckedSeconds(seconds, "Tween::SetDelay");
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenRecord* r = Live(index_, serial_)) {
    if (loops < -1) {
      World::Current().Log().Error("Tween::SetLoops: loops must be -1 (endless) or more; playing once");
      loops = 1;
    }
    // Zero is taken as one play without a message, while values below -1 are logged first. After
    // these steps the count is either -1 or at least 1.
    if (loops == 0) loops = 1;
    // An endless item would give its sequence no finite length. This test covers items that have
    // already been added; the parent is not set before that.
    if (loops < 0 && r->parent != kNoTween) {
      World::Current().Log().Warning("Tween::SetLoops: an item of a sequence cannot loop for ever; playing once");
      loops = 1;
    }
    r->loops = loops;
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* r = Live(index_, serial_)) r->relative = relative;
  return *this;
}

Tween& Tween::From(bool from) {
  if (TweenRecord* r = Live(index_, serial_)) r->isFrom = from;
  return *this;
}

Tween& Tween::SetFromPacked(TweenValueKind kind, const Vector4& value) {
  if (TweenRecord* r = Live(index_, serial_)) {
    // Packed values carry no type of their own, so a quaternion stored in a Vector3 tween would be
    // unpacked as the wrong thing. Jumps, punches, shakes, intervals and sequences are refused
    // too, as their kind is not Value.
    if (r->kind != TweenKind::Value || r->valueKind != kind) {
      World::Current().Log().Error("Tween::SetFrom: the value's type is not the tween's");
    } else if (!Finite(value)) {
      World::Current().Log().Error("Tween::SetFrom: the value is not finite; starting from the current value");
    } else {
      r->fromValue = value;
      r->hasFromValue = true;
    }
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenRecord* r = Live(index_, serial_)) {
    if (speedBased && !(r->duration > 0.0f))
      World::Current().Log().Error("Tween::SetSpeedBased: the speed must be positive; the tween ends at once");
    // The flag can be turned on only before the tween starts; a later call leaves it false.
    r->speedBased = speedBased && !r->started;
  }
  return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
  if (TweenRecord* r = Live(index_, serial_)) r->clock = clock;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  if (TweenRecord* r = Live(index_, serial_)) r->snapping = snapping;
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  if (TweenRecord* r = Live(index_, serial_)) r->id = id;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (TweenRecord* r = Live(index_, serial_)) {
    r->target = Ref<Object>(target);
    r->hasTarget = target != nullptr;
    // Casting to const void* yields the address of the complete object, so one target gives the
    // same key whichever base pointer it arrives through. Passing null clears the key, the owner
    // and hasTarget.
    r->targetKey = target ? dynamic_cast<const void*>(target) : nullptr;
    const auto* component = dynamic_cast<const Component*>(target);
    // For a component the owning game object is kept as well, which lets the tween be matched by
    // either address.
    r->targetOwner = component ? static_cast<const void*>(component->GetGameObject()) : nullptr;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (TweenRecord* r = Live(index_, serial_)) r->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Live(index_, serial_)) r->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (TweenRecord* r = Live(index_, serial_)) r->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenRecord* r = Live(index_, serial_)) r->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (TweenRecord* r = Live(index_, serial_)) r->onKill = std::move(callback);
  return *this;
}

// --- control ---

namespace {
// Items of a sequence follow their sequence; controlling one alone would tear the timeline.
TweenRecord* TopLevel(uint32_t index, uint32_t serial, const char* what) {
  TweenRecord* r = Live(index, serial);
  if (r && r->parent != kNoTween) {
    World::Current().Log().Warning(std::string(what) + ": this tween belongs to a sequence; control the sequence");
    return nullptr;
  }
  return r;
}
}  // namespace

void Tween::Kill(bool complete) {
  TweenRecord* r = TopLevel(index_, serial_, "Tween::Kill");
  if (!r) return;
  TweenManager& manager = Manager();
  if (complete) manager.Complete(*r);
  // If completeRequested is set on the record, the kill is left out here. Otherwise the tween is
  // killed at once, whether or not completion was asked for.
  if (!r->completeRequested) manager.Kill(*r, true);
}

void Tween::Complete() {
  if (TweenRecord* r = TopLevel(index_, serial_, "Tween::Complete")) Manager().Complete(*r);
}

void Tween::Pause() {
  if (TweenRecord* r = TopLevel(index_, serial_, "Tween::Pause")) r->paused = true;
}

void Tween::Play() {
  if (TweenRecord* r = TopLevel(index_, serial_, "Tween::Play")) r->paused = false;
}

void Tween::TogglePause() {
  if (TweenRecord* r = TopLevel(index_, serial_, "Tween::TogglePause")) r->paused = !r->paused;
}

bool Tween::IsActive() const { return Live(index_, serial_) != nullptr; }

// An ended tween is neither playing nor paused, so a false result here does not imply IsPaused. A
// tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
  const TweenRecord* r = Live(index_, serial_);
  return r && !r->paused;
}

bool Tween::IsPaused() const {
  const TweenRecord* r = Live(index_, serial_);
  return r && r->paused;
}

bool Tween::HasStarted() const {
  const TweenRecord* r = Live(index_, serial_);
  return r && r->started;
}

int Tween::CompletedLoops() const {
  const TweenRecord* r = Live(index_, serial_);
  return r ? r->completedLoops : 0;
}

float Tween::Elapsed() const {
  const TweenRecord* r = Live(index_, serial_);
  return r ? static_cast<float>(r->elapsed) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
  const TweenRecord* r = Live(index_, serial_);
  if (!r) return 0.0f;
  if (!includeLoops) return r->duration;
  // Endless loops are stored as -1, and multiplying by that would give a negative length. A tween
  // of 0.5 seconds with 3 loops reports 1.5.
  if (r->loops < 0) return std::numeric_limits<float>::infinity();
  return r->duration * static_cast<float>(r->loops);
}

CompletionPtr Tween::Completion() const {
  World* world = World::TryCurrent();
  // Uses Find directly rather than Live, then tests killed itself, so that every path returns a
  // completion and a waiter has something to wait on.
  TweenRecord* r = world ? world->Get<TweenManager>().Find(index_, serial_) : nullptr;
  if (!r || r->killed) {
    // Already over: a wait on it ends at once.
    CompletionPtr done = MakeCompletion();
    done->Complete();
    return done;
  }
  // Created on first request and kept in the record, so later calls share it. A tween that has
  // finished but is not yet killed has its completion marked done here.
  if (!r->completion) r->completion = MakeCompletion();
  if (r->finished) r->completion->Complete();
  return r->completion;
}

// --- sequences ---

Sequence Sequence::Create() {
  TweenManager& manager = Manager();
  const uint32_t index = manager.Allocate(TweenKind::Sequence);
  TweenRecord& record = manager.At(index);
  // With the general default of OutQuad the timeline itself would be eased, and items would start
  // and run at warped times.
  record.ease = Ease::Linear;
  return Sequence(index, record.serial);
}

Sequence& Sequence::Add(Tween tween, double time, bool join) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  TweenManager& manager = Manager();
  // The start time that Join uses moves only when the item was accepted and join is false. After
  // appending items of 1 and 2 seconds it stands at 1, and an Insert at 0.2 leaves it there.
  if (manager.Adopt(index_, tween.index_, tween.serial_, time) && !join) self->lastItemStart = time;
  return *this;
}

Sequence& Sequence::Append(Tween tween) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  return Add(tween, self->duration, false);
}

Sequence& Sequence::Join(Tween tween) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  return Add(tween, self->lastItemStart, true);
}

Sequence& Sequence::Insert(float time, Tween tween) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  return Add(tween, CheckedSeconds(time, "Sequence::Insert"), true);
}

// Puts the item at 0 and then moves the rest. With items at 0 and 1 in a sequence of 3 seconds,
// prepending half a second moves them to 0.5 and 1.5 and sets the duration to 3.5.
Sequence& Sequence::Prepend(Tween tween) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  TweenManager& manager = Manager();
  TweenRecord* child = manager.Find(tween.index_, tween.serial_);
  if (!child || self->started) return Add(tween, 0.0, true);  // Adopt logs why it cannot
  // Both lengths are read before Adopt, which takes over the child and works on this sequence's
  // record.
  const double shift = manager.FullDuration(*child);
  const double before = self->duration;
  if (!manager.Adopt(index_, tween.index_, tween.serial_, 0.0)) return *this;
  // Everything already there moves later by the new item's length.
  for (size_t i = 0; i + 1 < self->items.size(); ++i) self->items[i].startTime += shift;
  self->lastItemStart += shift;
  self->duration = static_cast<float>(before + shift);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  // The check here puts this method's name in the log; Delay checks again but then sees a valid
  // number, so a bad value is reported once. The interval goes through Append and so becomes the
  // item that Join lines up with.
  return Append(Tween::Delay(CheckedSeconds(seconds, "Sequence::AppendInterval")));
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  return Prepend(Tween::Delay(CheckedSeconds(seconds, "Sequence::PrependInterval")));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  TweenRecord* self = Live(index_, serial_);
  // Leaving before Delay is called matters: it would otherwise allocate a tween that no sequence
  // adopts.
  if (!self) return *this;
  // Passing true for join keeps the Join time where it was, so a Join after the callback lines up
  // with the item before it. AppendInterval behaves differently here.
  return Add(Tween::Delay(0.0f, std::move(callback)), self->duration, true);
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  TweenRecord* self = Live(index_, serial_);
  if (!self) return *this;
  // A bad time is logged and becomes 0, which puts the callback at the start of the sequence.
  return Add(Tween::Delay(0.0f, std::move(callback)), CheckedSeconds(time, "Sequence::InsertCallback"), true);
}

}  // namespace engine

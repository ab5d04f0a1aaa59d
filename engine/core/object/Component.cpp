/*
 * Implements a component's operations mostly by forwarding: identity queries go to the owning
 * object, while enabling, routines and delayed calls go to the current World with this component
 * as the key. It also keeps a list of methods callable by name. Registration wraps a typed
 * function so that it accepts a generic MethodArg, and CallMethod later finds the wrapper by name
 * and runs it. Invoke and InvokeRepeating queue a name rather than a function, so a name can be
 * queued before it is registered.
 */
#include "engine/core/object/Component.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/world/World.h"

namespace engine {

// Never returns normally. The text from type.name() is implementation-defined and may be a mangled
// name.
void ThrowDeadHandle(const std::type_info& type) {
  throw std::logic_error(std::string("call through a handle to a destroyed ") + type.name());
}

Component::~Component() = default;

// Like Name and CompareTag, this needs owner_ to be set.
Transform* Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) { World::Current().SetEnabled(*this, enabled); }

bool Component::IsActiveAndEnabled() const {
  // The owner_ test must stay ahead of the ActiveInHierarchy call, so that a component without an
  // owner reports false instead of dereferencing null.
  return enabled_ && !IsDestroyPending() && owner_ && owner_->ActiveInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) { return World::Current().Routines().Start(*this, std::move(routine)); }
// Only the handle is passed on, unlike StopAllRoutines, which selects by owner.
void Component::StopRoutine(RoutineHandle handle) { World::Current().Routines().Stop(handle); }
void Component::StopAllRoutines() { World::Current().Routines().StopAllOwnedBy(*this); }

// --- named methods ---

namespace {
// Converts the variant to T, returning false and leaving out untouched on a mismatch. A missing
// argument becomes zero, an empty string or null. Int and float convert to each other, so 2.9 read
// as an int gives 2, but numbers and text never do.
template <class T>
bool ReadArg(const MethodArg& arg, T& out) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
    if (std::holds_alternative<std::monostate>(arg)) return out = T{}, true;
    if (auto* i = std::get_if<int>(&arg)) return out = static_cast<T>(*i), true;
    if (auto* f = std::get_if<float>(&arg)) return out = static_cast<T>(*f), true;
    return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (std::holds_alternative<std::monostate>(arg)) return out.clear(), true;
    if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    return false;
  } else {
    if (std::holds_alternative<std::monostate>(arg)) return out = nullptr, true;
    if (auto* o = std::get_if<Object*>(&arg)) return out = *o, true;
    return false;
  }
}

// The cases follow the order of alternatives in MethodArg, so reordering that variant would
// mislabel the error text.
const char* ArgKind(const MethodArg& arg) {
  switch (arg.index()) {
    case 0: return "no argument";
    case 1: return "an int";
    case 2: return "a float";
    case 3: return "a text";
    default: return "an object";
  }
}

// Wraps a typed method as one taking a MethodArg. An argument that can't be read is logged under
// the captured name and the method is not run; the caller gets no failure signal, so CallMethod
// still returns true.
template <class T, class F>
std::function<void(const MethodArg&)> Adapt(std::string name, F method) {
  return [name = std::move(name), method = std::move(method)](const MethodArg& arg) {
    T value{};
    if (!ReadArg(arg, value)) {
      World::Current().Log().Error("named method '" + name + "' cannot take " + ArgKind(arg));
      return;
    }
    if constexpr (std::is_same_v<T, std::string>) {
      method(static_cast<const std::string&>(value));
    } else {
      method(value);
    }
  };
}
}  // namespace

void Component::RegisterMethod(std::string name, std::function<void()> method) {
  // A method without parameters ignores whatever argument is passed, so no kind of argument is
  // rejected.
  methods_.push_back(std::make_unique<NamedMethod>(NamedMethod{name, [method = std::move(method)](const MethodArg&) { method(); }}));
}
void Component::RegisterMethod(std::string name, std::function<void(int)> method) {
  // The name is copied, not moved, because both the stored entry and the adapter's error message
  // need it.
  methods_.push_back(std::make_unique<NamedMethod>(NamedMethod{name, Adapt<int>(name, std::move(method))}));
}
void Component::RegisterMethod(std::string name, std::function<void(float)> method) {
  methods_.push_back(std::make_unique<NamedMethod>(NamedMethod{name, Adapt<float>(name, std::move(method))}));
}
void Component::RegisterMethod(std::string name, std::function<void(const std::string&)> method) {
  methods_.push_back(std::make_unique<NamedMethod>(NamedMethod{name, Adapt<std::string>(name, std::move(method))}));
}
void Component::RegisterMethod(std::string name, std::function<void(Object*)> method) {
  methods_.push_back(std::make_unique<NamedMethod>(NamedMethod{name, Adapt<Object*>(name, std::move(method))}));
}

bool Component::HasMethod(std::string_view name) const {
  for (auto& m : methods_) {
    if (m->name == name) return true;
  }
  return false;
}

// The first registered match wins, even if a later entry with the same name takes a better fitting
// type. True means the name was found, not that the argument was accepted.
bool Component::CallMethod(std::string_view name, const MethodArg& arg) {
  for (size_t i = 0; i < methods_.size(); ++i) {
    if (methods_[i]->name == name) {
      // Entries are held by unique_ptr, so this reference stays valid if the called method
      // registers another one and the vector reallocates.
      NamedMethod& method = *methods_[i];
      method.call(arg);
      return true;
    }
  }
  return false;
}

void Component::Invoke(std::string name, float delay) {
  World& w = World::Current();
  // An unknown name only warns and is still queued. This must come before the name is moved away
  // below.
  if (!HasMethod(name)) w.Log().Warning("Invoke: '" + name + "' is not a named method of '" + Name() + "'");
  // Stores an absolute due time, with a negative delay counted as zero: at time 12, a delay of -3
  // is due at 12 and a delay of 2 at 14.
  w.Delayed().Add(*this, std::move(name), w.TimeData().time + std::max(0.0f, delay), 0, false);
}

void Component::InvokeRepeating(std::string name, float delay, float period) {
  World& w = World::Current();
  if (!HasMethod(name)) w.Log().Warning("InvokeRepeating: '" + name + "' is not a named method of '" + Name() + "'");
  // The first call is due after delay, not after period; a negative period becomes zero.
  w.Delayed().Add(*this, std::move(name), w.TimeData().time + std::max(0.0f, delay), std::max(0.0f, period), true);
}

void Component::CancelInvoke() { World::Current().Delayed().Cancel(*this); }
// Cancels only this component's pending calls of that name, while the overload without a name
// drops them all.
void Component::CancelInvoke(std::string_view name) { World::Current().Delayed().Cancel(*this, name); }
bool Component::IsInvoking(std::string_view name) const { return World::Current().Delayed().IsPending(*this, name); }
bool Component::IsInvoking() const { return World::Current().Delayed().IsPending(*this); }

}  // namespace engine

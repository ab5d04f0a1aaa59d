#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object/Object.h"

namespace Basketball::Base {

// A single-listener callback. Bound to a component, it keeps that component's engine handle and
// is skipped once the component is gone, so a receiver that outlives its listener calls nothing
// instead of freed memory. An unbound function (a lambda owning what it uses) is always called.
//   manager->OnPointerDownEvent = PointerCallback::Bind(this, &BallController::OnPointerDown);
//   manager->OnPointerDownEvent = nullptr;   // no listener
template <class... Args>
class BoundCallback {
 public:
  BoundCallback() = default;
  BoundCallback(std::nullptr_t) {}
  template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, BoundCallback>)
  BoundCallback(F function) : call_(std::move(function)) {}

  template <class C, class M>
    requires std::is_base_of_v<M, C>
  static BoundCallback Bind(C* owner, void (M::*method)(Args...)) {
    BoundCallback callback;
    if (!owner) return callback;
    callback.owner_ = owner->LifeBlock();
    callback.call_ = [owner, method](Args... args) { (static_cast<M*>(owner)->*method)(std::forward<Args>(args)...); };
    return callback;
  }
  template <class F>
  static BoundCallback Bind(const engine::Object* owner, F function) {
    BoundCallback callback;
    if (!owner) return callback;
    callback.owner_ = owner->LifeBlock();
    callback.call_ = std::move(function);
    return callback;
  }

  // Set, and its owner (if bound) still present.
  explicit operator bool() const { return call_ && (!bound() || ownerAlive()); }
  bool IsBound() const { return bound(); }

  // Calls the listener; nothing when empty or its owner is gone.
  void operator()(Args... args) const {
    if (!*this) return;
    call_(std::forward<Args>(args)...);
  }

  void Reset() {
    call_ = nullptr;
    owner_.reset();
  }

 private:
  bool bound() const { return owner_ != nullptr; }
  bool ownerAlive() const { return owner_->object != nullptr; }

  std::function<void(Args...)> call_;
  std::shared_ptr<engine::Life> owner_;
};

}  // namespace Basketball::Base

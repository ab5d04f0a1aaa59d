#pragma once
#include <memory>
#include <typeinfo>

#include "engine/core/object/Object.h"

namespace engine {

// Thrown when code calls through a handle whose object has been destroyed. The engine catches it at
// every handler, routine and named-call boundary and logs it, so the frame goes on.
[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

// A weak handle to an object or component. It reads absent once the object is destroyed and never
// dangles. Comparison follows presence: a dead handle equals nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? object->LifeBlock() : nullptr), ptr_(object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowDeadHandle(typeid(T));
    return object;
  }
  T& operator*() const { return *operator->(); }

  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<Life> life_;
  T* ptr_ = nullptr;
};

// Presence test for raw pointers and handles alike.
template <class T>
bool IsAlive(const T* object) {
  return object && object->LifeBlock()->object != nullptr;
}

}  // namespace engine

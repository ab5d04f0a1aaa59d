#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/MethodArg.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

// The base of every behaviour in a scene. Handlers are virtual and empty; an override that wants
// the base class's behaviour calls it itself. A class sets its execution order with
//   static constexpr int executionOrder = -10;   // lower runs first, 0 by default
class Component : public Object {
 public:
  ~Component() override;

  GameObject* GetGameObject() const { return owner_; }
  Transform* GetTransform() const;
  // The component reads its object's name, as a scene outline would show it.
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and not being destroyed.
  bool IsActiveAndEnabled() const;
  int ExecutionOrder() const { return order_; }
  // Where this component falls among those of its order: set when it is first created in a batch.
  uint64_t Sequence() const { return sequence_; }

  // --- lifecycle handlers ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Start may hand over to a routine: StartRoutine(Intro()) runs it at once up to its first wait.
  virtual void Start() {}
  virtual void Update() { skipUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }
  virtual void FixedUpdate() { skipFixedUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // --- contact handlers (delivered by the physics layers to enabled components on active objects) ---
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

  // --- application notices (every active component) ---
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // --- routines ---
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // --- named methods: reached by delayed calls, messages, clip events and signals ---
  void RegisterMethod(std::string name, std::function<void()> method);
  void RegisterMethod(std::string name, std::function<void(int)> method);
  void RegisterMethod(std::string name, std::function<void(float)> method);
  void RegisterMethod(std::string name, std::function<void(const std::string&)> method);
  void RegisterMethod(std::string name, std::function<void(Object*)> method);
  template <class C>
  void RegisterMethod(std::string name, void (C::*method)()) {
    RegisterMethod(std::move(name), std::function<void()>([this, method] { (static_cast<C*>(this)->*method)(); }));
  }
  template <class C, class A>
  void RegisterMethod(std::string name, void (C::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_pointer_v<Plain>) {
      RegisterMethod(std::move(name), std::function<void(Object*)>([this, method](Object* o) {
                       (static_cast<C*>(this)->*method)(dynamic_cast<Plain>(o));
                     }));
    } else {
      RegisterMethod(std::move(name), std::function<void(Plain)>([this, method](Plain value) {
                       (static_cast<C*>(this)->*method)(value);
                     }));
    }
  }
  bool HasMethod(std::string_view name) const;
  // Calls the named method now, whatever the enabled state. False when this component has no such name.
  bool CallMethod(std::string_view name, const MethodArg& arg = {});

  // Delayed and repeating named calls count scaled time and go on while the object is inactive.
  void Invoke(std::string name, float delay);
  void InvokeRepeating(std::string name, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // --- lookups, forwarded to the object ---
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  bool CompareTag(std::string_view tag) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  struct NamedMethod {
    std::string name;
    std::function<void(const MethodArg&)> call;
  };

  GameObject* owner_ = nullptr;
  int order_ = 0;
  uint64_t sequence_ = 0;  // position in the execution order among components of the same order
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool skipUpdate_ = false;
  bool skipLateUpdate_ = false;
  bool skipFixedUpdate_ = false;
  // Boxed so that a method registering another one during its own call stays in place.
  std::vector<std::unique_ptr<NamedMethod>> methods_;
};

}  // namespace engine

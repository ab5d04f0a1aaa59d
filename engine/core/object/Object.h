#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class Object;

// The control block that weak handles share with their object. The world clears `object` when it
// frees the object, so a handle held anywhere tests absent instead of dangling.
struct Life {
  Object* object = nullptr;
};

// Base of everything the world owns: game objects and components.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint64_t InstanceId() const { return instanceId_; }
  const std::shared_ptr<Life>& LifeBlock() const { return life_; }

  // True from Destroy() on: the object still reads present until the end-of-frame pass frees it.
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  Object();

 private:
  friend class World;
  std::shared_ptr<Life> life_;
  uint64_t instanceId_;
  bool destroyPending_ = false;
};

}  // namespace engine

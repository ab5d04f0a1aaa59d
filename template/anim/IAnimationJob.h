#pragma once

namespace PlayframeNamespace {

// A short per-frame task of the template, run on real time by its AnimationSystem<T>.
class IAnimationJob {
 public:
  virtual ~IAnimationJob() = default;
  // Advances by deltaTime seconds; false when finished. +infinity carries the job to its end state.
  virtual bool Execute(float deltaTime) = 0;
  // Whether this job animates that object (to stop jobs by object).
  virtual bool CheckAnimatedObject(const void* animatedObject) const = 0;
  // Whether the objects the job works on still exist.
  virtual bool IsValid() const = 0;
  // Forgets the referenced objects before the job goes back to its pool.
  virtual void Clear() = 0;
};

}  // namespace PlayframeNamespace

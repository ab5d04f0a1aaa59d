/*
 * Gives job systems of different types one base through which they are stepped and cleared.
 */
#pragma once

namespace PlayframeNamespace {

class IAnimationSystem {
 public:
  virtual ~IAnimationSystem() = default;
  virtual void Execute(float deltaTime) = 0;
  virtual void Clear(bool invalidAnimationsOnly, bool completeAnimations = true) = 0;
};

}  // namespace PlayframeNamespace

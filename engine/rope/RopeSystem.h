#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/world/Subsystem.h"

namespace engine {

class RopeSolver;
class RopeAttachment;
class RopeRenderer;

// Steps the enabled solvers inside every fixed step, after the fixed-step handlers and the rigid
// bodies (ropes raise no contact events, so their place against the bodies changes nothing), and
// writes the rope tubes after late update, before the render data is taken.
class RopeSystem final : public Subsystem {
 public:
  static constexpr int priority = 200;

  void OnFixedStep(float dt) override;
  void OnLateFrame() override;

  // In the order they were enabled.
  const std::vector<RopeAttachment*>& Attachments() const { return attachments_; }

 private:
  friend class RopeSolver;
  friend class RopeAttachment;
  friend class RopeRenderer;
  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }

  std::vector<RopeSolver*> solvers_;
  std::vector<RopeAttachment*> attachments_;
  std::vector<RopeRenderer*> renderers_;
};

}  // namespace engine

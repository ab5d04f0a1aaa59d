#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Object.h"

namespace engine {

class Component;

// Delayed and repeating calls of named methods, in scaled time. They go on while the owner is
// inactive or disabled and end on cancel or when the owner is destroyed.
class DelayedCalls {
 public:
  DelayedCalls() { calls_.reserve(32); }  // a fresh world's first calls in play allocate nothing
  void Add(Component& owner, std::string method, double due, float period, bool repeating);
  void Cancel(const Component& owner);
  void Cancel(const Component& owner, std::string_view method);
  bool IsPending(const Component& owner, std::string_view method) const;
  bool IsPending(const Component& owner) const;
  // Fires every call due at `now`; a period of 0 fires once per frame.
  void Run(double now, int64_t frame);
  size_t Count() const { return calls_.size(); }
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    std::shared_ptr<Life> life;
    Component* owner;
    std::string method;
    double due;
    float period;
    bool repeating;
    int64_t lastFrame;
    bool cancelled;
  };
  std::vector<Call> calls_;
  int running_ = 0;
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {

// Raw pointer and key events of one frame, in screen pixels (origin bottom-left). The window front
// end and the test driver queue them; the input layer turns them into touches in the input phase.
struct RawPointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int fingerId = 0;
  Vector2 position;
};

struct RawKeyEvent {
  std::string key;  // "space", "escape", "a", ...
  bool down = true;
};

class RawInput {
 public:
  void Push(const RawPointerEvent& e) { pointers_.push_back(e); }
  void Push(const RawKeyEvent& e) { keys_.push_back(e); }
  const std::vector<RawPointerEvent>& Pointers() const { return pointers_; }
  const std::vector<RawKeyEvent>& Keys() const { return keys_; }
  // Called by the world after the input phase, so each event is seen in exactly one frame.
  void Clear() {
    pointers_.clear();
    keys_.clear();
  }

 private:
  std::vector<RawPointerEvent> pointers_;
  std::vector<RawKeyEvent> keys_;
};

}  // namespace engine

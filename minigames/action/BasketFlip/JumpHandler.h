#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Basketball::BasketFlip {

// One trampoline: the apex height of the jump it gives, and its mat's dip when used.
class JumpHandler : public engine::Component {
 public:
  static constexpr int DIP_SHAPE = 0;

  float _height = 3;
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMesh;
  bool IsDetected = false;

  float Height() const { return _height; }
  // Used: the mat dips 0 → 100 → 0 over 0.4 s.
  void Trambolin();

 private:
  float dip_ = 0;
};

}  // namespace Basketball::BasketFlip

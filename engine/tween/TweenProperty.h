#pragma once

#include <functional>

#include "engine/core/object/Object.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A value of some engine object that tweens can drive: the object it belongs to (so that the tween
// dies with it and kill-by-target finds it) and how to read and write the value. Layers add their
// shortcuts as one-liners, for example:
//   inline TweenProperty<float> AlphaOf(CanvasGroup* g) {
//     return {g, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }};
//   }
//   Tweens::To(AlphaOf(group), 0.0f, 0.3f);
template <TweenValue T>
struct TweenProperty {
  Object* target = nullptr;
  std::function<T()> get;
  std::function<void(const T&)> set;
};

}  // namespace engine

#pragma once
#include <cassert>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/random/Random.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class EventSystem;
class Graphic;
class SkinnedMeshRenderer;
}  // namespace engine

// Small shared helpers of the template: random picks, swap-removal, shuffles, the touch-over-UI
// test, colour and blend-shape tweens, the refused-button feedback and text indentation.
struct ExtensionFunctions {
  // An element at a uniformly drawn index. The list must not be empty.
  template <class T>
  static T& GetRandomElement(std::span<T> items) {
    assert(!items.empty() && "GetRandomElement on an empty list");
    return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
  }
  template <class T>
  static T& GetRandomElement(std::vector<T>& items) {
    return GetRandomElement(std::span<T>(items));
  }
  template <class T>
  static const T& GetRandomElement(const std::vector<T>& items) {
    return GetRandomElement(std::span<const T>(items));
  }
  template <class T, size_t N>
  static T& GetRandomElement(T (&items)[N]) {
    return GetRandomElement(std::span<T>(items, N));
  }

  // Overwrites the element at `index` with the last one and drops the last; order is not kept.
  template <class T>
  static void RemoveAtFast(std::vector<T>& items, size_t index) {
    if (index >= items.size()) return;
    if (index + 1 != items.size()) items[index] = std::move(items.back());
    items.pop_back();
  }

  // For i from 0 to count - 2, swaps element i with one drawn from i to count - 1.
  template <class T>
  static void Shuffle(std::span<T> items) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count - 1; ++i) {
      const int j = engine::Random::Range(i, count);
      using std::swap;
      swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
  }
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    Shuffle(std::span<T>(items));
  }
  template <class T, size_t N>
  static void Shuffle(T (&items)[N]) {
    Shuffle(std::span<T>(items, N));
  }

  // Whether the first touch is over the user interface; false with no touch (there is no mouse
  // path, so a resting mouse never counts; a held desktop mouse button is touch 0).
  static bool IsPointerOverGameObjectMultiPlatform(const engine::EventSystem& eventSystem);

  // The graphic's colour with a new alpha.
  static void SetAlpha(engine::Graphic* graphic, float alpha);
  // Alpha to `alpha`; every step writes the red, green and blue the graphic had when the tween was
  // made. Targets the graphic.
  static engine::Tween DOAlpha(engine::Graphic* graphic, float alpha, float duration);
  // Alpha to `alpha`, keeping whatever colour the graphic has at each step. Targets the graphic.
  static engine::Tween DOBlendableAlpha(engine::Graphic* graphic, float alpha, float duration);
  static engine::Tween DOColor(engine::Graphic* graphic, const engine::Color& color, float duration);
  static engine::Tween DOBlendShapeWeight(engine::SkinnedMeshRenderer* renderer, int index, float target, float duration);
  // Refusal feedback: completes the button's tweens, then flashes its image red and swells it to
  // 1.2 times its scale and back, twice, in 0.12 s steps.
  static void ButtonNotFunctionalFeedback(engine::Button* button);

  static std::string& Indent(std::string& builder, int n);
};

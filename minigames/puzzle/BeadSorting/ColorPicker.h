#pragma once
#include <functional>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Brisko::BeadSortingGame {

// The row of colour buttons and the frame around the chosen one.
class ColorPicker : public SingletonBehaviour<ColorPicker> {
 public:
  // Builds one button of the picker's row under the picker (an Image, a Button, a layout element).
  std::function<engine::GameObject*(engine::Transform* parent)> buttonTemplate;
  engine::Ref<engine::RectTransform> activeElementOverlay;
  std::function<void(int)> OnActiveColorChanged;
  std::vector<engine::Ref<engine::GameObject>> buttons;

  // One button per colour, then the middle one (count / 2) selected without a haptic. No colours:
  // no buttons and no selection.
  void Initialize(const std::vector<engine::Color>& colors);
  void OnButtonClicked(engine::GameObject* button, int index, bool triggerHaptics);
  void Hide();
};

}  // namespace Brisko::BeadSortingGame

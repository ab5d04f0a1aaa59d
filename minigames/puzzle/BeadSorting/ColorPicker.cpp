/*
 * Creates one button per level colour and keeps a square frame on the chosen one. A tap and the
 * first selection both go through OnButtonClicked(), which moves the frame and reports the
 * colour's index through OnActiveColorChanged. GameManager sets that callback before it calls
 * Initialize(), because Initialize() already makes a selection.
 */
#include "minigames/puzzle/BeadSorting/ColorPicker.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Brisko::BeadSortingGame {

using namespace engine;

void ColorPicker::Initialize(const std::vector<Color>& colors) {
  if (colors.empty() || !buttonTemplate) return;
  Ref<ColorPicker> self(this);
  for (size_t i = 0; i < colors.size(); ++i) {
    GameObject* button = buttonTemplate(GetTransform());
    if (!button) continue;
    if (auto* image = button->GetComponent<Image>()) image->SetColor(colors[i]);
    const int index = static_cast<int>(i);
    Ref<GameObject> target(button);
    if (auto* clickable = button->GetComponent<Button>()) {
      // The handler holds Refs and tests them, so a tap after the picker or the button is gone
      // does nothing.
      clickable->OnClick().Add([self, target, index] {
        if (self && target) self->OnButtonClicked(target.Get(), index, true);
      });
    }
    buttons.emplace_back(button);
  }
  // The frame copies the button's position and size, so the row has to be laid out before the
  // first selection.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*GetGameObject()));
  const size_t middle = colors.size() / 2;
  if (middle < buttons.size()) OnButtonClicked(buttons[middle].Get(), static_cast<int>(middle), false);
}

void ColorPicker::OnButtonClicked(GameObject* button, int index, bool triggerHaptics) {
  if (RectTransform* frame = activeElementOverlay.Get(); frame && button) {
    RectTransform& rect = RectTransform::Of(*button);
    frame->SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    frame->SetPivot(rect.Pivot());
    frame->SetAnchoredPosition(rect.AnchoredPosition());
    const Vector2 size = rect.Size();
    // The shorter side keeps the frame square: a 120 by 90 button gets a 90 by 90 frame.
    const float side = std::min(size.x, size.y);
    frame->SetSizeDelta({side, side});
    frame->GetTransform()->SetAsLastSibling();
  }
  if (OnActiveColorChanged) OnActiveColorChanged(index);
  if (triggerHaptics) Haptics::Play(HapticKind::Selection);
}

void ColorPicker::Hide() {
  OnActiveColorChanged = {};
  GetGameObject()->SetActive(false);
}

}  // namespace Brisko::BeadSortingGame

#pragma once
#include <memory>

#include "engine/core/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "sdk/config/ZorvatComponent.h"

namespace zorvat {

// An on/off switch drawn as one image with an on and an off sprite. The screen's handler flips it;
// the component does not listen to clicks itself.
class UIToggleButton : public ZorvatComponent {
 public:
  engine::Ref<engine::Image> Base;
  std::shared_ptr<engine::Sprite> TurnedOffSprite;
  std::shared_ptr<engine::Sprite> TurnedOnSprite;
  bool State = false;

  void Awake() override { UpdateAppearance(); }
  void Toggle() { SetState(!State); }
  void SetState(bool state) {
    State = state;
    UpdateAppearance();
  }

 private:
  void UpdateAppearance() {
    if (Base) Base->SetSprite(State ? TurnedOnSprite : TurnedOffSprite);
  }
};

}  // namespace zorvat

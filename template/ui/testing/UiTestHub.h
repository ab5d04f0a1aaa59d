#pragma once
// A booted hub for the screen tests, on the real clock with the game's time scale at 0.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "template/core/Playframe.h"
#include "template/testing/HubTestContent.h"
#include "template/ui/UIModule.h"

namespace ui_testing {

struct UiTestHub {
  engine::testing::TestGame game{template_testing::HubContent()};
  engine::testing::UiDriver driver{game};
  PlayframeNamespace::UIModule* ui = nullptr;

  UiTestHub() {
    game.Boot();
    ui = Playframe::UI();
    engine::Time::SetTimeScale(0);
    game.Step();
  }

  engine::GameObject* Object(UIElementType type) {
    const PlayframeNamespace::UIElement* e = ui->Find(type);
    return e ? e->Object() : nullptr;
  }
};

}  // namespace ui_testing

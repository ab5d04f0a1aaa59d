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
  engine::testing::TestGame game;
  engine::testing::UiDriver driver{game};
  PlayframeNamespace::UIModule* ui = nullptr;

  // With a data folder the saves reach files there; without one they stay in memory.
  explicit UiTestHub(const std::string& dataDir = {}) : game(template_testing::HubContent(), Options(dataDir)) {
    game.Boot();
    ui = Playframe::UI();
    engine::Time::SetTimeScale(0);
    game.Step();
  }

  static engine::testing::TestGame::Options Options(const std::string& dataDir) {
    engine::testing::TestGame::Options options;
    options.dataDir = dataDir;
    return options;
  }

  engine::GameObject* Object(UIElementType type) {
    const PlayframeNamespace::UIElement* e = ui->Find(type);
    return e ? e->Object() : nullptr;
  }
};

}  // namespace ui_testing

#pragma once
// Test support: a headless game of the real template and shell with stub levels, the recording SDK
// and (optionally) the scripted remote configuration. Header only.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/scene/SceneManager.h"
#include "engine/testing/TestGame.h"
#include "services/Kits.h"
#include "shell/ShellContent.h"
#include "shell/flow/testing/StubLevels.h"
#include "shell/registry/GameType.h"
#include "shell/sdk/PublisherServices.h"
#include "shell/sdk/testing/RecordingPublisherServices.h"
#include "template/content/PlayframeTemplate.h"
#include "template/ui/UIModule.h"

namespace shell::testing {

struct ShellGameOptions {
  std::set<std::string> missingScenes;
  std::string dataDir;
  // Null: the desktop JSON stand-in on the data folder.
  std::shared_ptr<services::FakeRemoteConfig> remote = std::make_shared<services::FakeRemoteConfig>();
  bool showCompletedOnFirstFrame = true;
  bool oddSettings = false;
  std::function<void(engine::Content&)> editContent;
};

inline engine::Content ShellContent(const ShellGameOptions& options) {
  engine::Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddStubLevels(content, options.missingScenes);
  if (options.editContent) options.editContent(content);
  return content;
}

inline engine::testing::TestGame::Options GameOptions(const ShellGameOptions& options) {
  engine::testing::TestGame::Options o;
  o.dataDir = options.dataDir;
  return o;
}

class ShellGame {
 public:
  explicit ShellGame(ShellGameOptions options = {})
      : options_(std::move(options)), game(ShellContent(options_), GameOptions(options_)) {
    sdk = std::make_shared<RecordingPublisherServices>();
    PublisherSeam::Install(sdk);
    if (options_.remote) services::Kits::Current().SetRemoteConfig(options_.remote);
    StubLevelRecord& record = StubLevelRecord::Current();
    record.showCompletedOnFirstFrame = options_.showCompletedOnFirstFrame;
    record.oddSettings = options_.oddSettings;
  }

  bool Boot(std::string_view scene = {}) { return game.Boot(scene); }
  services::FakeRemoteConfig& Remote() { return *options_.remote; }
  PlayframeNamespace::UIModule& UI() { return *Playframe::UI(); }
  std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().Name(); }
  // Steps until a scene other than `from` is active and its fade has finished.
  bool StepUntilSceneChanges(const std::string& from, int maxFrames = 600) {
    return game.StepUntil([&] { return ActiveScene() != from && !Playframe::UI()->IsLevelTransitionInProgress(); },
                          maxFrames);
  }
  StubLevelRecord& Record() { return StubLevelRecord::Current(); }

 private:
  ShellGameOptions options_;

 public:
  engine::testing::TestGame game;
  std::shared_ptr<RecordingPublisherServices> sdk;
};

// Stub levels that do not show their completed panel on the first frame.
inline ShellGameOptions Quiet() {
  ShellGameOptions options;
  options.showCompletedOnFirstFrame = false;
  return options;
}

// Boots straight into the first level of the default order (no splash).
inline void BootFirstLevel(ShellGame& shell) {
  ASSERT_TRUE(shell.Boot(SceneOf(Brisko::GameType::ThreePointContest)));
  shell.game.Step(1);
}

}  // namespace shell::testing

#pragma once
#include "engine/core/world/Content.h"

namespace shell {

struct ShellOptions {
  // Registers a stand-in "ShopScene" (a close button only) unless one is registered already. The
  // real shop scene either comes first (AddShopScene before RegisterShell) or sets this false.
  bool shopSceneStub = true;
};

}  // namespace shell

// The game shell's content: the splash at build index 0, the start-up hooks (GameMaster::Init before
// the first scene, the persistent PlayframeSetup after it) and the "ShopScene" stand-in.
// Call after RegisterTemplate(content); mini-game scenes may be added before or after.
void RegisterShell(engine::Content& content, const shell::ShellOptions& options = {});

namespace shell {
// The stand-in shop scene: a "Close" button that runs the shop's close handler.
void BuildShopSceneStub(engine::Scene& scene);
}  // namespace shell

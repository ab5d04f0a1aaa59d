#pragma once
// Test support: stub mini-game scenes under the registry's scene names, and a world service that
// records what each played. Header only; tests include it.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/Content.h"
#include "engine/core/world/World.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/Minigames.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace shell::testing {

struct StubPlay {
  std::string scene;
  int level = 0;
  std::string label;
};

// How the stubs behave and what they saw; set before Boot.
struct StubLevelRecord : engine::Service {
  static StubLevelRecord& Current() { return engine::World::Current().Get<StubLevelRecord>(); }
  bool showCompletedOnFirstFrame = true;
  // Sets every global engine setting the shell restores to odd values at creation.
  bool oddSettings = false;
  std::vector<StubPlay> plays;
};

// Odd values of every global setting the shell restores at a scene unload.
inline void SetOddEngineSettings() {
  engine::Time::SetTimeScale(0.3f);
  engine::Time::SetFixedDeltaTime(0.005f);
  engine::Physics::SetGravity({1, -2, 3});
  engine::Physics2D::SetGravity({4, -5});
  if (engine::QualitySettings::LevelCount() > 1) engine::QualitySettings::SetLevel(engine::QualitySettings::LevelCount() - 1);
  engine::QualitySettings::SetShadowDistance(7);
  engine::QualitySettings::SetShadowProjection(engine::ShadowProjection::CloseFit);
  engine::QualitySettings::SetAntiAliasing(8);
  engine::Input::SetMultiTouchEnabled(false);
  engine::Input::SetSimulateMouseWithTouches(false);
  engine::Time::SetTargetFrameRate(24);
}

struct StubLevel : engine::Component {
  void Awake() override {
    StubLevelRecord& record = StubLevelRecord::Current();
    if (record.oddSettings) SetOddEngineSettings();
    const PlayframeNamespace::UIModule* ui = Playframe::UI();
    record.plays.push_back({engine::SceneManager::GetActiveScene().Name(), GameMaster::GetActiveLevel(),
                            ui ? ui->CurrentLevelLabel() : std::string()});
  }
  void Start() override {
    if (!StubLevelRecord::Current().showCompletedOnFirstFrame) return;
    if (PlayframeNamespace::UIModule* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu);
  }
};

inline void BuildStubLevel(engine::Scene&) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  engine::GameObject::Create("StubLevel")->AddComponent<StubLevel>();
}

// A stub scene for every mini-game of the default order (and the two outside it) whose scene name
// is not in `missing` and not registered yet.
inline void AddStubLevels(engine::Content& content, const std::set<std::string>& missing = {}) {
  std::set<std::string> names;
  for (const auto& [type, manager] : Brisko::Minigames::LevelManagers()) names.insert(manager->GetScene(0));
  for (const std::string& name : names) {
    if (missing.contains(name)) continue;
    bool present = false;
    for (const auto& entry : content.scenes) present = present || entry.name == name;
    if (!present) content.AddScene(name, &BuildStubLevel);
  }
}

inline std::string SceneOf(Brisko::GameType type) { return Brisko::Minigames::LevelManager(type)->GetScene(0); }

}  // namespace shell::testing

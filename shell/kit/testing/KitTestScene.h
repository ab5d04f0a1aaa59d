/*
 * Builds a fixed set of objects in the engine's world from code, then finds them again for the
 * tests. BuildKitScene has to run first: Launcher and Ball look their object up by name and call
 * straight through the result, while Manager goes through LevelManager's own Instance. The options
 * reach only the level list and the net's detection settings; positions and sizes are fixed here.
 */
#pragma once
// A small scene for the kit's tests: a level manager with five inactive level roots, a launcher,
// a kinematic ball tagged "Ball", and a hoop net (box trigger, cloth, BallClothDetection).
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "shell/kit/BallClothDetection.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/LevelManager.h"

namespace kit_testing {

constexpr int kLevelCount = 5;
inline const engine::Vector3 kBallStart{0.0f, 1.0f, 0.0f};
inline const engine::Vector3 kNetPosition{0.0f, 3.0f, 4.0f};

// Scene settings the builder can change before the objects wake.
struct KitSceneOptions {
  // How many level roots are made and handed to the manager; 0 adds none.
  int levelObjects = kLevelCount;
  float netActiveTime = 10.0f;
  std::string netBallTag = "Ball";
};

inline void BuildKitScene(const KitSceneOptions& options = {}) {
  using namespace engine;
  GameObject* levelsRoot = GameObject::Create("Levels");
  GameObject* managerObject = GameObject::Create("LevelManager");
  auto* manager = managerObject->AddComponent<Basketball::Base::LevelManager>();
  for (int i = 0; i < options.levelObjects; ++i) {
    // Names count from 1 while the loop counts from 0: the first root added is Level1 and, with
    // the default five, the last is Level5.
    GameObject* level = GameObject::Create("Level" + std::to_string(i + 1), levelsRoot->GetTransform());
    level->SetActive(false);
    manager->_levels.emplace_back(level);
  }

  GameObject::Create("Launcher")->AddComponent<Basketball::Base::BallLauncher>();

  GameObject* ball = GameObject::Create("Ball");
  ball->SetTag("Ball");
  ball->GetTransform()->SetPosition(kBallStart);
  ball->AddComponent<SphereCollider>()->SetRadius(0.12f);
  ball->AddComponent<Rigidbody>()->SetIsKinematic(true);

  GameObject* net = GameObject::Create("Net");
  net->GetTransform()->SetPosition(kNetPosition);
  net->AddComponent<BoxCollider>()->SetSize({0.5f, 0.4f, 0.5f});
  net->AddComponent<Rigidbody>()->SetIsKinematic(true);
  net->AddComponent<Cloth>();
  auto* detection = net->AddComponent<Basketball::Base::BallClothDetection>();
  // The ball's own tag stays "Ball" whatever the options say, so another netBallTag gives a net
  // whose BallTag differs from the ball's tag.
  detection->BallTag = options.netBallTag;
  detection->_activeTime = options.netActiveTime;
}

inline Basketball::Base::LevelManager* Manager() {
  return Basketball::Base::LevelManager::Instance().Get();
}
inline Basketball::Base::BallLauncher* Launcher() {
  return engine::GameObject::Find("Launcher")->GetComponent<Basketball::Base::BallLauncher>();
}
inline engine::Rigidbody* Ball() { return engine::GameObject::Find("Ball")->GetComponent<engine::Rigidbody>(); }
inline engine::GameObject* Net() { return engine::GameObject::Find("Net"); }

}  // namespace kit_testing

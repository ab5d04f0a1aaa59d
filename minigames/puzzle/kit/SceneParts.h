#pragma once
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace engine {
class Transform;
}

namespace Basketball::Puzzle {

// The scene pieces every puzzle builds the same way.

// The main camera at `position` looking at `lookAt`, and one directional light.
void AddCameraAndLight(const engine::Vector3& position, const engine::Vector3& lookAt, float fieldOfView,
                       const engine::Color& background, const engine::Vector3& lightEuler = {40, -20, 0});

// A screen-space canvas with the full-screen touch area; returns the canvas's transform.
engine::Transform* AddTouchCanvas(Base::InputReceiver*& receiver);

// The touch canvas and the game's relay manager bound to its touch area. The relay's object is
// created inactive and switched on once bound, so its creation step finds the receiver.
template <class Relay>
engine::Transform* AddTouchRelay() {
  Base::InputReceiver* receiver = nullptr;
  engine::Transform* canvas = AddTouchCanvas(receiver);
  engine::GameObject* relay = engine::GameObject::Create("InputManager", nullptr, false);
  relay->AddComponent<Relay>()->inputReceiver = receiver;
  relay->SetActive(true);
  return canvas;
}

// The scene name the registry gives a game type's first level, or `fallback` without a row.
std::string RegistrySceneName(Brisko::GameType type, const char* fallback);

}  // namespace Basketball::Puzzle

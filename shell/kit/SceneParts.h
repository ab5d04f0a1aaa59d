#pragma once
#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "shell/kit/InputReceiver.h"
#include "shell/registry/GameType.h"

namespace engine {
class Content;
class Material;
class Mesh;
class Transform;
}

namespace Basketball::Base {

class InputReceiver;

// Scene helpers every mini-game family uses: drawn shapes in flat colours, named layers and the
// full-screen touch area.

// A plain material of one colour.
std::shared_ptr<engine::Material> Flat(const engine::Color& color);

// A drawn object: a mesh filter and a renderer on a new child of `parent` (a root when null).
engine::GameObject* Visual(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material);

// A ring of tube of centre radius `radius` and tube radius `tube`, lying in x-z like the engine's
// flat ring: a hoop reads as a hoop even from a camera at its own height.
std::shared_ptr<engine::Mesh> TubeRingMesh(float radius, float tube);

// The rim a ball can hit, for a ring drawn with TubeRingMesh: `segments` capsules of radius `tube`
// on children "Rim 0" … of `parent`, centred on the ring of radius `ringRadius` in x-z, each along
// its chord and long enough to close the gaps between neighbours.
void AddCapsuleRim(engine::Transform* parent, float ringRadius, float tube, int segments);

// Names layer `index` in the content unless some layer already has that name.
void AddLayerOnce(engine::Content& content, int index, const char* name);

// Names, in the content, every layer the scene lists in the layer table (shell/kit/SceneLayers.h).
void AddSceneLayers(engine::Content& content, const std::string& scene);

// The layer of that name; when no layer has it yet, `fallback` is given the name.
int NamedLayer(const char* name, int fallback);

// A full-screen invisible pointer receiver under `canvas` (a screen-space canvas's transform).
InputReceiver* AddTouchArea(engine::Transform* canvas);

// The main camera at `position` looking at `lookAt`, and one directional light.
void AddCameraAndLight(const engine::Vector3& position, const engine::Vector3& lookAt, float fieldOfView,
                       const engine::Color& background, const engine::Vector3& lightEuler = {40, -20, 0});

// A screen-space canvas with the full-screen touch area; returns the canvas's transform.
engine::Transform* AddTouchCanvas(InputReceiver*& receiver);

// The touch canvas and the game's relay manager bound to its touch area. The relay's object is
// created inactive and switched on once bound, so its creation step finds the receiver.
template <class Relay>
engine::Transform* AddTouchRelay() {
  InputReceiver* receiver = nullptr;
  engine::Transform* canvas = AddTouchCanvas(receiver);
  engine::GameObject* relay = engine::GameObject::Create("InputManager", nullptr, false);
  relay->AddComponent<Relay>()->inputReceiver = receiver;
  relay->SetActive(true);
  return canvas;
}

// The scene name the registry gives a game type's first level, or `fallback` without a row.
std::string RegistrySceneName(Brisko::GameType type, const char* fallback);

}  // namespace Basketball::Base

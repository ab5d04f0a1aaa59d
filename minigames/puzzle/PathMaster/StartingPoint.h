#pragma once
#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "minigames/puzzle/PathMaster/PathRules.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

namespace Basketball::PathMaster {

class Player;
class Target;

// One starting tile: its runner and target, the stroke being drawn and the line that shows it.
class StartingPoint : public engine::Component {
 public:
  engine::Ref<Player> player;
  engine::Ref<Target> target;
  engine::Ref<engine::Transform> tilePos;
  std::shared_ptr<engine::Material> lineMaterial;
  bool isPlayerHere = true;
  // The recording state: canRecord, path, prevPath and prevPos.
  PathRecording recording;
  engine::Ref<engine::GameObject> line;
  engine::Ref<engine::LineRenderer> lineRenderer;

  // Room reserved in the queues and the line (set by the scene).
  int pathRoom = 1024;

  bool& canRecord() { return recording.canRecord; }
  PointQueue& path() { return recording.path; }
  PointQueue& prevPath() { return recording.prevPath; }

  void Awake() override;
  void Start() override;

  // The line object from the controller's template, with a line renderer in this tile's material.
  void CreateLine();
  // Records a drag point under the recording rule and draws it.
  void RecordPath(const engine::Vector3& point);
  void MovePlayer();
  void MouseDown();
  void SetPlayerPath();
  void ResetPlayerPosition();
  void ResetPlayerPath();
  // A point's x and z at the tile's height.
  engine::Vector3 AtTileHeight(const engine::Vector3& point) const;
};

}  // namespace Basketball::PathMaster

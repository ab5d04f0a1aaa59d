#pragma once
#include "engine/core/object/Component.h"

// A scene-organising folder that dissolves at creation: its children move to the scene's root, or
// into groups of GroupSize under fresh root objects, keeping their world poses.
class HierarchyFolderObject : public engine::Component {
 public:
  enum class ActiveState { DontChange = 0, InheritFromActiveInHierarchy = 1, True = 2, False = 3 };
  // There is no build step, so AtBuildTime acts as OnAwake.
  enum class Execution { AtBuildTime = 0, OnAwake = 1, ViaScript = 2 };

  ActiveState ChildrenActiveState = ActiveState::DontChange;
  int GroupSize = 0;
  Execution ExecutionTime = Execution::OnAwake;

  void Awake() override;
  void Flatten();
};

#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod16 {

// The tutorial overlay (a hand and its words).
class Tutorial : public engine::Component {
 public:
  void SetTutorialActive(bool isActive);
};

// One level's layout object. Only the loaded level is active, so its Level is the instance.
class Level : public SingletonBehaviour<Level> {
 public:
  bool isItTutorialLevel = false;
  engine::Ref<Tutorial> tutorial;

  // Only on the tutorial level; showing it stores the tutorial flag (without a save).
  void HideOrShowTutorial(bool isActive);
};

}  // namespace Basketball::Mod16

#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::Mod17 {

// The tutorial overlay (a hand swiping up and its words).
class Tutorial : public engine::Component {
 public:
  void SetTutorialActive(bool isActive);
};

// One level's layout object. Only the loaded level is active, so its Level is the instance.
class Level : public SingletonBehaviour<Level> {
 public:
  static constexpr const char* TUTORIAL_KEY = "Mod17Tutorial";

  engine::Ref<engine::GameObject> level;
  int32_t timer = 15;  // not read: the countdown is the remote value
  bool isItTutorialLevel = false;
  engine::Ref<Tutorial> tutorial;

  // Only on the tutorial level; showing it stores the flag (without a save).
  void HideOrShowTutorial(bool isActive);
};

}  // namespace Basketball::Mod17

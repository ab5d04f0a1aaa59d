#pragma once
#include <cstdint>

#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class RichText;
}

namespace Basketball::Mod17 {

// The countdown's text (and a score text nothing in the level writes).
class GUIManager : public SingletonBehaviour<GUIManager> {
 public:
  engine::Ref<engine::RichText> scoreText;
  engine::Ref<engine::RichText> timerText;

  // Written without a string, so a countdown frame allocates nothing.
  void SetTimerText(int32_t time);
  // Only while the level can be played.
  void SetScore(int32_t score);
};

}  // namespace Basketball::Mod17

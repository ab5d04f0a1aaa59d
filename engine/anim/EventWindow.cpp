#include "engine/anim/EventWindow.h"

#include "engine/anim/AnimationRunner.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

void FireClipEvents(GameObject& target, const EventWindow& window) {
  // Hold the clip: a receiver may drop the last other reference to it.
  const ClipPtr clip = window.clip;
  ForEachCrossedEvent(window, [&](const AnimationEvent& e) {
    if (target.SendMessage(e.method, e.argument) > 0) return;
    World& world = World::Current();
    if (world.Get<AnimationRunner>().FirstMissingReceiver(clip.get(), e.method)) {
      world.Log().Warning("animation event '" + e.method + "' of clip '" + clip->Name() + "' has no receiver on '" +
                          target.Name() + "'");
    }
  });
}

}  // namespace engine

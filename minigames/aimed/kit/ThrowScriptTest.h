#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/Collision.h"

namespace engine {
class Transform;
}

namespace Brisko::AimedShot {

// A thrown ball's recycling: each contact with a "Respawn" surface starts a 2.3 s routine that
// deactivates the ball. Deactivating stops every routine still pending, so a ball taken again from
// the pool is never switched off by an old contact.
class ThrowScriptTest : public engine::Component {
 public:
  static constexpr const char* RESPAWN_TAG = "Respawn";
  static constexpr float RECYCLE_DELAY = 2.3f;

  engine::Ref<engine::Transform> ballParent;
  // Mod8's balls buzz on the floor and go back under `ballParent`; Mod8Swipe's do neither.
  bool hapticOnFloor = true;
  bool reparentOnRecycle = true;

  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine Recycle();
};

}  // namespace Brisko::AimedShot

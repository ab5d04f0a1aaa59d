/*
 * Keeps a UI element over a world point by projecting that point through the main camera after the
 * frame's updates.
 */
#include "minigames/aimed/kit/WorldLabel.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Brisko::AimedShot {

using namespace engine;

void WorldLabel::LateUpdate() {
  Camera* camera = Camera::Main();
  Transform* pinned = target.Get();
  if (!camera || !pinned) return;
  const Vector3 screen = camera->WorldToScreenPoint(pinned->Position() + offset);
  const bool inFront = screen.z > 0;
  // Graphics are switched only when the side changes, inactive children included.
  if (inFront != visible_) {
    visible_ = inFront;
    for (Graphic* graphic : GetGameObject()->GetComponentsInChildren<Graphic>(true)) graphic->SetEnabled(inFront);
  }
  if (!inFront) return;
  RectTransform& rect = RectTransform::Of(*GetGameObject());
  const Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  rect.SetAnchors({0, 0}, {0, 0});
  // Pixels become canvas units from the bottom left corner: x = 540 at scale 2 gives 270.
  rect.SetAnchoredPosition({screen.x / scale, screen.y / scale});
}

}  // namespace Brisko::AimedShot

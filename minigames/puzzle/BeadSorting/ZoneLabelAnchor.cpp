/*
 * Projects a world point to screen pixels in LateUpdate and places the label's rect there,
 * measured from its parent's lower-left corner.
 */
#include "minigames/puzzle/BeadSorting/ZoneLabelAnchor.h"

#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Brisko::BeadSortingGame {

using namespace engine;

void ZoneLabelAnchor::LateUpdate() {
  RectTransform* rect = label.Get();
  Camera* camera = Camera::Main();
  if (!rect || !camera) return;
  const Vector3 screen = camera->WorldToScreenPoint(worldAnchor);
  Canvas* canvas = Canvas::Of(*rect->GetGameObject());
  // Pixels divided by the scale give canvas units: at factor 2, x 540 becomes 270. No canvas or a
  // factor of 0 counts as 1.
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition({screen.x / scale, screen.y / scale});
}

}  // namespace Brisko::BeadSortingGame

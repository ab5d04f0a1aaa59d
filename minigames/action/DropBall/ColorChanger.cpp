/*
 * Tints a pod model once, on waking: it fetches both renderers' materials, colours them and sets
 * them back, so the colour fields must be filled before the object is activated.
 */
#include "minigames/action/DropBall/ColorChanger.h"

#include <memory>
#include <vector>

#include "engine/core/log/Logger.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Basketball::DropBall {

using namespace engine;

void ColorChanger::Awake() {
  MeshRenderer* bottom = _bottomMesh.Get();
  MeshRenderer* side = _sideMesh.Get();
  if (!bottom || !side) {
    Log::Error("DropBall: a pod model lacks its side or bottom mesh");
    return;
  }
  std::vector<std::shared_ptr<Material>> bottoms = bottom->GetMaterials();
  std::vector<std::shared_ptr<Material>> sides = side->GetMaterials();
  // On the side mesh, slot 0 is the line and slot 1 the rest; a missing slot is skipped.
  if (!sides.empty() && sides[0]) sides[0]->SetColor(_lineColor);
  if (sides.size() > 1 && sides[1]) sides[1]->SetColor(_sideColor);
  if (!bottoms.empty() && bottoms[0]) bottoms[0]->SetColor(_bottomColor);
  side->SetMaterials(sides);
  bottom->SetMaterials(bottoms);
}

}  // namespace Basketball::DropBall

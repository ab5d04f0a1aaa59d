#pragma once
#include "engine/ui/Graphic.h"

namespace PlayframeNamespace {

// An invisible hit area: it draws nothing and still takes part in pointer hit tests.
class NonDrawingGraphic : public engine::Graphic {
 public:
  void PopulateMesh(engine::UiMesh& mesh) override { mesh.Clear(); }
};

}  // namespace PlayframeNamespace

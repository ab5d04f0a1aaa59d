#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class RichText;
}

namespace PlayframeNamespace {

class FPSCounter;

// Shows the counter's average as two digits (clamped to 0..99), coloured by the first band, from
// the highest down, whose minimum it reaches.
class FPSDisplay : public engine::Component {
 public:
  struct FPSColor {
    engine::Color Color;
    int MinimumFPS = 0;
  };

  engine::Ref<engine::RichText> _averageFPSLabel;
  std::vector<FPSColor> _coloring;

  void Display(engine::RichText* label, int fps);
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<FPSCounter> _fpsCounter;
};

}  // namespace PlayframeNamespace

#pragma once
#include <string>

#include "engine/core/object/Component.h"

namespace Basketball::Mod8 {

// A debug overlay: the smoothed frame time and rate, as an immediate debug label across the top.
class FPSDisplay : public engine::Component {
 public:
  float deltaTime = 0;

  void Update() override;
  // The label drawn this frame: "16.7 ms (60 fps)".
  std::string Text() const;
  // Whole-pixel height of the label's band (2 % of the screen), also its font size.
  static int BandHeight(int screenHeight) { return screenHeight * 2 / 100; }
};

}  // namespace Basketball::Mod8

#include "minigames/aimed/Mod8/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/time/Time.h"
#include "engine/render/DebugDraw.h"
#include "engine/device/Screen.h"

namespace Basketball::Mod8 {

using namespace engine;

void FPSDisplay::Update() {
  deltaTime += (Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
  const int h = BandHeight(Screen::Height());
  // Upper-left, in a band across the top; the label's point is its lower-left corner.
  DebugDraw::Label(Text(), Vector2(0, static_cast<float>(Screen::Height() - h)), Color(0, 0, 0.5f, 1), static_cast<float>(h));
}

std::string FPSDisplay::Text() const {
  char buffer[48];
  const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
  std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, std::round(fps));
  return buffer;
}

}  // namespace Basketball::Mod8

/*
 * Stores the screen's size, density, safe area and sleep time-out in the current world's
 * ScreenState and checks values before they are written. The setters only record data; no platform
 * call is made here. The safe area is kept as given and fitted to the current size at each read,
 * so resolution and safe area can be set in either order.
 */
#include "engine/device/Screen.h"

#include <cmath>
#include <string>

#include "engine/core/world/World.h"

namespace engine {

namespace {
ScreenState& State() { return World::Current().Get<ScreenState>(); }

Rect ClipToScreen(const Rect& area, int width, int height) {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float xMin = Mathf::Clamp(area.XMin(), 0.0f, w);
  const float yMin = Mathf::Clamp(area.YMin(), 0.0f, h);
  // The lower limit is xMin, not 0, so the width cannot go negative. An area wholly right of a
  // 540-wide screen has both edges clamped to 540 and becomes zero wide.
  const float xMax = Mathf::Clamp(area.XMax(), xMin, w);
  const float yMax = Mathf::Clamp(area.YMax(), yMin, h);
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}
}  // namespace

ScreenState::ScreenState() {
  // Without a current world, or with one that is not headless, the desktop size from the member
  // defaults stays.
  if (World* world = World::TryCurrent(); world && world->Config().headless) {
    width = Screen::referenceWidth;
    height = Screen::referenceHeight;
  }
}

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

Rect Screen::SafeArea() {
  const ScreenState& s = State();
  if (!s.safeAreaSet) return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
  // Clipped on read too, so a later, smaller resolution never leaves the area outside the screen.
  return ClipToScreen(s.safeArea, s.width, s.height);
}

int Screen::SleepTimeoutSeconds() { return State().sleepTimeout; }

void Screen::SetResolution(int width, int height) {
  if (width < 0 || height < 0) {
    World::Current().Log().Error("Screen::SetResolution: negative size " + std::to_string(width) + " x " +
                                 std::to_string(height) + " refused");
    return;
  }
  ScreenState& s = State();
  s.width = width;
  s.height = height;
}

void Screen::SetDpi(float dpi) {
  if (!std::isfinite(dpi) || dpi < 0.0f) {
    World::Current().Log().Error("Screen::SetDpi: invalid dpi refused");
    return;
  }
  State().dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) {
  if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
      !std::isfinite(area.height) || area.width < 0.0f || area.height < 0.0f) {
    World::Current().Log().Error("Screen::SetSafeArea: invalid rect refused");
    return;
  }
  ScreenState& s = State();
  // Stored unclipped, so growing the screen again brings back the part a smaller size cut off.
  s.safeArea = area;
  s.safeAreaSet = true;
}

// The old rectangle stays in the state, but SafeArea ignores it while the flag is false.
void Screen::ResetSafeArea() { State().safeAreaSet = false; }

void Screen::SetSleepTimeout(int seconds) {
  // The two named values are -1 and -2, so a plain sign test would refuse them as well. Zero is
  // accepted.
  if (seconds < 0 && seconds != SleepTimeout::NeverSleep && seconds != SleepTimeout::SystemSetting) {
    World::Current().Log().Error("Screen::SetSleepTimeout: " + std::to_string(seconds) + " is not a time-out");
    return;
  }
  State().sleepTimeout = seconds;
}

}  // namespace engine

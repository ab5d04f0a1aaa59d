#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/world/Subsystem.h"

namespace engine {

// Values for Screen::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The screen (or window) the game draws to, in pixels with the origin bottom-left.
// A desktop window starts at 540 x 960; a headless world (tests) at the 1080 x 1920 reference, the
// size the test driver gives touches in. The front end reports resizes through SetResolution.
struct Screen {
  static constexpr int referenceWidth = 1080;
  static constexpr int referenceHeight = 1920;
  static constexpr int desktopWidth = 540;
  static constexpr int desktopHeight = 960;

  static int Width();
  static int Height();
  // Dots per inch; 0 when the platform does not know.
  static float Dpi();
  // The part of the screen clear of notches and rounded corners. The whole screen unless set.
  static Rect SafeArea();
  static int SleepTimeoutSeconds();

  // Negative sizes are refused (logged); 0 is allowed (a minimised window).
  static void SetResolution(int width, int height);
  // Negative or non-finite values are refused (logged).
  static void SetDpi(float dpi);
  // Clipped to the screen. Resetting makes the safe area follow the whole screen again.
  static void SetSafeArea(const Rect& area);
  static void ResetSafeArea();
  static void SetSleepTimeout(int seconds);
};

// The world's screen state behind Screen.
struct ScreenState : Service {
  ScreenState();
  int width = Screen::desktopWidth;
  int height = Screen::desktopHeight;
  float dpi = 0.0f;
  bool safeAreaSet = false;
  Rect safeArea;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine

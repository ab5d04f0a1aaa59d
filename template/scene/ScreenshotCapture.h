#pragma once
#include <string>

// Writes what the main camera sees as a PNG file.
struct ScreenshotCapture {
  // Writes "Screenshot <n>.png" with the first n from 1 that names no file in the app's data folder
  // and returns its path; "" (logged) on failure.
  static std::string Capture();
  // Renders the main camera once at the screen's size and writes the PNG to `path`. False (logged)
  // on failure; the camera's target and the active render target are restored on every path.
  static bool Capture(const std::string& path);
};

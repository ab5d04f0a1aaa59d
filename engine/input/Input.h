/*
 * Gives game code static access to the InputSystem without passing a world around. It holds no
 * state: each call goes through System(), which looks up the current world's instance again, so
 * the answer depends on which world is current at that moment. Touch, button and key reads change
 * when that system runs its input phase; the two setters store their switch at once, but its
 * effect on touches and mouse shows from the next input phase.
 */
#pragma once

#include <string_view>

#include "engine/input/InputSystem.h"

namespace engine {

// The polled input of the current frame, read from the world's InputSystem.
//   if (Input::GetMouseButtonDown(0)) aimStart = Input::MousePosition();
//   for (int i = 0; i < Input::TouchCount(); ++i) { Touch t = Input::GetTouch(i); ... }
struct Input {
  static InputSystem& System();

  static int TouchCount() { return System().TouchCount(); }
  static Touch GetTouch(int index) { return System().GetTouch(index); }
  static bool AnyTouchBegan() { return System().AnyTouchBegan(); }
  static bool MultiTouchEnabled() { return System().MultiTouchEnabled(); }
  static void SetMultiTouchEnabled(bool enabled) { System().SetMultiTouchEnabled(enabled); }
  static bool SimulateMouseWithTouches() { return System().SimulateMouseWithTouches(); }
  static void SetSimulateMouseWithTouches(bool enabled) { System().SetSimulateMouseWithTouches(enabled); }

  static bool GetMouseButton(int button) { return System().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }
  static Vector2 MousePosition() { return System().MousePosition(); }

  static bool GetKey(KeyCode key) { return System().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
  // A name KeyCodeFromName does not know becomes None, which reads as not pressed.
  static bool GetKeyDown(std::string_view name) { return System().GetKeyDown(name); }
  static bool AnyKey() { return System().AnyKey(); }
  static bool AnyKeyDown() { return System().AnyKeyDown(); }
};

}  // namespace engine

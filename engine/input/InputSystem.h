#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/input/RawInput.h"
#include "engine/core/world/Subsystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Turns the raw pointer and key events of a frame into touches, the mouse and key states, in the
// input phase before anything else reads them. Game code reads it through `Input`.
//
// Rules: a held left button on the desktop arrives as finger 0, so it is touch 0; a pointer
// move with no finger down only moves the hover position and lists no touch. Mouse simulation
// derives button 0 and the pointer position from the touch that was first when it began. With
// multi-touch off only the first finger is listed; a finger that lands while it is down is ignored
// for its whole life.
class InputSystem : public Subsystem {
 public:
  // Before every other subsystem: the UI event system reads the touches in the same phase.
  static constexpr int priority = -1000;

  InputSystem();

  void OnInput() override;

  // --- touches ---
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Out of range: a logged error and a touch with finger id -1, phase Canceled.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }
  bool AnyTouchBegan() const;
  // A listed touch by finger id, or null.
  const Touch* FindTouch(int fingerId) const;

  bool MultiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
  bool SimulateMouseWithTouches() const { return simulateMouse_; }
  void SetSimulateMouseWithTouches(bool enabled) { simulateMouse_ = enabled; }
  // Every finger ends as Canceled in the next input phase (focus loss, a system gesture).
  void CancelAllTouches() { cancelPending_ = true; }

  // --- mouse (button 0 only is fed; 1 and 2 read up) ---
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MousePosition() const { return mousePosition_; }
  bool MousePresent() const { return hoverSeen_; }

  // --- keys ---
  bool GetKey(KeyCode key) const { return Bit(held_, key); }
  bool GetKeyDown(KeyCode key) const { return Bit(down_, key); }
  bool GetKeyUp(KeyCode key) const { return Bit(up_, key); }
  bool GetKey(std::string_view name) const { return GetKey(KeyCodeFromName(name)); }
  bool GetKeyDown(std::string_view name) const { return GetKeyDown(KeyCodeFromName(name)); }
  bool GetKeyUp(std::string_view name) const { return GetKeyUp(KeyCodeFromName(name)); }
  bool AnyKey() const;
  bool AnyKeyDown() const;

 private:
  struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 previous;
    Vector2 pressPosition;
    TouchPhase phase = TouchPhase::Began;
    bool ignored = false;  // landed while multi-touch was off and another finger was down
  };
  using KeyBits = std::array<bool, static_cast<size_t>(KeyCode::Count)>;
  static bool Bit(const KeyBits& bits, KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i > 0 && i < bits.size() && bits[i];
  }

  Finger* FindFinger(int id);
  bool IsDeferred(int id) const;
  void Apply(const RawPointerEvent& e);
  void UpdateMouse();
  void ApplyKeys(const std::vector<RawKeyEvent>& keys);

  std::vector<Finger> fingers_;  // in the order they landed
  std::vector<Touch> touches_;
  // Events that must wait a frame so each phase is seen: a release in the frame of the press, a
  // press in the frame of the release.
  std::vector<RawPointerEvent> deferred_;
  std::vector<RawPointerEvent> working_;
  bool multiTouch_ = true;
  bool simulateMouse_ = true;
  bool cancelPending_ = false;

  int mouseFinger_ = -1;
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  Vector2 mousePosition_;
  bool hoverSeen_ = false;

  KeyBits held_{}, down_{}, up_{};
};

}  // namespace engine

#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/world/World.h"

namespace engine {

namespace {
bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

InputSystem::InputSystem() {
  fingers_.reserve(16);
  touches_.reserve(16);
  deferred_.reserve(16);
  working_.reserve(32);
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
  for (auto& f : fingers_) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

bool InputSystem::IsDeferred(int id) const {
  for (auto& e : deferred_) {
    if (e.fingerId == id) return true;
  }
  return false;
}

void InputSystem::OnInput() {
  // Fingers that ended last frame leave; the rest start the frame stationary.
  std::erase_if(fingers_, [](const Finger& f) { return IsOver(f.phase); });
  for (auto& f : fingers_) {
    f.previous = f.position;
    f.phase = TouchPhase::Stationary;
  }
  if (cancelPending_) {
    cancelPending_ = false;
    for (auto& f : fingers_) f.phase = TouchPhase::Canceled;
    deferred_.clear();
  }

  // Carried-over events first, then this frame's, in order.
  working_.clear();
  working_.swap(deferred_);
  for (const auto& e : World::Current().Input().Pointers()) working_.push_back(e);
  for (const auto& e : working_) Apply(e);
  working_.clear();

  for (auto& f : fingers_) {
    if (f.phase == TouchPhase::Stationary && !(f.position == f.previous)) f.phase = TouchPhase::Moved;
  }

  touches_.clear();
  for (const auto& f : fingers_) {
    if (f.ignored) continue;
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.phase == TouchPhase::Began ? Vector2() : f.position - f.previous;
    t.pressPosition = f.pressPosition;
    t.phase = f.phase;
    touches_.push_back(t);
  }
  UpdateMouse();
  ApplyKeys(World::Current().Input().Keys());
}

void InputSystem::Apply(const RawPointerEvent& e) {
  // Once one event of a finger waits for the next frame, its later ones wait behind it.
  if (IsDeferred(e.fingerId)) {
    deferred_.push_back(e);
    return;
  }
  Finger* f = FindFinger(e.fingerId);
  switch (e.kind) {
    case RawPointerEvent::Kind::Down: {
      if (f && IsOver(f->phase)) {
        deferred_.push_back(e);  // pressed again in the frame of its release
        return;
      }
      if (f) {
        f->position = e.position;  // a second press without a release: treat as a move
        return;
      }
      Finger added;
      added.id = e.fingerId;
      added.position = added.previous = added.pressPosition = e.position;
      added.phase = TouchPhase::Began;
      bool anyListed = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& o) { return !o.ignored; });
      added.ignored = !multiTouch_ && anyListed;
      fingers_.push_back(added);
      return;
    }
    case RawPointerEvent::Kind::Move:
      if (!f) {
        // No finger down: the mouse hovering.
        if (e.fingerId == 0) {
          hoverSeen_ = true;
          if (!simulateMouse_ || mouseFinger_ < 0) mousePosition_ = e.position;
        }
        return;
      }
      if (!IsOver(f->phase)) f->position = e.position;
      return;
    case RawPointerEvent::Kind::Up:
      if (!f || IsOver(f->phase)) return;
      if (f->phase == TouchPhase::Began) {
        deferred_.push_back(e);  // released in the frame of its press: it ends next frame
        return;
      }
      f->position = e.position;
      f->phase = TouchPhase::Ended;
      return;
  }
}

void InputSystem::UpdateMouse() {
  mouseDown_ = mouseUp_ = false;
  if (!simulateMouse_) {
    mouseFinger_ = -1;
    mouseHeld_ = false;
    return;
  }
  if (mouseFinger_ >= 0 && !FindTouch(mouseFinger_)) {
    // Its finger left (or became unlisted) without an ended phase being seen.
    if (mouseHeld_) mouseUp_ = true;
    mouseHeld_ = false;
    mouseFinger_ = -1;
  }
  if (mouseFinger_ < 0 && !touches_.empty() && touches_.front().phase == TouchPhase::Began) {
    mouseFinger_ = touches_.front().fingerId;
  }
  if (const Touch* t = mouseFinger_ >= 0 ? FindTouch(mouseFinger_) : nullptr) {
    mousePosition_ = t->position;
    if (t->phase == TouchPhase::Began) mouseDown_ = true;
    if (IsOver(t->phase)) {
      mouseUp_ = mouseHeld_ || mouseDown_;
      mouseHeld_ = false;
      mouseFinger_ = -1;
    } else {
      mouseHeld_ = true;
    }
  }
}

void InputSystem::ApplyKeys(const std::vector<RawKeyEvent>& keys) {
  down_.fill(false);
  up_.fill(false);
  for (const auto& e : keys) {
    auto i = static_cast<size_t>(KeyCodeFromName(e.key));
    if (i == 0) continue;  // a key the game cannot name is not worth an error every frame
    if (e.down) {
      if (!held_[i]) down_[i] = true;
      held_[i] = true;
    } else {
      if (held_[i]) up_[i] = true;
      held_[i] = false;
    }
  }
}

Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    World::Current().Log().Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                                 std::to_string(TouchCount()) + " touches)");
    return Touch{};
  }
  return touches_[static_cast<size_t>(index)];
}

bool InputSystem::AnyTouchBegan() const {
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

const Touch* InputSystem::FindTouch(int fingerId) const {
  for (const auto& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

bool InputSystem::GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
// The press frame also reads held (so the press test and the first held test both see it).
bool InputSystem::GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
bool InputSystem::GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }

bool InputSystem::AnyKey() const { return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; }) || mouseHeld_; }
bool InputSystem::AnyKeyDown() const {
  return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; }) || mouseDown_;
}

}  // namespace engine

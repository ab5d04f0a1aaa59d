#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/world/Subsystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
struct Touch;

// The user-interface pass and the pointer event system. In the input phase, right after the
// touches are computed, it places the root canvases, lays out, lists the graphics in draw order
// and sends each touch's pointer notifications:
// - the press target is the topmost raycast target under the pointer at the press; a canvas group
//   that does not block raycasts lets the hit through to what lies below;
// - down goes to the first down handler from it upwards, and acts at once;
// - up goes to the press target's up handler; a click needs the release over the same click
//   handler (the button checks its own interactable state);
// - a drag begins after 10 reference pixels and follows the press target off its rect.
// "Pointer N is over UI" answers from the hover target computed here, so it is valid in the
// update of the press frame. At the end of the frame it lays out and lists the graphics again for the
// front end, once the frame's destroys and scene load are done.
class EventSystem : public Subsystem {
 public:
  // Right after the InputSystem.
  static constexpr int priority = -900;
  static EventSystem& Current();

  EventSystem();

  void OnInput() override;
  // After the destruction pass and any scene load, so the draw order the front end reads after
  // the frame names only live graphics.
  void OnEndOfFrame() override;

  // Is the pointer with this finger id over a raycast target in this frame?
  bool IsPointerOverGameObject(int pointerId) const;
  // The same for the first touch's finger; false with no touches (there is no mouse path).
  bool IsPointerOverGameObject() const;
  GameObject* HoverTarget(int pointerId) const;
  // The live event data of a pointer down this frame, or null.
  const PointerEventData* PointerData(int pointerId) const;

  // The topmost raycast target under a screen point, honouring canvas groups. Uses the last pass's
  // layout; call Refresh first after changing the UI outside the frame.
  bool Raycast(const Vector2& screen, RaycastResult& hit) const;
  // Every raycast target under the point, topmost first (pass-through groups left out).
  void RaycastAll(const Vector2& screen, std::vector<RaycastResult>& hits) const;

  // Places canvases, applies layout and lists the graphics now.
  void Refresh();
  // Enabled graphics under enabled root canvases, bottom first: draw order, reversed hit order.
  const std::vector<Graphic*>& DrawOrder() const { return drawOrder_; }
  // Screen pixels a pointer must travel before a drag begins: this many reference pixels.
  static constexpr float dragThresholdReferencePixels = 10.0f;

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  struct RootInfo {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    float scale = 1.0f;
  };
  struct Entry {
    Graphic* graphic = nullptr;
    int root = 0;
  };
  struct PointerState {
    int id = -1;
    PointerEventData data;
    Ref<GameObject> hover;
    Ref<GameObject> clickTarget;
    float dragThreshold = dragThresholdReferencePixels;
    bool seen = false;
    bool ended = false;
    bool upSent = false;
  };

  void Walk(GameObject& object, int root, int& depth);
  bool HitEntry(const Entry& e, const Vector2& screen, RaycastResult& hit) const;
  PointerState& StateFor(int pointerId);
  void Process(PointerState& s, const Touch& touch);
  void Press(PointerState& s, GameObject* hit);
  void Move(PointerState& s);
  void Release(PointerState& s, GameObject* hit, bool canceled);
  void UpdateHover(PointerState& s, GameObject* hit);

  std::vector<Canvas*> canvases_;
  std::vector<RootInfo> roots_;
  std::vector<Entry> entries_;
  std::vector<Graphic*> drawOrder_;
  std::vector<PointerState> pointers_;
  uint64_t nextRegistration_ = 1;
};

}  // namespace engine

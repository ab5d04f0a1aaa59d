#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws and the pointer can hit. The base draws its rect in its colour; a
// subclass draws its own mesh by overriding PopulateMesh (an empty one makes an invisible hit
// area) and can refuse hits with IsRaycastLocationValid.
//   struct HitArea : Graphic { void PopulateMesh(UiMesh& m) override { m.Clear(); } };
class Graphic : public Component, public LayoutSource {
 public:
  const Color& GetColor() const { return color_; }
  // A non-finite component is refused (logged).
  void SetColor(const Color& color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha);
  // A multiplier a selectable's transition sets, kept apart from the colour game code animates.
  const Color& Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  // What the front end multiplies the mesh by: colour × tint, alpha also × canvas groups.
  Color DrawColor() const;

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform& GetRectTransform() const;
  Canvas* GetCanvas() const;

  // The mesh in local space, rebuilt when marked dirty.
  const UiMesh& Mesh();
  void SetVerticesDirty() { meshDirty_ = true; }
  bool IsVerticesDirty() const { return meshDirty_; }
  // Fills `mesh` (already cleared) for the current rect. Default: the rect as one quad.
  virtual void PopulateMesh(UiMesh& mesh);

  // A hit at a local point (relative to the pivot) inside the rect; false lets it through.
  virtual bool IsRaycastLocationValid(const Vector2& local) const;

  // Draw and hit order inside its canvas: the depth-first index of the last UI pass.
  int Depth() const { return depth_; }

  void Awake() override;

 private:
  friend class EventSystem;
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  bool meshDirty_ = true;
  Vector2 meshSize_;
  int depth_ = -1;
  UiMesh mesh_;
};

}  // namespace engine

#pragma once

#include "engine/core/object/Component.h"

namespace engine {

class GameObject;

// Fades and gates a subtree: alpha multiplies down the hierarchy; interactable and blocks-raycasts
// are and-ed down it. A group that ignores parent groups stops the walk above it.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  // Clamped to 0..1; a non-finite value is refused (logged).
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Off: hits pass through this subtree to whatever lies below.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // The combined effect of every enabled group at or above an object.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine

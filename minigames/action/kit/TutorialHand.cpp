/*
 * Builds an inactive UI marker that slides from side to side to prompt a touch. The motion picks
 * the reach and duration of one looping clip, which becomes the single state of a controller on
 * the marker's animator. The caller gets both the object, to show it, and the animator.
 */
#include "minigames/action/kit/TutorialHand.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Brisko::Action {

using namespace engine;

TutorialHandParts BuildTutorialHand(Transform* canvas, HandMotion motion, Vector2 anchor) {
  GameObject* hand = GameObject::Create("TutorialHand", canvas, false);
  RectTransform& rect = RectTransform::Of(*hand);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta({150, 150});
  auto* image = hand->AddComponent<Image>();
  image->SetColor(Color(1.0f, 0.85f, 0.3f, 0.85f));
  image->SetRaycastTarget(false);

  const bool swipe = motion == HandMotion::Swipe;
  const float reach = swipe ? 250.0f : 300.0f;
  const float length = swipe ? 1.2f : 2.0f;
  auto clip = std::make_shared<AnimationClip>(swipe ? "Swipe" : "Drag", length, true);
  // The turn comes at half the length, so both directions take equal time: Swipe covers 500 px in
  // 0.6 s, Drag 600 px in 1 s.
  clip->SetCurve("", AnimatedProperty::PositionX(), AnimationCurve{{0, -reach}, {length / 2, reach}, {length, -reach}});

  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool(NOT_TOUCHED);
  controller->AddLayer("Base Layer").AddState(clip->Name(), clip);
  auto* animator = hand->AddComponent<Animator>();
  animator->SetController(controller);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  return {hand, animator};
}

}  // namespace Brisko::Action

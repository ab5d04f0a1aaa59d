/*
 * Builds a timing bar from UI objects: a background, two limit marks and a stick on a turning
 * pivot, swung by a looping clip. The clip is made from the same layout that poses the pivot, so
 * the built pose and the clip's first key agree.
 */
#include "minigames/action/kit/NeedleBar.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Brisko::Action {

using namespace engine;

namespace {

// Both anchors are the same point, so the size delta is the rectangle's full size and does not
// follow the parent's.
RectTransform& Place(GameObject* object, Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 position) {
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Image* Fill(GameObject* object, const Color& color) {
  auto* image = object->AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

std::shared_ptr<AnimatorController> SwingController(const NeedleBarLayout& layout) {
  // With the defaults, half is 0.6 s and the slope is (60 - -60) / 0.6 = 200. Tangents equal to
  // the slope keep both legs straight, and the middle key flips from +200 to -200 for a sharp
  // turn. The period must not be zero, as it divides here.
  const float half = layout.period / 2;
  const float slope = (layout.swingAngle - layout.restAngle) / half;
  auto clip = std::make_shared<AnimationClip>(NEEDLE_SWING_CLIP, layout.period, true);
  // The path is relative to the animator's object, so this choice must match where BuildNeedleBar
  // puts the animator.
  clip->SetCurve(layout.animatorOnRoot ? NEEDLE_PIVOT_NAME : "", AnimatedProperty::RotationZ(),
                 AnimationCurve{{0, layout.restAngle, slope, slope},
                                {half, layout.swingAngle, slope, -slope},
                                {layout.period, layout.restAngle, -slope, -slope}});
  if (!layout.eventName.empty()) clip->AddEvent(layout.eventTime, layout.eventName);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddLayer("Base Layer").AddState(NEEDLE_SWING_CLIP, clip);
  return controller;
}

}  // namespace

NeedleBarParts BuildNeedleBar(Transform* canvas, const NeedleBarLayout& layout) {
  NeedleBarParts parts;
  parts.root = GameObject::Create("NeedleBar", canvas);
  Place(parts.root, {0.5f, 0}, {0.5f, 0}, layout.size, {0, layout.bottom});
  if (layout.canvasGroup) parts.group = parts.root->AddComponent<CanvasGroup>();

  GameObject* background = GameObject::Create("Background", parts.root->GetTransform());
  RectTransform::Of(*background).StretchToParent();
  Fill(background, layout.background);

  for (float sign : {-1.0f, 1.0f}) {
    GameObject* mark = GameObject::Create(sign < 0 ? "LimitLeft" : "LimitRight", parts.root->GetTransform());
    // The marks turn about their bottom centre at the same point as the needle, so a mark at 25
    // degrees lies along the stick's line when the needle reads 25.
    Place(mark, {0.5f, 0}, {0.5f, 0}, layout.markSize, {0, layout.pivotUp});
    mark->GetTransform()->SetLocalEulerAngles({0, 0, sign * layout.limit});
    Fill(mark, layout.mark);
  }

  GameObject* pivot = GameObject::Create(NEEDLE_PIVOT_NAME, parts.root->GetTransform());
  Place(pivot, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {0, layout.pivotUp});
  pivot->GetTransform()->SetLocalEulerAngles({0, 0, layout.restAngle});
  parts.pivot = pivot->GetTransform();

  GameObject* stick = GameObject::Create("Stick", parts.pivot);
  parts.stick = &Place(stick, {0.5f, 0.5f}, {0.5f, 0}, layout.stickSize, {0, 0});
  Fill(stick, layout.stick);

  // NeedleController measures the animator's own transform, so a bar meant for it needs the
  // animator on the pivot. On the root it would read an angle that the clip does not turn.
  GameObject* animated = layout.animatorOnRoot ? parts.root : pivot;
  parts.animator = animated->AddComponent<Animator>();
  parts.animator->SetController(SwingController(layout));
  // The swing and its window are in real seconds, whatever the slow motion does.
  parts.animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  return parts;
}

}  // namespace Brisko::Action

/*
 * Switches single screen elements on and off, with a fade, a clip or an animator state where the
 * handler offers one and by plain activation otherwise. IsVisible flips when a transition starts,
 * while the object itself stays active until a hide has run its time. Elements under one root
 * canvas share a UIElementCanvas, which Show switches on and the last Hide switches off.
 * Initialize has to come after that holder's list is filled, because Hide walks the list. Zero
 * durations jump to the end state, and negative ones let clips and animators run at their own
 * length.
 */
#include "template/ui/UIElement.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "template/anim/AnimationSystem.h"
#include "template/anim/CanvasGroupSetAlphaJob.h"
#include "template/anim/GameObjectSetActiveDelayedJob.h"

using namespace engine;

namespace PlayframeNamespace {

UIElementCanvas::UIElementCanvas(engine::Canvas* canvas, std::vector<UIElement*> elements)
    : Canvas(canvas), UIElements(std::move(elements)) {}

UIElement::UIElement(UIElementType type, Component* handler, std::string show, std::string hide)
    : m_type(type), m_navigationHandler(handler), showAnimation(std::move(show)), hideAnimation(std::move(hide)) {}

GameObject* UIElement::Object() const {
  Component* handler = m_navigationHandler.Get();
  return handler ? handler->GetGameObject() : nullptr;
}

void SetActiveAfter(GameObject* object, bool active, float time) {
  if (!object) return;
  if (time > 0) {
    AnimationSystem<GameObjectSetActiveDelayedJob>::NewAnimation().Initialize(object, active, time);
  } else {
    object->SetActive(active);
  }
}

namespace {

// Activates an object now and drops a deactivation that was still pending on it.
void ActivateNow(GameObject* object) {
  if (!object) return;
  // Without this stop, a deactivation due in 0.15 s would switch the object off 0.15 s into its
  // new showing.
  AnimationSystem<GameObjectSetActiveDelayedJob>::StopAnimation(object, false);
  object->SetActive(true);
}

GameObject* CanvasObject(const UIElementCanvas* holder) {
  if (!holder) return nullptr;
  engine::Canvas* canvas = holder->Canvas.Get();
  return canvas ? canvas->GetGameObject() : nullptr;
}

}  // namespace

void UIElement::Initialize(UIElementCanvas* canvas) {
  canvasHolder = canvas;
  // Hide returns early for an element that is not visible, so the flag is raised first to make it
  // really deactivate the object.
  IsVisible = true;
  Hide(0);
}

float UIElement::Show(float duration) {
  if (IsVisible) return 0;
  GameObject* object = Object();
  if (!object) return 0;
  IsVisible = true;
  ActivateNow(object);
  ActivateNow(CanvasObject(canvasHolder));

  Component* handler = m_navigationHandler.Get();
  if (dynamic_cast<CanvasGroup*>(handler)) return HandleCanvasGroup(1, duration);
  if (showAnimation.empty()) return 0;
  if (dynamic_cast<ClipPlayer*>(handler)) return HandleAnimation(showAnimation, duration);
  if (dynamic_cast<Animator*>(handler)) return HandleAnimator(showAnimation, duration);
  return 0;
}

float UIElement::Hide(float duration) {
  if (!IsVisible) return 0;
  // Cleared before the canvas scan below, which would otherwise count this element as visible and
  // keep the canvas on.
  IsVisible = false;
  GameObject* object = Object();
  if (!object) return 0;

  float time = 0;
  if (duration != 0) {
    Component* handler = m_navigationHandler.Get();
    if (dynamic_cast<CanvasGroup*>(handler)) {
      time = HandleCanvasGroup(0, duration);
    } else if (!hideAnimation.empty()) {
      if (dynamic_cast<ClipPlayer*>(handler)) {
        time = HandleAnimation(hideAnimation, duration);
      } else if (dynamic_cast<Animator*>(handler)) {
        time = HandleAnimator(hideAnimation, duration);
      }
    }
  }
  SetActiveAfter(object, false, time);

  if (canvasHolder) {
    bool anyVisible = false;
    for (const UIElement* element : canvasHolder->UIElements) anyVisible = anyVisible || element->IsVisible;
    if (!anyVisible) SetActiveAfter(CanvasObject(canvasHolder), false, time);
  }
  return time;
}

float UIElement::HandleCanvasGroup(float targetAlpha, float duration) {
  auto* group = dynamic_cast<CanvasGroup*>(m_navigationHandler.Get());
  if (!group) return 0;
  AnimationSystem<CanvasGroupSetAlphaJob>::StopAnimation(group, false);
  if (duration != 0) {
    // A fade starts from the opposite end whatever the current alpha: showing again halfway
    // through a fade-out jumps to 0 and climbs to 1.
    group->SetAlpha(1 - targetAlpha);
    AnimationSystem<CanvasGroupSetAlphaJob>::NewAnimation().Initialize(group, targetAlpha, std::fabs(duration));
  } else {
    group->SetAlpha(targetAlpha);
  }
  // Follows the target, not the current alpha: a group fading out lets raycasts through from the
  // first moment.
  group->SetBlocksRaycasts(targetAlpha > 0);
  return std::fabs(duration);
}

float UIElement::HandleAnimation(const std::string& animation, float duration) {
  auto* player = dynamic_cast<ClipPlayer*>(m_navigationHandler.Get());
  if (!player || !player->Play(animation)) return 0;
  ClipState* state = player->GetState(animation);
  if (!state) return 0;
  const float length = state->Length();
  // A 0.5 s clip asked to last 0.25 s runs at speed 2; asked for -0.25 it runs at speed 1 and 0.5
  // is returned, so a hide waits for the whole clip.
  state->speed = duration > 0 ? length / duration : 1.0f;
  if (duration == 0) {
    state->SetNormalizedTime(1);
    player->Sample();
  }
  return duration >= 0 ? duration : length;
}

float UIElement::HandleAnimator(const std::string& animation, float duration) {
  auto* animator = dynamic_cast<Animator*>(m_navigationHandler.Get());
  if (!animator) return 0;
  // A zero duration enters the state at its end, any other at its start.
  animator->Play(animation, 0, duration == 0 ? 1.0f : 0.0f);
  // A play takes effect at the animator's next update: apply it now so the state read below is
  // the one just asked for, not the one it replaces.
  animator->Update(0);
  const float length = animator->GetCurrentAnimatorStateInfo(0).length;
  animator->SetSpeed(duration > 0 ? length / duration : 1.0f);
  return duration >= 0 ? duration : length;
}

}  // namespace PlayframeNamespace

/*
 * Answers test questions about the on-screen UI and turns an object name into a tap at its screen
 * position. Names resolve through GameObject::Find, and the name overloads pass the object on to
 * the object overloads. Draw order, hit tests and pointer state come from the world's EventSystem,
 * which is refreshed before draw order or rect positions are read. The driver only holds a
 * reference to the TestGame, so the game must outlive it.
 */
#include "engine/testing/UiDriver.h"

#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"

namespace engine::testing {

namespace {
bool GraphicDraws(Graphic& g) {
  // The negated comparison also rejects a NaN alpha, which a plain `a <= 0` test would let
  // through.
  if (!g.IsActiveAndEnabled() || !(g.DrawColor().a > 0)) return false;
  Vector2 size = g.GetRectTransform().Size();
  return size.x > 0 && size.y > 0;
}
}  // namespace

UiDriver::UiDriver(TestGame& game) : game_(game) { game_.GetWorld().Get<EventSystem>(); }

GameObject* UiDriver::Find(std::string_view name) const { return GameObject::Find(name); }

bool UiDriver::IsVisible(const GameObject& object) const {
  if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return false;
  if (!Canvas::Of(object)) return false;
  if (!(CanvasGroup::EffectiveAlpha(object) > 0)) return false;
  bool draws = false;
  object.VisitDepthFirst(
      [&](GameObject* go) {
        // One drawing graphic is enough, so the visitor returns false from then on to end the
        // walk.
        if (auto* g = go->GetComponent<Graphic>(); g && GraphicDraws(*g)) draws = true;
        return !draws;
      },
      false);
  return draws;
}

bool UiDriver::IsVisible(std::string_view name) const {
  GameObject* o = Find(name);
  return o && IsVisible(*o);
}

std::vector<std::string> UiDriver::VisibleObjects() const {
  EventSystem& events = game_.GetWorld().Get<EventSystem>();
  events.Refresh();
  std::vector<std::string> names;
  for (Graphic* g : events.DrawOrder()) {
    if (GraphicDraws(*g) && CanvasGroup::EffectiveAlpha(*g->GetGameObject()) > 0) names.push_back(g->Name());
  }
  return names;
}

Button* UiDriver::FindButton(std::string_view name) const {
  GameObject* o = Find(name);
  return o ? o->GetComponent<Button>() : nullptr;
}

RichText* UiDriver::FindText(std::string_view name) const {
  GameObject* o = Find(name);
  return o ? o->GetComponentInChildren<RichText>() : nullptr;
}

std::string UiDriver::Text(std::string_view name) const {
  RichText* t = FindText(name);
  return t ? t->PlainText() : std::string();
}

Vector2 UiDriver::ScreenCenter(const GameObject& object) const {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return {};
  game_.GetWorld().Get<EventSystem>().Refresh();
  Vector3 world = rect->WorldCenter();
  Canvas* canvas = Canvas::Of(object);
  // With an event camera the world centre has to be projected; without one its x and y already
  // serve as screen pixels.
  if (Camera* camera = canvas ? canvas->EventCamera() : nullptr) return camera->WorldToScreenPoint(world).XY();
  return world.XY();
}

Vector2 UiDriver::ScreenCenter(std::string_view name) const {
  GameObject* o = Find(name);
  return o ? ScreenCenter(*o) : Vector2();
}

bool UiDriver::Tap(std::string_view name, int finger) {
  GameObject* o = Find(name);
  if (!o) {
    game_.Log().Error("UiDriver: no active object named '" + std::string(name) + "' to tap");
    return false;
  }
  Vector2 at = ScreenCenter(*o);
  RaycastResult hit;
  // The hit test runs before the tap, because the tap steps frames in which handlers may move,
  // hide or destroy the object. A hit on a child counts too, so a label lying over its button
  // still gives true.
  bool onTop = game_.GetWorld().Get<EventSystem>().Raycast(at, hit) && hit.Object() &&
               (hit.Object() == o || hit.Object()->GetTransform()->IsChildOf(o->GetTransform()));
  game_.Tap(at, finger);
  return onTop;
}

bool UiDriver::IsPointerOverUi(int finger) const {
  return game_.GetWorld().Get<EventSystem>().IsPointerOverGameObject(finger);
}

}  // namespace engine::testing

/*
 * Builds a label as two objects, one in the world and one text on the canvas, and keeps the second
 * in step with the first. The label's enable, disable and destroy callbacks pass its state on to
 * the text, and LateUpdate moves and scales it. A label without a canvas has no text, and the
 * methods then do nothing to it.
 */
#include "minigames/action/DropBall/WorldLabel.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Basketball::DropBall {

using namespace engine;

WorldLabel* WorldLabel::Create(const std::string& name, Transform* parent, Transform* canvas, float fontSize,
                               const Color& color, bool active) {
  // Created inactive so that text_ and the other fields are set before OnEnable first uses them.
  GameObject* object = GameObject::Create(name, parent, false);
  auto* label = object->AddComponent<WorldLabel>();
  label->canvas_ = canvas;
  label->fontSize_ = fontSize;
  label->color_ = color;
  if (!canvas) {
    Log::Error("DropBall: the label '" + name + "' has no overlay canvas");
  } else {
    // Hidden until the label's object is enabled.
    GameObject* textObject = GameObject::Create(name + " Text", canvas, false);
    RectTransform& rect = RectTransform::Of(*textObject);
    // Anchored to the canvas's lower-left corner, so the position LateUpdate sets is an offset
    // from that corner.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({fontSize * 4, fontSize * 1.4f});
    auto* text = textObject->AddComponent<RichText>();
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    label->text_ = text;
  }
  if (active) object->SetActive(true);
  return label;
}

WorldLabel* WorldLabel::CopyOf(const WorldLabel& source, const std::string& name) {
  return Create(name, nullptr, source.canvas_.Get(), source.fontSize_, source.color_, false);
}

void WorldLabel::SetText(std::string_view text) {
  if (RichText* t = text_.Get()) t->SetText(text);
}

bool WorldLabel::Shown() const {
  RichText* t = text_.Get();
  return t && t->GetGameObject()->ActiveInHierarchy() && t->Enabled();
}

void WorldLabel::ShowText(bool shown) {
  if (RichText* t = text_.Get()) t->GetGameObject()->SetActive(shown);
}

void WorldLabel::OnEnable() {
  ShowText(true);
  // Places the text at once, so it does not appear at its old position first.
  LateUpdate();
}

void WorldLabel::OnDisable() { ShowText(false); }

void WorldLabel::OnDestroy() {
  // The text hangs under the canvas, not under this object, so it has to be destroyed separately.
  if (RichText* t = text_.Get()) Destroy(t->GetGameObject());
}

void WorldLabel::LateUpdate() {
  RichText* t = text_.Get();
  Camera* camera = Camera::Main();
  if (!t || !camera) return;
  Transform* self = GetTransform();
  const Vector3 screen = camera->WorldToScreenPoint(self->Position());
  const bool inFront = screen.z > 0;
  if (inFront != inFront_) {
    inFront_ = inFront;
    // Switches the component, not the object, so this does not disturb the active state that
    // ShowText sets.
    t->SetEnabled(inFront);
  }
  if (!inFront) return;
  const Canvas* canvas = t->GetGameObject()->GetComponentInParent<Canvas>();
  // Turns screen pixels into canvas units: at a scale factor of 1.5, pixel 540 becomes 360.
  const float factor = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
  RectTransform::Of(*t->GetGameObject()).SetAnchoredPosition({screen.x / factor, screen.y / factor});
  const Vector3 scale = self->LossyScale();
  t->GetTransform()->SetLocalScale({scale.x, scale.y, 1});
}

}  // namespace Basketball::DropBall

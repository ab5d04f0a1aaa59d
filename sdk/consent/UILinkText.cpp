/*
 * Turns clicks on rich text into actions. One component hands its whole plain text to the URL
 * opener; the other finds the link under the pointer and passes its id to a callback.
 */
#include "sdk/consent/UILinkText.h"

#include "engine/core/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "services/urlopener/UrlOpener.h"

namespace zorvat {

void UILinkText::Awake() {
  if (!_text) _text = GetComponent<engine::RichText>();
}

void UILinkText::OnPointerClick(engine::PointerEventData&) { OnLinkClicked(); }

void UILinkText::OnLinkClicked() {
  if (!_text) return;
  services::UrlOpener::Current().OpenUrl(_text->PlainText());
}

void UIRichTextLinks::OnPointerClick(engine::PointerEventData& data) {
  auto* text = GetComponent<engine::RichText>();
  if (!text || !OnLinkClicked) return;
  engine::Canvas* canvas = engine::Canvas::Of(*GetGameObject());
  std::string id(text->LinkIdAt(data.position, canvas ? canvas->EventCamera() : nullptr));
  // An empty id is dropped, so a click beside the links does not reach the callback.
  if (!id.empty()) OnLinkClicked(id);
}

}  // namespace zorvat

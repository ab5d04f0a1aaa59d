#pragma once
#include <functional>
#include <string>

#include "engine/core/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RichText.h"
#include "sdk/config/ZorvatComponent.h"

namespace zorvat {

// A text that is itself an address: a click opens it through the URL opener (https and mailto only).
class UILinkText : public ZorvatComponent, public engine::PointerClickHandler {
 public:
  engine::Ref<engine::RichText> _text;

  void Awake() override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnLinkClicked();
};

// Reports the id of the rich-text link under a pointer click on the text of its object.
class UIRichTextLinks : public ZorvatComponent, public engine::PointerClickHandler {
 public:
  std::function<void(const std::string& linkId)> OnLinkClicked;

  void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace zorvat

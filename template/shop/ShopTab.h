#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace PlayframeNamespace {

// One tab button of the shop screen.
class ShopTab : public engine::Component {
 public:
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Button> m_button;

  engine::Image* Icon() const { return m_icon.Get(); }
  engine::Image* Background() const { return m_background.Get(); }
  engine::Button* Button() const { return m_button.Get(); }
};

}  // namespace PlayframeNamespace

#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "template/ui/UIElementType.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace PlayframeNamespace {

class UIElement;

// A root canvas and the elements under it; the canvas object is switched off once none of them is
// visible.
class UIElementCanvas {
 public:
  UIElementCanvas(engine::Canvas* canvas, std::vector<UIElement*> elements);
  engine::Ref<engine::Canvas> Canvas;
  std::vector<UIElement*> UIElements;
};

// One screen element: a type and the component that shows it (a canvas group, a clip player, an
// animator, or anything else, which is then shown and hidden by activation alone).
class UIElement {
 public:
  static constexpr std::array<UIElementType, 7> UI_HUD_ELEMENTS = {
      UIElementType::TotalCoinsText, UIElementType::Progressbar,     UIElementType::FeverSlider,
      UIElementType::FeverFeedback,  UIElementType::LevelPassedText, UIElementType::BonusLevelText,
      UIElementType::CalloutText};
  static constexpr std::array<UIElementType, 2> UI_TUTORIALS = {UIElementType::SwipeTutorial,
                                                                UIElementType::TapToDoStuffTutorial};
  static constexpr std::array<UIElementType, 3> UI_LOADING_BARS = {
      UIElementType::LoadingBar1, UIElementType::LoadingBar2, UIElementType::LoadingBar3};
  static constexpr std::array<UIElementType, 8> UI_MENUS = {
      UIElementType::MainMenu,           UIElementType::ShopMenu,        UIElementType::GalleryMenu,
      UIElementType::LevelFailedMenu,    UIElementType::LevelCompletedMenu, UIElementType::BonusLevelRewardMenu,
      UIElementType::NextUnlockPanel,    UIElementType::Dialog};

  // Equality and hash of type keys by their integer value.
  struct Comparer {
    bool operator()(UIElementType a, UIElementType b) const { return a == b; }
    size_t operator()(UIElementType t) const { return static_cast<size_t>(static_cast<int32_t>(t)); }
  };

  UIElement() = default;
  UIElement(UIElementType type, engine::Component* handler, std::string show = {}, std::string hide = {});

  UIElementType m_type = UIElementType::TotalCoinsText;
  engine::Ref<engine::Component> m_navigationHandler;
  std::string showAnimation;
  std::string hideAnimation;
  UIElementCanvas* canvasHolder = nullptr;
  bool IsVisible = false;

  UIElementType Type() const { return m_type; }
  engine::Component* NavigationHandler() const { return m_navigationHandler.Get(); }
  engine::GameObject* Object() const;

  // Sets the canvas holder and hides the element at once.
  void Initialize(UIElementCanvas* canvas);
  // Each returns the transition time in seconds (0 when nothing changes).
  float Show(float duration);
  float Hide(float duration);

  // Each returns the time after which its transition ends.
  float HandleCanvasGroup(float targetAlpha, float duration);
  float HandleAnimation(const std::string& animation, float duration);
  float HandleAnimator(const std::string& animation, float duration);
};

// Activates or deactivates an object now (time <= 0) or through a delayed job, replacing any
// pending delayed change of it.
void SetActiveAfter(engine::GameObject* object, bool active, float time);

}  // namespace PlayframeNamespace

#pragma once
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/event/Event.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/routine/RoutineHandle.h"
#include "engine/device/QualitySettings.h"
#include "shell/shop/BallCustomization.h"
#include "shell/shop/PlayerCustomization.h"
#include "template/shop/ShopConfiguration.h"
#include "template/shop/ShopModule.h"

namespace Brisko {

// The 3D stage behind the shop menu: the character turned by dragging, wearing what the shop shows,
// cheering for the tab in view now and then.
class ShopScene : public engine::Component {
 public:
  static constexpr float kReferenceWidthScale = 0.001953125f;  // 1 / 512 pixels
  static constexpr float kCheerTransition = 0.2f;              // normalised cross-fade
  static constexpr float kCutOutFieldOfView = 61.0f;
  static constexpr const char* kIdleState = "Idle";

  // The cheer state of a shop category, or empty when the category has none.
  static std::string_view CheerState(std::string_view category);

  engine::Ref<PlayerCustomization> character;
  engine::Ref<engine::Animator> characterAnim;  // found on the character at creation
  engine::Ref<BallCustomization> ball;
  engine::Ref<engine::Transform> ballHandPosition;
  float characterRotationSpeed = 180.0f;  // degrees per pixel-second on a 512 pixel wide screen
  float prevPointerPosX = 0.0f;
  bool isHeld = false;
  bool dribbleAnimation = false;
  engine::Vector2 inspectAnimationIntervals{4.0f, 6.0f};
  engine::RoutineHandle itemInspectCoroutine;
  float shadowDistance = 30.0f;
  float prevShadowDistance = 0.0f;
  engine::ShadowProjection prevShadowProjection = engine::ShadowProjection::StableFit;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnShopTabChanged(const PlayframeNamespace::ShopConfiguration::TabHolder& tab);
  void OnCustomizationChanged(const PlayframeNamespace::ShopModule::CustomizationList& customizations);

 private:
  engine::Routine CheerSequence(std::string_view state);
  void RemoveHandlers();

  engine::Ref<PlayframeNamespace::ShopModule> shop_;  // the shop whose events carry the handlers
  engine::ListenerId customizationListener_;
  engine::ListenerId tabListener_;
};

}  // namespace Brisko

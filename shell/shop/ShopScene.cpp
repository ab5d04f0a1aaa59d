/*
 * Runs the stage behind the shop menu from set-up to tear-down. Awake picks the dribble or the
 * ball-in-hand staging and swaps the global shadow settings; Start opens the menu and subscribes
 * to the shop's events. From then on a pointer drag turns the character, an item change refreshes
 * character and ball, and a tab change restarts a timed cheer loop. Disabling removes the
 * subscriptions, and destruction puts back the shadow settings and the top canvas.
 */
#include "shell/shop/ShopScene.h"

#include <array>
#include <utility>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "shell/shop/PlayerShopDribble.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/util/ExtensionFunctions.h"

namespace Brisko {

using PlayframeNamespace::ShopConfiguration;
using PlayframeNamespace::ShopModule;

namespace {
// The second names have to match states of the character's animator controller, since
// CheerSequence cross-fades to them by name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCheers{{
    {"shoes", "ShoeCheer"},
    {"shorts", "ShortCheer"},
    {"shirts", "ShirtCheer"},
    {"hats", "CapCheer"},
    {"armbands", "ArmbandCheer"},
    {"balls", "BallCheer"},
}};
}  // namespace

// The result points into string literals, so the cheer routine can hold it across its waits.
std::string_view ShopScene::CheerState(std::string_view category) {
  for (const auto& [name, state] : kCheers) {
    if (name == category) return state;
  }
  return {};
}

void ShopScene::Awake() {
  PlayerCustomization* player = character.Get();
  if (player) characterAnim = player->GetGameObject()->GetComponent<engine::Animator>();
  if (dribbleAnimation) {
    if (PlayerShopDribble* dribble = engine::FindObjectOfType<PlayerShopDribble>(true)) {
      dribble->SetEnabled(true);
    } else {
      engine::Log::Error("ShopScene: dribbleAnimation is set but the scene has no PlayerShopDribble; nothing is enabled");
    }
  } else {
    if (engine::Animator* animator = characterAnim.Get()) animator->Play(kIdleState, 0);
    BallCustomization* shown = ball.Get();
    engine::Transform* hand = ballHandPosition.Get();
    if (shown && hand) {
      engine::Transform* b = shown->GetTransform();
      // Parenting keeps the world pose, hence the local position and rotation are reset after it
      // and not before.
      b->SetParent(hand, true);
      b->SetLocalPosition(engine::Vector3::Zero());
      b->SetLocalRotation(engine::Quaternion::Identity());
      b->SetLocalScale(b->LocalScale() * hand->LocalScale().x);
    }
  }
  // A screen without width (not laid out yet) keeps the unscaled speed instead of dividing by 0.
  const int width = engine::Screen::Width();
  // Fits the speed to the screen: a width of 1024 gives 1024 / 512 = 2 and so 90 instead of 180,
  // and a drag across the same share of the screen turns the character as far at equal frame
  // times.
  if (width > 0) characterRotationSpeed /= static_cast<float>(width) * kReferenceWidthScale;
  // These settings are global, so the old values are read before the stage's own are set;
  // OnDestroy needs them.
  prevShadowDistance = engine::QualitySettings::ShadowDistance();
  engine::QualitySettings::SetShadowDistance(shadowDistance);
  prevShadowProjection = engine::QualitySettings::GetShadowProjection();
  engine::QualitySettings::SetShadowProjection(engine::ShadowProjection::CloseFit);
}

void ShopScene::Start() {
  if (PlayframeNamespace::UIModule* ui = Playframe::UI()) {
    ui->HideAllUIElements(0);
    ui->ShowTopUICanvas(false);
    ui->Show(UIElementType::ShopMenu, PlayframeNamespace::UIModule::UI_ELEMENTS_DEFAULT_TOGGLE_DURATION, 0, 0);
  }
  if (ShopModule* shop = Playframe::Shop()) {
    shop_ = shop;
    // The handlers hold this component's handle: a shop that outlives the scene calls nothing.
    engine::Ref<ShopScene> self = this;
    customizationListener_ = shop->OnCustomizationChanged.Add([self](const ShopModule::CustomizationList& list) {
      if (ShopScene* scene = self.Get()) scene->OnCustomizationChanged(list);
    });
    // Cheers would cut into the dribble clip, whose events move the ball, so that staging doesn't
    // listen for tabs.
    if (!dribbleAnimation) {
      tabListener_ = shop->OnActiveTabChanged.Add([self](const ShopConfiguration::TabHolder& tab) {
        if (ShopScene* scene = self.Get()) scene->OnShopTabChanged(tab);
      });
      // The event reports later changes; the tab that is already open has to be passed in by hand.
      if (const ShopConfiguration::TabHolder* tab = shop->GetActiveTab()) OnShopTabChanged(*tab);
    }
  }
  const engine::Rect safeArea = engine::Screen::SafeArea();
  // A safe area of another height than the screen is taken as a cut-out and widens the stage
  // camera's view from 60 to 61 degrees.
  if (!engine::Mathf::Approximately(safeArea.height, static_cast<float>(engine::Screen::Height()))) {
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetFieldOfView(kCutOutFieldOfView);
  }
}

void ShopScene::Update() {
  const float pointerX = engine::Input::MousePosition().x;
  if (engine::Input::GetMouseButtonDown(0) &&
      !ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(engine::EventSystem::Current())) {
    // A press over the UI doesn't get here, so it starts no hold and a drag begun in the menu
    // doesn't turn the character.
    prevPointerPosX = pointerX;
    isHeld = true;
  } else if (engine::Input::GetMouseButtonUp(0)) {
    isHeld = false;
  } else if (isHeld && engine::Input::GetMouseButton(0)) {
    const float diff = pointerX - prevPointerPosX;
    PlayerCustomization* player = character.Get();
    if (player && !engine::Mathf::Approximately(diff, 0.0f)) {
      engine::Transform* turned = player->GetTransform();
      engine::Vector3 euler = turned->LocalEulerAngles();
      // On a 512 pixel wide screen, 10 pixels to the right in a frame of 1/60 s take 10 * 180 / 60
      // = 30 degrees off the yaw.
      euler.y -= diff * characterRotationSpeed * engine::Time::DeltaTime();
      turned->SetLocalEulerAngles(euler);
    }
    prevPointerPosX = pointerX;
  }
}

void ShopScene::OnShopTabChanged(const ShopConfiguration::TabHolder& tab) {
  // Stopping comes before the category check, so a tab without a cheer also ends the previous
  // tab's loop.
  if (itemInspectCoroutine.IsValid()) {
    StopRoutine(itemInspectCoroutine);
    itemInspectCoroutine = {};
  }
  const std::string_view state = CheerState(tab.Category);
  if (state.empty()) return;
  itemInspectCoroutine = StartRoutine(CheerSequence(state));
}

void ShopScene::OnCustomizationChanged(const ShopModule::CustomizationList&) {
  if (PlayerCustomization* player = character.Get()) player->RefreshCustomizations();
  if (BallCustomization* shown = ball.Get()) shown->RefreshCustomizations();
}

engine::Routine ShopScene::CheerSequence(std::string_view state) {
  for (;;) {
    // The wait comes first and its length is drawn anew per round, 4 to 6 seconds by default. The
    // loop has no end of its own; OnShopTabChanged stops it.
    co_await BetterWaitForSeconds::Wait(engine::Random::Range(inspectAnimationIntervals.x, inspectAnimationIntervals.y));
    if (engine::Animator* animator = characterAnim.Get()) animator->CrossFade(state, kCheerTransition, 0);
  }
}

void ShopScene::RemoveHandlers() {
  if (ShopModule* shop = shop_.Get()) {
    if (customizationListener_) shop->OnCustomizationChanged.Remove(customizationListener_);
    if (tabListener_) shop->OnActiveTabChanged.Remove(tabListener_);
  }
  // With the ids cleared, a second call removes nothing.
  customizationListener_ = {};
  tabListener_ = {};
}

void ShopScene::OnDisable() { RemoveHandlers(); }

void ShopScene::OnDestroy() {
  if (PlayframeNamespace::UIModule* ui = Playframe::UI()) ui->ShowTopUICanvas(true);
  engine::QualitySettings::SetShadowDistance(prevShadowDistance);
  engine::QualitySettings::SetShadowProjection(prevShadowProjection);
}

}  // namespace Brisko

/*
 * Draws a coloured strip behind the banner ad at the bottom of the screen. The template builds a
 * canvas, a strip and an image that carries the component, and the component reaches the other two
 * through its parents. Once started, it follows the banner broadcasts to show or hide itself and
 * resizes the strip on each mediation load. The height is computed from screen size, density and
 * safe area, not taken from the ad.
 */
#include "sdk/ads/BannerBackground.h"

#include <algorithm>

#include "engine/core/app/Application.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/world/Content.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Settings.h"
#include "services/Kits.h"

namespace zorvat {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

engine::PrefabRef BannerBackground::MakeTemplate() {
  return engine::MakePrefab(kTemplateName, [](GameObject& root) {
    root.AddComponent<engine::Canvas>();
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    // Pixel units: the strip's height is computed in screen pixels.
    scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetConstantScaleFactor(1);
    // `Awake` relies on this nesting: the component's parent is the strip to resize and its
    // grandparent is the canvas root. An extra level between them would make it resize or keep the
    // wrong object.
    GameObject* strip = GameObject::Create("BannerStrip", root.GetTransform());
    RectTransform& stripRect = RectTransform::Of(*strip);
    // Anchored to the full bottom edge, so a width delta of 0 means screen width and only the
    // height needs setting.
    stripRect.SetAnchors({0, 0}, {1, 0});
    stripRect.SetPivot({0.5f, 0.5f});
    stripRect.SetSizeDelta({0, 0});
    stripRect.SetAnchoredPosition({0, 0});
    GameObject* image = GameObject::Create("BannerBackgroundImage", strip->GetTransform());
    RectTransform& imageRect = RectTransform::Of(*image);
    imageRect.SetAnchors({0, 0}, {1, 1});
    imageRect.SetSizeDelta({0, 0});
    image->AddComponent<engine::Image>();
    // Added after the image, which `Awake` looks up on the same object.
    image->AddComponent<BannerBackground>();
  });
}

void BannerBackground::AddTemplate(engine::Content& content) { content.AddPrefab(MakeTemplate()); }

float BannerBackground::CalculateBannerHeight(float width, float height, float dpi, float safeAreaBottom,
                                              bool mobilePlatform) {
  // An unknown density counts as the reference density: a zero scale would leave only the inset.
  float scale = (dpi > 0 ? dpi : 160.0f) / 160.0f;
  // A tablet is tested first. For other devices the limit is 400 density-independent units: at 320
  // dpi the scale is 2, so a screen must be taller than 800 pixels to take the tall-phone base,
  // and exactly 800 takes the small one.
  float base = DeviceUtils::IsTablet(ScreenFacts{width, height, dpi}, mobilePlatform) ? kTabletBase
               : scale * 400 < height                                                  ? kTallPhoneBase
                                                                                       : kSmallPhoneBase;
  // Only the base is scaled, as the safe-area inset is already in pixels.
  return scale * base + safeAreaBottom;
}

float BannerBackground::CalculateBannerHeight() {
  return CalculateBannerHeight(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()),
                               engine::Screen::Dpi(), engine::Screen::SafeArea().y,
                               engine::Application::IsAndroid() || engine::Application::IsIPhone());
}

void BannerBackground::Awake() {
  AutoSingletonMono::Awake();
  engine::Transform* parent = GetTransform()->Parent();
  engine::Transform* root = parent ? parent->Parent() : nullptr;
  // The root is kept across scene loads, not this object, so that the canvas and strip stay with
  // the image.
  if (root) engine::DontDestroyOnLoad(root->GetGameObject());
  _image = GetGameObject()->GetComponent<engine::Image>();
  if (parent) _rect = &RectTransform::Of(*parent->GetGameObject());
  SetColor(Settings::Instance().BannerBackgroundColor);
}

void BannerBackground::SetColor(const engine::Color& color) {
  if (_image) _image->SetColor(color);
}

void BannerBackground::Start() {
  showing_ = BannerAd::OnBannerShowing().Add([this] { Show(); });
  hiding_ = BannerAd::OnBannerHiding().Add([this] { Hide(); });
  loaded_ = services::Kits::Current().Mediation().BannerLoaded.Add(
      [this](const std::string& unit, float height) { OnBannerLoaded(unit, height); });
  // Comes after the subscriptions, which last until `OnDestroy`, so the showing broadcast can
  // still switch the inactive object back on.
  Hide();
  _calculatedBannerHeight = CalculateBannerHeight();
}

// The handlers capture `this`, so each one that was added must be removed before the object goes.
// A zero or empty handle means `Start` never subscribed, and the handles are reset so that none is
// removed twice.
void BannerBackground::OnDestroy() {
  if (showing_) BannerAd::OnBannerShowing().Remove(showing_);
  if (hiding_) BannerAd::OnBannerHiding().Remove(hiding_);
  if (loaded_) services::Kits::Current().Mediation().BannerLoaded.Remove(loaded_);
  showing_ = hiding_ = 0;
  loaded_ = {};
  AutoSingletonMono::OnDestroy();
}

void BannerBackground::Show() { GetGameObject()->SetActive(true); }
void BannerBackground::Hide() { GetGameObject()->SetActive(false); }

void BannerBackground::OnBannerLoaded(const std::string&, float height) {
  // The reported height serves only as a sign that a banner really loaded; zero or less keeps the
  // present size.
  if (height <= 0) return;
  // Computed again on each load, so a change of screen size or safe area since `Start` is picked
  // up.
  _calculatedBannerHeight = CalculateBannerHeight();
  if (!_rect) return;
  _rect->SetSizeDelta({0, _calculatedBannerHeight});
  // The pivot is the strip's centre, so it is raised by half its height: a strip of 150 pixels is
  // centred at 75 and its lower edge rests on the bottom of the screen.
  _rect->SetAnchoredPosition({0, _calculatedBannerHeight * 0.5f});
}

}  // namespace zorvat

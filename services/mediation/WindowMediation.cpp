/*
 * Simulates the ad kit inside the running game by drawing banners and full-screen panels with the
 * engine's own UI. Requests become timers, and Tick counts these down, runs the due ones, and then
 * advances the countdown of an open rewarded panel. A finished load marks its unit as ready, a
 * show spends that mark and opens the panel, and ClosePanel raises the closing events. While the
 * application is playing, a hidden object that survives scene loads calls Tick each frame. One
 * panel and one banner strip at most are tracked, whatever the number of units.
 */
#include "services/mediation/WindowMediation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/app/Application.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"

namespace services {

using engine::GameObject;
using engine::RectTransform;

namespace {
ImpressionData WindowImpression(const std::string& adUnitId, const std::string& format) {
  ImpressionData data;
  data.adUnitFormat = format;
  // Set to zero instead of left empty, so subscribers go through their path for a known revenue.
  data.publisherRevenue = 0.0;
  data.networkName = "Window";
  data.networkPlacementId = "window-" + adUnitId;
  // The ordered JSON type keeps the members in the order written here; the plain one would sort
  // them by key. For unit "u1" the placement id is "window-u1".
  nlohmann::ordered_json json = {{"adunit_id", adUnitId}, {"adunit_format", format}, {"network_name", data.networkName},
                                 {"network_placement_id", data.networkPlacementId}, {"publisher_revenue", 0.0}};
  data.jsonRepresentation = json.dump();
  return data;
}

// A root canvas in screen pixels, kept across scene loads.
GameObject* PixelCanvas(const std::string& name, int sortOrder) {
  GameObject* root = GameObject::Create(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortOrder);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
  // With constant pixel size and a factor of 1, one canvas unit is one screen pixel, so sizes
  // computed from the dpi can be used directly.
  scaler->SetConstantScaleFactor(1);
  engine::DontDestroyOnLoad(root);
  return root;
}

// A centred label; a width of 0 spans the parent, so the text fits any screen.
engine::RichText* Label(GameObject* parent, const std::string& text, engine::Vector2 anchor, engine::Vector2 size,
                        engine::Color color = engine::Color{1, 1, 1, 1}, float fontSize = 0) {
  GameObject* go = GameObject::Create("Label", parent->GetTransform());
  RectTransform& rect = RectTransform::Of(*go);
  if (size.x == 0) {
    // With anchors at the parent's left and right edges, the size delta is added to the parent's
    // width, so the x of 0 set below means exactly that width.
    rect.SetAnchors({0, anchor.y}, {1, anchor.y});
  } else {
    rect.SetAnchors(anchor, anchor);
  }
  rect.SetSizeDelta(size);
  auto* label = go->AddComponent<engine::RichText>();
  label->SetText(text);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // A font size of 0 keeps the component's own default.
  if (fontSize > 0) label->SetFontSize(fontSize);
  label->SetColor(color);
  // Text takes no raycasts, so a press on the "X" lands on the button's image beneath it.
  label->SetRaycastTarget(false);
  return label;
}
}  // namespace

// Calls the kit's Tick once per frame; the kit may be gone first at world shutdown.
struct WindowMediation::Driver : engine::Component {
  // Shares a cell that holds the kit's address, not the kit itself. The cell outlives the kit,
  // whose destructor sets the address to null, so Update can still check it afterwards.
  std::shared_ptr<WindowMediation*> kit;
  void Update() override {
    if (kit && *kit) (*kit)->Tick(engine::Time::UnscaledDeltaTime());
  }
};

WindowMediation::WindowMediation() : WindowMediation(Options{}) {}

WindowMediation::WindowMediation(Options options) : options_(options), self_(std::make_shared<WindowMediation*>(this)) {}

WindowMediation::~WindowMediation() { *self_ = nullptr; }

void WindowMediation::EnsureDriver() {
  // Outside play mode no object is made, and timers then move only when Tick is called directly.
  // Each later After tries again.
  if (driver_ || !engine::Application::IsPlaying()) return;
  GameObject* go = GameObject::Create("_WindowMediation");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<Driver>()->kit = self_;
  driver_ = go;
}

void WindowMediation::After(float seconds, std::function<void()> run) {
  // Even a delay of 0 only queues the work. The callback runs in a Tick and not inside the
  // caller's own call, so the caller has returned before the event arrives.
  EnsureDriver();
  timers_.push_back(Timer{seconds, std::move(run)});
}

void WindowMediation::Tick(float unscaledDelta) {
  // Due timers run after the sweep, so one may add another.
  for (auto it = timers_.begin(); it != timers_.end();) {
    it->remaining -= unscaledDelta;
    if (it->remaining <= 0) {
      // Due timers are moved out in the order they were queued, so two that fall due in the same
      // Tick run first come, first served.
      due_.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (size_t i = 0; i < due_.size(); ++i) due_[i].run();
  due_.clear();

  if (panel_ && panelRewarded_) {
    // Uses the unscaled delta, so a game paused through its time scale does not stop the
    // countdown.
    rewardedLeft_ -= unscaledDelta;
    if (rewardedLeft_ <= 0) {
      ClosePanel(false);
      // Handlers of the close may already have opened another panel, whose countdown must not be
      // touched in this pass.
      return;
    }
    // Rounding up shows 5 for 4.2 seconds left and 1 until the very end, so the label never reads
    // 0. The text is rewritten only when the whole second changes.
    int second = static_cast<int>(std::ceil(rewardedLeft_));
    if (second != shownSecond_ && countdownLabel_) {
      shownSecond_ = second;
      countdownLabel_->SetText("Reward in " + std::to_string(second) + " s");
    }
  }
}

bool WindowMediation::LoadFails() const { return options_.failureRate > 0 && engine::Random::Value() < options_.failureRate; }

void WindowMediation::Start(const MediationConfig& config) {
  engine::Log::Info("mediation (window): starting with " + std::to_string(config.networks.size()) + " networks");
  After(0, [this, unit = config.adUnitId] { SdkInitialized.Invoke(unit); });
}

float WindowMediation::BannerPixelHeight() {
  float dpi = engine::Screen::Dpi();
  // Scales from a base of 160 dpi: 320 dpi gives 50 * 320 / 160 = 100 pixels, and an unknown dpi
  // gives 50.
  return kBannerHeight * (dpi > 0 ? dpi : 160.0f) / 160.0f;
}

void WindowMediation::RequestBanner(const std::string& adUnitId, BannerPosition, int, int) {
  // The unit id is captured by copy because the caller's string may be gone when the timer runs.
  // The position and size limits are not used.
  After(options_.loadDelaySeconds, [this, adUnitId] {
    if (LoadFails()) {
      BannerFailed.Invoke(adUnitId, "simulated no fill");
      return;
    }
    // At 320 dpi the scale is 100 / 50 = 2, which makes the strip 640 by 100 pixels.
    float scale = BannerPixelHeight() / kBannerHeight;
    if (!banner_) {
      // One below the panel's order, so an open ad panel covers the banner.
      GameObject* root = PixelCanvas("_WindowBanner", kPanelSortOrder - 1);
      GameObject* strip = GameObject::Create("BannerAd", root->GetTransform());
      RectTransform& rect = RectTransform::Of(*strip);
      rect.SetAnchors({0.5f, 0}, {0.5f, 0});
      rect.SetPivot({0.5f, 0});
      strip->AddComponent<engine::Image>()->SetColor(engine::Color{0.95f, 0.95f, 0.95f, 1});
      Label(strip, "Banner " + adUnitId, {0.5f, 0.5f}, {kBannerWidth * scale, kBannerHeight * scale},
            engine::Color{0.1f, 0.1f, 0.1f, 1}, kBannerHeight * scale * 0.4f);
      banner_ = strip;
    }
    RectTransform& rect = RectTransform::Of(*banner_.Get());
    rect.SetSizeDelta({kBannerWidth * scale, kBannerHeight * scale});
    // Lifts the strip to the lower edge of the safe area. Size and position are set on each load,
    // so a strip that is reused follows a changed screen.
    rect.SetAnchoredPosition({0, engine::Screen::SafeArea().y});
    // The root canvas is the object that HideBanner switches off, so a new load has to switch it
    // on again.
    banner_->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    BannerLoaded.Invoke(adUnitId, kBannerHeight * scale);
    ImpressionTracked.Invoke(adUnitId, WindowImpression(adUnitId, "Banner"));
  });
}

void WindowMediation::HideBanner(const std::string&) {
  if (banner_) banner_->GetTransform()->Parent()->GetGameObject()->SetActive(false);
}

void WindowMediation::DestroyBanner(const std::string&) {
  // Destroys the parent canvas and not just the strip, as the canvas was made for this strip
  // alone.
  if (banner_) engine::Destroy(banner_->GetTransform()->Parent()->GetGameObject());
  banner_ = nullptr;
}

void WindowMediation::RequestInterstitial(const std::string& adUnitId, const std::string&, const std::string&) {
  After(options_.loadDelaySeconds, [this, adUnitId] {
    if (LoadFails()) {
      InterstitialFailed.Invoke(adUnitId, "simulated no fill");
      return;
    }
    readyInterstitials_.insert(adUnitId);
    InterstitialLoaded.Invoke(adUnitId);
  });
}

void WindowMediation::ShowInterstitial(const std::string& adUnitId) {
  // Erasing both tests and spends the ready mark, so one load pays for one show. The failure is
  // queued, while a successful show raises its event before returning.
  if (!readyInterstitials_.erase(adUnitId) || panel_) {
    After(0, [this, adUnitId] { InterstitialFailed.Invoke(adUnitId, "no interstitial loaded"); });
    return;
  }
  OpenPanel(adUnitId, false);
  InterstitialShown.Invoke(adUnitId);
}

void WindowMediation::RequestRewardedVideo(const std::string& adUnitId, const std::string&, const std::string&,
                                           const std::string&, double, double) {
  After(options_.loadDelaySeconds, [this, adUnitId] {
    if (LoadFails()) {
      RewardedFailed.Invoke(adUnitId, "simulated no fill");
      return;
    }
    readyRewarded_.insert(adUnitId);
    RewardedLoaded.Invoke(adUnitId);
  });
}

void WindowMediation::ShowRewardedVideo(const std::string& adUnitId) {
  if (!readyRewarded_.erase(adUnitId) || panel_) {
    After(0, [this, adUnitId] { RewardedFailedToPlay.Invoke(adUnitId, "no rewarded video loaded"); });
    return;
  }
  OpenPanel(adUnitId, true);
  RewardedShown.Invoke(adUnitId);
}

void WindowMediation::OpenPanel(const std::string& adUnitId, bool rewarded) {
  GameObject* root = PixelCanvas("_WindowAdPanel", kPanelSortOrder);
  GameObject* cover = GameObject::Create("Cover", root->GetTransform());
  RectTransform& coverRect = RectTransform::Of(*cover);
  coverRect.SetAnchors({0, 0}, {1, 1});
  coverRect.SetSizeDelta({0, 0});
  // A raycast target over the whole screen: no touch reaches the game while the ad shows.
  cover->AddComponent<engine::Image>()->SetColor(engine::Color{0.05f, 0.05f, 0.1f, 0.92f});
  Label(cover, rewarded ? "Rewarded video" : "Interstitial", {0.5f, 0.6f}, {0, 120});
  Label(cover, adUnitId, {0.5f, 0.5f}, {0, 80});
  // Rounds up as Tick does, so the first text agrees with the countdown that follows. An
  // interstitial has no such label.
  countdownLabel_ = rewarded ? Label(cover, "Reward in " + std::to_string(static_cast<int>(std::ceil(options_.rewardedSeconds))) + " s",
                                     {0.5f, 0.4f}, {0, 80})
                             : nullptr;
  GameObject* closeGo = GameObject::Create("Close", cover->GetTransform());
  RectTransform& closeRect = RectTransform::Of(*closeGo);
  closeRect.SetAnchors({1, 1}, {1, 1});
  closeRect.SetPivot({1, 1});
  closeRect.SetSizeDelta({140, 140});
  // With anchor and pivot both in the top right corner, the 140-pixel square ends 40 pixels inside
  // each edge: on a 1920-pixel wide screen it spans x 1740 to 1880.
  closeRect.SetAnchoredPosition({-40, -40});
  closeGo->AddComponent<engine::Image>()->SetColor(engine::Color{0.8f, 0.2f, 0.2f, 1});
  auto* button = closeGo->AddComponent<engine::Button>();
  Label(closeGo, "X", {0.5f, 0.5f}, {140, 140});
  button->OnClick().Add([this] { ClosePanel(true); });
  panel_ = root;
  close_ = button;
  panelUnit_ = adUnitId;
  panelRewarded_ = rewarded;
  rewardedLeft_ = options_.rewardedSeconds;
  // No real countdown value is -1, so the first Tick always writes the label.
  shownSecond_ = -1;
  // Raised before the shown event, because both show methods invoke theirs only after this method
  // returns.
  ImpressionTracked.Invoke(adUnitId, WindowImpression(adUnitId, rewarded ? "Rewarded Video" : "Fullscreen"));
}

void WindowMediation::ClosePanel(bool byControl) {
  if (!panel_) return;
  engine::Destroy(panel_.Get());
  // All panel references are cleared before any event is raised, so a handler already sees the
  // panel as closed and may show the next ad.
  panel_ = nullptr;
  close_ = nullptr;
  countdownLabel_ = nullptr;
  // Copied because a handler that opens another panel overwrites panelUnit_, while RewardedClosed
  // must still name this unit.
  std::string unit = panelUnit_;
  if (!panelRewarded_) {
    InterstitialDismissed.Invoke(unit);
    return;
  }
  // Closed early: no reward. Run out: the reward, then the close.
  if (!byControl) RewardedReceivedReward.Invoke(unit, "reward", 1.0f);
  RewardedClosed.Invoke(unit);
}

engine::Button* WindowMediation::CloseControl() const { return close_.Get(); }
engine::GameObject* WindowMediation::Panel() const { return panel_.Get(); }
engine::GameObject* WindowMediation::BannerStrip() const { return banner_.Get(); }

}  // namespace services

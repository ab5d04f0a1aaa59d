/*
 * Builds the cross-promotion panel in code and decides whether the feature starts at all. The
 * template's root carries the panel component, and an inactive child canvas holds everything the
 * player sees. The component gets references to the video image, the texts and the canvas, and the
 * two buttons call back into it. At run time the starter looks for such a panel first and
 * initialises the promotion singleton only if it finds one.
 */
#include "sdk/ads/crosspromo/CrossPromo.h"

#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "sdk/ads/crosspromo/CrossPromotionPanel.h"
#include "sdk/ads/crosspromo/ZorvatCrossPromo.h"
#include "sdk/config/Log.h"
#include "services/videoplayer/VideoPlayer.h"

namespace zorvat {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::RichText;

namespace {
constexpr int kSortingOrder = 900;

// Both anchors sit at the parent's centre, so y is an offset from there, positive upwards. With a
// centred pivot the video (height 540, y 260) spans -10 to 530, and the headline (height 220, y
// -160) spans -270 to -50, so they do not overlap.
GameObject* Centred(GameObject& parent, const char* name, engine::Vector2 size, float y) {
  GameObject* go = GameObject::Create(name, parent.GetTransform());
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({0, y});
  return go;
}

RichText* Label(GameObject& parent, const char* name, float fontSize) {
  GameObject* go = GameObject::Create(name, parent.GetTransform());
  RectTransform::Of(*go).StretchToParent();
  auto* text = go->AddComponent<RichText>();
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetFontSize(fontSize);
  text->SetWordWrap(true);
  // The text covers its whole parent, so it must not take the taps meant for a button behind it.
  text->SetRaycastTarget(false);
  return text;
}

// The image is added first because the button needs it as its target graphic.
engine::Button* ColouredButton(GameObject& go, const Color& color) {
  auto* image = go.AddComponent<engine::Image>();
  image->SetColor(color);
  auto* button = go.AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  return button;
}
}  // namespace

engine::PrefabRef CrossPromo::MakeTemplate() {
  return engine::MakePrefab(kTemplateName, [](GameObject& root) {
    GameObject* visible = GameObject::Create("CrossPromo", root.GetTransform(), false);
    visible->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    visible->AddComponent<engine::CanvasScaler>();

    GameObject* backdrop = GameObject::Create("Backdrop", visible->GetTransform());
    RectTransform::Of(*backdrop).StretchToParent();
    backdrop->AddComponent<engine::Image>()->SetColor(Color(0.05f, 0.05f, 0.08f, 0.92f));

    GameObject* video = Centred(*visible, "Video", {960, 540}, 260);
    // It has no texture yet; the panel assigns the player's texture once the video is prepared.
    auto* image = video->AddComponent<engine::RawImage>();

    GameObject* headline = Centred(*visible, "Headline", {960, 220}, -160);
    RichText* headlineText = Label(*headline, "HeadlineText", 64);

    GameObject* play = Centred(*visible, "PlayButton", {620, 170}, -440);
    engine::Button* playButton = ColouredButton(*play, Color(0.15f, 0.65f, 0.30f, 1));
    RichText* buttonText = Label(*play, "ButtonText", 64);

    GameObject* close = GameObject::Create("CloseButton", visible->GetTransform());
    // Anchors and pivot share the top right corner, so the -40 offsets leave a 40-unit margin on
    // both sides.
    RectTransform& closeRect = RectTransform::Of(*close);
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetPivot({1, 1});
    closeRect.SetSizeDelta({140, 140});
    closeRect.SetAnchoredPosition({-40, -40});
    engine::Button* closeButton = ColouredButton(*close, Color(0.45f, 0.45f, 0.50f, 1));
    Label(*close, "CloseLabel", 72)->SetText("X");

    // The component goes on the root, not on the inactive child, so it can run routines and be
    // found while the panel is hidden.
    auto* panel = root.AddComponent<CrossPromotionPanel>();
    // This must be set before the panel's Awake, which subscribes to the player's events and does
    // nothing without one.
    panel->Player = std::make_shared<services::DesktopVideoPlayer>();
    panel->HeadlineText = headlineText;
    panel->ButtonText = buttonText;
    panel->Image = image;
    panel->CrossPromoGO = visible;
    // The click handlers hold a Ref and test it, so a click after the panel is destroyed does
    // nothing.
    engine::Ref<CrossPromotionPanel> ref(panel);
    playButton->OnClick().Add([ref] {
      if (ref) ref->OnPlayClick();
    });
    closeButton->OnClick().Add([ref] {
      if (ref) ref->Hide();
    });
  });
}

void CrossPromo::Register(engine::Content& content) { content.AddPrefab(MakeTemplate()); }

void CrossPromo::StartIfPanelActive(const std::string& advertisingId) {
  if (!engine::FindObjectOfType<CrossPromotionPanel>()) {
    Log::Debug("No cross promotion panel in the loaded scenes; cross promotion stays off.");
    return;
  }
  if (ZorvatCrossPromo* promo = ZorvatCrossPromo::Instance()) promo->Init(advertisingId);
}

}  // namespace zorvat

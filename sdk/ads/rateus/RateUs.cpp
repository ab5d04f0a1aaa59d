#include "sdk/ads/rateus/RateUs.h"

#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/ads/rateus/RateUsPanelMiddle.h"
#include "sdk/ads/rateus/ZorvatReview.h"

namespace zorvat {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::RichText;
using engine::Vector2;

namespace {
// Above the game's own canvases.
constexpr int kSortingOrder = 1000;

RichText* CentredText(GameObject& parent, const char* name, float y, float height, float fontSize) {
  GameObject* go = GameObject::Create(name, parent.GetTransform());
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({940, height});
  rect.SetAnchoredPosition({0, y});
  auto* text = go->AddComponent<RichText>();
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetFontSize(fontSize);
  text->SetWordWrap(true);
  text->SetColor(Color::White());
  return text;
}

engine::Button* LabelledButton(GameObject& parent, const char* name, const char* label, float x, const Color& color) {
  GameObject* go = GameObject::Create(name, parent.GetTransform());
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({400, 150});
  rect.SetAnchoredPosition({x, -260});
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(color);
  auto* button = go->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  GameObject* labelObject = GameObject::Create(std::string(name) + "Label", go->GetTransform());
  RectTransform::Of(*labelObject).StretchToParent();
  auto* text = labelObject->AddComponent<RichText>();
  text->SetText(label);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetFontSize(64);
  text->SetRaycastTarget(false);
  return button;
}
}  // namespace

engine::PrefabRef RateUs::MakeTemplate() {
  return engine::MakePrefab(kTemplateName, [](GameObject& root) {
    // The panel's object is inactive while closed; the root stays active to poll the debug keys.
    GameObject* canvas = GameObject::Create("RateUsCanvas", root.GetTransform(), false);
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    canvas->AddComponent<engine::CanvasScaler>();
    auto* panel = canvas->AddComponent<RateUsPanelMiddle>();

    GameObject* bg = GameObject::Create("Background", canvas->GetTransform());
    RectTransform::Of(*bg).StretchToParent();
    auto* bgImage = bg->AddComponent<engine::Image>();
    bgImage->SetColor(Color(0, 0, 0, 0));
    panel->_bg = bgImage;
    panel->_titleText = CentredText(*canvas, "Title", 220, 180, 96);
    panel->_reviewText = CentredText(*canvas, "ReviewText", 0, 160, 72);
    panel->_yesButton = LabelledButton(*canvas, "YesButton", "Yes", -230, Color(0.20f, 0.70f, 0.35f, 1));
    panel->_noButton = LabelledButton(*canvas, "NoButton", "No", 230, Color(0.55f, 0.55f, 0.60f, 1));

    auto* review = root.AddComponent<ZorvatReview>();
    review->RateUsPanel = panel;
    engine::Ref<ZorvatReview> reviewRef(review);
    panel->_yesButton->OnClick().Add([reviewRef] {
      if (reviewRef) reviewRef->OnYesButtonClicked();
    });
    panel->_noButton->OnClick().Add([reviewRef] {
      if (reviewRef) reviewRef->OnNoButtonClicked();
    });
  });
}

void RateUs::Register(engine::Content& content) { content.AddPrefab(MakeTemplate()); }

void RateUs::InstallAdsGate() {
  AdsRateUsGate gate;
  gate.ShouldShowThisLevel = [] {
    ZorvatReview* review = ZorvatReview::Instance();
    return review && review->ShouldShowThisLevel();
  };
  gate.Show = [] {
    if (ZorvatReview* review = ZorvatReview::Instance()) review->Show();
  };
  ZorvatAds::Instance().SetRateUsGate(std::move(gate));
}

}  // namespace zorvat

// The "GDPRCanvas" object template: the screens laid out for the 1080 × 1920 reference screen,
// with flat colours and the SDK's own English texts (the server's texts replace them).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/Content.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "sdk/ads/DebugPanelOptions.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/consent/Consent.h"
#include "sdk/consent/GDPR.h"
#include "sdk/consent/GDPRUI.h"
#include "sdk/consent/UIDeleteGDPR.h"
#include "sdk/consent/UIInitialGDPR.h"
#include "sdk/consent/UILearnMoreGDPR.h"
#include "sdk/consent/UILinkText.h"
#include "sdk/consent/UISettingsPanelGDPR.h"
#include "sdk/consent/UIToggleButton.h"
#include "sdk/consent/UIWarningGDPR.h"

namespace zorvat {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::RichText;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

// On the 1080 wide reference screen this leaves 60 at each side of the card.
constexpr float kCardWidth = 960;
// Leaves a margin of 50 inside each edge of the card, so centred content spans x from -430 to 430.
constexpr float kInnerWidth = 860;

const Color kDim{0, 0, 0, 0.6f};
const Color kCard{0.98f, 0.98f, 0.97f, 1};
const Color kInk{0.12f, 0.13f, 0.16f, 1};
const Color kPrimary{0.16f, 0.45f, 0.85f, 1};
const Color kSecondary{0.82f, 0.84f, 0.88f, 1};
const Color kToggleOn{0.20f, 0.68f, 0.36f, 1};
const Color kToggleOff{0.70f, 0.72f, 0.75f, 1};
const Color kBanner{0.14f, 0.16f, 0.22f, 0.95f};

// A child placed from the top centre of its parent: `top` is the distance from the parent's top edge.
GameObject* Place(Transform* parent, const std::string& name, float x, float top, Vector2 size, bool active = true) {
  GameObject* object = GameObject::Create(name, parent, active);
  RectTransform& rect = RectTransform::Of(*object);
  // Anchor and pivot are both the top centre, so `x` counts from the middle of the parent and the
  // object's own top edge is what gets positioned.
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta(size);
  // UI y grows upwards, so a distance down from the top is negative: `top` 60 becomes y -60.
  rect.SetAnchoredPosition({x, -top});
  return object;
}

GameObject* Stretch(Transform* parent, const std::string& name, bool active = true) {
  GameObject* object = GameObject::Create(name, parent, active);
  RectTransform& rect = RectTransform::Of(*object);
  // With the anchors in opposite corners the size is relative to the parent, so a size delta of
  // zero means exactly as large as the parent, also after the parent changes size.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return object;
}

// Raycasts are off by default so that a caption does not take the touch meant for the button under
// it. Texts with links switch them on afterwards.
RichText* Label(GameObject* object, const std::string& text, float size, TextAnchor alignment, const Color& color,
                bool raycast = false) {
  auto* label = object->AddComponent<RichText>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  label->SetColor(color);
  label->SetRaycastTarget(raycast);
  return label;
}

// Dark text at a fixed place on a card. `size` is the font size, while `width` and `height` give
// the box; without a width it fills the card's inner width.
RichText* Text(Transform* parent, const std::string& name, const std::string& text, float size, float top, float height,
               TextAnchor alignment = TextAnchor::UpperLeft, float width = kInnerWidth, float x = 0) {
  return Label(Place(parent, name, x, top, {width, height}), text, size, alignment, kInk);
}

// A button with a centred label; the click runs `onClick`.
engine::Button* MakeButton(Transform* parent, const std::string& name, const std::string& text, float top, Vector2 size,
                           const Color& color, std::function<void()> onClick, RichText** label = nullptr, float x = 0) {
  GameObject* object = Place(parent, name, x, top, size);
  object->AddComponent<engine::Image>()->SetColor(color);
  auto* button = object->AddComponent<engine::Button>();
  button->OnClick().Add(std::move(onClick));
  // The caption colour follows the brightness of the button. kPrimary sums to 0.16 + 0.45 + 0.85 =
  // 1.46 and gets white; kSecondary sums to 0.82 + 0.84 + 0.88 = 2.54 and gets dark ink. A new
  // button colour close to a sum of 2 should be checked by eye.
  RichText* caption = Label(Stretch(object->GetTransform(), name + "Label"), text, 42, TextAnchor::MiddleCenter,
                            color.r + color.g + color.b > 2 ? kInk : Color::White());
  // Callers that want to change the caption later ask for it here; the others pass nothing and the
  // text stays as built.
  if (label) *label = caption;
  return button;
}

// One pair is made per canvas build and handed to each toggle, instead of new sprites for each.
struct ToggleSprites {
  std::shared_ptr<engine::Sprite> on = engine::Sprite::Solid("gdpr toggle on", kToggleOn);
  std::shared_ptr<engine::Sprite> off = engine::Sprite::Solid("gdpr toggle off", kToggleOff);
};

// Builds the toggle in its off look. The click runs the screen's handler and nothing else, so the
// screen has to change the state and the toggle's picture follows from what the screen tells it.
UIToggleButton* MakeToggle(Transform* parent, const std::string& name, float x, float top, const ToggleSprites& sprites,
                           std::function<void()> onClick) {
  GameObject* object = Place(parent, name, x, top, {120, 64});
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(sprites.off);
  object->AddComponent<engine::Button>()->OnClick().Add(std::move(onClick));
  auto* toggle = object->AddComponent<UIToggleButton>();
  // The toggle component needs the image and both sprites to be able to change its look, so all
  // three must be set here.
  toggle->Base = image;
  toggle->TurnedOnSprite = sprites.on;
  toggle->TurnedOffSprite = sprites.off;
  return toggle;
}

// A full-screen screen: a dim layer that keeps touches from the game, and a centred card.
struct Screen {
  GameObject* root;
  Transform* card;
};

Screen MakeScreen(Transform* canvas, const std::string& name, float cardHeight) {
  // The root starts inactive while the card and its children are active below it. Activating the
  // root alone therefore shows the whole screen.
  GameObject* root = Stretch(canvas, name, false);
  root->AddComponent<engine::Image>()->SetColor(kDim);
  GameObject* card = GameObject::Create(name + "Card", root->GetTransform());
  RectTransform& rect = RectTransform::Of(*card);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // Centred with a fixed size; the height must hold the lowest element, because nothing here grows
  // the card to fit its content.
  rect.SetSizeDelta({kCardWidth, cardHeight});
  rect.SetAnchoredPosition({0, 0});
  card->AddComponent<engine::Image>()->SetColor(kCard);
  return {root, card->GetTransform()};
}

// Turns a screen's method into a click handler. `T` is deduced from both arguments, so the handler
// must be declared in the screen's own class: a pointer to an inherited method has the base
// class's type and would not compile.
template <class T>
std::function<void()> Call(T* screen, void (T::*handler)()) {
  engine::Ref<T> ref(screen);
  return [ref, handler] {
    // Tested at each click, so a handler that outlives its screen does nothing instead of calling
    // into a destroyed object.
    if (ref) (ref.Get()->*handler)();
  };
}

// Builds the first screen: title, description, three rows of toggle, text and link button, and the
// start button. The rows come from a table, so a change to the row layout is made once.
UIInitialGDPR* BuildInitial(Transform* canvas, const ToggleSprites& sprites) {
  Screen s = MakeScreen(canvas, "GDPRInitialScreen", 1500);
  auto* screen = s.root->AddComponent<UIInitialGDPR>();
  screen->TitleText = Text(s.card, "InitialTitle", "Welcome to [REPLACE_GAME_NAME]", 60, 60, 150, TextAnchor::UpperCenter);
  screen->DescText = Text(s.card, "InitialDesc",
                          "Before you play, please tell us how we and our partners may use your data. You can change "
                          "your choice at any time in the privacy settings.",
                          38, 230, 260);
  // `field` and `toggle` point at members of the new screen, and the loop stores the built widgets
  // through them. The other two are the handlers for the row's toggle and for its link button.
  struct Row {
    const char* name;
    const char* text;
    const char* link;
    engine::Ref<RichText>* field;
    engine::Ref<UIToggleButton>* toggle;
    void (UIInitialGDPR::*onToggle)();
    void (UIInitialGDPR::*onLink)();
  };
  // The order here is the order from top to bottom. The last row is about age and the terms of
  // use, although its text field and both handlers carry "Analytics" in their names.
  const Row rows[] = {
      {"Privacy", "I have read and accept the Privacy Policy.", "Privacy Policy", &screen->RowPrivacyText,
       &screen->VeskPrivacyToggle, &UIInitialGDPR::OnTogglePrivacy, &UIInitialGDPR::OnPrivacyPolicyButton},
      {"Ads", "Show me ads that match my interests (optional).", "About ads", &screen->RowAdvertisingText,
       &screen->AdsToggle, &UIInitialGDPR::OnToggleAds, &UIInitialGDPR::OnAdLinkButton},
      {"Age", "I am 16 or older and accept the Terms of Use.", "Terms of Use", &screen->RowAnalyticsText,
       &screen->AgeToggle, &UIInitialGDPR::OnToggleAnalytics, &UIInitialGDPR::OnAnalyticsButton},
  };
  // The rows start at 540, 770 and 1000. The last link button ends at 1000 + 110 + 64 = 1174,
  // which leaves it clear of the start button at 1300; a fourth row would not fit.
  float top = 540;
  for (const Row& row : rows) {
    // Gives names such as "InitialPrivacyToggle", "InitialPrivacyText" and "InitialPrivacyLink".
    // The toggle spans x from -430 to -310 and the text from -260 to 420, so they do not overlap.
    std::string name = std::string("Initial") + row.name;
    *row.toggle = MakeToggle(s.card, name + "Toggle", -370, top, sprites, Call(screen, row.onToggle));
    *row.field = Text(s.card, name + "Text", row.text, 38, top - 6, 110, TextAnchor::UpperLeft, 680, 80);
    // The link sits under the row's text, with its right edge at 250 + 180 = 430, the edge of the
    // card's inner width.
    MakeButton(s.card, name + "Link", row.link, top + 110, {360, 64}, kSecondary, Call(screen, row.onLink), nullptr, 250);
    top += 230;
  }
  RichText* accept = nullptr;
  // The button itself is kept as well as its caption, so the screen can reach both.
  screen->StartButton = MakeButton(s.card, "InitialStartButton", "Start playing", 1300, {600, 130}, kPrimary,
                                   Call(screen, &UIInitialGDPR::OnAcceptButton), &accept);
  screen->AcceptButtonText = accept;
  return screen;
}

// Builds both screens that have a title, a description and two buttons. `T` must offer the same
// field names and the two click handlers used here; a missing one is a compile error.
template <class T>
T* BuildWarningLike(Transform* canvas, const std::string& prefix, const char* title, const char* desc, const char* accept,
                    const char* cancel) {
  // The prefix names everything: "GDPRWarning" gives "GDPRWarningScreen" and
  // "GDPRWarningAcceptButton". Changing it renames the objects for whoever looks them up by name.
  Screen s = MakeScreen(canvas, prefix + "Screen", 1000);
  auto* screen = s.root->AddComponent<T>();
  screen->TitleText = Text(s.card, prefix + "Title", title, 56, 60, 140, TextAnchor::UpperCenter);
  screen->DescText = Text(s.card, prefix + "Desc", desc, 38, 220, 420);
  RichText* back = nullptr;
  RichText* confirm = nullptr;
  // Mind the pairing with the fields below: the accept button's caption goes to `BackButtonText`
  // and the cancel button's to `ConfirmText`.
  MakeButton(s.card, prefix + "AcceptButton", accept, 680, {700, 120}, kPrimary, Call(screen, &T::OnAcceptButtonClicked),
             &back);
  MakeButton(s.card, prefix + "CancelButton", cancel, 830, {700, 100}, kSecondary,
             Call(screen, &T::OnCancelButtonClicked), &confirm);
  screen->BackButtonText = back;
  screen->ConfirmText = confirm;
  return screen;
}

// The settings screen for a user who does not share data. It offers a toggle to switch sharing on,
// two data requests and a save button, and its description contains a link.
UISettingsPanelGDPR* BuildSettingsOff(Transform* canvas, const ToggleSprites& sprites) {
  Screen s = MakeScreen(canvas, "GDPRSettingsOffScreen", 1400);
  auto* screen = s.root->AddComponent<UISettingsPanelGDPR>();
  screen->TitleText = Text(s.card, "SettingsOffTitle", "Privacy settings", 56, 60, 120, TextAnchor::UpperCenter);
  RichText* desc = Text(s.card, "SettingsOffDesc",
                        "You are not sharing data for advertising. Switch it on to support the game with ads that "
                        "match your interests. <link=\"consent\"><color=#2A73D9>How we use data</color></link>",
                        38, 200, 300);
  // `Text` builds labels that ignore touches, so without this a tap on the link would not reach
  // the text.
  desc->SetRaycastTarget(true);
  auto* links = desc->GetGameObject()->AddComponent<UIRichTextLinks>();
  // The handler holds a reference that is tested before use, as `Call` does; it is written out
  // because link handlers take an argument.
  engine::Ref<UISettingsPanelGDPR> ref(screen);
  // The id is ignored, so whichever link is tapped in this text does the same thing.
  links->OnLinkClicked = [ref](const std::string&) {
    if (ref) ref->OnLinkText();
  };
  screen->DescText = desc;
  // Same columns as the rows of the first screen: the toggle on the left and its text from x -260
  // to 420.
  screen->AdvertisingToggle = MakeToggle(s.card, "SettingsOffAdsToggle", -370, 560, sprites,
                                         Call(screen, &UISettingsPanelGDPR::OnToggleAdvertising));
  screen->AdvertisingToggleText =
      Text(s.card, "SettingsOffAdsText", "Personalised advertising", 40, 570, 80, TextAnchor::UpperLeft, 680, 80);
  RichText* access = nullptr;
  RichText* remove = nullptr;
  RichText* save = nullptr;
  MakeButton(s.card, "SettingsOffAccessButton", "Access or modify my data", 720, {700, 100}, kSecondary,
             Call(screen, &UISettingsPanelGDPR::OnAccessOrModifyButton), &access);
  MakeButton(s.card, "SettingsOffDeleteButton", "Delete my data", 850, {700, 100}, kSecondary,
             Call(screen, &UISettingsPanelGDPR::OnDeleteMyDataButton), &remove);
  MakeButton(s.card, "SettingsOffSaveButton", "Save my choice", 1180, {600, 130}, kPrimary,
             Call(screen, &UISettingsPanelGDPR::OnSaveButton), &save);
  // The captions are kept so that the built-in English texts can be replaced.
  screen->AccessOrModifyText = access;
  screen->DeleteMyDataText = remove;
  screen->ButtonText = save;
  return screen;
}

// The settings screen for a user who shares data. It has no toggle: sharing is stopped through the
// link in the text, and the one button carries the caption "Close" while running `OnSaveButton`.
UISettingsPanelGDPROn* BuildSettingsOn(Transform* canvas) {
  Screen s = MakeScreen(canvas, "GDPRSettingsOnScreen", 1200);
  auto* screen = s.root->AddComponent<UISettingsPanelGDPROn>();
  screen->TitleText = Text(s.card, "SettingsOnTitle", "Privacy settings", 56, 60, 120, TextAnchor::UpperCenter);
  RichText* desc = Text(s.card, "SettingsOnDesc",
                        "You are sharing data so that the ads you see match your interests. "
                        "<link=\"withdraw\"><color=#2A73D9>Stop sharing</color></link>",
                        38, 200, 620);
  desc->SetRaycastTarget(true);
  auto* links = desc->GetGameObject()->AddComponent<UIRichTextLinks>();
  engine::Ref<UISettingsPanelGDPROn> ref(screen);
  // Unlike on the other settings screen, the id is passed on. For the built-in text it is
  // "withdraw", as written in the link tag, so the tag and the handler have to agree on it.
  links->OnLinkClicked = [ref](const std::string& id) {
    if (ref) ref->OnHyperLinkClicked(id);
  };
  screen->DescText = desc;
  RichText* save = nullptr;
  MakeButton(s.card, "SettingsOnSaveButton", "Close", 1000, {600, 130}, kPrimary,
             Call(screen, &UISettingsPanelGDPROn::OnSaveButton), &save);
  screen->ButtonText = save;
  return screen;
}

// Explains how to have data deleted; it sends nothing itself, and its single button runs the close
// handler.
UIDeleteGDPR* BuildDelete(Transform* canvas) {
  Screen s = MakeScreen(canvas, "GDPRDeleteScreen", 1000);
  auto* screen = s.root->AddComponent<UIDeleteGDPR>();
  screen->TitleText = Text(s.card, "DeleteTitle", "Delete my data", 56, 60, 120, TextAnchor::UpperCenter);
  RichText* desc = Text(s.card, "DeleteDesc",
                        "To have your data deleted, write to us with the id shown in the game's settings. We answer "
                        "within 30 days.",
                        38, 200, 500);
  desc->SetRaycastTarget(true);
  // The built-in text contains no link. The wiring is there for a text set later, whose link ids
  // then reach `OnLinkClicked`.
  auto* links = desc->GetGameObject()->AddComponent<UIRichTextLinks>();
  engine::Ref<UIDeleteGDPR> ref(screen);
  links->OnLinkClicked = [ref](const std::string& id) {
    if (ref) ref->OnLinkClicked(id);
  };
  screen->DescText = desc;
  RichText* back = nullptr;
  MakeButton(s.card, "DeleteCloseButton", "Back", 800, {600, 120}, kPrimary, Call(screen, &UIDeleteGDPR::OnCloseButton),
             &back);
  screen->BackButtonText = back;
  return screen;
}

UISupportBannerGDPR* BuildSupportBanner(Transform* canvas) {
  // A strip at the top, so the game stays playable under it.
  GameObject* root = GameObject::Create("GDPRSupportBanner", canvas, false);
  RectTransform& rect = RectTransform::Of(*root);
  // Anchored to both top corners, so the strip takes the parent's full width, while the size delta
  // gives it a fixed height of 160. It does not use `MakeScreen`, which would add the dim layer
  // over the game.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, 160});
  rect.SetAnchoredPosition({0, 0});
  root->AddComponent<engine::Image>()->SetColor(kBanner);
  auto* banner = root->AddComponent<UISupportBannerGDPR>();
  GameObject* text = GameObject::Create("SupportBannerText", root->GetTransform());
  RectTransform& textRect = RectTransform::Of(*text);
  textRect.SetAnchors({0, 0}, {1, 1});
  textRect.SetOffsetMin({40, 0});
  // Keeps the text clear of the buttons. The privacy button's left edge lies 140 + 240 = 380 from
  // the right, so 420 leaves a gap of 40.
  textRect.SetOffsetMax({-420, 0});
  banner->Text = Label(text, UISupportBannerGDPR::kDefaultText, 36, TextAnchor::MiddleLeft, Color::White());
  // Places a button from the right edge, centred vertically: `right` is the distance between the
  // two right edges. This keeps the buttons in the corner whatever the width of the banner.
  auto place = [root](const std::string& name, float right, float width) {
    GameObject* object = GameObject::Create(name, root->GetTransform());
    RectTransform& r = RectTransform::Of(*object);
    r.SetAnchors({1, 0.5f}, {1, 0.5f});
    r.SetPivot({1, 0.5f});
    r.SetSizeDelta({width, 100});
    r.SetAnchoredPosition({-right, 0});
    return object;
  };
  GameObject* privacy = place("SupportBannerPrivacyButton", 140, 240);
  privacy->AddComponent<engine::Image>()->SetColor(kPrimary);
  privacy->AddComponent<engine::Button>()->OnClick().Add(Call(banner, &UISupportBannerGDPR::OnPrivacyButton));
  Label(Stretch(privacy->GetTransform(), "SupportBannerPrivacyLabel"), "Privacy", 36, TextAnchor::MiddleCenter,
        Color::White());
  // Covers 30 to 130 from the right edge, which leaves 10 between it and the privacy button at
  // 140.
  GameObject* close = place("SupportBannerCloseButton", 30, 100);
  close->AddComponent<engine::Image>()->SetColor(kSecondary);
  close->AddComponent<engine::Button>()->OnClick().Add(Call(banner, &UISupportBannerGDPR::OnCloseButton));
  Label(Stretch(close->GetTransform(), "SupportBannerCloseLabel"), "X", 40, TextAnchor::MiddleCenter, kInk);
  return banner;
}

// Returns nothing, since `BuildCanvas` stores no reference to this screen in `GDPRUI`. It exists
// as an inactive child of the canvas like the others.
void BuildLearnMore(Transform* canvas) {
  Screen s = MakeScreen(canvas, "GDPRLearnMoreScreen", 1500);
  auto* screen = s.root->AddComponent<UILearnMoreGDPR>();
  screen->GameTitle = Text(s.card, "LearnMoreTitle", "[REPLACE_GAME_NAME] and your data", 56, 60, 140,
                           TextAnchor::UpperCenter);
  screen->DescText = Text(s.card, "LearnMoreDesc", "We and our partners use data to:", 38, 220, 100);
  // The three rows are 100 high and 110 apart, so a longer text has to fit its own box or it runs
  // into the next row.
  screen->Row1Text = Text(s.card, "LearnMoreRow1", "- keep the game running and fix faults", 38, 330, 100);
  screen->Row2Text = Text(s.card, "LearnMoreRow2", "- show ads that match your interests", 38, 440, 100);
  screen->Row3Text = Text(s.card, "LearnMoreRow3", "- learn how players enjoy the game", 38, 550, 100);
  screen->Desc2Text = Text(s.card, "LearnMoreDesc2", "You decide what you share.", 38, 680, 200);
  RichText* accept = nullptr;
  // Both buttons of this screen run the same handler; they differ in caption and look.
  MakeButton(s.card, "LearnMoreAcceptButton", "Choose what I share", 1130, {700, 120}, kPrimary,
             Call(screen, &UILearnMoreGDPR::OnPrivacySettingsButton), &accept);
  screen->AcceptButtonText = accept;
  // No caption pointer is asked for, so the screen has no field through which to replace this
  // text.
  MakeButton(s.card, "LearnMorePrivacySettingsButton", "Privacy settings", 1290, {700, 100}, kSecondary,
             Call(screen, &UILearnMoreGDPR::OnPrivacySettingsButton));
}

// Builds the short form with two toggles. Only the toggles are handed to the screen; the title,
// row texts and captions are not stored, so they stay in the built-in English.
void BuildFirstConsent(Transform* canvas, const ToggleSprites& sprites) {
  Screen s = MakeScreen(canvas, "GDPRFirstConsentScreen", 1000);
  auto* screen = s.root->AddComponent<UIFirstConsentGDPR>();
  Text(s.card, "FirstConsentTitle", "Your choices", 56, 60, 120, TextAnchor::UpperCenter);
  screen->AdvertisingToggle = MakeToggle(s.card, "FirstConsentAdsToggle", -370, 240, sprites,
                                         Call(screen, &UIFirstConsentGDPR::OnToggleAdvertising));
  Text(s.card, "FirstConsentAdsText", "Personalised advertising", 40, 250, 80, TextAnchor::UpperLeft, 680, 80);
  screen->AnalyticsToggle = MakeToggle(s.card, "FirstConsentAnalyticsToggle", -370, 380, sprites,
                                       Call(screen, &UIFirstConsentGDPR::OnToggleAnalytics));
  Text(s.card, "FirstConsentAnalyticsText", "Analytics", 40, 390, 80, TextAnchor::UpperLeft, 680, 80);
  MakeButton(s.card, "FirstConsentSaveButton", "Save my choice", 650, {600, 120}, kPrimary,
             Call(screen, &UIFirstConsentGDPR::OnSaveButton));
  MakeButton(s.card, "FirstConsentBackButton", "Back", 810, {600, 100}, kSecondary,
             Call(screen, &UIFirstConsentGDPR::OnBackButton));
}

// Runs for each instance of the template and builds the whole tree under the given root. The
// canvas and scaler come first, then `GDPRUI`, and then the screens, which are wired into it one
// by one.
void BuildCanvas(GameObject& root) {
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  // Above the game's own canvases.
  canvas->SetSortingOrder(1000);
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // This is what makes the fixed numbers in the builders work: they are units of a 1080 by 1920
  // screen and are scaled to the real one.
  scaler->SetReferenceResolution({1080, 1920});
  Transform* t = root.GetTransform();
  ToggleSprites sprites;
  // The screen fields are filled in after the component has been added, so code that runs during
  // `AddComponent` would find them still empty.
  auto* ui = root.AddComponent<GDPRUI>();
  ui->InitialScreen = BuildInitial(t, sprites);
  // The screen type is named explicitly, because no argument lets the compiler deduce it.
  ui->WarningScreen = BuildWarningLike<UIWarningGDPR>(
      t, "GDPRWarning", "Are you sure?",
      "Without data sharing you will still see ads, but they will not match your interests, and they help us less "
      "to keep the game free.",
      "Continue without sharing", "Review my choices");
  ui->LastScreen = BuildWarningLike<UIDidNotSharePanelGDPR>(
      t, "GDPRLast", "You are not sharing data",
      "We respect your choice. You can change it at any time from the banner or the privacy settings.", "OK",
      "Change my mind");
  ui->SettingsPanelOff = BuildSettingsOff(t, sprites);
  ui->SettingsPanelOn = BuildSettingsOn(t);
  ui->DeletePanel = BuildDelete(t);
  ui->SupportBanner = BuildSupportBanner(t);
  // These last two screens are not assigned to a `GDPRUI` field, so they cannot be reached through
  // one.
  BuildLearnMore(t);
  BuildFirstConsent(t, sprites);
}

}  // namespace

// Registers the builder itself and not a finished object, under the same name that is later passed
// to `Instantiate`.
void Consent::AddGDPRCanvasTemplate(engine::Content& content) { content.AddPrefab(kCanvasTemplateName, &BuildCanvas); }

void Consent::InstallSeams() {
  // The ads side gets a function to ask, not a value, because the result does not exist yet at
  // start-up and can change when the user chooses again.
  ZorvatAds::Instance().SetConsentSource([]() -> std::optional<AdsConsentResult> {
    const auto& result = GDPR::Instance().SessionConsentResult;
    // No value means that the flow has not ended, which is different from a refusal.
    if (!result) return std::nullopt;
    return AdsConsentResult{result->NeedsConsent, result->AdsConsent};
  });
  DebugPanelOptions::SetConsentSettingsOpener([] {
    // Looked up at the time of the call, so it does nothing while no canvas is registered and
    // works once one is.
    if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateSettingsPanel();
  });
}

}  // namespace zorvat

// The consent screens driven by taps, as a player would: toggles, the screen flow, the settings
// panels, links, texts from the stored localisation.
#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/consent/ConsentTestFixture.h"
#include "sdk/consent/GDPRTexts.h"
#include "sdk/consent/UIInitialGDPR.h"
#include "sdk/consent/UILinkText.h"
#include "sdk/consent/UIDeleteGDPR.h"
#include "sdk/consent/UISettingsPanelGDPR.h"
#include "sdk/consent/UIWarningGDPR.h"

namespace zorvat {
namespace {

using testing::ConsentTest;
using testing::PeerPaths;

// Starts each test on the initial screen, with consent needed and none recorded. The tests then
// move on by taps or by calling GDPRUI directly.
class ConsentScreens : public ConsentTest {
 protected:
  void SetUp() override {
    MakeCanvas();
    StartFlow(Answer(false, true, false));
    ASSERT_TRUE(Shown());
  }
  // A tap on a covered or hidden button fails the test, so each tap also checks that the expected
  // screen is in front.
  void Tap(const char* name) { EXPECT_TRUE(ui.Tap(name)) << name << " is not on top"; }
  bool StartEnabled() { return ui.FindButton("InitialStartButton")->IsInteractable(); }
  std::string SetConsentBody() {
    // EXPECT is used because gtest's ASSERT macros cannot return from a function with a result. If
    // no body arrived, the empty string makes the caller's search fail instead of calling back()
    // on an empty vector.
    EXPECT_TRUE(WaitForSetConsent());
    auto bodies = Bodies(PeerPaths::SetConsent);
    return bodies.empty() ? std::string() : bodies.back();
  }
  // Names come out in the order of this list, not in the order of opening, and the support banner
  // counts as a screen. Comparing the whole vector therefore also proves that the other listed
  // screens are closed.
  std::vector<std::string> VisibleScreens() const {
    std::vector<std::string> out;
    for (const char* name : {"GDPRInitialScreen", "GDPRWarningScreen", "GDPRLastScreen", "GDPRSettingsOffScreen",
                             "GDPRSettingsOnScreen", "GDPRDeleteScreen", "GDPRSupportBanner"}) {
      if (ui.IsVisible(name)) out.push_back(name);
    }
    return out;
  }
};

TEST_F(ConsentScreens, StartNeedsPrivacyAndAgeWhateverTheAdsToggle) {
  EXPECT_FALSE(StartEnabled());
  Tap("InitialPrivacyToggle");
  EXPECT_FALSE(StartEnabled());
  Tap("InitialAdsToggle");
  EXPECT_FALSE(StartEnabled());  // privacy on, age off
  // The tap reaches the disabled button and must have no effect: no result, and the screen stays
  // up.
  Tap("InitialStartButton");
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(Shown());
  Tap("InitialAgeToggle");
  EXPECT_TRUE(StartEnabled());
  // Switching a required toggle off again has to disable the button, so the check runs on each
  // change and not just once.
  Tap("InitialPrivacyToggle");
  EXPECT_FALSE(StartEnabled());
}

TEST_F(ConsentScreens, AcceptWithAdsOnGivesFullConsent) {
  Tap("InitialPrivacyToggle");
  Tap("InitialAgeToggle");
  Tap("InitialAdsToggle");
  Tap("InitialStartButton");
  EXPECT_EQ(results, (std::vector<SessionConsentResult>{{true, true}}));
  // With ads on there is no warning, no last screen and no banner.
  EXPECT_TRUE(VisibleScreens().empty());
  EXPECT_NE(SetConsentBody().find(R"("ac":true)"), std::string::npos);
  EXPECT_EQ(GaveConsentValues(), std::vector<std::string>{"1"});
}

TEST_F(ConsentScreens, AdsOffLeadsThroughWarningAndLastScreenToRefusalAndTheBanner) {
  Tap("InitialPrivacyToggle");
  Tap("InitialAgeToggle");
  Tap("InitialStartButton");
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRWarningScreen"});
  // The initial screen passes its choice on as flags: ads refused, analytics given, not a first
  // consent.
  auto* warning = GDPRUI::Registered()->WarningScreen.Get();
  EXPECT_FALSE(warning->AdConsentGiven);
  EXPECT_TRUE(warning->AnalyticConsentGiven);
  EXPECT_FALSE(warning->IsForFirstConsent);
  // Reaching the warning is not yet a refusal; the result appears only after the last screen is
  // accepted.
  EXPECT_TRUE(results.empty());
  Tap("GDPRWarningAcceptButton");
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRLastScreen"});
  Tap("GDPRLastAcceptButton");
  EXPECT_EQ(results, (std::vector<SessionConsentResult>{{true, false}}));
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRSupportBanner"});
  // The closing brace in the pattern also pins "ac" as the last field of the body.
  EXPECT_NE(SetConsentBody().find(R"("ac":false})"), std::string::npos);
  EXPECT_EQ(GaveConsentValues(), std::vector<std::string>{"0"});

  // The banner leads to the consent-off settings; switching ads on there and saving gives consent.
  Tap("SupportBannerPrivacyButton");
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRSettingsOffScreen"});
  Tap("SettingsOffAdsToggle");
  Tap("SettingsOffSaveButton");
  EXPECT_TRUE(VisibleScreens().empty());
  // Two requests in total: the earlier refusal and the consent just saved.
  EXPECT_TRUE(WaitForSetConsent(2));
  EXPECT_EQ(results.size(), 1u);  // the continuation ran once
  EXPECT_EQ(GDPR::Instance().SessionConsentResult, (SessionConsentResult{true, true}));
}

TEST_F(ConsentScreens, CancelOnTheWarningOpensTheSettingsWhoseToggleStartsOff) {
  Tap("InitialPrivacyToggle");
  Tap("InitialAgeToggle");
  Tap("InitialStartButton");
  Tap("GDPRWarningCancelButton");
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRSettingsOffScreen"});
  Tap("SettingsOffSaveButton");  // ads still off: the warning again, now for a first consent
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRWarningScreen"});
  EXPECT_TRUE(GDPRUI::Registered()->WarningScreen->IsForFirstConsent);
  // Back on the initial screen the toggles were switched off when it closed.
  GDPRUI::Registered()->ActivateInitialScreen();
  // A screen opened by a direct call gets one step of the game before it is checked.
  game.Step();
  EXPECT_FALSE(GDPRUI::Registered()->InitialScreen->VeskPrivacyToggle->State);
  EXPECT_FALSE(StartEnabled());
}

TEST_F(ConsentScreens, ConsentOnPanelSavesWithAndWithoutALinkClick) {
  Tap("InitialPrivacyToggle");
  Tap("InitialAgeToggle");
  Tap("InitialAdsToggle");
  Tap("InitialStartButton");
  GDPRUI::Registered()->ActivateSettingsPanel();
  game.Step();
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRSettingsOnScreen"});
  // Saving without a link click only closes the panel, so the consent given earlier stands and the
  // panel can be opened again below.
  Tap("SettingsOnSaveButton");
  EXPECT_TRUE(VisibleScreens().empty());

  GDPRUI::Registered()->ActivateSettingsPanel();
  game.Step();
  std::string before = ui.Text("SettingsOnDesc");
  game.Tap(LinkPoint("SettingsOnDesc", "withdraw"));
  EXPECT_TRUE(GDPRUI::Registered()->SettingsPanelOn->_isHyperLinkClicked);
  // The fallback wording shows up because no usable texts are stored under kHyperlinkTextKey in
  // this test.
  EXPECT_EQ(ui.Text("SettingsOnDesc"), before + UISettingsPanelGDPROn::kFallbackDescSuffix);
  EXPECT_EQ(ui.Text("SettingsOnSaveButtonLabel"), "Save my choice");
  // The same button that closed the panel before now opens the warning, because the link click set
  // the flag.
  Tap("SettingsOnSaveButton");
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRWarningScreen"});
  EXPECT_FALSE(GDPRUI::Registered()->WarningScreen->AdConsentGiven);
  // Closed and opened again: the flag is cleared and the editor text is back, not appended twice.
  GDPRUI::Registered()->ActivateSettingsPanel();
  game.Step();
  EXPECT_FALSE(GDPRUI::Registered()->SettingsPanelOn->_isHyperLinkClicked);
  EXPECT_EQ(ui.Text("SettingsOnDesc"), before);
}

TEST_F(ConsentScreens, LinkClickTakesTheStoredSecondPhaseTextsOrLogsWhenUnreadable) {
  // Consent has to be given first, since ActivateSettingsPanel then opens the consent-on panel
  // that holds the link.
  GDPR::Instance().GiveConsent(true);
  PreferencesStorage::Instance().SetString(
      GDPRTexts::kHyperlinkTextKey,
      R"({"privacy_desc":"Du teilst Daten.","privacy_desc_2":"Zum Beenden speichern.","privacy_button_second_phase":"Speichern"})");
  GDPRUI::Registered()->ActivateSettingsPanel();
  game.Step();
  game.Tap(LinkPoint("SettingsOnDesc", "withdraw"));
  // The description is "privacy_desc", three line breaks and "privacy_desc_2", and it replaces the
  // old text instead of being appended to it.
  EXPECT_EQ(ui.Text("SettingsOnDesc"), "Du teilst Daten.\n\n\nZum Beenden speichern.");
  EXPECT_EQ(ui.Text("SettingsOnSaveButtonLabel"), "Speichern");

  // Closing the panel clears the click flag in OnDisable; with the flag still set, the next link
  // click would return early and the broken texts would not be read.
  GDPRUI::Registered()->DeactivateAllScreens();
  PreferencesStorage::Instance().SetString(GDPRTexts::kHyperlinkTextKey, "{broken");
  GDPRUI::Registered()->ActivateSettingsPanel();
  game.Step();
  // Read after reopening, so it holds the restored text and not the German one from the first
  // click.
  std::string before = ui.Text("SettingsOnDesc");
  game.Tap(LinkPoint("SettingsOnDesc", "withdraw"));
  EXPECT_EQ(ui.Text("SettingsOnDesc"), before + UISettingsPanelGDPROn::kFallbackDescSuffix);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "Zorvat/OnHyperLinkClicked"));
}

TEST_F(ConsentScreens, PrivacySiteButtonsOpenTheirPagesThroughTheOpener) {
  Tap("InitialPrivacyLink");
  Tap("InitialAdsLink");
  Tap("InitialAgeLink");
  GDPRUI::Registered()->ActivateSettingsPanel();
  game.Step();
  game.Tap(LinkPoint("SettingsOffDesc", "consent"));
  Tap("SettingsOffAccessButton");
  // The order follows the taps. The consent page appears twice, once from the initial screen's ads
  // link and once from the link in the settings description.
  EXPECT_EQ(opener->opened,
            (std::vector<std::string>{"https://privacy.example.com/privacy", "https://privacy.example.com/consent",
                                      "https://privacy.example.com/terms", "https://privacy.example.com/consent",
                                      "https://privacy.example.com/request"}));
  Tap("SettingsOffDeleteButton");
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRDeleteScreen"});
  Tap("DeleteCloseButton");
  EXPECT_EQ(VisibleScreens(), std::vector<std::string>{"GDPRSettingsOffScreen"});
}

TEST_F(ConsentScreens, HostileLinkIdsOnTheDeletePanelAreNeverOpened) {
  // Each link id is paired with whether it should reach the opener. The refused ones cover other
  // schemes as well as https addresses carrying shell characters.
  const std::pair<const char*, bool> links[] = {
      {"javascript:alert(document.cookie)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;package=com.evil;end", false},
      {"https://x.example.com/$(reboot)", false},
      {"https://x.example.com/a;rm -rf ~", false},
      {"market://details?id=com.evil", false},
      {"mailto:privacy@example.com", true},
      {"https://privacy.example.com/delete", true},
  };
  GDPRUI::Registered()->ActivateDeleteScreen();
  game.Step();
  for (auto [id, opens] : links) {
    opener->opened.clear();
    // The id is written straight into the markup of the open panel, as a server text could do, and
    // the tap then goes to that link.
    ui.FindText("DeleteDesc")->SetText(std::string("Write to <link=\"") + id + "\">us</link> please");
    game.Tap(LinkPoint("DeleteDesc", id));
    // An accepted id must arrive unchanged and exactly once, so the whole list is compared and not
    // just its size.
    EXPECT_EQ(opener->opened, opens ? std::vector<std::string>{id} : std::vector<std::string>{}) << id;
  }
}

TEST_F(ConsentScreens, UILinkTextOpensOnlySafeAddresses) {
  engine::GameObject* object = engine::GameObject::Create("Link", canvas->GetTransform());
  // The text is added before the link component, whose Awake looks for it on the same object;
  // without a text, OnLinkClicked returns and opens nothing.
  auto* text = object->AddComponent<engine::RichText>();
  auto* link = object->AddComponent<UILinkText>();
  // std::pair deduces const char* for both literals despite their different lengths, which gives
  // the braced list a single element type to loop over.
  for (auto [address, opens] : {std::pair{"https://privacy.example.com", true}, std::pair{"file:///x", false}}) {
    opener->opened.clear();
    text->SetText(address);
    link->OnLinkClicked();
    EXPECT_EQ(opener->opened.size(), opens ? 1u : 0u) << address;
  }
}

}  // namespace
}  // namespace zorvat

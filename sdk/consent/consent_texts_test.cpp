// The screens' texts from the stored localisation: field or editor text, line-break marks, the
// game-name mark, and stored data that cannot be read.
#include <gtest/gtest.h>

#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/consent/ConsentTestFixture.h"
#include "sdk/consent/UIDeleteGDPR.h"

namespace zorvat {
namespace {

using testing::ConsentWorld;

struct Shown {
  const char* text;  // the text object's name
  std::function<void(GDPRUI&)> open;
};

const Shown kScreens[] = {
    {"InitialTitle", [](GDPRUI& ui) { ui.ActivateInitialScreen(); }},
    {"InitialDesc", [](GDPRUI& ui) { ui.ActivateInitialScreen(); }},
    {"InitialStartButtonLabel", [](GDPRUI& ui) { ui.ActivateInitialScreen(); }},
    {"GDPRWarningTitle", [](GDPRUI& ui) { ui.ActivateWarningScreen(false, true, false); }},
    {"GDPRWarningAcceptButtonLabel", [](GDPRUI& ui) { ui.ActivateWarningScreen(false, true, false); }},
    {"GDPRLastDesc", [](GDPRUI& ui) { ui.ActivateLastScreen(false, true); }},
    {"SettingsOffDesc", [](GDPRUI& ui) { ui.ActivateSettingsPanel(); }},
    {"SettingsOffDeleteButtonLabel", [](GDPRUI& ui) { ui.ActivateSettingsPanel(); }},
    {"DeleteDesc", [](GDPRUI& ui) { ui.ActivateDeleteScreen(); }},
    {"SupportBannerText", [](GDPRUI& ui) { ui.ActivateSupportBanner(); }},
};

// Opens each screen in a fresh world with `stored` under "Zorvat.GDPR" (absent: nothing stored)
// and gives the text of each object of kScreens.
std::vector<std::string> TextsWith(const std::optional<std::string>& stored, std::string* log = nullptr) {
  std::vector<std::string> out;
  for (const Shown& screen : kScreens) {
    ConsentWorld w;
    if (stored) PreferencesStorage::Instance().SetString(Constants::GDPRPrefKey, *stored);
    w.MakeCanvas();
    screen.open(*GDPRUI::Registered());
    w.game.Step();
    out.push_back(w.ui.Text(screen.text));
    if (log && w.game.Log().Contains(engine::LogLevel::Error, "Zorvat/Start: Could not read")) *log += screen.text;
  }
  return out;
}

TEST(ConsentTexts, LocalisationTable) {
  const std::vector<std::string> editor = TextsWith(std::nullopt);
  EXPECT_EQ(editor[0], "Welcome to Hoops");  // the mark is replaced in the editor text too
  EXPECT_EQ(editor[9], UISupportBannerGDPR::kDefaultText);

  Json texts = {{"initial_text_title", "Willkommen bei [REPLACE_GAME_NAME]!"},
                {"initial_text_desc", "Zeile eins\\nZeile zwei\\r"},
                {"initial_text_accept_button", ""},
                {"warning_title", "Sicher?"},
                {"warning_accept_button", "Weiter"},
                {"warning_result_desc", "Du teilst nichts."},
                {"privacy_desc_off", "Aus."},
                {"delete_title", "Daten l\u00f6schen"},
                {"delete_desc", "Schreib <link=\"mailto:p@example.com\">uns</link>"},
                {"banner_desc", ""}};
  const std::vector<std::string> server = TextsWith(texts.dump());
  const std::vector<std::string> expected = {
      "Willkommen bei Hoops!", "Zeile eins\nZeile zwei\r", editor[2],  // empty field: the editor text
      "Sicher?",               "Weiter",                   "Du teilst nichts.",
      "Aus.",                  "Daten l\u00f6schen",       "Schreib uns",  // the link's markup is not shown
      UISupportBannerGDPR::kDefaultText};
  EXPECT_EQ(server, expected);

  // An answer without texts stores "null": the editor texts, no error.
  std::string log;
  EXPECT_EQ(TextsWith("null", &log), editor);
  EXPECT_EQ(log, "");
}

TEST(ConsentTexts, UnreadableStoredTextsKeepTheEditorTextsAndLogTheError) {
  const std::vector<std::string> editor = TextsWith(std::nullopt);
  for (const char* stored : {"{broken", "[1,2]", "\"text\""}) {
    std::string log;
    EXPECT_EQ(TextsWith(stored, &log), editor) << stored;
    EXPECT_NE(log.find("InitialTitle"), std::string::npos) << stored;
    EXPECT_NE(log.find("DeleteDesc"), std::string::npos) << stored;
  }
}

}  // namespace
}  // namespace zorvat

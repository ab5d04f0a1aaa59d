// The consent flow against a loopback consent service: outcomes, request bodies, failures.
#include <gtest/gtest.h>

#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/consent/ConsentTestFixture.h"
#include "sdk/consent/UIDeleteGDPR.h"

namespace zorvat {
namespace {

using testing::ConsentTest;
using testing::ConsentWorld;
using testing::StepUntilReal;
using testing::PeerPaths;
using testing::Reply;

// One server answer and the state the flow must reach from it: the continuation's result, whether
// a screen or the banner is up, and whether texts were stored.
struct Outcome {
  const char* name;
  Reply answer;
  std::optional<SessionConsentResult> result;  // absent: the flow waits for the user
  bool screen;
  bool banner;
  bool stored;
};

TEST(Consent, OutcomeTable) {
  using W = ConsentWorld;
  const std::string text = R"({"initial_text_title":"Hallo [REPLACE_GAME_NAME]"})";
  // By the row names, Answer's flags are recorded, needed and ads given. The result's first flag
  // follows "needed"; its second follows "ads given" when a choice is recorded and is true when
  // consent is neither recorded nor needed. The three failure rows give {true, false} like a
  // recorded refusal, but without the banner.
  const Outcome rows[] = {
      {"recorded, ads refused", W::Answer(true, true, false), SessionConsentResult{true, false}, false, true, false},
      {"recorded, ads given", W::Answer(true, true, true), SessionConsentResult{true, true}, false, false, false},
      {"recorded, not needed", W::Answer(true, false, false), SessionConsentResult{false, false}, false, true, false},
      {"needed, none recorded", W::Answer(false, true, false, text), std::nullopt, true, false, true},
      {"not needed", W::Answer(false, false, false), SessionConsentResult{false, true}, false, false, false},
      {"server error", Reply{500, "busy"}, SessionConsentResult{true, false}, false, false, false},
      {"undecryptable answer", Reply{200, "{}", true, Reply::Mangle::FlipByte}, SessionConsentResult{true, false}, false,
       false, false},
      {"not JSON", Reply{200, "<html>"}, SessionConsentResult{true, false}, false, false, false},
  };
  for (const Outcome& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a world of its own: the row that waits for the user leaves stored texts, and
    // the rows after it expect none.
    ConsentWorld w;
    w.MakeCanvas();
    w.StartFlow(row.answer);
    if (row.result) {
      ASSERT_EQ(w.results.size(), 1u);
      EXPECT_EQ(w.results[0], *row.result);
      EXPECT_EQ(GDPR::Instance().SessionConsentResult, row.result);
    } else {
      EXPECT_TRUE(w.results.empty());
      // While the screen waits for the user, the session result must stay absent rather than hold
      // a default.
      EXPECT_FALSE(GDPR::Instance().SessionConsentResult.has_value());
    }
    EXPECT_EQ(w.Shown(), row.screen);
    EXPECT_EQ(w.ui.IsVisible("GDPRSupportBanner"), row.banner);
    EXPECT_EQ(PreferencesStorage::Instance().HasKey(Constants::GDPRPrefKey), row.stored);
    EXPECT_EQ(w.ScreenShowEvents(), row.screen ? 1 : 0);
    // Fetching an answer must not send a choice back, not even when the answer holds a recorded
    // one.
    EXPECT_EQ(w.peer.CountOf(PeerPaths::SetConsent), 0u);
  }
}

TEST_F(ConsentTest, StoredTextsAreAll49KeysAndNullStaysNull) {
  MakeCanvas();
  StartFlow(Answer(false, true, false, R"({"lang":"de","banner_desc":"Unterstütze uns"})"));
  Json stored = Json::parse(PreferencesStorage::Instance().GetString(Constants::GDPRPrefKey));
  // The answer names two fields, yet all 49 keys are written, with "lang" first and unnamed ones
  // such as "delete_desc" as empty strings.
  ASSERT_EQ(stored.size(), 49u);
  EXPECT_EQ(stored.begin().key(), "lang");
  EXPECT_EQ(stored["lang"], "de");
  EXPECT_EQ(stored["banner_desc"], "Unterstütze uns");
  EXPECT_EQ(stored["delete_desc"], "");
  // A response without texts overwrites the stored object with the JSON text "null" instead of
  // leaving the old texts in place.
  GDPR::Instance().OnGetConsentSuccess(GetConsentResponse{true, false, false, std::nullopt});
  EXPECT_EQ(PreferencesStorage::Instance().GetString(Constants::GDPRPrefKey), "null");
}

TEST_F(ConsentTest, RequestBodiesAreExact) {
  MakeCanvas();
  StartFlow(Answer(false, true, false));
  ASSERT_EQ(Bodies(PeerPaths::GetConsent).size(), 1u);
  // The part both bodies share. They are compared as whole strings, so field order counts: "idfa"
  // comes first in both, and the set request adds "ac" at the end.
  const std::string base = R"("bundle_id":"com.test.game","locale":"DE","os":"android","app_version":"2.3.4",)"
                           R"("sdk_version":"3.0.6","device_id":"device-9","gdpr_version":"v3","vesk_id":"game-1")";
  EXPECT_EQ(Bodies(PeerPaths::GetConsent)[0], R"({"idfa":"ad-7",)" + base + "}");
  GDPR::Instance().GiveConsent(false);
  ASSERT_TRUE(WaitForSetConsent());
  // The set request takes the advertising id of the analytics record, not the one Start was given.
  EXPECT_EQ(Bodies(PeerPaths::SetConsent)[0], R"({"idfa":"ad-analytics",)" + base + R"(,"ac":false})");
  EXPECT_TRUE(StepUntilReal(game, [&] { return game.Log().Contains(engine::LogLevel::Info, "GDPRSetConsent success"); }));
}

TEST_F(ConsentTest, OnlyTheFirstChoiceRunsTheContinuationLaterOnesStillReachTheServer) {
  MakeCanvas();
  StartFlow(Answer(false, true, false));
  GDPR::Instance().GiveConsent(false);
  // The second choice contradicts the first on purpose: the continuation keeps {true, false}, the
  // session result moves on to {true, true}, and the reported values are "0" and then "1".
  GDPR::Instance().GiveConsent(true);
  ASSERT_TRUE(WaitForSetConsent(2));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (SessionConsentResult{true, false}));
  EXPECT_EQ(GDPR::Instance().SessionConsentResult, (SessionConsentResult{true, true}));
  EXPECT_EQ(GaveConsentValues(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(ConsentTest, FailuresOfTheSetRequestAreOnlyLogged) {
  MakeCanvas();
  StartFlow(Answer(false, true, false));
  peer.Route(PeerPaths::SetConsent, Reply{500, "down"});
  GDPR::Instance().GiveConsent(true);
  ASSERT_TRUE(WaitForSetConsent());
  EXPECT_TRUE(StepUntilReal(game, [&] { return game.Log().Contains(engine::LogLevel::Info, "GDPRSetConsent failed"); }));
  // The player's choice stands locally although the service answered 500.
  EXPECT_EQ(results, (std::vector<SessionConsentResult>{{true, true}}));
}

TEST_F(ConsentTest, UnreachableServiceCountsAsRefusedForTheLaunch) {
  ServiceEndpoints endpoints = peer.Endpoints();
  // Only the consent address is moved, to a port where nothing listens, so the request fails at
  // the connection and not with an HTTP status.
  endpoints.consent = "http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + "/consent";
  ServiceEndpoints::Set(endpoints);
  MakeCanvas();
  GDPR::Instance().Start("ad-7", [this](const SessionConsentResult& result) { results.push_back(result); });
  ASSERT_TRUE(StepUntilReal(game, [&] { return !results.empty(); }));
  EXPECT_EQ(results[0], (SessionConsentResult{true, false}));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Consent request failed"));
  EXPECT_FALSE(Shown());
}

TEST_F(ConsentTest, WithoutACanvasANeededConsentDoesNotHangTheChain) {
  // MakeCanvas is left out here, so there is nowhere to ask. The flow must still finish, with the
  // refused result {true, false} and an error in the log.
  StartFlow(Answer(false, true, false));
  EXPECT_EQ(results, (std::vector<SessionConsentResult>{{true, false}}));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "No consent canvas"));
}

}  // namespace
}  // namespace zorvat

/*
 * Tests the rate-us prompt from its template to the store request, using fake kits and a stepped
 * clock. RateUsLaunch builds a game, swaps in the fakes and instantiates the template, so a test
 * only sets counters, acts and steps time. The tests cover the show rules, the stored mark, the
 * panel's animation and the store flow. Those on animation step to moments between the stages, so
 * they depend on the durations in RateUsPanelMiddle.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "sdk/ads/rateus/RateUs.h"
#include "sdk/ads/rateus/RateUsPanelMiddle.h"
#include "sdk/ads/rateus/ZorvatReview.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using Remote = std::map<std::string, std::string>;

// Adds the template before the game takes the content, so the launch can instantiate it by name.
engine::Content RateUsContent() {
  engine::Content content = testing::AnalyticsContent();
  RateUs::Register(content);
  return content;
}

// One launch with the "RateUS" object, scripted remote values, a scripted store review and a
// capturing analytics transport.
struct RateUsLaunch {
  // The order matters: the game comes first, then the fake kits, then the config's Init, and the
  // template last, so Init and the prompt both meet the scripted values. A shared dataDir lets a
  // second launch read what the first one stored.
  explicit RateUsLaunch(const std::map<std::string, std::string>& remoteValues, const std::string& dataDir = {})
      : game(RateUsContent(), testing::AnalyticsApp(dataDir)) {
    Log::SetLogLevel(LogLevel::Debug);
    services::Kits& kits = services::Kits::Current();
    remote = std::make_shared<services::FakeRemoteConfig>();
    remote->active = remoteValues;
    kits.SetRemoteConfig(remote);
    review = std::make_shared<services::FakeStoreReview>();
    kits.SetReview(review);
    kits.SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
    kits.SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    ZorvatGameConfig::Instance().Init();
    analytics = ZorvatAnalytics::Instance();
    server = std::make_shared<testing::CapturingServer>();
    analytics->SetAnalyticsServer(server);
    // Counters writes through this user data, so it has to exist first.
    analytics->UserData.emplace();
    root = engine::Instantiate(RateUs::kTemplateName);
    prompt = root->GetComponent<ZorvatReview>();
    // Reached through the prompt's own reference, because the panel sits on an inactive child
    // object.
    panel = prompt->RateUsPanel.Get();
  }
  // Sets the three inputs of the rules: the play count for the level rule, the session number and
  // the levels completed in this launch for the launch rule.
  void Counters(int playCount, int session, int completedThisLaunch) {
    analytics->UserData->PlayCount = playCount;
    analytics->UserData->AmountSession = session;
    analytics->SessionCompletedLevelCount = completedThisLaunch;
  }
  // Reads x only, which is enough because the panel scales its parts evenly.
  float Scale(engine::Component* c) const { return c->GetTransform()->LocalScale().x; }
  // Returns a marker text when no choice was sent, so a comparison fails readably instead of using
  // a null event.
  std::string Choice() const {
    const EventBase* e = server->Last("rate_us_choice");
    return e ? e->Data("choice") : "<none>";
  }

  // Declared first and therefore destroyed last, after the handles to the fakes below are
  // released.
  TestGame game;
  std::shared_ptr<services::FakeRemoteConfig> remote;
  std::shared_ptr<services::FakeStoreReview> review;
  ZorvatAnalytics* analytics = nullptr;
  std::shared_ptr<testing::CapturingServer> server;
  engine::GameObject* root = nullptr;
  ZorvatReview* prompt = nullptr;
  RateUsPanelMiddle* panel = nullptr;
};

TEST(RateUsTemplate, RootIsThePersistentReviewObjectAndThePanelStartsClosed) {
  RateUsLaunch launch(Remote{});
  EXPECT_EQ(launch.root->Name(), "_Zorvat_Review");
  EXPECT_EQ(ZorvatReview::Instance(), launch.prompt);
  ASSERT_NE(launch.panel, nullptr);
  EXPECT_FALSE(launch.panel->IsOpen());
  // Open uses these fields without checking them, so the template has to wire all five.
  EXPECT_TRUE(launch.panel->_bg && launch.panel->_titleText && launch.panel->_reviewText && launch.panel->_yesButton &&
              launch.panel->_noButton);
}

// One row of the rule table. The three numbers are play count, session and levels completed in
// this launch, in the order Counters takes them.
struct ShouldShowCase {
  const char* name;
  std::map<std::string, std::string> remote;
  bool shownBefore;
  int playCount, session, completed;
  bool expected;
};

// The rows show that each unset rule value reads as -1: a level of 5 alone matches play count 5,
// and a session of 3 alone matches launch 3 with one completed level. With both set, the session
// selects the launch rule, which then refuses because the level is not -1.
TEST(RateUsRules, ShouldShowThisLevelFollowsTheLevelOrTheLaunchRuleNeverBoth) {
  const ShouldShowCase cases[] = {
      {"defaults never show", {}, false, 5, 3, 1, false},
      {"level rule at the play count", {{"rate_us_show_level", "5"}}, false, 5, 1, 0, true},
      {"level rule one short", {{"rate_us_show_level", "5"}}, false, 4, 1, 0, false},
      {"level rule one past", {{"rate_us_show_level", "5"}}, false, 6, 1, 0, false},
      {"level rule once shown", {{"rate_us_show_level", "5"}}, true, 5, 1, 0, false},
      {"launch rule, first completed level", {{"rate_us_show_session", "3"}}, false, 9, 3, 1, true},
      {"launch rule, nothing completed yet", {{"rate_us_show_session", "3"}}, false, 9, 3, 0, false},
      {"launch rule, second completed level", {{"rate_us_show_session", "3"}}, false, 9, 3, 2, false},
      {"launch rule, other launch", {{"rate_us_show_session", "3"}}, false, 9, 2, 1, false},
      {"launch rule once shown", {{"rate_us_show_session", "3"}}, true, 9, 3, 1, false},
      {"both rules set", {{"rate_us_show_level", "5"}, {"rate_us_show_session", "3"}}, false, 5, 3, 1, false},
      {"unreadable level override reads the default", {{"rate_us_show_level", "five"}}, false, 5, 1, 0, false},
  };
  for (const ShouldShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    RateUsLaunch launch(c.remote);
    launch.Counters(c.playCount, c.session, c.completed);
    // Written after the launch is built and before the question, as an earlier prompt would have
    // left it.
    if (c.shownBefore) PreferencesStorage::Instance().SetInt(Constants::RateUs, 1);
    EXPECT_EQ(launch.prompt->ShouldShowThisLevel(), c.expected);
  }
}

// Type 0 opens the panel without a store request, while 1 and 2 request a review and leave the
// panel closed. The impression and the mark are the same for all three.
TEST(RateUsShow, EachTypeMarksTheUserSendsTheImpressionAndShowsThePanelOrTheReview) {
  struct Case {
    const char* type;
    bool panelOpens;
    int reviewRequests;
  };
  for (const Case& c : {Case{"0", true, 0}, Case{"1", false, 1}, Case{"2", false, 1}}) {
    SCOPED_TRACE(c.type);
    // Outlives both launches, so the second one finds the preferences of the first.
    testing::TempDir dir;
    {
      RateUsLaunch launch(Remote{{"rate_us_type", c.type}, {"rate_us_show_level", "4"}}, dir.path);
      launch.Counters(4, 2, 1);
      // Level 4 with play count 4 satisfies the level rule, so the later refusals can come only
      // from the mark.
      ASSERT_TRUE(launch.prompt->ShouldShowThisLevel());
      launch.prompt->Show();
      launch.game.Step();
      EXPECT_EQ(launch.panel->IsOpen(), c.panelOpens);
      EXPECT_EQ(launch.review->requests, c.reviewRequests);
      // Compares the whole list, so a choice event sent without a click would fail here.
      EXPECT_EQ(launch.server->Types(), std::vector<std::string>{"rate_us_impression"});
      // Show stored the play count from Counters, the value a later choice event reports.
      EXPECT_EQ(launch.prompt->_lastShowedLevel, 4);
      EXPECT_EQ(PreferencesStorage::Instance().GetInt(Constants::RateUs), 1);
      EXPECT_FALSE(launch.prompt->ShouldShowThisLevel());
      EXPECT_TRUE(launch.game.Log().Contains(engine::LogLevel::Info, "Showing rate us"));
    }
    // The mark survives the launch: never again on this installation.
    RateUsLaunch next(Remote{{"rate_us_type", c.type}, {"rate_us_show_level", "4"}}, dir.path);
    // The play count matches level 4 again and only the session has moved on.
    next.Counters(4, 3, 1);
    EXPECT_FALSE(next.prompt->ShouldShowThisLevel());
  }
}

TEST(RateUsShow, PanelTypeWithoutItsPanelIsNotCountedAsShown) {
  RateUsLaunch launch(Remote{{"rate_us_type", "0"}});
  // Takes Show into its error branch, which returns before the impression and the mark.
  launch.prompt->RateUsPanel = nullptr;
  launch.prompt->Show();
  EXPECT_FALSE(PreferencesStorage::Instance().HasKey(Constants::RateUs));
  EXPECT_TRUE(launch.server->events.empty());
}

TEST(RateUsPanel, OpensWithTheRemoteTextsFadesTheBackgroundAndPopsTitleAndButtons) {
  // Only the title is scripted, so the review text below shows the config's default.
  RateUsLaunch launch(Remote{{"rate_us_type", "0"}, {"rate_us_title_text", "Enjoying it?"}});
  launch.prompt->Show();
  RateUsPanelMiddle& panel = *launch.panel;
  EXPECT_EQ(panel._titleText->Text(), "Enjoying it?");
  EXPECT_EQ(panel._reviewText->Text(), "Please rate us");
  // No frame has run since Show, so these are the reset values from which the tweens start.
  EXPECT_FLOAT_EQ(panel._bg->Alpha(), 0);
  EXPECT_FLOAT_EQ(launch.Scale(panel._yesButton.Get()), 0);
  // The 0.2 s fade and the 0.2 s pop end at 0.4 s, which leaves 0.05 s to spare.
  launch.game.StepSeconds(0.45);
  EXPECT_NEAR(panel._bg->Alpha(), 0.4f, 1e-4);
  EXPECT_FLOAT_EQ(launch.Scale(panel._titleText.Get()), 1);
  EXPECT_FLOAT_EQ(launch.Scale(panel._yesButton.Get()), 1);
  EXPECT_FLOAT_EQ(launch.Scale(panel._noButton.Get()), 1);
  // Still hidden, since only a yes reveals the review text.
  EXPECT_FLOAT_EQ(launch.Scale(panel._reviewText.Get()), 0);
}

TEST(RateUsPanel, NoClosesAtOnceWithChoiceZeroAndNoReview) {
  RateUsLaunch launch(Remote{{"rate_us_type", "0"}, {"rate_us_show_level", "3"}});
  launch.Counters(3, 2, 1);
  launch.prompt->Show();
  launch.game.StepSeconds(0.45);
  launch.panel->_noButton->Click();
  // Checked without a step in between: Close deactivates the panel at once, with no animation.
  EXPECT_FALSE(launch.panel->IsOpen());
  EXPECT_EQ(launch.Choice(), "0");
  const EventBase* choice = launch.server->Last("rate_us_choice");
  // Level 3 is the play count at Show and session 2 the current session, both set through
  // Counters.
  EXPECT_EQ(choice->Data("showed_level"), "3");
  EXPECT_EQ(choice->Data("showed_session"), "2");
  // Longer than the 1.275 s a yes needs to reach the review, so a request started by mistake would
  // have been made by now.
  launch.game.StepSeconds(2);
  EXPECT_EQ(launch.review->requests, 0);
}

// The unscaled time from the yes click to the review request, stepping the fake clock; the time
// scale drops to `laterScale` once the review text has slid back (the real-time pause follows).
double SecondsUntilReview(RateUsLaunch& launch, float laterScale) {
  launch.prompt->Show();
  // Lets the opening finish, so the click does not meet tweens that are still growing the buttons.
  launch.game.StepSeconds(0.45);
  launch.panel->_yesButton->Click();
  float start = engine::Time::UnscaledTime();
  bool scaled = false;
  // The frame limit ends the loop if no request comes.
  for (int frame = 0; frame < 600 && launch.review->requests == 0; ++frame) {
    launch.game.Step();
    // The scaled tweens end at 0.15 + 0.2 + 0.3 = 0.65 s, so at 0.7 s only the real-time pause is
    // left. Stopping time earlier would freeze the slide, and the pause would never begin.
    if (!scaled && engine::Time::UnscaledTime() - start > 0.7f) {
      engine::Time::SetTimeScale(laterScale);
      scaled = true;
    }
  }
  // The -1 for a missing request fails the caller's lower bound of 1.2 s.
  return launch.review->requests == 0 ? -1 : engine::Time::UnscaledTime() - start;
}

TEST(RateUsPanel, YesReportsChoiceOneSlidesTheTextInAndStartsTheReviewAfterTheWholeAnimation) {
  // A scale of 0 must give the same timing as 1, which proves that the closing pause ignores the
  // time scale.
  for (float laterScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(laterScale);
    RateUsLaunch launch(Remote{{"rate_us_type", "0"}});
    double seconds = SecondsUntilReview(launch, laterScale);
    EXPECT_EQ(launch.Choice(), "1");
    // 0.15 + 0.2 + 0.3 + 0.625 s, to within a few frames.
    EXPECT_GE(seconds, 1.2);
    // Allows four frames of 1/60 s over the nominal time, about 1.342 s in all.
    EXPECT_LE(seconds, 1.275 + 4.0 / 60);
    EXPECT_FALSE(launch.panel->IsOpen());
    // Closing only hides the object, so the parts keep the scales that the yes animation gave
    // them.
    EXPECT_FLOAT_EQ(launch.Scale(launch.panel->_reviewText.Get()), 1);
    EXPECT_FLOAT_EQ(launch.Scale(launch.panel->_yesButton.Get()), 0);
  }
}

TEST(RateUsPanel, ReviewTextComesBackToItsPlaceAfterSlidingUp) {
  RateUsLaunch launch(Remote{{"rate_us_type", "0"}});
  launch.prompt->Show();
  launch.game.StepSeconds(0.45);
  auto& rect = engine::RectTransform::Of(*launch.panel->_reviewText->GetGameObject());
  // Read before the click, because OnYes moves the text at once.
  engine::Vector2 home = rect.AnchoredPosition();
  launch.panel->_yesButton->Click();
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, home.y - 100);
  // The fade runs from 0.15 to 0.35 s and the slide from 0.35 to 0.65 s, so at 0.5 s the text is
  // opaque but still below its place.
  launch.game.StepSeconds(0.5);
  EXPECT_GT(launch.panel->_reviewText->Alpha(), 0.99f);
  EXPECT_LT(rect.AnchoredPosition().y, home.y);
  // At 0.75 s the slide is over, but the panel stays open until about 1.275 s.
  launch.game.StepSeconds(0.25);
  EXPECT_NEAR(rect.AnchoredPosition().y, home.y, 1e-3);
  EXPECT_TRUE(launch.panel->IsOpen());
}

// Type 1 makes Show call StartReview directly, so the starter runs without a panel or a click.
TEST(RateUsPanel, RootStarterReplacesTheBuiltInReviewFlow) {
  RateUsLaunch launch(Remote{{"rate_us_type", "1"}});
  int started = 0;
  launch.prompt->SetReviewStarter([&] { ++started; });
  launch.prompt->Show();
  // Gives a wrongly started built-in flow a frame in which to make its request.
  launch.game.Step();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(launch.review->requests, 0);
}

// A successful request leads to one launch; a failed one ends the flow with the error's name in
// the log. A null in the logged field means that the log is not checked.
TEST(RateUsReview, BuiltInFlowLaunchesWithTheStoreInformationOrLogsTheFailure) {
  struct Case {
    services::ReviewErrorCode request;
    size_t launches;
    const char* logged;
  };
  for (const Case& c : {Case{services::ReviewErrorCode::NoError, 1, nullptr},
                        Case{services::ReviewErrorCode::PlayStoreNotFound, 0, "PlayStoreNotFound"}}) {
    RateUsLaunch launch(Remote{{"rate_us_type", "1"}});
    launch.review->requestResult = c.request;
    launch.prompt->Show();
    // The request is made by now, but the fake holds back its result until Answer, so the routine
    // is waiting.
    launch.game.Step();
    launch.review->Answer();
    // Gives the waiting routine frames to notice the answer and go on to the launch.
    launch.game.Step(2);
    EXPECT_EQ(launch.review->launched.size(), c.launches);
    if (c.logged) {
      EXPECT_TRUE(launch.game.Log().Contains(engine::LogLevel::Error, c.logged));
    }
  }
}

TEST(RateUsKeys, RAndTOpenAndCloseThePanelFromTheAlwaysActiveRoot) {
  // No remote rules are needed, because the keys act on the panel directly.
  RateUsLaunch launch(Remote{});
  // The input layer is made by the first key read, after that frame's input phase.
  launch.game.Step();
  // Each key is pressed for one step and released for the next, so the prompt sees a single new
  // press.
  launch.game.PressKey("R");
  launch.game.Step();
  launch.game.ReleaseKey("R");
  launch.game.Step();
  EXPECT_TRUE(launch.panel->IsOpen());
  launch.game.PressKey("T");
  launch.game.Step();
  launch.game.ReleaseKey("T");
  launch.game.Step();
  EXPECT_FALSE(launch.panel->IsOpen());
  // Keys never mark the user as asked.
  EXPECT_FALSE(PreferencesStorage::Instance().HasKey(Constants::RateUs));
}

}  // namespace
}  // namespace zorvat

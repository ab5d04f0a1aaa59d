// The root's own rules: start-up objects, the stepback id, native notices, VIP, review, attribution.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/object/GameObject.h"
#include "engine/core/assets/Assets.h"
#include "engine/testing/UiDriver.h"
#include "sdk/ads/DebugPanelOptions.h"
#include "sdk/ads/crosspromo/CrossPromo.h"
#include "sdk/ads/rateus/ZorvatReview.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Constants.h"
#include "sdk/config/DesktopNativeLayer.h"
#include "sdk/config/GameSettings.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/RootTestSupport.h"
#include "sdk/config/SocialKitInitializer.h"
#include "sdk/config/ZorvatGameConfig.h"

// Checks the root's own rules: the objects made at start-up, the choice of stepback id, how native
// notices become log lines and events, the stored VIP mark, and how the review, cross-promotion,
// social and attribution kits are driven. Fakes are set up before the call that uses them. The
// review and social fakes finish a request when the test calls Answer or Complete, and the review
// tests then step frames so that waiting routines can go on. Tests about the whole chain call Init
// and wait for the ad kit, while others stop after Boot and call the objects directly. One test
// starts a child process and passes it the environment declared here.
extern char** environ;

namespace zorvat {
namespace {

using testing::RootWorld;

TEST(RootStartup, HookMakesTheFiveObjectsAndTheRootIsNamedForTheNativeLayer) {
  RootWorld w;
  w.Boot();
  ASSERT_NE(Zorvat::Registered(), nullptr);
  EXPECT_EQ(Zorvat::Registered()->GetGameObject()->Name(), "Zorvat");
  // Found by name as well as through the registration, because native notices are addressed to an
  // object with exactly this name.
  EXPECT_EQ(engine::GameObject::Find("Zorvat"), Zorvat::Registered()->GetGameObject());
  EXPECT_NE(ZorvatReview::Registered(), nullptr);
  EXPECT_NE(engine::GameObject::Find(ZorvatStartup::kAttributionTemplate), nullptr);
  EXPECT_NE(engine::GameObject::Find(DesktopNativeLayer::kObjectName), nullptr);
  // The SDK's page of debug actions is on the panel from the start.
  EXPECT_EQ(services::Kits::Current().Debug().ActionNames(DebugPanelOptions::kPage),
            (std::vector<std::string>{"TryShowInter", "TryShowRewarded", "ShowBanner", "HideBanner", "DestroyBanner",
                                      "ShowGDPRSettings"}));
  // They stay across scene loads.
  ASSERT_TRUE(w.game.LoadScene("Main"));
  EXPECT_NE(Zorvat::Registered(), nullptr);
  EXPECT_NE(engine::GameObject::Find(ZorvatStartup::kAttributionTemplate), nullptr);
  EXPECT_EQ(Zorvat::Registered()->GetMediationMode(), MediationMode::MediationKit);
}

TEST(RootStartup, GameSettingsWaitForTheShellAndKeepTheKitsOff) {
  auto settings = MakeGameSettings();
  // With this set, the chain waits for an explicit Init call instead of starting when the root is
  // created.
  EXPECT_TRUE(settings->DisableAutoInit);
  EXPECT_TRUE(settings->AttributionAppToken.empty());
  EXPECT_TRUE(settings->AdMobAndroidAppId.empty());
  EXPECT_TRUE(settings->ApplovinSDKKey.empty());
  // The ad unit ids only have to be present; their values are left open here.
  EXPECT_FALSE(settings->AndroidBannerAdUnitId.empty());
  EXPECT_FALSE(settings->AndroidInterstitialAdUnitId.empty());
  EXPECT_FALSE(settings->AndroidRewardedVideoAdUnitId.empty());
}

// "sb" × stored sampling key × first session × percentage → id, key, flag.
TEST(StepbackId, Table) {
  // One world serves all 32 combinations, so each pass has to set every input afresh, including
  // what an earlier pass stored.
  RootWorld w;
  w.Boot();
  ASSERT_TRUE(testing::FetchConfig(w.peer, w.game,
                                   R"({"stepback_config_id":"3","stepback_sampling_config_id":"9","stepback_sampling_percentage":"0"})"));
  ZorvatAnalytics& analytics = *ZorvatAnalytics::Instance();
  PreferencesStorage& storage = PreferencesStorage::Instance();
  for (const char* sb : {"", "-1", "abc", "7"}) {
    for (bool keyPresent : {false, true}) {
      for (bool firstSession : {false, true}) {
        // Only the two ends are used, because there the outcome of sampling is certain; a
        // percentage in between would give no single expected id.
        for (int percentage : {0, 100}) {
          SCOPED_TRACE(std::string("sb=") + sb + " key=" + std::to_string(keyPresent) + " first=" +
                       std::to_string(firstSession) + " pct=" + std::to_string(percentage));
          w.remote->active.clear();
          // A case without text leaves "sb" out of the map altogether, which is different from a
          // value that is there but cannot be read.
          if (*sb) w.remote->active["sb"] = sb;
          // A pass that selects the user stores this key itself, so a pass that needs it absent
          // has to delete what may be left over.
          if (keyPresent) {
            storage.SetInt(Constants::WasStepbackSamplingUser, 1);
          } else if (storage.HasKey(Constants::WasStepbackSamplingUser)) {
            storage.Delete(Constants::WasStepbackSamplingUser);
          }
          analytics.IsFirstSession = firstSession;
          // Put back by hand, since a selecting pass leaves it true and the check below would then
          // see the old value.
          analytics.StepbackSamplingUser = false;
          ASSERT_TRUE(testing::FetchConfig(w.peer, w.game,
                                           std::string(R"({"stepback_config_id":"3","stepback_sampling_config_id":"9",)") +
                                               R"("stepback_sampling_percentage":")" + std::to_string(percentage) + "\"}"));

          bool overridden = std::string(sb) == "7";
          // Selection needs all of these at once: no usable override, no stored key, a first
          // session and a percentage of 100. With "abc", no key, a first session and 100 the user
          // is selected; with "7" and the rest unchanged nobody is.
          bool selected = !overridden && !keyPresent && firstSession && percentage == 100;
          // The remote override wins, then the sampling id for a stored or new sampling user, then
          // the default. So "7" gives 7 even with the key stored, "-1" with the key stored gives
          // 9, and "-1" with neither key nor selection gives 3.
          int expected = overridden ? 7 : (keyPresent || selected) ? 9 : 3;
          EXPECT_EQ(w.Root().ChooseStepbackConfigId(), expected);
          EXPECT_EQ(storage.HasKey(Constants::WasStepbackSamplingUser), keyPresent || selected);
          // The flag marks only a selection made by this call. A key from earlier still yields id
          // 9 but leaves the flag false.
          EXPECT_EQ(analytics.StepbackSamplingUser, selected);
        }
      }
    }
  }
  // A missing or unreadable "sb" says so; "-1" is a plain fallback.
  w.remote->active.clear();
  w.game.Log().ClearCaptured();
  w.Root().GetStepbackConfigId();
  EXPECT_TRUE(w.Has("No Remote Config sb value found."));
  w.remote->active["sb"] = "-1";
  w.game.Log().ClearCaptured();
  // The last pass left the sampling key stored, for which ChooseStepbackConfigId returns 9.
  // Getting 3 here shows that this method looks only at the override and the default, and leaves
  // sampling to its caller.
  EXPECT_EQ(w.Root().GetStepbackConfigId(), 3);
  EXPECT_FALSE(w.Has("No Remote Config sb value found."));
  w.remote->throwOnRead = true;
  // A read that throws must not get out of the method; it falls back to the default like an
  // unreadable value.
  EXPECT_EQ(w.Root().GetStepbackConfigId(), 3);
}

TEST(StepbackId, DefaultMinusOneSkipsTheRequest) {
  RootWorld w;
  w.ServeAll();
  w.Boot();
  w.Root().Init();
  ASSERT_TRUE(w.RunUntilKitStarted());
  EXPECT_TRUE(w.Has("Skipping stepback path"));
  // Skipping the request must not hold up the chain: the kit has already started by this point.
  EXPECT_EQ(w.peer.CountOf(testing::PeerPaths::Stepback), 0u);
}

TEST(StepbackAnswer, ErrorCodeStartsAdsWithoutTheWaterfall) {
  RootWorld w;
  w.ServeAll(R"({"stepback_config_id":"3"})");
  // Set after ServeAll so that this answer is the one the peer gives.
  w.peer.ServeStepback(R"({"error_code":4})");
  w.Boot();
  w.Root().Init();
  ASSERT_TRUE(w.RunUntilKitStarted());
  EXPECT_TRUE(w.Has("SS Error Code: 4"));
  // A code other than 0 means that the answer is logged but its body is not passed on to the
  // waterfall.
  EXPECT_TRUE(w.android->waterfallInits.empty());
}

// Notices arrive by method name on the object "Zorvat", as the native layer sends them.
TEST(NativeNotices, Table) {
  RootWorld w;
  w.Boot();
  auto server = std::make_shared<testing::CapturingServer>();
  ZorvatAnalytics& analytics = *ZorvatAnalytics::Instance();
  // The capturing server goes in before Init, so that events have somewhere to land from the first
  // one on.
  analytics.SetAnalyticsServer(server);
  analytics.Init();
  const std::string fill = R"({"ad_type":"INTERSTITIAL","stepback":1,"fill_index":2,"network":"n","line":"l","duration":5})";
  const std::string load = R"({"ad_type":"BANNER","stepback":1,"fill_index":2,"total_duration":9})";
  const std::string expired = R"({"line":"l","network":"n","stepback":1,"is_lat":false,"ad_type":"REWARDED_VIDEO"})";
  struct Case {
    const char* notice;
    std::string payload;
    bool samplingUser;
    const char* event;  // the event sent, or null
    const char* line;   // a log line expected, or null
  };
  // Fill and failure notices count only for sampling users. For others they end silently, even
  // with a broken payload, so the flag is looked at before any complaint about the payload. Load
  // and expiry notices are sent without that flag, and a payload that is not a JSON object gives a
  // log line and no event.
  const Case cases[] = {
      {Zorvat::Notices::TriggerOnPause, "", false, "engagement", "--> applicationWillResignActive"},
      {Zorvat::Notices::ApplicationWillEnterForeground, "", false, nullptr, "--> applicationWillEnterForeground"},
      {Zorvat::Notices::ApplicationWillTerminate, "", false, nullptr, "--> applicationWillTerminate"},
      {Zorvat::Notices::OnLineItemFilled, fill, true, "line_item_request", nullptr},
      {Zorvat::Notices::OnLineItemFailed, fill, true, "line_item_request", nullptr},
      {Zorvat::Notices::OnLineItemFilled, fill, false, nullptr, nullptr},
      {Zorvat::Notices::OnLineItemFilled, "{not json", false, nullptr, nullptr},
      {Zorvat::Notices::OnLineItemFilled, "{not json", true, nullptr, "not a JSON object"},
      {Zorvat::Notices::OnLineItemFailed, "[1,2]", true, nullptr, "not a JSON object"},
      // Members of the wrong type read as their defaults.
      {Zorvat::Notices::OnLineItemFilled, R"({"stepback":"many"})", true, "line_item_request", nullptr},
      {Zorvat::Notices::OnLineItemExpired, expired, false, "ad_expired", nullptr},
      {Zorvat::Notices::OnLineItemExpired, "", false, nullptr, "not a JSON object"},
      {Zorvat::Notices::OnAdLoad, load, false, "ad_load", nullptr},
      {Zorvat::Notices::OnAdLoad, "null", false, nullptr, "not a JSON object"},
      {Zorvat::Notices::OnAdLoad, R"({"total_duration":[1]})", false, "ad_load", nullptr},
  };
  engine::GameObject* root = engine::GameObject::Find("Zorvat");
  ASSERT_NE(root, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.notice) + " " + c.payload);
    analytics.SamplingUser = c.samplingUser;
    server->events.clear();
    w.game.Log().ClearCaptured();
    // The same result is expected for good and broken payloads: a handler that rejects its payload
    // has still received the notice.
    EXPECT_EQ(root->SendMessage(c.notice, c.payload), 1);
    if (c.event) {
      // Must stop the test on failure, because the next line reads the first element.
      ASSERT_EQ(server->events.size(), 1u);
      EXPECT_EQ(server->events[0].EventType(), c.event);
    } else {
      EXPECT_TRUE(server->events.empty());
    }
    if (c.line) {
      EXPECT_TRUE(w.Has(c.line));
    }
    // Nothing escapes a handler.
    EXPECT_EQ(w.game.Log().Count(engine::LogLevel::Exception), 0u);
    // A case with neither an event nor a line expects complete silence, which is how an ignored
    // fill notice differs from a rejected one.
    if (!c.line && !c.event) {
      EXPECT_TRUE(w.game.Log().Captured().empty());
    }
  }
}

TEST(NativeNotices, DesktopFocusChangesReachTheRootByName) {
  RootWorld w;
  w.Boot();
  auto server = std::make_shared<testing::CapturingServer>();
  ZorvatAnalytics::Instance()->SetAnalyticsServer(server);
  ZorvatAnalytics::Instance()->Init();
  w.game.Focus(false);
  w.game.Step();
  EXPECT_TRUE(w.Has("--> applicationWillResignActive"));
  // One entry, checked before the focus comes back: losing focus is passed on to analytics as a
  // pause exactly once.
  EXPECT_EQ(server->pauses, std::vector<bool>({true}));
  w.game.Focus(true);
  w.game.Step();
  EXPECT_TRUE(w.Has("--> applicationWillEnterForeground"));
  // The same state twice is no new notice.
  w.game.Focus(true);
  w.game.Step();
  EXPECT_EQ(w.Lines("--> applicationWillEnterForeground"), 1);
  EXPECT_EQ(w.Lines("--> applicationWillResignActive"), 1);
}

TEST(Vip, SetTwiceWarnsAndDropsInterstitialAndBanner) {
  RootWorld w;
  w.ServeAll();
  w.Boot();
  w.Root().Init();
  ASSERT_TRUE(w.RunUntilKitStarted());
  // The ad objects are looked at only after the kit's start is complete; the interstitial has to
  // exist first for its removal to mean anything.
  ASSERT_TRUE(w.FinishKitStart());
  ZorvatAds& ads = ZorvatAds::Instance();
  ASSERT_NE(ads.Interstitial(), nullptr);
  EXPECT_FALSE(w.Root().IsVIPUser());
  w.Root().SetVIPUser();
  EXPECT_TRUE(w.Root().IsVIPUser());
  EXPECT_EQ(ads.Interstitial(), nullptr);
  EXPECT_EQ(ads.Banner(), nullptr);
  // Rewarded ads stay available to a VIP user; only the interstitial and the banner are dropped.
  EXPECT_NE(ads.Rewarded(), nullptr);
  // Checked between the two calls, so that the warning can be tied to the second one.
  EXPECT_FALSE(w.Has("User is already VIP!"));
  w.Root().SetVIPUser();
  EXPECT_TRUE(w.Has("User is already VIP!"));
}

// A child process marks the user VIP and is killed at once; the next launch still knows.
TEST(Vip, SurvivesAKillRightAfterSetting) {
  // Declared first so that the directory outlives both the child and the world that later reads
  // from it.
  testing::TempDir dir;
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the write end of the pipe, and its copy of the read end is
  // closed, so the parent is the only reader.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // Kept as named strings because argv needs writable, null-terminated characters that live until
  // the spawn call returns.
  std::string program = ZORVAT_ANALYTICS_CHILD, mode = "vip", data = dir.path;
  char* argv[] = {program.data(), mode.data(), data.data(), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string seen;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waits until the child reports that the mark is set. The parent has closed its own write end,
  // so if the child dies early the read returns 0 and ends the loop; the 30 second limit covers a
  // child that hangs.
  while (seen.find("ready\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
    pollfd p{fds[0], POLLIN, 0};
    // Each poll gives up after 100 milliseconds, so the time limit is looked at again even when
    // nothing arrives.
    if (::poll(&p, 1, 100) > 0) {
      char buffer[64];
      ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      // The word may arrive split over two reads, so the pieces are gathered and the whole text is
      // searched.
      seen.append(buffer, static_cast<size_t>(n));
    }
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(fds[0]);
  // Checked only after the child has been killed and reaped, so that a failure here leaves no
  // process behind.
  ASSERT_NE(seen.find("ready\n"), std::string::npos);

  // The same data directory stands for the next launch on the same device, with nothing shared in
  // memory.
  RootWorld w({.disableAutoInit = true, .dataDir = dir.path, .attributionToken = "", .useCrossPromotion = false});
  w.Boot();
  EXPECT_TRUE(w.Root().IsVIPUser());
}

TEST(Review, InformationIsFetchedOnCreationAndUsedOnce) {
  struct Case {
    services::ReviewErrorCode request;
    services::ReviewErrorCode launch;
    bool launched;
    // The total, including the request made on creation: 1 means no further request, 2 that a
    // successful launch asked for fresh information.
    int requestsAfter;
    const char* line;
  };
  using Code = services::ReviewErrorCode;
  // The three ways it can go: no information to launch with, a launch that fails, and a launch
  // that works. Only the last leads to a new request.
  const Case cases[] = {
      {Code::ErrorRequestingFlow, Code::NoError, false, 1, "StartReview - No Review Info"},
      {Code::NoError, Code::ErrorLaunchingFlow, true, 1, "StartReview - ErrorLaunchingFlow"},
      {Code::NoError, Code::NoError, true, 2, nullptr},
  };
  for (const Case& c : cases) {
    // Joins both codes into one number, with the request code in the tens, so that a failure names
    // its case.
    SCOPED_TRACE(static_cast<int>(c.request) * 10 + static_cast<int>(c.launch));
    RootWorld w;
    w.review->requestResult = c.request;
    w.review->launchResult = c.launch;
    w.Boot();
    EXPECT_EQ(w.review->requests, 1);
    // The fake holds its result until told to answer; the steps after it let the waiting routine
    // pick the result up.
    w.review->Answer();
    w.game.Step(2);
    if (c.request != Code::NoError) {
      EXPECT_TRUE(w.Has(services::ReviewErrorCodeName(c.request)));
    }
    EXPECT_EQ(w.Root().ReviewInfo().has_value(), c.request == Code::NoError);
    // The root only supplies the routine, so a live object has to run it; the review object serves
    // as that host.
    ZorvatReview::Registered()->StartRoutine(w.Root().StartReview());
    w.game.Step();
    w.review->Answer();
    w.game.Step(3);
    EXPECT_EQ(w.review->launched.size(), c.launched ? 1u : 0u);
    EXPECT_EQ(w.review->requests, c.requestsAfter);
    if (c.line) {
      EXPECT_TRUE(w.Has(c.line));
    }
    if (c.launched) {
      // After a failed launch nothing is kept until the next launch.
      w.review->Answer();
      w.game.Step(2);
      // After a successful launch the second request has just been answered, so information is
      // there again. After a failed launch no new request was made, so there is none.
      EXPECT_EQ(w.Root().ReviewInfo().has_value(), c.requestsAfter == 2);
    }
  }
}

TEST(Review, TheRateUsPromptReachesTheRootsReview) {
  RootWorld w;
  w.Boot();
  w.review->Answer();
  w.game.Step(2);
  ASSERT_TRUE(w.Root().ReviewInfo().has_value());
  // Goes through the prompt's own entry point, unlike the table above, which runs the root's
  // routine directly.
  ZorvatReview::Registered()->StartReview();
  w.game.Step(2);
  EXPECT_EQ(w.review->launched.size(), 1u);
}

TEST(RootStartup, DebugPanelOpensTheConsentSettings) {
  RootWorld w;
  engine::testing::UiDriver ui(w.game);
  w.Boot();
  // Boot has already put this page on the panel, so this is a second registration, after which the
  // action must still work.
  DebugPanelOptions::Register();
  // The consent settings have two screens, and either one will do, so neither may be showing
  // before the action runs.
  EXPECT_FALSE(ui.IsVisible("GDPRSettingsOffScreen") || ui.IsVisible("GDPRSettingsOnScreen"));
  ASSERT_TRUE(services::Kits::Current().Debug().Invoke(DebugPanelOptions::kPage, "ShowGDPRSettings"));
  w.game.Step(2);
  EXPECT_TRUE(ui.IsVisible("GDPRSettingsOffScreen") || ui.IsVisible("GDPRSettingsOnScreen"));
}

// The configuration's cross-promotion starter runs only with an active panel in the loaded scenes.
TEST(CrossPromotionStarter, NeedsAnActivePanel) {
  for (bool panel : {false, true}) {
    SCOPED_TRACE(panel);
    // Cross-promotion is turned on both here and in the served configuration, so the panel is the
    // only thing that differs between the two passes.
    RootWorld w({.disableAutoInit = true, .dataDir = "", .attributionToken = "", .useCrossPromotion = true});
    w.ServeAll(R"({"use_cross_promotion":"1"})");
    w.peer.ServeCrossPromotion("[]");
    w.Boot();
    // Has to exist before Init, because the starter looks for it in the loaded scenes while the
    // chain runs.
    if (panel) {
      ASSERT_NE(engine::Instantiate(CrossPromo::kTemplateName), nullptr);
    }
    w.Root().Init();
    ASSERT_TRUE(w.RunUntilKitStarted());
    if (panel) {
      // The request may arrive after the ad kit has started, so it is waited for; in the other
      // pass its absence can only be judged after some more frames.
      EXPECT_TRUE(testing::StepUntilReal(w.game, [&] { return w.peer.CountOf(testing::PeerPaths::CrossPromotion) == 1; }));
    } else {
      w.game.Step(10);
      EXPECT_TRUE(w.Has("No cross promotion panel in the loaded scenes"));
      EXPECT_EQ(w.peer.CountOf(testing::PeerPaths::CrossPromotion), 0u);
    }
  }
}

TEST(SocialKit, StartReportsActivationAndResumeRestartsALostKit) {
  RootWorld w;
  w.Boot();
  SocialKitInitializer& social = *SocialKitInitializer::Instance();
  w.social->succeed = false;
  social.Init();
  EXPECT_FALSE(w.social->limitEventUsage);
  w.social->Complete();
  EXPECT_TRUE(w.Has("Failed to initialize the social kit"));
  EXPECT_FALSE(social.DidInit());
  // Not started: a resume does nothing.
  w.game.Pause(true);
  w.game.Pause(false);
  // Still the one start from the explicit call, so the resume added none.
  EXPECT_EQ(w.social->inits, 1);

  w.social->succeed = true;
  // A failed start does not block a later one: this is the second call to the kit.
  social.Init();
  w.social->Complete();
  EXPECT_TRUE(social.DidInit());
  EXPECT_EQ(w.social->activations, 1);
  w.game.Pause(true);
  w.game.Pause(false);
  // The first activation came from the successful start and the second from this resume.
  EXPECT_EQ(w.social->activations, 2);
  // The kit lost its start while in the background: started again.
  w.social->initialized = false;
  w.game.Pause(true);
  w.game.Pause(false);
  // Three in all: the failed start, the successful one, and the restart made by the resume because
  // the kit no longer reported itself as started.
  EXPECT_EQ(w.social->inits, 3);
}

TEST(Attribution, StartsWithTheTokenAndItsHandlersLog) {
  struct Case {
    std::string token;
    bool started;
  };
  for (const Case& c : {Case{"", false}, Case{"tok-1", true}}) {
    RootWorld w({.disableAutoInit = true, .dataDir = "", .attributionToken = c.token, .useCrossPromotion = false});
    w.ServeAll();
    w.Boot();
    w.Root().Init();
    ASSERT_TRUE(w.RunUntilKitStarted());
    // Whether the kit starts depends only on the token, as the two passes are the same in
    // everything else.
    EXPECT_EQ(w.attribution->started, c.started);
    if (!c.started) continue;
    auto& config = w.attribution->config;
    EXPECT_EQ(config.appToken, "tok-1");
    EXPECT_EQ(config.environment, services::AttributionKitEnvironment::Sandbox);
    EXPECT_EQ(config.logLevel, services::AttributionKitLogLevel::Debug);
    EXPECT_FALSE(config.eventBuffering);
    EXPECT_FALSE(config.sendInBackground);
    services::AttributionReport report{"ok"};
    // The handlers are called directly, as the kit would call them. They take a pointer that may
    // be null, and both kinds are tried: a report logs its message, while null logs a fixed text.
    config.onSessionSuccess(&report);
    config.onSessionFailure(nullptr);
    config.onEventSuccess(&report);
    config.onEventFailure(nullptr);
    EXPECT_TRUE(w.Has("Session Successfully Tracked - ok"));
    EXPECT_TRUE(w.Has("Session Track Failed - NULL RESPONSE"));
    EXPECT_TRUE(w.Has("Event Successfully Tracked - ok"));
    EXPECT_TRUE(w.Has("Event Track Failed - NULL RESPONSE"));
    // The fields are given by position and "net" is the second. The check below finds it under
    // Network, so the record has to reach the analytics object with its fields in the right
    // places.
    config.onAttributionChanged(services::AttributionRecord{"ad", "net", "", "camp", "", "", "tracker", "tt"});
    ASSERT_TRUE(ZorvatAnalytics::Registered()->UserAttributionRecord.has_value());
    EXPECT_EQ(ZorvatAnalytics::Registered()->UserAttributionRecord->Network.value_or(""), "net");
  }
}

}  // namespace
}  // namespace zorvat

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "sdk/ads/crosspromo/CrossPromo.h"
#include "sdk/ads/crosspromo/CrossPromoCache.h"
#include "sdk/ads/crosspromo/CrossPromotionPanel.h"
#include "sdk/ads/crosspromo/ZorvatCrossPromo.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/Parse.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/net/ServiceEndpoints.h"
#include "services/Kits.h"
#include "services/urlopener/UrlOpener.h"
#include "services/videoplayer/VideoPlayer.h"

namespace zorvat {
namespace {

namespace fs = std::filesystem;
using engine::testing::TestGame;
using testing::LoopbackPeer;
using testing::Reply;

constexpr int64_t kNow = 1'700'000'000'000;
const std::string kVideo = "\x01video-bytes\x02";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every regular file and link under `root`, relative to it.
std::set<std::string> Tree(const fs::path& root) {
  std::set<std::string> out;
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory() || entry.is_symlink()) out.insert(fs::relative(entry.path(), root).string());
  }
  return out;
}

Reply Plain(std::string body, int status = 200) {
  Reply reply{status, std::move(body)};
  reply.encrypt = false;
  return reply;
}

GetCrossPromotionResponse Game(const std::string& id, const std::string& url, const std::string& bundle = "com.other.game") {
  GetCrossPromotionResponse game;
  game.GameId = id;
  game.GameName = "Other " + id;
  game.Url = url;
  game.AndroidBundleId = bundle;
  game.Text = "Try " + id;
  game.ButtonText = "Get it";
  game.Creative = "creative-" + id;
  return game;
}

engine::Content PromoContent() {
  engine::Content content = testing::AnalyticsContent();
  CrossPromo::Register(content);
  return content;
}

// A launch whose data folder is "<temp>/data", so "<temp>" holds files the cache must never reach.
struct PromoLaunch {
  explicit PromoLaunch(const testing::TempDir& dir) : data(fs::path(dir.path) / "data"), game(MakeGame(data)) {
    Log::SetLogLevel(LogLevel::Debug);
    game.Clock().SetUnixMilliseconds(kNow);
    ServiceEndpoints::Set(peer.Endpoints());
    services::Kits& kits = services::Kits::Current();
    bridge = std::make_shared<services::FakeAndroidBridge>();
    kits.SetAndroid(bridge);
    kits.SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
    opener = std::make_shared<services::FakeUrlOpener>();
    services::UrlOpener::Install(opener);
    ZorvatGameConfig::Instance().Init();
    analytics = ZorvatAnalytics::Instance();
    server = std::make_shared<testing::CapturingServer>();
    analytics->SetAnalyticsServer(server);
  }
  static TestGame MakeGame(const fs::path& data) {
    fs::create_directories(data);
    return TestGame(PromoContent(), testing::AnalyticsApp(data.string()));
  }
  fs::path Cache() const { return data / CrossPromoCache::kFolderName; }
  // What the previous launch would have left behind.
  void Stored(const std::string& gameJson, const std::string& time, const std::string& fileName = {}) {
    PreferencesStorage::Instance().SetString(Constants::CrossPromotionData, gameJson);
    PreferencesStorage::Instance().SetString(Constants::CrossPromotionCacheTime, time);
    if (!fileName.empty()) {
      fs::create_directories(Cache());
      WriteFile(Cache() / fileName, kVideo);
    }
  }
  ZorvatCrossPromo& Promo() {
    if (!promo) {
      promo = ZorvatCrossPromo::Instance();
      promo->OnCrossPromotionReady.Add([this] { ++ready; });
    }
    return *promo;
  }
  bool HasKeys() const {
    return PreferencesStorage::Instance().HasKey(Constants::CrossPromotionData) ||
           PreferencesStorage::Instance().HasKey(Constants::CrossPromotionCacheTime);
  }
  std::string Url(const std::string& path) const { return peer.Origin() + path; }
  // Serves the candidates and steps until the answer and any download have been handled.
  void InitWith(const std::vector<GetCrossPromotionResponse>& candidates) {
    peer.Route(testing::PeerPaths::CrossPromotion, Reply{200, json::ToJsonText(candidates)});
    Settle();
  }
  // Every run of Init ends in one of these: ready, or a logged reason.
  bool Settled() {
    engine::Logger& log = game.Log();
    return ready > 0 || log.Contains(engine::LogLevel::Warning, "Error downloading cross promo video") ||
           log.Contains(engine::LogLevel::Warning, "Tried to show cross promo") ||
           log.Contains(engine::LogLevel::Info, "Cross Promotion returned error!") ||
           log.Contains(engine::LogLevel::Error, "OnGetCrossPromotionResponse");
  }
  void Settle() {
    Promo().Init("ad-1");
    EXPECT_TRUE(testing::StepUntilReal(game, [&] { return Settled(); }, 10));
    game.Step(3);
  }
  std::string Text(engine::LogLevel level, const std::string& text) {
    return game.Log().Contains(level, text) ? text : "<not logged> " + text;
  }

  LoopbackPeer peer{testing::kAnalyticsKey};
  fs::path data;
  TestGame game;
  std::shared_ptr<services::FakeAndroidBridge> bridge;
  std::shared_ptr<services::FakeUrlOpener> opener;
  ZorvatAnalytics* analytics = nullptr;
  std::shared_ptr<testing::CapturingServer> server;
  ZorvatCrossPromo* promo = nullptr;
  int ready = 0;
};

TEST(CrossPromoCachePaths, FileNamesUseASafeAlphabetAndTheUrlPathsOwnExtension) {
  struct Case {
    const char* id;
    const char* url;
    const char* name;
  };
  const Case cases[] = {
      {"../../x", "https://cdn.example.com/v/clip.mp4", "______x.mp4"},
      {"a/b", "https://cdn.example.com/clip.webm", "a_b.webm"},
      {"", "https://cdn.example.com/clip.mp4", "video.mp4"},
      {"g-1_A", "https://cdn.example.com/clip.mp4?a=/../../y.sh#f.exe", "g-1_A.mp4"},
      {"g", "https://cdn.example.com/video", "g"},
      {"g", "https://cdn.example.com", "g"},
      {"g", "https://cdn.example.com/clip.", "g"},
      {"g", "https://cdn.example.com/clip.toolong", "g"},
      {"g", "https://cdn.example.com/clip.m-4", "g"},
      {"g", "file:///etc/hosts", "g"},
      {"g\\..\x01", "clip.MOV", "g____.MOV"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CrossPromoCache::FileName(c.id, c.url), c.name) << c.id << " " << c.url;
  }
}

TEST(CrossPromoCachePaths, ResolvedPathsStayDirectlyInsideTheFolder) {
  testing::TempDir dir;
  fs::path folder = fs::path(dir.path) / "cache";
  fs::create_directories(folder);
  WriteFile(fs::path(dir.path) / "outside.mp4", "secret");
  fs::create_symlink(fs::path(dir.path) / "outside.mp4", folder / "planted.mp4");
  EXPECT_EQ(CrossPromoCache::ResolveInside(folder.string(), "g.mp4"), (folder / "g.mp4").string());
  EXPECT_EQ(CrossPromoCache::ResolveInside(folder.string(), "planted.mp4"), "");
  EXPECT_EQ(CrossPromoCache::ResolveInside(folder.string(), ".."), "");
  EXPECT_EQ(CrossPromoCache::ResolveInside(folder.string(), "../x"), "");
  EXPECT_EQ(CrossPromoCache::ResolveInside("", "g.mp4"), "");
}

TEST(CrossPromoCreation, KeepsAVideoForSixtyDaysAndDeletesExpiredOrUnreadableData) {
  const std::string json = json::ToJsonText(Game("g1", "https://cdn.example.com/v/clip.mp4"));
  struct Case {
    const char* name;
    std::string gameJson;
    std::string time;
    bool file;
    bool ready, keysKept, fileKept;
    const char* logged;
  };
  const Case cases[] = {
      {"exactly sixty days", json, std::to_string(kNow - 5'184'000'000), true, true, true, true,
       "No requests will be made: cached Cross Promo video is ready to be played."},
      {"one millisecond more", json, std::to_string(kNow - 5'184'000'001), true, false, false, false,
       "Cache expired for cross promo, will be requesting a new one if necessary"},
      {"unreadable game", "{\"game_id\": ", std::to_string(kNow), true, false, false, false, "Zorvat/Awake: "},
      {"unreadable time", json, "soon", true, false, false, false, "Zorvat/Awake: unreadable cross promotion cache time"},
      {"file gone", json, std::to_string(kNow - 1000), false, false, true, false, "Found cached cross promo video: g1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    PromoLaunch launch(dir);
    launch.Stored(c.gameJson, c.time, c.file ? "g1.mp4" : "");
    ZorvatCrossPromo& promo = launch.Promo();
    EXPECT_EQ(promo.BasePath(), launch.Cache().string());
    EXPECT_EQ(promo.IsReady(), c.ready);
    EXPECT_EQ(launch.HasKeys(), c.keysKept);
    EXPECT_EQ(fs::exists(launch.Cache() / "g1.mp4"), c.fileKept);
    EXPECT_EQ(promo.Game().has_value(), c.keysKept);
    EXPECT_TRUE(launch.game.Log().Contains(engine::LogLevel::Info, c.logged) ||
                launch.game.Log().Contains(engine::LogLevel::Error, c.logged))
        << c.logged;
  }
}

TEST(CrossPromoInit, CachedVideoIsReadyWithoutAnyRequest) {
  testing::TempDir dir;
  PromoLaunch launch(dir);
  launch.Stored(json::ToJsonText(Game("g1", "https://cdn.example.com/clip.mp4")), std::to_string(kNow - 10), "g1.mp4");
  launch.Promo().Init("ad-1");
  launch.game.Step(30);
  EXPECT_EQ(launch.ready, 1);
  EXPECT_EQ(launch.peer.RequestCount(), 0u);
}

TEST(CrossPromoInit, SkipsInstalledGamesAndCachesTheFirstOtherOne) {
  testing::TempDir dir;
  PromoLaunch launch(dir);
  launch.peer.Route("/files/clip.mp4", Plain(kVideo));
  launch.bridge->installedApps = {"com.installed"};
  launch.InitWith({Game("mine", launch.Url("/files/other.mp4"), "com.installed"),
                   Game("g/2", launch.Url("/files/clip.mp4?v=3")), Game("g3", launch.Url("/files/clip.mp4"))});

  EXPECT_EQ(ReadFile(launch.Cache() / "g_2.mp4"), kVideo);
  EXPECT_EQ(Tree(fs::path(dir.path)).count("data/ZorvatCrossVideos/g_2.mp4"), 1u);
  EXPECT_TRUE(launch.Promo().IsReady());
  EXPECT_EQ(launch.ready, 1);
  EXPECT_EQ(launch.Promo().Game()->GameId, "g/2");
  EXPECT_EQ(json::FromJsonText<GetCrossPromotionResponse>(
                PreferencesStorage::Instance().GetString(Constants::CrossPromotionData))
                .GameId,
            "g/2");
  // The fake clock moves with the frames stepped during the download.
  std::optional<int64_t> cachedAt = ParseInt64(PreferencesStorage::Instance().GetString(Constants::CrossPromotionCacheTime));
  ASSERT_TRUE(cachedAt);
  EXPECT_GE(*cachedAt, kNow);
  EXPECT_LE(*cachedAt, engine::Time::UnixMilliseconds());
  EXPECT_EQ(launch.peer.CountOf("/files/other.mp4"), 0u);
  EXPECT_EQ(launch.Text(engine::LogLevel::Info, "Skipping installed app Other mine (mine)"),
            "Skipping installed app Other mine (mine)");

  // The request: the service's record, keys in order, encrypted like every other.
  std::optional<std::string> body;
  for (auto& r : launch.peer.Requests()) {
    if (r.path == testing::PeerPaths::CrossPromotion) body = r.decrypted;
  }
  ASSERT_TRUE(body);
  Json sent = Json::parse(*body);
  std::vector<std::string> keys;
  for (auto& [key, value] : sent.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"idfa", "bundle_id", "locale", "os", "app_version", "sdk_version",
                                            "device_id", "version", "vesk_id"}));
  EXPECT_EQ(sent["idfa"], "ad-1");
  EXPECT_EQ(sent["os"], "android");
  EXPECT_EQ(sent["version"], "v1");
  EXPECT_EQ(sent["vesk_id"], "game-1");
  EXPECT_EQ(sent["bundle_id"], "com.test.game");
}

TEST(CrossPromoInit, EveryFailureLeavesNoFileAndNoKeys) {
  struct Case {
    const char* name;
    bool allInstalled;
    int listStatus;
    Reply video;
    bool plantDirectory;  // a folder where the file goes: the write fails
    engine::LogLevel level;
    const char* logged;
  };
  const Case cases[] = {
      {"all installed", true, 200, Plain(kVideo), false, engine::LogLevel::Warning,
       "Tried to show cross promo, but either there are no adverts or this device has all of them installed."},
      {"service error", false, 500, Plain(kVideo), false, engine::LogLevel::Info, "Cross Promotion returned error!"},
      {"empty body", false, 200, Plain(""), false, engine::LogLevel::Warning, "Error downloading cross promo video"},
      {"download error", false, 200, Plain("gone", 404), false, engine::LogLevel::Warning, "Error downloading cross promo video"},
      {"write error", false, 200, Plain(kVideo), true, engine::LogLevel::Warning, "Error downloading cross promo video"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    PromoLaunch launch(dir);
    launch.Promo();
    if (c.plantDirectory) fs::create_directories(launch.Cache() / "g1.mp4");
    if (c.allInstalled) launch.bridge->installedApps = {"com.other.game"};
    launch.peer.Route("/files/clip.mp4", c.video);
    launch.peer.Route(testing::PeerPaths::CrossPromotion,
                      Reply{c.listStatus, json::ToJsonText(std::vector{Game("g1", launch.Url("/files/clip.mp4"))})});
    launch.Settle();
    EXPECT_FALSE(launch.HasKeys());
    EXPECT_FALSE(fs::exists(launch.Cache() / "g1.mp4"));
    EXPECT_FALSE(launch.Promo().IsReady());
    EXPECT_EQ(launch.ready, 0);
    EXPECT_EQ(launch.Text(c.level, c.logged), c.logged);
  }
}

TEST(CrossPromoInit, HostileIdsAndUrlsNeverTouchAnythingOutsideTheCacheFolder) {
  struct Case {
    const char* id;
    const char* urlPath;  // on the peer, or a full URL
    const char* stored;   // the file expected in the cache folder, or "" for none
  };
  const Case cases[] = {
      {"../../x", "/files/v.mp4", "______x.mp4"},
      {"a/b", "/files/v.mp4", "a_b.mp4"},
      {"", "/files/v.mp4", "video.mp4"},
      {"q", "/files/v.mp4?a=/../../y", "q.mp4"},
      {"n", "/files/video", "n"},
      {"f", "file:///etc/hosts", ""},
      {"planted", "/files/v.mp4", ""},  // a link at the file's place points outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    testing::TempDir dir;
    fs::path top(dir.path);
    WriteFile(top / "x", "x");
    WriteFile(top / "y", "y");
    WriteFile(top / "outside.mp4", "outside");
    PromoLaunch launch(dir);
    launch.Promo();
    std::set<std::string> expected = Tree(top);
    if (std::string(c.id) == "planted") {
      fs::create_symlink(top / "outside.mp4", launch.Cache() / "planted.mp4");
      expected = Tree(top);
    }
    launch.peer.Route("/files/v.mp4", Plain(kVideo));
    launch.peer.Route("/files/video", Plain(kVideo));
    std::string url = c.urlPath[0] == '/' ? launch.Url(c.urlPath) : c.urlPath;
    launch.InitWith({Game(c.id, url)});
    if (*c.stored) expected.insert("data/ZorvatCrossVideos/" + std::string(c.stored));
    // The preferences file is the only other thing a launch writes; compare everything else.
    std::set<std::string> cacheAndOutside;
    for (const std::string& path : Tree(top)) {
      if (path.rfind("data/", 0) != 0 || path.rfind("data/ZorvatCrossVideos/", 0) == 0) cacheAndOutside.insert(path);
    }
    std::set<std::string> expectedCacheAndOutside;
    for (const std::string& path : expected) {
      if (path.rfind("data/", 0) != 0 || path.rfind("data/ZorvatCrossVideos/", 0) == 0) expectedCacheAndOutside.insert(path);
    }
    EXPECT_EQ(cacheAndOutside, expectedCacheAndOutside);
    EXPECT_EQ(ReadFile(top / "x"), "x");
    EXPECT_EQ(ReadFile(top / "y"), "y");
    EXPECT_EQ(ReadFile(top / "outside.mp4"), "outside");
    EXPECT_EQ(launch.Promo().IsReady(), *c.stored != '\0');
  }
}

// A launch with a cached game and the panel on a scripted player.
struct PanelLaunch : PromoLaunch {
  explicit PanelLaunch(const testing::TempDir& dir, bool cached = true) : PromoLaunch(dir) {
    peer.Route("/track/imp", Plain(""));
    peer.Route("/track/click", Plain(""));
    if (cached) {
      GetCrossPromotionResponse game = Game("g1", "https://cdn.example.com/clip.mp4");
      game.ImpressionUrl = Url("/track/imp");
      game.ClickUrl = Url("/track/click");
      Stored(json::ToJsonText(game), std::to_string(kNow - 10), "g1.mp4");
    }
    Promo();
    engine::GameObject* root = engine::Instantiate(CrossPromo::kTemplateName);
    panel = root->GetComponent<CrossPromotionPanel>();
    player = std::make_shared<services::FakeVideoPlayer>(2);
    panel->SetPlayer(player);
  }
  bool Visible() const { return panel->CrossPromoGO->ActiveSelf(); }
  size_t Events(const std::string& type) const {
    size_t n = 0;
    for (auto& t : server->Types()) n += t == type;
    return n;
  }

  CrossPromotionPanel* panel = nullptr;
  std::shared_ptr<services::FakeVideoPlayer> player;
};

TEST(CrossPromoPanel, WithoutAStoredGameShowDoesNothing) {
  testing::TempDir dir;
  PanelLaunch launch(dir, false);
  launch.panel->Show();
  launch.game.Step(10);
  EXPECT_FALSE(launch.Visible());
  EXPECT_EQ(launch.player->prepareCalls, 0);
}

TEST(CrossPromoPanel, PlaybackStartSendsOneImpressionAndAClickOpensTheStorePage) {
  testing::TempDir dir;
  PanelLaunch launch(dir);
  launch.panel->Show();
  EXPECT_TRUE(launch.Visible());
  EXPECT_EQ(launch.player->Url(), "file://" + (launch.Cache() / "g1.mp4").string());
  EXPECT_EQ(launch.panel->HeadlineText->Text(), "Try g1");
  EXPECT_EQ(launch.panel->ButtonText->Text(), "Get it");
  ASSERT_TRUE(testing::StepUntilReal(launch.game, [&] { return launch.peer.CountOf("/track/imp") > 0; }, 5));
  launch.game.Step(10);
  EXPECT_TRUE(launch.player->IsPlaying());
  EXPECT_EQ(launch.panel->Image->GetTexture(), launch.player->Texture());
  EXPECT_EQ(launch.peer.CountOf("/track/imp"), 1u);
  EXPECT_EQ(launch.Events("cross_promo_impression"), 1u);
  EXPECT_EQ(launch.server->Last("cross_promo_impression")->Data("creative"), "creative-g1");

  launch.panel->OnPlayClick();
  ASSERT_TRUE(testing::StepUntilReal(launch.game, [&] { return launch.peer.CountOf("/track/click") > 0; }, 5));
  EXPECT_EQ(launch.Events("cross_promo_click"), 1u);
  EXPECT_EQ(launch.server->Last("cross_promo_click")->Data("game_id"), "g1");
  EXPECT_EQ(launch.opener->opened, std::vector<std::string>{"market://details?id=com.other.game"});
}

TEST(CrossPromoPanel, PlayerErrorHidesThePanel) {
  testing::TempDir dir;
  PanelLaunch launch(dir);
  launch.player->failWith = "no decoder";
  launch.panel->Show();
  launch.game.Step(10);
  EXPECT_FALSE(launch.Visible());
  EXPECT_GE(launch.player->stopCalls, 1);
  EXPECT_EQ(launch.Events("cross_promo_impression"), 0u);
  EXPECT_TRUE(launch.game.Log().Contains(engine::LogLevel::Info, "VideoPlayer: error: no decoder"));
}

TEST(CrossPromoStarter, InitRunsOnlyWhileAPanelIsActive) {
  testing::TempDir dir;
  PromoLaunch launch(dir);
  launch.peer.Route(testing::PeerPaths::CrossPromotion, Reply{200, "[]"});
  CrossPromo::StartIfPanelActive("ad-1");
  launch.game.Step(5);
  EXPECT_EQ(launch.peer.RequestCount(), 0u);
  engine::Instantiate(CrossPromo::kTemplateName);
  CrossPromo::StartIfPanelActive("ad-1");
  EXPECT_TRUE(testing::StepUntilReal(launch.game, [&] { return launch.peer.RequestCount() > 0; }, 5));
}

}  // namespace
}  // namespace zorvat

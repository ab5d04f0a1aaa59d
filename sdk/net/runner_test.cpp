// The request runner against a real HTTP peer on loopback.
#include <gtest/gtest.h>

#include <openssl/rand.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "sdk/config/Log.h"
#include "sdk/config/Settings.h"
#include "sdk/net/RequestRunner.h"
#include "sdk/net/ServiceEndpoints.h"
#include "sdk/net/testing/LoopbackPeer.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using testing::CapturedRequest;
using testing::LoopbackPeer;
using testing::Reply;
using testing::StepUntilReal;

std::string RandomToken(size_t length) {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::vector<uint8_t> random(length);
  RAND_bytes(random.data(), static_cast<int>(random.size()));
  std::string out;
  for (uint8_t r : random) out += kAlphabet[r % 36];
  return out;
}

struct Probe {
  std::string AdvertisingId;
  std::string UserId;
  int Count = 0;
  std::optional<std::string> Note;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("advertising_id", self.AdvertisingId);
    v("user_id", self.UserId);
    v("count", self.Count);
    v("note", self.Note);
  }
};

struct Answer {
  std::string Echo;
  int Count = -1;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("echo", self.Echo);
    v("count", self.Count);
  }
};

struct Outcome {
  bool done = false;
  bool succeeded = false;
  Answer answer;
  RequestError error;
  int64_t frame = -1;
};

engine::Content GameSettings(bool debugMode = false) {
  engine::Content content;
  content.AddAsset<Settings>(Settings::kAssetName, [debugMode] {
    auto settings = std::make_shared<Settings>();
    settings->VeskGameId = "game-1";
    settings->DebugMode = debugMode;
    return settings;
  });
  return content;
}

TestGame::Options App() {
  TestGame::Options options;
  options.app.bundleId = "com.test.game";
  options.app.appVersion = "2.3.4";
  options.app.platformName = "Android";
  options.app.deviceUniqueId = "dev-" + RandomToken(12);
  return options;
}

class RunnerTest : public ::testing::Test {
 protected:
  explicit RunnerTest(bool debugMode = false) : game(GameSettings(debugMode), App()) {}

  void SetUp() override {
    ServiceEndpoints::Set(peer.Endpoints());
    Log::SetLogLevel(LogLevel::Debug);
  }

  std::shared_ptr<Outcome> Post(RequestType type, const Probe& probe, RequestRunner::Success<Answer> extra = {}) {
    auto outcome = std::make_shared<Outcome>();
    RequestRunner::Post<Probe, Answer>(
        type, probe, false,
        [outcome, extra](const Answer& answer) {
          outcome->answer = answer;
          outcome->frame = engine::Time::FrameCount();
          if (extra) extra(answer);
          outcome->succeeded = true;
          outcome->done = true;
        },
        [outcome](const RequestError& error) {
          outcome->error = error;
          outcome->frame = engine::Time::FrameCount();
          outcome->done = true;
        });
    return outcome;
  }

  bool Wait(const std::shared_ptr<Outcome>& outcome, double seconds = 15) {
    return StepUntilReal(game, [&] { return outcome->done; }, seconds);
  }

  static std::string Key() {
    static std::string key = RandomToken(32);
    return key;
  }

  LoopbackPeer peer{Key()};  // outlives the game, whose transfers end first
  TestGame game;
};

TEST_F(RunnerTest, EveryRequestTypeReachesItsPathWithItsWrapping) {
  struct Case {
    RequestType type;
    const char* path;
    bool form;
  };
  const Case cases[] = {
      {RequestType::GDPRGetConsent, "/consent/c", false}, {RequestType::GDPRSetConsent, "/consent/s", false},
      {RequestType::GetGameConfig, "/configuration/v1", true}, {RequestType::Analytics, "/analytics/v3", true},
      {RequestType::IdentityGeoLocation, "/identity", false}, {RequestType::CrossPromo, "/promo", false},
      {RequestType::Stepback, "/configuration/s/v3", true},   {RequestType::LtvRange, "/prediction/v1/p", true},
      {RequestType::D0Range, "/prediction/v1/d", true},       {RequestType::Ga, "/install/v1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    peer.Route(c.path, Reply{200, R"({"echo":")" + std::string(c.path) + R"(","count":7,"extra":true})"});
    Probe probe{"ad-1", "user-1", static_cast<int>(c.type), std::nullopt};
    size_t before = peer.RequestCount();
    int64_t postFrame = engine::Time::FrameCount();
    auto outcome = Post(c.type, probe);
    ASSERT_TRUE(Wait(outcome));
    ASSERT_TRUE(outcome->succeeded) << SDKErrorName(outcome->error.SDKError);
    EXPECT_EQ(outcome->answer.Echo, c.path);
    EXPECT_EQ(outcome->answer.Count, 7);
    EXPECT_GT(outcome->frame, postFrame);

    ASSERT_EQ(peer.RequestCount(), before + 1);
    CapturedRequest seen = peer.Requests().back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, c.path);
    EXPECT_EQ(seen.Header("X-Zorvat-Agent"), "com.test.game 2.3.4 Android game-1");
    EXPECT_TRUE(seen.HasHeader("Content-Length"));
    EXPECT_FALSE(seen.HasHeader("Transfer-Encoding"));
    EXPECT_EQ(seen.multipart, c.form);
    if (c.form) {
      EXPECT_TRUE(seen.hasDataField);
      EXPECT_EQ(seen.Header("Content-Type").rfind("multipart/form-data", 0), 0u);
    } else {
      EXPECT_EQ(seen.Header("Content-Type"), "text/plain");
    }
    ASSERT_TRUE(seen.decrypted);
    EXPECT_EQ(*seen.decrypted, R"({"advertising_id":"ad-1","user_id":"user-1","count":)" +
                                   std::to_string(static_cast<int>(c.type)) + R"(,"note":null})");
  }
}

TEST_F(RunnerTest, FailureTable) {
  struct Case {
    const char* name;
    Reply reply;
    SDKError code;
    int status;
    const char* message;  // null: not checked
    bool throwInCallback = false;
  };
  const Case cases[] = {
      {"500", Reply{500, "boom", false}, SDKError::RequestError, 500, "boom"},
      {"201 with body", Reply{201, R"({"echo":"x"})"}, SDKError::RequestError, 201, nullptr},
      {"204 with body", Reply{204, R"({"echo":"x"})"}, SDKError::RequestError, 204, nullptr},
      {"empty 200", Reply{200, "", false}, SDKError::DecryptionError, 200, ""},
      {"flipped byte", Reply{200, R"({"echo":"x"})", true, Reply::Mangle::FlipByte}, SDKError::DecryptionError, 200, ""},
      {"not base64", Reply{200, R"({"echo":"x"})", true, Reply::Mangle::NotBase64}, SDKError::Exception, 200, ""},
      {"truncated", Reply{200, R"({"echo":"x"})", true, Reply::Mangle::Truncate}, SDKError::Exception, 200, ""},
      {"bad JSON", Reply{200, R"({"echo":)"}, SDKError::Exception, 200, ""},
      {"throwing callback", Reply{200, R"({"echo":"x"})"}, SDKError::Exception, 200, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peer.Route("/consent/c", c.reply);
    auto outcome = Post(RequestType::GDPRGetConsent, Probe{"a", "u", 1, {}}, c.throwInCallback ? [](const Answer&) {
      throw std::runtime_error("callback failed");
    } : RequestRunner::Success<Answer>());
    ASSERT_TRUE(Wait(outcome));
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(SDKErrorName(outcome->error.SDKError), SDKErrorName(c.code));
    ASSERT_TRUE(outcome->error.Error);
    EXPECT_EQ(outcome->error.Error->StatusCode, c.status);
    if (c.message) {
      EXPECT_EQ(outcome->error.Error->Message, c.message);
    }
  }
}

TEST_F(RunnerTest, NoConnectionReportsStatusZero) {
  testing::DroppingPeer dropping;
  struct Case {
    const char* name;
    int port;
  };
  const Case cases[] = {{"refused", testing::UnusedPort()}, {"dropped", dropping.Port()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceEndpoints endpoints = peer.Endpoints();
    endpoints.consent = "http://127.0.0.1:" + std::to_string(c.port) + "/consent";
    ServiceEndpoints::Set(endpoints);
    auto outcome = Post(RequestType::GDPRGetConsent, Probe{});
    ASSERT_TRUE(Wait(outcome));
    EXPECT_EQ(outcome->error.SDKError, SDKError::RequestError);
    ASSERT_TRUE(outcome->error.Error);
    EXPECT_EQ(outcome->error.Error->StatusCode, 0);
    EXPECT_FALSE(outcome->error.Error->Message.empty());
  }
  EXPECT_EQ(dropping.Accepted(), 1);
}

TEST_F(RunnerTest, FailuresBeforeSendingAreReportedInsideTheCall) {
  struct Case {
    const char* name;
    RequestType type;
    std::function<void(ServiceEndpoints&)> configure;
    Probe probe;
    SDKError code;
    const char* line;
  };
  const Case cases[] = {
      {"conversion value", RequestType::ConversionValueConsume, {}, Probe{}, SDKError::InvalidRequestURL,
       "[ERROR]Zorvat/MakeRequest: Empty URL. Something is seriously wrong!"},
      {"outside the table", static_cast<RequestType>(42), {}, Probe{}, SDKError::InvalidRequestURL, "Empty URL."},
      {"no server configured", RequestType::GetGameConfig, [](ServiceEndpoints& e) { e.configuration.clear(); }, Probe{},
       SDKError::InvalidRequestURL, "Empty URL."},
      {"not UTF-8", RequestType::GDPRGetConsent, {}, Probe{"\xff\xfe", "", 0, {}}, SDKError::JSONSerializationError,
       "[ERROR]Zorvat/MakeRequest: JSON Serialization failed."},
      {"no key", RequestType::GDPRGetConsent, [](ServiceEndpoints& e) { e.cipherKey.clear(); }, Probe{},
       SDKError::EncryptionError, "[ERROR]Zorvat/MakeRequest: Empty encrypted data. Something is wrong!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceEndpoints endpoints = peer.Endpoints();
    if (c.configure) c.configure(endpoints);
    ServiceEndpoints::Set(endpoints);
    game.Log().ClearCaptured();
    auto outcome = Post(c.type, c.probe);
    ASSERT_TRUE(outcome->done);  // before Post returned
    EXPECT_EQ(outcome->error.SDKError, c.code);
    EXPECT_FALSE(outcome->error.Error);
    EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, c.line));
  }
  game.Step(5);
  EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(RunnerTest, StallEndsAtTheTimeOutWithStatusZero) {
  peer.Route("/consent/s", Reply{200, "{}", true, Reply::Mangle::None, 0, true});
  ServiceEndpoints endpoints = peer.Endpoints();
  endpoints.requestTimeoutMilliseconds = 300;
  ServiceEndpoints::Set(endpoints);
  auto outcome = Post(RequestType::GDPRSetConsent, Probe{});
  ASSERT_TRUE(Wait(outcome));
  EXPECT_EQ(outcome->error.SDKError, SDKError::RequestError);
  ASSERT_TRUE(outcome->error.Error);
  EXPECT_EQ(outcome->error.Error->StatusCode, 0);
}

TEST_F(RunnerTest, StallOfAFiveSecondTypeEndsWithStatusZero) {
  peer.Route("/consent/c", Reply{200, "{}", true, Reply::Mangle::None, 0, true});
  auto outcome = Post(RequestType::GDPRGetConsent, Probe{});
  ASSERT_TRUE(Wait(outcome, 30));
  EXPECT_EQ(outcome->error.SDKError, SDKError::RequestError);
  ASSERT_TRUE(outcome->error.Error);
  EXPECT_EQ(outcome->error.Error->StatusCode, 0);
}

TEST_F(RunnerTest, AnswersInReverseOrderReachTheirOwnCallbacks) {
  peer.Route("/consent/s", [](const CapturedRequest& request) {
    auto probe = json::FromJsonText<Probe>(request.decrypted.value_or("{}"));
    Reply reply;
    reply.body = R"({"echo":"r","count":)" + std::to_string(probe.Count) + "}";
    reply.delayMilliseconds = (5 - probe.Count) * 150;
    return reply;
  });
  std::vector<int> order;
  std::vector<std::shared_ptr<Outcome>> outcomes;
  for (int i = 0; i < 5; ++i) {
    outcomes.push_back(Post(RequestType::GDPRSetConsent, Probe{"", "", i, {}}, [&order](const Answer& a) { order.push_back(a.Count); }));
  }
  ASSERT_TRUE(StepUntilReal(game, [&] { return order.size() == 5; }));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(outcomes[i]->answer.Count, i);
  EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST_F(RunnerTest, TlsPeerNeedsItsCertificateAuthority) {
  testing::TempDir dir;
  LoopbackPeer secure(Key(), testing::MakeSelfSignedCertificate(dir.path));
  secure.Route("/install/v1", Reply{200, R"({"echo":"tls"})"});
  ServiceEndpoints endpoints = secure.Endpoints();
  ServiceEndpoints::Set(endpoints);
  auto refused = Post(RequestType::Ga, Probe{});
  ASSERT_TRUE(Wait(refused));
  EXPECT_EQ(refused->error.SDKError, SDKError::RequestError);
  EXPECT_EQ(refused->error.Error->StatusCode, 0);
  EXPECT_EQ(secure.RequestCount(), 0u);

  endpoints.caBundlePath = dir.path + "/peer-cert.pem";
  ServiceEndpoints::Set(endpoints);
  auto accepted = Post(RequestType::Ga, Probe{});
  ASSERT_TRUE(Wait(accepted));
  ASSERT_TRUE(accepted->succeeded);
  EXPECT_EQ(accepted->answer.Echo, "tls");
}

TEST_F(RunnerTest, DebugLogHoldsNeitherTheKeyNorTheIdentifiers) {
  std::string advertisingId = "ad-" + RandomToken(16);
  std::string userId = "user-" + RandomToken(16);
  peer.Route("/configuration/v1", [&](const CapturedRequest&) {
    return Reply{200, R"({"echo":")" + advertisingId + R"(","count":1})"};
  });
  peer.Route("/consent/c", Reply{500, "failed for " + userId, false});
  auto ok = Post(RequestType::GetGameConfig, Probe{advertisingId, userId, 1, {}});
  auto failed = Post(RequestType::GDPRGetConsent, Probe{advertisingId, userId, 2, {}});
  ASSERT_TRUE(Wait(ok));
  ASSERT_TRUE(Wait(failed));
  ASSERT_TRUE(ok->succeeded);
  EXPECT_EQ(failed->error.Error->Message, "failed for " + userId);  // the caller still gets it
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "[DEBUG]Zorvat/MakeRequest: Serialized data. Length:"));
  for (const std::string& secret : {Key(), advertisingId, userId, engine::Application::DeviceUniqueIdentifier()}) {
    for (const auto& entry : game.Log().Captured()) {
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
  }
}

TEST_F(RunnerTest, BackgroundPathHandsTheBodyToTheBridgeAndSucceedsAtOnce) {
  auto bridge = std::make_shared<services::FakeAndroidBridge>();
  services::Kits::Current().SetAndroid(bridge);
  bool called = false;
  bool errored = false;
  RequestRunner::Post<Probe, Answer>(
      RequestType::Analytics, Probe{"a", "u", 3, {}}, true, [&](const Answer& answer) {
        called = true;
        EXPECT_EQ(answer.Count, -1);  // the record's default: there is no answer
      },
      [&](const RequestError&) { errored = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(errored);
  ASSERT_EQ(bridge->serviceStarts.size(), 1u);
  EXPECT_EQ(bridge->serviceStarts[0].url, peer.Origin() + "/analytics/v3");
  EXPECT_EQ(peer.Decrypt(bridge->serviceStarts[0].body),
            std::optional<std::string>(R"({"advertising_id":"a","user_id":"u","count":3,"note":null})"));
  game.Step(3);
  EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(RunnerTest, GetsAndExtraHeaders) {
  peer.Route("/consent/c", Reply{200, R"({"echo":"got"})"});
  peer.Route("/configuration/v1", Reply{200, R"({"echo":"form"})"});
  auto raw = std::make_shared<Outcome>();
  RequestRunner::Get<Answer>(RequestType::GDPRGetConsent, [raw](const Answer& a) { raw->answer = a; raw->done = true; },
                             [raw](const RequestError&) { raw->done = true; });
  auto form = std::make_shared<Outcome>();
  RequestRunner::Get<Answer>(RequestType::GetGameConfig, [form](const Answer& a) { form->answer = a; form->done = true; },
                             [form](const RequestError&) { form->done = true; });
  ASSERT_TRUE(Wait(raw));
  ASSERT_TRUE(Wait(form));
  EXPECT_EQ(raw->answer.Echo, "got");
  EXPECT_EQ(form->answer.Echo, "form");
  auto requests = peer.Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& r : requests) {
    if (r.path == "/consent/c") {
      EXPECT_EQ(r.method, "GET");
    } else {
      EXPECT_EQ(r.method, "POST");
      EXPECT_TRUE(r.hasDataField);
      EXPECT_EQ(r.body, "");
    }
  }

  auto withHeaders = std::make_shared<Outcome>();
  RequestRunner::Post<Probe, Answer>(
      RequestType::GDPRGetConsent, Probe{}, false, [withHeaders](const Answer&) { withHeaders->done = true; },
      [withHeaders](const RequestError&) { withHeaders->done = true; }, {{"X-One", "1"}, {"X-Two", "2"}});
  ASSERT_TRUE(Wait(withHeaders));
  EXPECT_EQ(peer.Requests().back().Header("X-One"), "1");
  EXPECT_EQ(peer.Requests().back().Header("X-Two"), "2");
}

TEST_F(RunnerTest, TrackingAndDownloads) {
  peer.Route("/promo/track", Reply{200, "ok", false});
  peer.Route("/promo/video", Reply{200, "VIDEO-BYTES", false});
  RequestRunner::Instance()->AttributionTrack(peer.Origin() + "/promo/track");
  RequestRunner::Instance()->AttributionTrack("ftp://127.0.0.1/promo/track");
  ASSERT_TRUE(StepUntilReal(game, [&] {
    return game.Log().Contains(engine::LogLevel::Info, "tracking succeeded") &&
           game.Log().Contains(engine::LogLevel::Info, "tracking failed");
  }));

  struct Case {
    std::string url;
    bool ok;
  };
  const Case cases[] = {{peer.Origin() + "/promo/video", true},
                        {peer.Origin() + "/promo/missing", false},
                        {"file:///etc/hostname", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::optional<std::vector<uint8_t>> bytes;
    bool failed = false;
    RequestRunner::Instance()->Download(c.url, [&](std::vector<uint8_t> b) { bytes = std::move(b); },
                                        [&] { failed = true; });
    ASSERT_TRUE(StepUntilReal(game, [&] { return bytes.has_value() || failed; }));
    EXPECT_EQ(bytes.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "VIDEO-BYTES");
    }
  }
}

TEST_F(RunnerTest, StalledDownloadFails) {
  peer.Route("/promo/stall", Reply{200, "x", false, Reply::Mangle::None, 0, true});
  ServiceEndpoints endpoints = peer.Endpoints();
  endpoints.downloadStallSeconds = 1;
  ServiceEndpoints::Set(endpoints);
  bool failed = false;
  RequestRunner::Instance()->Download(peer.Origin() + "/promo/stall", [](std::vector<uint8_t>) {}, [&] { failed = true; });
  EXPECT_TRUE(StepUntilReal(game, [&] { return failed; }));
}

class DebugModeRunnerTest : public RunnerTest {
 protected:
  DebugModeRunnerTest() : RunnerTest(true) {}
};

TEST_F(DebugModeRunnerTest, PlainExchangeBothWays) {
  peer.Route("/consent/c", Reply{200, R"({"echo":"plain","count":2})", false});
  auto outcome = Post(RequestType::GDPRGetConsent, Probe{"a", "", 0, {}});
  ASSERT_TRUE(Wait(outcome));
  ASSERT_TRUE(outcome->succeeded);
  EXPECT_EQ(outcome->answer.Echo, "plain");
  auto seen = peer.Requests().back();
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_EQ(seen.body, R"({"advertising_id":"a","user_id":"","count":0,"note":null})");
}

}  // namespace
}  // namespace zorvat

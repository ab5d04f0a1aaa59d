// The protobuf schema, the circuit breaker and the gRPC transport against a TLS Tracker on loopback.
#include <gtest/gtest.h>

#include <google/protobuf/util/json_util.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsServergRPCImpl.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/ZorvatGRPC.h"
#include "sdk/analytics/grpc/CircuitBreaker.h"
#include "sdk/analytics/grpc/EventMapping.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/analytics/testing/TrackerPeer.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/net/ServiceEndpoints.h"
#include "services/Kits.h"
#include "services/android/AndroidBridge.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using testing::AnalyticsApp;
using testing::AnalyticsContent;
using testing::StepUntilReal;
using testing::TrackerAnswer;
using testing::TrackerCall;
using testing::TrackerPeer;
using namespace std::chrono_literals;

// --- schema ---

TEST(AnalyticsSchema, DefaultsAreOmittedAndAnEmptyLocationIsStillWritten) {
  analyticspb::EventResponse response;
  response.set_success(false);
  // proto3 leaves a scalar at its default value off the wire, so false costs no bytes.
  EXPECT_EQ(response.SerializeAsString().size(), 0u);

  analyticspb::Event event;
  event.mutable_location();
  // 0x62 is (12 << 3) | 2, a length-delimited field 12, and 0x00 is its length: presence alone is
  // written.
  EXPECT_EQ(event.SerializeAsString(), std::string("\x62\x00", 2));
  // Touching a map through its mutable accessor adds nothing to the wire while the map has no
  // entries, unlike touching a submessage.
  event.mutable_eventdata()->clear();
  event.mutable_userproperties()->clear();
  EXPECT_EQ(event.SerializeAsString(), std::string("\x62\x00", 2));
}

TEST(AnalyticsSchema, FullEventRoundTripsInBinaryAndJsonWithFieldNames) {
  analyticspb::Event event;
  event.set_id("id-1");
  event.set_type("level_event");
  event.set_timestamp(-5);
  event.set_userid("u");
  // The largest 64-bit unsigned value. The JSON form writes 64-bit integers as strings, so no
  // digits are lost on the way through WriteProtoBuffer and ReadProtoBuffer.
  event.set_firsteventtimestamp(18446744073709551615ull);
  event.set_platform("android");
  (*event.mutable_eventdata())["level"] = "3";
  (*event.mutable_userproperties())["session_number"] = "2";
  event.mutable_device()->set_deviceid("d");
  event.mutable_device()->set_ipaddress("");
  event.mutable_appinfo()->set_gameid("g");
  event.mutable_attribution()->set_trackertoken("t");
  event.mutable_location()->set_country("DE");

  analyticspb::Event binary;
  ASSERT_TRUE(binary.ParseFromString(event.SerializeAsString()));
  EXPECT_EQ(binary.SerializeAsString(), event.SerializeAsString());

  std::string text = WriteProtoBuffer({event});
  Json parsed = Json::parse(text);
  ASSERT_EQ(parsed.size(), 1u);
  // Stored buffers depend on these names; a changed spelling would alter the format that later
  // launches have to read.
  for (const char* name : {"ID", "Type", "Timestamp", "UserID", "FirstEventTimestamp", "Platform", "EventData",
                           "UserProperties", "Device", "AppInfo", "Attribution", "Location"}) {
    EXPECT_TRUE(parsed[0].contains(name)) << name;
  }
  EXPECT_EQ(parsed[0]["Device"]["DeviceID"], "d");
  auto back = ReadProtoBuffer(text, nullptr);
  ASSERT_TRUE(back && back->size() == 1);
  // Comparing bytes is sound here because both maps hold a single entry, so map order cannot make
  // equal events differ.
  EXPECT_EQ((*back)[0].SerializeAsString(), event.SerializeAsString());
}

TEST(AnalyticsSchema, UnknownFieldsSurviveParsingAndAreWrittenBack) {
  analyticspb::Event event;
  event.set_id("x");
  // Field 99, varint 7: tag (99 << 3) | 0 = 792 = 0x98 0x06.
  std::string bytes = event.SerializeAsString() + std::string("\x98\x06\x07", 3);
  analyticspb::Event parsed;
  ASSERT_TRUE(parsed.ParseFromString(bytes));
  EXPECT_EQ(parsed.id(), "x");
  // The parser keeps the unknown field and the serializer writes it after the known ones. The
  // input had it last too, so the bytes match exactly.
  EXPECT_EQ(parsed.SerializeAsString(), bytes);
}

// --- mapping ---

TEST(AnalyticsMapping, EventWithoutUserRecordMapsToEmptyUserFieldsAndAnEmptyLocation) {
  TestGame game(AnalyticsContent(), AnalyticsApp());
  services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
  // Parameters of different types end up in a map of strings, so the integer 1 is expected as the
  // text "1" below.
  GenericEventWithParams source("custom", {{"a", 1}, {"b", std::string("x")}});
  source.Attribution.Network = "net";
  analyticspb::Event e = ToProto(source);
  EXPECT_EQ(e.userid(), "");
  EXPECT_EQ(e.firsteventtimestamp(), 0u);
  EXPECT_TRUE(e.has_location());
  EXPECT_EQ(e.location().country(), "");
  EXPECT_EQ(e.id(), source.Id);
  EXPECT_EQ(e.type(), "custom");
  EXPECT_EQ(e.timestamp(), source.Time);
  EXPECT_EQ(e.platform(), "android");
  EXPECT_EQ(e.eventdata().at("a"), "1");
  EXPECT_EQ(e.eventdata().at("b"), "x");
  EXPECT_EQ(e.userproperties_size(), 0);
  EXPECT_EQ(e.device().model(), "Pixel Test");
  EXPECT_EQ(e.device().operatingsystemversion(), "Android API-34");
  EXPECT_EQ(e.device().ipaddress(), "");
  EXPECT_EQ(e.appinfo().sdkversion(), "3.0.6");
  EXPECT_EQ(e.appinfo().gameid(), "game-1");
  EXPECT_EQ(e.attribution().network(), "net");
  EXPECT_EQ(e.attribution().adid(), "");
}

// --- circuit breaker on a fake clock ---

TEST(AnalyticsCircuitBreaker, OpensAfterThreeFailuresThenOneTrialDecides) {
  // The breaker reads this variable through the captured reference, so time moves only where the
  // test adds to it and no real waiting is needed.
  auto now = std::chrono::steady_clock::time_point{};
  int closed = 0, halfOpened = 0;
  CircuitBreaker breaker({3, 5000ms, [&] { return now; }, [&] { ++closed; }, [&] { ++halfOpened; }});
  using S = CircuitBreaker::State;
  // Two failures stay one below the limit of three. Without the reset by the following success,
  // the next failure would open the circuit and the second acquire in the later loop would fail.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(breaker.TryAcquire());
    breaker.RecordFailure();
  }
  ASSERT_TRUE(breaker.TryAcquire());
  breaker.RecordSuccess();  // a success resets the count
  EXPECT_EQ(closed, 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(breaker.TryAcquire());
    breaker.RecordFailure();
  }
  EXPECT_EQ(breaker.CurrentState(), S::Open);
  // Checks the edge of the open time: refused at 4999 ms, admitted at exactly 5000 ms.
  now += 4999ms;
  EXPECT_FALSE(breaker.TryAcquire());
  now += 1ms;
  EXPECT_TRUE(breaker.TryAcquire());  // the one trial
  // The trial has no result yet, so a second caller is still refused.
  EXPECT_FALSE(breaker.TryAcquire());
  EXPECT_EQ(halfOpened, 1);
  // One failed trial reopens the circuit at once, without three new failures, and a full 5000 ms
  // must pass again.
  breaker.RecordFailure();
  EXPECT_EQ(breaker.CurrentState(), S::Open);
  now += 5000ms;
  EXPECT_TRUE(breaker.TryAcquire());
  breaker.RecordSuccess();
  EXPECT_EQ(breaker.CurrentState(), S::Closed);
  // The success recorded while the circuit was already closed did not count; the callback runs on
  // the change from half-open to closed.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(halfOpened, 2);
}

// --- the transport against a TLS peer ---

std::string WriteFile(const std::string& dir, const std::string& name, const std::string& text) {
  std::string path = dir + "/" + name;
  // The temporary stream is destroyed at the end of the statement, so the file is flushed and
  // closed before its path is used.
  std::ofstream(path) << text;
  return path;
}

// Runs a game and the transport against a local TLS peer. Starting the transport is left to each
// test, so that stored events, peer scripts and settings can be in place first.
class GrpcTransportTest : public ::testing::Test {
 protected:
  GrpcTransportTest() : GrpcTransportTest(std::string()) {}
  explicit GrpcTransportTest(const std::string& dataDir) : game(AnalyticsContent(), AnalyticsApp(dataDir)) {}

  // Uses SetUp and not the constructor because RootPem is virtual: during base construction an
  // override in a derived fixture would not be called.
  void SetUp() override {
    Log::SetLogLevel(LogLevel::Debug);
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    ServiceEndpoints endpoints;
    endpoints.grpcTarget = peer.Target();
    endpoints.caBundlePath = WriteFile(dir.path, "root.pem", RootPem());
    ServiceEndpoints::Set(endpoints);
    GrpcTransportSettings& settings = engine::World::Current().Get<GrpcTransportSettings>();
    // Short times keep retries quick. With 200 ms between attempts and 800 ms of open time, a job
    // is refused several times before the breaker admits its trial.
    settings.deadline = 1000ms;
    settings.retryWait = 200ms;
    settings.circuitOpenTime = 800ms;
    ZorvatGameConfig::Instance().Init();
  }
  // Some tests have already quit the game themselves, so Quit runs a second time for them.
  void TearDown() override { game.Quit(); }

  virtual std::string RootPem() { return Pems().certificate; }
  // Made once and shared, so the peer's certificate and the root file written by SetUp match. It
  // is static because the peer member is initialised from it.
  static const testing::PemPair& Pems() {
    static testing::PemPair pems = testing::MakeLoopbackCertificate();
    return pems;
  }
  void StartTransport() {
    transport.Init();
    grpc = ZorvatGRPC::Instance();
    ASSERT_NE(grpc, nullptr);
  }
  // Steps the game while waiting, for at most the given number of seconds. Needs StartTransport
  // first, since the condition reads grpc.
  bool WaitDelivered(double seconds = 15) {
    return StepUntilReal(game, [&] { return grpc->PendingEvents().empty(); }, seconds);
  }
  // Gives an empty list both when the key is missing and when the text is not a readable array;
  // tests that care about the difference check HasKey.
  std::vector<std::string> StoredIds() {
    if (!PreferencesStorage::Instance().HasKey(Constants::EventDatagRPC)) return {};
    auto events = ReadProtoBuffer(PreferencesStorage::Instance().GetString(Constants::EventDatagRPC), nullptr);
    std::vector<std::string> ids;
    if (events) {
      for (auto& e : *events) ids.push_back(e.id());
    }
    return ids;
  }

  testing::TempDir dir;
  // Declared before game and transport, so the peer is destroyed after both and still exists while
  // they shut down.
  TrackerPeer peer{Pems().certificate, Pems().key};
  TestGame game;
  AnalyticsServergRPCImpl transport;
  ZorvatGRPC* grpc = nullptr;
};

TEST_F(GrpcTransportTest, OfflineEventsAreFlushedWithOneTrackAllBeforeTheNextTrack) {
  StartTransport();
  game.SetReachable(false);
  std::vector<EventBase> offline = {GenericEvent("a"), GenericEvent("b"), GenericEvent("c")};
  for (auto& e : offline) transport.Send(e);
  game.Step();
  EXPECT_EQ(grpc->FailedEvents().size(), 3u);
  EXPECT_EQ(StoredIds(), (std::vector<std::string>{offline[0].Id, offline[1].Id, offline[2].Id}));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Found 3 failed events. Saving..."));

  game.SetReachable(true);
  GenericEvent online("online");
  transport.Send(online);
  ASSERT_TRUE(WaitDelivered());
  std::vector<TrackerCall> calls = peer.Calls();
  // Three stored events and one new one make exactly two calls: the batch must come first so that
  // the server gets the events in the order they were sent.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "TrackAll");
  EXPECT_EQ(calls[0].eventIds, (std::vector<std::string>{offline[0].Id, offline[1].Id, offline[2].Id}));
  EXPECT_EQ(calls[1].method, "Track");
  EXPECT_EQ(calls[1].eventIds, std::vector<std::string>{online.Id});
  EXPECT_EQ(calls[0].events[0].eventdata_size(), 0);
  // After delivery the key itself must be gone, not just hold an empty array.
  EXPECT_FALSE(PreferencesStorage::Instance().HasKey(Constants::EventDatagRPC));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Sent 3 events!"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Sent event " + online.Id));
}

TEST_F(GrpcTransportTest, AFullOfflineBufferDropsTheOldestWithOneWarning) {
  // A full buffer from an earlier launch, then a few more events while offline.
  // A small bound keeps the test quick; the shipped one is kMaxBufferedEvents.
  const size_t bound = 40;
  engine::World::Current().Get<GrpcTransportSettings>().maxBufferedEvents = bound;
  std::vector<analyticspb::Event> stored(bound);
  for (size_t i = 0; i < stored.size(); ++i) {
    stored[i].set_id("stored-" + std::to_string(i));
    stored[i].set_type("level");
  }
  // Stored before StartTransport so that the transport starts with a buffer already at its bound.
  PreferencesStorage::Instance().SetString(Constants::EventDatagRPC, WriteProtoBuffer(stored));
  StartTransport();
  game.SetReachable(false);
  const size_t extra = 3;
  std::vector<std::string> expected;
  // With bound 40 and 3 extra events, stored-0 to stored-2 fall out. stored-3 to stored-39 remain,
  // 37 events, and the 3 late ones bring the list back to 40.
  for (size_t i = extra; i < stored.size(); ++i) expected.push_back(stored[i].id());
  for (size_t i = 0; i < extra; ++i) {
    GenericEvent e("late");
    expected.push_back(e.Id);
    transport.Send(e);
  }
  game.Step();
  EXPECT_EQ(StoredIds(), expected);
  EXPECT_EQ(grpc->PendingEvents().size(), bound);
  EXPECT_EQ(grpc->DroppedEvents(), static_cast<int>(extra));
  size_t warnings = 0;
  // The comparison adds 0 or 1 per entry, so this counts entries that mention the full buffer.
  // Three drops must still give one.
  for (const engine::LogEntry& entry : game.Log().Captured()) warnings += entry.message.find("buffer is full") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

TEST_F(GrpcTransportTest, ARepeatedIdIsDroppedSilently) {
  StartTransport();
  GenericEvent event("once");
  transport.Send(event);
  transport.Send(event);
  ASSERT_TRUE(WaitDelivered());
  // Steps on after the first delivery so that a second call, if one were sent, could still show up
  // in the count.
  game.StepSeconds(0.5);
  EXPECT_EQ(peer.CallCount(), 1u);
}

TEST_F(GrpcTransportTest, FailingServerTripsTheBreakerAndTheHalfOpenTrialDelivers) {
  peer.SetScript([](const TrackerCall&, size_t index) {
    // Calls 0, 1 and 2 fail and call 3 succeeds, matching the three failures that open the
    // circuit.
    return TrackerAnswer{index < 3 ? TrackerAnswer::Kind::Unavailable : TrackerAnswer::Kind::Ok};
  });
  StartTransport();
  GenericEvent event("retry");
  transport.Send(event);
  // Checked right after Send, before any step: the event must be stored before its delivery is
  // known.
  EXPECT_EQ(StoredIds(), std::vector<std::string>{event.Id});
  ASSERT_TRUE(WaitDelivered());
  // Attempts refused by the open breaker do not reach the peer, so they do not raise this count.
  EXPECT_EQ(peer.CallCount(), 4u);  // three failures, then the trial after the open time
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "RPC: Exception: Unavailable - peer unavailable"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Retrying 3"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "The circuit is now open"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "RPC: Half-open: Next call decides if we continue"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "RPC: Closing the circuit"));
  EXPECT_TRUE(StoredIds().empty());
}

TEST_F(GrpcTransportTest, AnAnswerPastTheDeadlineIsRetriedAndDelivered) {
  peer.SetScript([](const TrackerCall&, size_t index) {
    // The first answer takes 1500 ms against a deadline of 1000 ms, so the client gives up on it
    // and retries 200 ms later; the second call is answered normally.
    return index == 0 ? TrackerAnswer{TrackerAnswer::Kind::Sleep, 1500} : TrackerAnswer{};
  });
  StartTransport();
  GenericEvent event("slow");
  transport.Send(event);
  ASSERT_TRUE(WaitDelivered());
  EXPECT_EQ(peer.CallCount(), 2u);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "DeadlineExceeded"));
}

TEST_F(GrpcTransportTest, QuitWhileRetryingEndsCleanlyAndKeepsTheEventStored) {
  peer.AnswerAll({TrackerAnswer::Kind::Internal});
  StartTransport();
  GenericEvent event("kept");
  transport.Send(event);
  // Two calls prove that at least one retry has happened, so the quit falls into the middle of the
  // retry cycle and not before the first attempt.
  ASSERT_TRUE(StepUntilReal(game, [&] { return peer.CallCount() >= 2; }));
  game.Quit();
  EXPECT_EQ(grpc->Client(), nullptr);
  // Quitting ends the send as undelivered, so the event must remain in storage for a later launch.
  EXPECT_EQ(StoredIds(), std::vector<std::string>{event.Id});
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "RPC: Exception: Internal - peer failed"));
}

TEST_F(GrpcTransportTest, QuitWithAReadyChannelDisconnects) {
  StartTransport();
  GenericEvent event("x");
  transport.Send(event);
  // A completed call proves the channel was connected, which this test needs to reach the
  // disconnecting path at quit.
  ASSERT_TRUE(WaitDelivered());
  game.Quit();
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Disconnecting from Tracker"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Done"));
}

class GrpcWrongRootTest : public GrpcTransportTest {
 protected:
  // Makes a fresh certificate on each call, so the client's root differs from the one the peer
  // presents and the TLS handshake fails.
  std::string RootPem() override { return testing::MakeLoopbackCertificate().certificate; }
};

TEST_F(GrpcWrongRootTest, AnUntrustedPeerNeverReceivesTheEventWhichStaysStored) {
  StartTransport();
  GenericEvent event("untrusted");
  transport.Send(event);
  game.StepSeconds(0.1);
  // A second retry shows that two calls have failed, so the zero calls counted at the peer are not
  // just a matter of checking too early.
  ASSERT_TRUE(StepUntilReal(game, [&] { return game.Log().Contains(engine::LogLevel::Warning, "Retrying 2"); }));
  EXPECT_EQ(peer.CallCount(), 0u);
  EXPECT_EQ(StoredIds(), std::vector<std::string>{event.Id});
}

// A port that completes TCP connections but never answers the TLS handshake.
class SilentListener {
 public:
  // Listening is enough: the kernel completes TCP connections from the backlog without accept, and
  // the client then waits for a TLS reply that does not come.
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 16);
    // The zeroed address asked for port 0, so the kernel picked a free port; getsockname reads
    // back which one.
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(GrpcQuit, AChannelStillConnectingIsReportedAndQuitDoesNotHang) {
  SilentListener silent;
  TestGame game(AnalyticsContent(), AnalyticsApp());
  Log::SetLogLevel(LogLevel::Debug);
  ServiceEndpoints endpoints;
  endpoints.grpcTarget = "127.0.0.1:" + std::to_string(silent.Port());
  ServiceEndpoints::Set(endpoints);
  // Quit waits for the call in flight, and this deadline bounds that wait.
  engine::World::Current().Get<GrpcTransportSettings>().deadline = 1000ms;
  AnalyticsServergRPCImpl transport;
  transport.Init();
  // A gRPC channel stays idle until something needs it, so a send is required to make it start
  // connecting.
  transport.Send(GenericEvent("never"));
  ZorvatGRPC* grpc = ZorvatGRPC::Instance();
  ASSERT_TRUE(StepUntilReal(game, [&] { return grpc->Client()->ChannelState() == GRPC_CHANNEL_CONNECTING; }, 5));
  game.Quit();
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Couldnt disconnect because channel state was Connecting"));
}

class GrpcRelaunchTest : public GrpcTransportTest {
 protected:
  GrpcRelaunchTest() : GrpcTransportTest(Dir().path) {}
  // The base constructor needs the path before any member of this class exists, so the folder is a
  // function static, created on first use and kept until the process ends.
  static testing::TempDir& Dir() {
    static testing::TempDir dir;
    return dir;
  }
};

TEST_F(GrpcRelaunchTest, EventsStoredByAnEarlierLaunchGoOutWithTheFirstSend) {
  // An earlier launch left two undelivered events behind.
  analyticspb::Event first = ToProto(GenericEvent("left-1"));
  analyticspb::Event second = ToProto(GenericEvent("left-2"));
  // Written before StartTransport, because the transport loads the buffer when it starts.
  PreferencesStorage::Instance().SetString(Constants::EventDatagRPC, WriteProtoBuffer({first, second}));
  StartTransport();
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Loaded 2 in failed requests from offline buffer"));
  EXPECT_EQ(StoredIds().size(), 2u);  // kept until delivered
  GenericEvent now("now");
  transport.Send(now);
  ASSERT_TRUE(WaitDelivered());
  std::vector<TrackerCall> calls = peer.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].eventIds, (std::vector<std::string>{first.id(), second.id()}));
  // Compares the whole message and not only the id, so a field lost while storing or loading would
  // show.
  EXPECT_EQ(calls[0].events[1].SerializeAsString(), second.SerializeAsString());
  EXPECT_FALSE(PreferencesStorage::Instance().HasKey(Constants::EventDatagRPC));
}

}  // namespace
}  // namespace zorvat


namespace zorvat {
namespace {

// Accepts TCP connections and resets each one at once: no TLS handshake ever completes.
class ResettingListener {
 public:
  ResettingListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 16);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket is listening and the port is known. stop_ is declared before
    // thread_, so it is initialised by then.
    thread_ = std::thread([this] {
      while (!stop_) {
        int connection = ::accept(fd_, nullptr, nullptr);
        // accept also fails when the destructor shuts the socket down; going back to the loop
        // condition then lets the thread see stop_.
        if (connection < 0) continue;
        // Lingering switched on with a time of zero makes close send a reset instead of an orderly
        // end of the connection.
        linger reset{1, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(connection);
      }
    });
  }
  ~ResettingListener() {
    // Set before the shutdown that wakes accept, so the woken thread finds it true and leaves the
    // loop; otherwise the join could wait forever.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string Target() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// How the Tracker refuses every call of the first two launches.
enum class Refusal { Unavailable, Internal, PastTheDeadline, ServerDown, ResetAtConnect };

struct AcrossLaunchesCase {
  const char* name;
  Refusal refusal;
  // The second launch sends one event before its transport starts.
  bool sendBeforeInit = false;
};

// Three launches on one data folder: the first two refuse every call (the second also retries the
// first's events as one batch) and quit while retrying, the first after a pause as a closed window
// does; the third is answered and must deliver every event the first two accepted.
TEST(GrpcAcrossLaunches, EventsStillBeingRetriedAtQuitAreDeliveredByTheNextLaunch) {
  const AcrossLaunchesCase cases[] = {
      {"unavailable", Refusal::Unavailable},
      {"internal", Refusal::Internal},
      {"past the deadline", Refusal::PastTheDeadline},
      {"server down", Refusal::ServerDown},
      {"reset at connect", Refusal::ResetAtConnect},
      {"a send before the transport starts", Refusal::Unavailable, true},
  };
  static testing::PemPair pems = testing::MakeLoopbackCertificate();
  for (const AcrossLaunchesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One folder per case, shared by its three launches, carries the stored events from one game
    // to the next without mixing cases.
    testing::TempDir dir;
    TrackerPeer peer{pems.certificate, pems.key};
    ResettingListener resetting;
    const std::string rootPath = dir.path + "/root.pem";
    std::ofstream(rootPath) << pems.certificate;
    // Has to run again for each launch, after its TestGame exists, because the settings are taken
    // from the current world.
    auto setUp = [&](const std::string& target) {
      services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
      ServiceEndpoints endpoints;
      endpoints.grpcTarget = target;
      endpoints.caBundlePath = rootPath;
      ServiceEndpoints::Set(endpoints);
      GrpcTransportSettings& settings = engine::World::Current().Get<GrpcTransportSettings>();
      settings.deadline = 500ms;
      settings.retryWait = 100ms;
      settings.circuitOpenTime = 400ms;
      ZorvatGameConfig::Instance().Init();
    };
    // Returns a set, so comparisons with accepted ignore order.
    auto storedIds = [] {
      std::set<std::string> ids;
      if (!PreferencesStorage::Instance().HasKey(Constants::EventDatagRPC)) return ids;
      auto events = ReadProtoBuffer(PreferencesStorage::Instance().GetString(Constants::EventDatagRPC), nullptr);
      if (events) {
        for (const analyticspb::Event& e : *events) ids.insert(e.id());
      }
      return ids;
    };

    // Read before the switch, since the server-down case stops the peer and still needs the
    // address it had.
    std::string refusingTarget = peer.Target();
    switch (c.refusal) {
      case Refusal::Unavailable: peer.AnswerAll({TrackerAnswer::Kind::Unavailable}); break;
      case Refusal::Internal: peer.AnswerAll({TrackerAnswer::Kind::Internal}); break;
      // 700 ms is longer than the 500 ms deadline, so these calls time out at the client.
      case Refusal::PastTheDeadline: peer.AnswerAll({TrackerAnswer::Kind::Sleep, 700}); break;
      case Refusal::ServerDown: peer.Stop(); break;
      // The peer keeps running here but gets no calls from the first two launches, which connect
      // to the resetting listener instead.
      case Refusal::ResetAtConnect: refusingTarget = resetting.Target(); break;
    }
    std::set<std::string> accepted;
    for (int launch = 0; launch < 2; ++launch) {
      TestGame game(AnalyticsContent(), AnalyticsApp(dir.path));
      setUp(refusingTarget);
      AnalyticsServergRPCImpl transport;
      // This event has to be kept although the transport has not yet started, at a time when the
      // first launch's events are already in storage.
      if (launch == 1 && c.sendBeforeInit) {
        GenericEvent early("before-init");
        accepted.insert(early.Id);
        transport.Send(early);
      }
      transport.Init();
      const int count = launch == 0 ? 8 : 4;
      for (int i = 0; i < count; ++i) {
        GenericEvent e("refused-" + std::to_string(launch) + "-" + std::to_string(i));
        accepted.insert(e.Id);
        // In the first launch events 0 to 2 are sent online, 3 and 4 offline, and 5 to 7 online
        // again, so both ways into the buffer are covered.
        if (launch == 0 && i == 3) game.SetReachable(false);
        if (launch == 0 && i == 5) game.SetReachable(true);
        transport.Send(e);
        // The condition is never true, so this steps the game for the full 0.15 seconds. Eight
        // sends take about 1.2 seconds, enough for retries and for the 400 ms open time to pass.
        StepUntilReal(game, [] { return false; }, 0.15);
      }
      if (launch == 0) game.Pause(true);
      game.Quit();
      // accepted grows across launches: 8 ids after the first, 12 after the second, or 13 with the
      // early one. Equality catches lost events and unexpected ones alike.
      EXPECT_EQ(storedIds(), accepted) << "launch " << launch + 1 << " left a different set stored";
    }
    EXPECT_TRUE(peer.DeliveredIds().empty());

    peer.Start();
    peer.AnswerAll({TrackerAnswer::Kind::Ok});
    {
      TestGame game(AnalyticsContent(), AnalyticsApp(dir.path));
      // Asks the peer for its target anew, so the reset case now reaches the peer and not the
      // resetting listener.
      setUp(peer.Target());
      AnalyticsServergRPCImpl transport;
      transport.Init();
      ZorvatGRPC* grpc = ZorvatGRPC::Instance();
      GenericEvent e("answered");
      accepted.insert(e.Id);
      transport.Send(e);
      // A non-fatal check, so a timeout still lets the game quit and the remaining cases run.
      EXPECT_TRUE(StepUntilReal(game, [&] { return grpc->PendingEvents().empty(); }, 15));
      game.Quit();
      EXPECT_TRUE(storedIds().empty());
    }
    std::vector<std::string> ids = peer.DeliveredIds();
    // A set, because an event may reach the peer more than once; the test requires at least one
    // delivery of each accepted id, not exactly one.
    std::set<std::string> delivered(ids.begin(), ids.end());
    for (const std::string& id : accepted) EXPECT_TRUE(delivered.contains(id)) << id << " was never delivered";
  }
}

}  // namespace
}  // namespace zorvat

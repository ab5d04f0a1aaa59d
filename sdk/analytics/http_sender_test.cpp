// The HTTP analytics sender against a real HTTP peer on loopback.
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsServerHttpImpl.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/events/EventBuffer.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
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
using testing::CapturedRequest;
using testing::LoopbackPeer;
using testing::Reply;
using testing::StepUntilReal;

// Runs the HTTP sender against a loopback server and compares three views of the same events: the
// posts the server received, the sender's in-memory failed list and the text kept in preferences.
// The fixture points the service endpoints at the peer, brings up the analytics singletons and
// then initialises a sender. Each test changes reachability, the canned reply or the pause state,
// and steps the game until the expected view appears. The peer's handler and the test body share
// the role's counters, so these are read and written under one mutex.
constexpr const char* kPath = "/analytics/v3";

// The analytics role of the peer: decrypts each event, checks its schema and counts posts per id.
class AnalyticsRole {
 public:
  // The route keeps a pointer to this object, so it has to stay at one address; the mutex member
  // already rules out copying it.
  explicit AnalyticsRole(LoopbackPeer& peer) {
    peer.Route(kPath, [this](const CapturedRequest& request) { return Handle(request); });
  }
  // Takes effect for later well-formed posts. Malformed ones get 400 whatever is set here.
  void Answer(Reply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }
  int Posts(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = posts_.find(id);
    return it == posts_.end() ? 0 : it->second;
  }
  int Total() const {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (auto& [id, n] : posts_) total += n;
    return total;
  }
  // Returns a copy taken under the lock. An event that is posted again appears again, so comparing
  // the whole list also catches duplicates.
  std::vector<std::string> Order() const {
    std::lock_guard lock(mutex_);
    return order_;
  }
  std::vector<std::string> SchemaErrors() const {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  // Keeps the first problem found and skips the later checks. A rejected post goes into errors_
  // but not into posts_ or order_, so Total() counts well-formed posts and a test has to look at
  // SchemaErrors() for the rest.
  Reply Handle(const CapturedRequest& request) {
    std::lock_guard lock(mutex_);
    // With exceptions turned off, bad text parses to a discarded value; a request that was not
    // decrypted gives null. Both fail the is_object() test below.
    Json body = request.decrypted ? Json::parse(*request.decrypted, nullptr, false) : Json();
    std::string problem;
    // The size is checked before any body[...] lookup, because looking up a missing key adds a
    // null entry. The problem.empty() guards below also keep a non-object body from being indexed
    // by name, which would throw.
    if (!body.is_object() || body.size() != 12) problem = "not a 12-key object";
    for (const char* map : {"event_data", "user_properties"}) {
      if (problem.empty() && !body[map].is_object()) problem = std::string(map) + " is not an object";
      if (problem.empty()) {
        for (auto& v : body[map]) {
          if (!v.is_string()) problem = std::string(map) + " holds a non-text value";
        }
      }
    }
    if (problem.empty() && !body["event_id"].is_string()) problem = "no event_id";
    if (!problem.empty()) {
      errors_.push_back(problem);
      return Reply{400, "bad", false};
    }
    std::string id = body["event_id"];
    posts_[id] += 1;
    order_.push_back(id);
    return reply_;
  }

  mutable std::mutex mutex_;
  Reply reply_{200, R"({"ok":true})"};
  std::map<std::string, int> posts_;
  std::vector<std::string> order_;
  std::vector<std::string> errors_;
};

class HttpSenderTest : public ::testing::Test {
 protected:
  HttpSenderTest() : HttpSenderTest(std::string()) {}
  explicit HttpSenderTest(const std::string& dataDir) : game(AnalyticsContent(), AnalyticsApp(dataDir)) {}

  void SetUp() override {
    Log::SetLogLevel(LogLevel::Debug);
    // Set before the analytics objects are created, so nothing built below can start with another
    // address.
    ServiceEndpoints::Set(peer.Endpoints());
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    ZorvatGameConfig::Instance().Init();
    ZorvatAnalytics::Instance();
    sender = std::make_shared<AnalyticsServerHttpImpl>();
    sender->Init();
    Log::SetLogLevel(LogLevel::Debug);  // after the root took the configured level
  }

  // A missing key means no events. Text that cannot be read fails the test here instead of passing
  // as an empty buffer. The ids keep the stored order, which several tests compare exactly.
  std::vector<std::string> StoredIds() {
    std::vector<EventBase> stored;
    if (!PreferencesStorage::Instance().HasKey(Constants::EventData)) return {};
    EXPECT_TRUE(EventBuffer::Read(Constants::EventData, PreferencesStorage::Instance().GetString(Constants::EventData), stored));
    std::vector<std::string> ids;
    for (auto& e : stored) ids.push_back(e.Id);
    return ids;
  }
  std::vector<std::string> FailedIds() {
    std::vector<std::string> ids;
    for (auto& e : sender->FailedEvents()) ids.push_back(e.Id);
    return ids;
  }

  // Members are built in this order: role registers its route on peer, so peer has to exist first.
  LoopbackPeer peer{testing::kAnalyticsKey};
  AnalyticsRole role{peer};
  TestGame game;
  std::shared_ptr<AnalyticsServerHttpImpl> sender;
};

TEST_F(HttpSenderTest, OfflineEventsArePostedOneByOneOnceOnlineAndRemoved) {
  game.SetReachable(false);
  std::vector<EventBase> events = {GenericEvent("a"), GenericEvent("b"), GenericEvent("c")};
  for (auto& e : events) sender->Send(e);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Not sending Analytics data until the connection is back"));
  ASSERT_EQ(FailedIds().size(), 3u);
  EXPECT_EQ(StoredIds(), FailedIds());
  // A second of game time gives a wrongly started post the chance to show up before the zero
  // check.
  game.StepSeconds(1);
  EXPECT_EQ(role.Total(), 0);

  game.SetReachable(true);
  ASSERT_TRUE(StepUntilReal(game, [&] { return sender->FailedEvents().empty(); }, 30));
  // The exact comparison proves send order and also that no event was posted twice.
  EXPECT_EQ(role.Order(), (std::vector<std::string>{events[0].Id, events[1].Id, events[2].Id}));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Retrying 3 failed events"));
  EXPECT_TRUE(StoredIds().empty());
  EXPECT_TRUE(role.SchemaErrors().empty());
}

TEST_F(HttpSenderTest, AFullOfflineBufferDropsTheOldestWithOneWarning) {
  // A full buffer from an earlier launch, then a few more events while offline.
  game.SetReachable(false);
  std::vector<EventBase> stored;
  // A small bound keeps the test quick; the shipped one is kMaxBufferedEvents.
  const size_t bound = 40;
  // Worked numbers: 40 events are stored and 5 more are sent. The 5 oldest go, leaving stored[5]
  // to stored[39] (35 events) followed by the 5 late ones, 40 again.
  for (size_t i = 0; i < bound; ++i) stored.push_back(GenericEvent("stored"));
  PreferencesStorage::Instance().SetString(Constants::EventData, EventBuffer::Write(stored));
  // The fixture's sender has already run Init(), so a new one is needed to load the text just
  // written. Its bound is lowered before Init() so that it holds from the start.
  auto fresh = std::make_shared<AnalyticsServerHttpImpl>();
  fresh->maxBufferedEvents = bound;
  fresh->Init();
  const size_t extra = 5;
  std::vector<std::string> expected;
  for (size_t i = extra; i < stored.size(); ++i) expected.push_back(stored[i].Id);
  for (size_t i = 0; i < extra; ++i) {
    GenericEvent e("late");
    expected.push_back(e.Id);
    fresh->Send(e);
  }
  std::vector<std::string> failed;
  for (const EventBase& e : fresh->FailedEvents()) failed.push_back(e.Id);
  EXPECT_EQ(failed, expected);
  EXPECT_EQ(StoredIds(), expected);
  EXPECT_EQ(fresh->DroppedEvents(), static_cast<int>(extra));
  // Five events are dropped but the warning is expected once, so the matching log entries are
  // counted, each adding 0 or 1.
  size_t warnings = 0;
  for (const engine::LogEntry& entry : game.Log().Captured()) warnings += entry.message.find("buffer is full") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

TEST_F(HttpSenderTest, AnswerOutcomesDecideWhatStays) {
  struct Case {
    const char* name;
    Reply first;
    bool kept;
  };
  const Case cases[] = {
      {"ok false still delivers", Reply{200, R"({"ok":false})"}, false},
      {"500 keeps it", Reply{500, "boom", false}, true},
      {"undecryptable 200 drops it", Reply{200, "", false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role.Answer(c.first);
    GenericEvent event("outcome");
    sender->Send(event);
    EXPECT_EQ(StoredIds(), std::vector<std::string>{event.Id});  // written before the post leaves
    ASSERT_TRUE(StepUntilReal(game, [&] { return role.Posts(event.Id) >= 1; }));
    // The peer counts a post before the sender has dealt with the reply, so a second wait is
    // needed. A kept event shows up in the failed list, a delivered one leaves the store.
    ASSERT_TRUE(StepUntilReal(game, [&] {
      return c.kept ? !sender->FailedEvents().empty() : StoredIds().empty();
    }));
    std::vector<std::string> expected = c.kept ? std::vector<std::string>{event.Id} : std::vector<std::string>{};
    EXPECT_EQ(FailedIds(), expected);
    EXPECT_EQ(StoredIds(), expected);
    if (c.kept) {
      // Resends that fail again keep one entry, not copies.
      ASSERT_TRUE(StepUntilReal(game, [&] { return role.Posts(event.Id) >= 3; }, 30));
      EXPECT_EQ(FailedIds(), expected);
      role.Answer(Reply{200, R"({"ok":true})"});
      ASSERT_TRUE(StepUntilReal(game, [&] { return sender->FailedEvents().empty(); }, 30));
      EXPECT_TRUE(StoredIds().empty());
      EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Removing previously failed event"));
    } else {
      // Leaves time for a mistaken resend; the count has to stay at 1.
      game.StepSeconds(10);
      EXPECT_EQ(role.Posts(event.Id), 1);
    }
    role.Answer(Reply{200, R"({"ok":true})"});
  }
}

TEST_F(HttpSenderTest, OneObjectSentTwiceIsPostedOnce) {
  GenericEvent event("twice");
  sender->Send(event);
  sender->Send(event);
  // Checked without stepping the game, so the second Send() has to refuse the event before it
  // returns.
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Skipping event " + event.Id + " as it was already processed"));
  ASSERT_TRUE(StepUntilReal(game, [&] { return StoredIds().empty(); }));
  game.StepSeconds(2);
  EXPECT_EQ(role.Posts(event.Id), 1);
}

TEST_F(HttpSenderTest, PauseStoresFailuresAndResumeMergesThemWithThoseThatLandedMeanwhile) {
  game.SetReachable(false);
  GenericEvent a("a"), b("b");
  sender->Send(a);
  sender->Send(b);
  sender->OnPauseChanged(true);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Saving 2 events into offline buffer"));
  // The pause moves the waiting events from memory to the store, so the list is empty while the
  // two ids are still kept.
  EXPECT_TRUE(sender->FailedEvents().empty());
  Json stored = Json::parse(PreferencesStorage::Instance().GetString(Constants::EventData));
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]["$type"], "GenericEvent");
  EXPECT_EQ(stored[1]["event_id"], b.Id);

  GenericEvent late("late");
  sender->Send(late);  // a failure while paused
  // An event that fails during the pause goes in front of those already saved, and the resume
  // takes over that same order.
  EXPECT_EQ(StoredIds(), (std::vector<std::string>{late.Id, a.Id, b.Id}));
  sender->OnPauseChanged(false);
  EXPECT_EQ(FailedIds(), (std::vector<std::string>{late.Id, a.Id, b.Id}));

  game.SetReachable(true);
  ASSERT_TRUE(StepUntilReal(game, [&] { return sender->FailedEvents().empty(); }, 30));
  // One post each shows that merging the stored and the late events made no duplicates.
  for (auto* e : {&a, &b, &late}) EXPECT_EQ(role.Posts(e->Id), 1);
  EXPECT_TRUE(StoredIds().empty());
}

TEST_F(HttpSenderTest, PauseWithNothingWaitingWritesAnEmptyArray) {
  sender->OnPauseChanged(true);
  EXPECT_EQ(PreferencesStorage::Instance().GetString(Constants::EventData), "[]");
}

TEST_F(HttpSenderTest, AnEventStillInFlightIsStoredAndNotTakenBackOnResume) {
  // The peer records the post but holds back its reply, which keeps the event in flight through
  // the pause and resume.
  role.Answer(Reply{200, R"({"ok":true})", true, Reply::Mangle::None, 0, true});  // stall
  GenericEvent event("slow");
  sender->Send(event);
  ASSERT_TRUE(StepUntilReal(game, [&] { return role.Posts(event.Id) == 1; }));
  sender->OnPauseChanged(true);
  sender->OnPauseChanged(false);
  EXPECT_EQ(StoredIds(), std::vector<std::string>{event.Id});
  // Taking the event back as failed would start a second post beside the one still waiting. It
  // stays in the store in case its reply never comes.
  EXPECT_TRUE(sender->FailedEvents().empty());
}

class HttpSenderFileTest : public HttpSenderTest {
 protected:
  // Dir() is static because it is called before this object's own part exists. The folder is
  // created on first use and lasts until the process ends.
  HttpSenderFileTest() : HttpSenderTest(Dir().path) {}
  static testing::TempDir& Dir() {
    static testing::TempDir dir;
    return dir;
  }
};

TEST_F(HttpSenderFileTest, UnreadableBufferIsKeptAsideAndTheNextLaunchStartsClean) {
  // Text cut off in the middle of an object, so it cannot be parsed.
  PreferencesStorage::Instance().SetString(Constants::EventData, "[{\"$type\":");
  auto fresh = std::make_shared<AnalyticsServerHttpImpl>();
  fresh->Init();
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "Stored Zorvat.EventData is unreadable"));
  EXPECT_TRUE(fresh->FailedEvents().empty());
  // The original text is moved to a sibling key unchanged, so it is not lost when the buffer is
  // written again.
  EXPECT_EQ(PreferencesStorage::Instance().GetString(std::string(Constants::EventData) + ".Unreadable"), "[{\"$type\":");
}

}  // namespace
}  // namespace zorvat

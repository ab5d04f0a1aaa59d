// Kill tests: a child process sends events, is killed with SIGKILL while they are in flight (or
// between a pause and its resume), and a second child on the same data folder delivers them all.
#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Engine.h"
#include "sdk/analytics/events/EventBuffer.h"
#include "sdk/analytics/grpc/EventMapping.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/analytics/testing/TrackerPeer.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"

// Checks over HTTP and gRPC that analytics events outlive a process that is killed without
// warning. Each test starts a child against a peer that withholds its replies, kills it and reads
// what it left in its data folder. A second child then runs on that folder against a peer that
// answers, and the events that arrive are compared with those stored. The folder is the one link
// between the two children, and the parent opens it while neither is running, so each stage has to
// end before the next begins.
extern char** environ;

namespace zorvat {
namespace {

using engine::testing::TestGame;
using testing::CapturedRequest;
using testing::LoopbackPeer;
using testing::Reply;
using testing::TrackerAnswer;
using testing::TrackerPeer;

// Passed to the first child as its event count and expected again in the store and at the second
// peer.
constexpr int kEvents = 20;

// A child process with its standard output on a pipe; posix_spawn, so nothing of this process's
// gRPC state is duplicated.
class Child {
 public:
  // Throws when no pipe can be made. A failed spawn leaves pid_ at -1 instead, so callers check
  // Started() before they wait or kill.
  explicit Child(std::vector<std::string> args) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // Without this the child would hold a read end of its own output pipe.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    args.insert(args.begin(), ZORVAT_ANALYTICS_CHILD);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the spawn
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, ZORVAT_ANALYTICS_CHILD, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // The parent's write end is closed by now, so read() reports end of file once the child is
    // gone; otherwise WaitForLine would sit out its whole timeout.
    out_ = fds[0];
  }
  ~Child() {
    // Runs when an ASSERT leaves a test early, so no child keeps running or stays a zombie. The
    // reaped_ check avoids signalling a process id that the system may have given to another
    // process.
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
  }
  bool Started() const { return pid_ > 0; }
  // Waits for a line of output, at most `seconds`.
  bool WaitForLine(const std::string& line, int seconds) {
    // Collects across reads because a line can arrive in pieces. The text is local, so output read
    // beyond the wanted line is not there for a later call.
    std::string seen;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
      pollfd p{out_, POLLIN, 0};
      // The 100 ms limit brings the loop back to its deadline even when the child prints nothing.
      if (::poll(&p, 1, 100) > 0) {
        char buffer[256];
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(line + "\n") != std::string::npos) return true;
      }
    }
    return false;
  }
  // Needs a started child that has not been reaped: kill() with -1 would address many processes.
  // The child cannot catch SIGKILL and so cannot save anything on the way out. Waiting here makes
  // sure it is gone before its folder is opened.
  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
  }
  // The exit code, or -1 when it did not end in time (it is then killed).
  int Wait(int seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        // A child ended by a signal gives -1, the same as a timeout.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Kill();
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool reaped_ = false;
};

// The text stored under `key` in the data folder, read through a launch of our own.
std::string StoredText(const std::string& dataDir, const char* key) {
  // The game has to be alive while the storage is read, and no child may be using the folder.
  TestGame reader(testing::AnalyticsContent(), testing::AnalyticsApp(dataDir));
  return PreferencesStorage::Instance().GetString(key, "");
}

// Decrypted event bodies per id, for a peer in the analytics role.
struct Received {
  std::mutex mutex;
  std::map<std::string, Json> byId;
  int posts = 0;
  // Counts each request, readable or not. emplace() keeps the first body for an id, so a resend
  // does not replace it.
  void Add(const CapturedRequest& request) {
    Json body = request.decrypted ? Json::parse(*request.decrypted, nullptr, false) : Json();
    std::lock_guard lock(mutex);
    ++posts;
    if (body.is_object() && body["event_id"].is_string()) byId.emplace(body["event_id"].get<std::string>(), body);
  }
  int Posts() {
    std::lock_guard lock(mutex);
    return posts;
  }
};

// The "send" mode kills the child once a post is in flight; "pause" kills it as soon as it reports
// ready. What follows is the same for both.
void ExpectHttpDeliveryAfterKill(const std::string& mode) {
  testing::TempDir dir;
  Received held;
  {
    LoopbackPeer holding{testing::kAnalyticsKey};
    holding.Route("/analytics/v3", [&](const CapturedRequest& r) {
      held.Add(r);
      Reply reply;
      // No reply means no event is confirmed, so none may leave the store before the kill.
      reply.stall = true;
      return reply;
    });
    Child child({"http", mode, dir.path, holding.Endpoints().analytics, testing::kAnalyticsKey, std::to_string(kEvents)});
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.WaitForLine("ready", 30));
    if (mode == "send") {
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (held.Posts() < 1 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Without a post in flight the "send" case would not test what its name says.
      ASSERT_GE(held.Posts(), 1);
    }
    child.Kill();
  }
  std::vector<EventBase> stored;
  {
    TestGame reader(testing::AnalyticsContent(), testing::AnalyticsApp(dir.path));
    ASSERT_TRUE(EventBuffer::Read(Constants::EventData, PreferencesStorage::Instance().GetString(Constants::EventData), stored));
  }
  ASSERT_EQ(stored.size(), static_cast<size_t>(kEvents));
  // What the holding peer saw is what was stored before each post left.
  for (const EventBase& e : stored) {
    auto it = held.byId.find(e.Id);
    // The peer may have seen just some of the 20 events, so only those are compared. The peer is
    // gone by now, so the map is read without the lock.
    if (it != held.byId.end()) {
      EXPECT_EQ(it->second, e.ToJson());
    }
  }

  // Declared before the peer whose handler refers to it, so it is destroyed after that peer.
  Received delivered;
  LoopbackPeer answering{testing::kAnalyticsKey};
  answering.Route("/analytics/v3", [&](const CapturedRequest& r) {
    delivered.Add(r);
    return Reply{200, R"({"ok":true})"};
  });
  Child second({"http", "deliver", dir.path, answering.Endpoints().analytics, testing::kAnalyticsKey, "0"});
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.Wait(60), 0);
  std::set<std::string> ids;
  for (const EventBase& e : stored) {
    ids.insert(e.Id);
    // Looked up with count() first, since operator[] would add a null body for a missing id.
    ASSERT_TRUE(delivered.byId.count(e.Id)) << e.EventType();
    EXPECT_EQ(delivered.byId[e.Id], e.ToJson());
  }
  // The set drops repeats, so a size of 20 means 20 different ids.
  EXPECT_EQ(ids.size(), static_cast<size_t>(kEvents));
  EXPECT_EQ(StoredText(dir.path, Constants::EventData), "[]");
}

TEST(AnalyticsKill, HttpEventsInFlightAtAKillAreDeliveredByTheNextLaunch) { ExpectHttpDeliveryAfterKill("send"); }

TEST(AnalyticsKill, HttpEventsStoredByAPauseSurviveAKillBeforeTheResume) { ExpectHttpDeliveryAfterKill("pause"); }

TEST(AnalyticsKill, GrpcEventsInFlightAtAKillAreFlushedByTheNextLaunch) {
  testing::TempDir dir;
  testing::PemPair pems = testing::MakeLoopbackCertificate();
  std::string root = dir.path + "/root.pem";
  // The temporary stream closes at the end of this statement, so the certificate is fully written
  // before a child opens it.
  std::ofstream(root) << pems.certificate;
  {
    TrackerPeer holding(pems.certificate, pems.key);
    // Calls stay unanswered until after the kill, so all 20 events are still unconfirmed when the
    // child dies.
    holding.AnswerAll({TrackerAnswer::Kind::Sleep, 120000});
    Child child({"grpc", "send", dir.path, holding.Target(), root, std::to_string(kEvents)});
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.WaitForLine("ready", 30));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (holding.CallCount() < static_cast<size_t>(kEvents) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(holding.CallCount(), static_cast<size_t>(kEvents));
    child.Kill();
  }
  auto stored = ReadProtoBuffer(StoredText(dir.path, Constants::EventDatagRPC), nullptr);
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->size(), static_cast<size_t>(kEvents));

  // Uses the same certificate as the first peer, so root.pem still fits.
  TrackerPeer answering(pems.certificate, pems.key);
  Child second({"grpc", "deliver", dir.path, answering.Target(), root, "0"});
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.Wait(60), 0);
  std::vector<testing::TrackerCall> calls = answering.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "TrackAll");  // the first send flushes them
  // One call has to carry all 20 events, and the loop below checks that they come in stored order.
  ASSERT_EQ(calls[0].events.size(), static_cast<size_t>(kEvents));
  for (size_t i = 0; i < stored->size(); ++i) {
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(calls[0].events[i], (*stored)[i]));
  }
  EXPECT_EQ(StoredText(dir.path, Constants::EventDatagRPC), "");
}

}  // namespace
}  // namespace zorvat

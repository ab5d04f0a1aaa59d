/*
 * Serves configuration values read from a local JSON file, and completes the scripted fake used by
 * tests. A fetch reads and parses the file on a worker thread, then posts the outcome to the main
 * thread, which stores it and calls the completion. Fetched values stay apart from the active ones
 * until Activate copies them over, and Keys and GetValue see only the active map.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/dispatch/MainThreadDispatcher.h"
#include "engine/core/log/Logger.h"
#include "engine/core/storage/BoundedJson.h"
#include "engine/core/storage/FileSystem.h"

namespace services {

DesktopRemoteConfig::DesktopRemoteConfig(std::string path) : path_(std::move(path)), state_(std::make_shared<State>()) {}

DesktopRemoteConfig::~DesktopRemoteConfig() {
  // Destroying a std::thread that is still joinable ends the program, so the join is required even
  // when the read finished long ago.
  if (worker_.joinable()) worker_.join();
}

// Turns each member into text: {"a":"x","b":3,"c":[1,2],"d":null} gives a = x, b = 3 and c =
// [1,2], with no entry for d.
std::optional<std::map<std::string, std::string>> DesktopRemoteConfig::ParseValues(const std::string& text,
                                                                                    std::string* reason) {
  std::optional<nlohmann::json> json = engine::ParseBoundedJson<nlohmann::json>(text, kMaxFileBytes, reason);
  if (!json || !json->is_object()) {
    // Replaces the reason only when parsing succeeded, so a parser's own explanation is kept. The
    // caller may pass null.
    if (json && reason) *reason = "not one JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (auto& [key, value] : json->items()) {
    if (value.is_null()) continue;
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

namespace {

// What the worker found; logged and applied on the main thread.
struct FetchOutcome {
  // An empty map is a success with no keys, which is not the same as an absent one.
  std::optional<std::map<std::string, std::string>> values;  // absent: the fetch failed
  std::string message;
};

// Reads quietly: the outcome is logged once, on the main thread.
FetchOutcome ReadValuesFile(const std::string& path) {
  if (path.empty()) return {std::map<std::string, std::string>{}, "remote config (desktop): no data folder, no values"};
  engine::FileSystem::DataFileRead read = engine::FileSystem::ReadDataFile(path, DesktopRemoteConfig::kMaxFileBytes);
  if (read.status == engine::FileSystem::DataFileRead::Status::Missing)
    return {std::map<std::string, std::string>{}, "remote config (desktop): no values file at " + path};
  // A file that is too large passes this check on purpose: it is reported below as refused, with
  // its read reason, and not as unreadable.
  if (read.status != engine::FileSystem::DataFileRead::Status::Ok &&
      read.status != engine::FileSystem::DataFileRead::Status::TooLarge)
    return {std::nullopt, "remote config (desktop): cannot read " + path + " (" + read.Reason() + ")"};
  std::string reason = read.Reason();
  std::optional<std::map<std::string, std::string>> values =
      read.Ok() ? DesktopRemoteConfig::ParseValues(read.Text(), &reason) : std::nullopt;
  if (!values) return {std::nullopt, "remote config (desktop): " + path + " is refused (" + reason + ")"};
  // Built before the return, since the values are moved out there and their count would be lost.
  std::string message = "remote config (desktop): " + std::to_string(values->size()) + " values from " + path;
  return {std::move(values), std::move(message)};
}

}  // namespace

void DesktopRemoteConfig::FetchAsync(double, std::function<void(const FetchTask&)> onComplete) {
  state_->info.lastFetchStatus = LastFetchStatus::Pending;
  // Assigning to a joinable thread would end the program. A second fetch therefore waits here, on
  // the calling thread, until the earlier read is done.
  if (worker_.joinable()) worker_.join();
  // The dispatcher is taken here, on the main thread; the worker never reads the current world.
  engine::MainThreadDispatcher* dispatcher = &engine::MainThread::Dispatcher();
  std::weak_ptr<State> weakState = state_;
  worker_ = std::thread([path = path_, dispatcher, weakState, onComplete = std::move(onComplete)]() mutable {
    FetchOutcome outcome = ReadValuesFile(path);
    dispatcher->Post([weakState, outcome = std::move(outcome), onComplete = std::move(onComplete)]() mutable {
      std::shared_ptr<State> state = weakState.lock();
      if (!state) return;  // the service went away with its world
      if (outcome.values) {
        engine::Log::Info(outcome.message);
        state->fetched = std::move(outcome.values);
        state->info = {LastFetchStatus::Success, FetchFailureReason::Unknown};
      } else {
        engine::Log::Error(outcome.message);
        // Drops older fetched values too, so Activate returns false after a failed fetch while the
        // active values stay as they were.
        state->fetched.reset();
        state->info = {LastFetchStatus::Failure, FetchFailureReason::Error};
      }
      // Runs after the state is updated, so the callback may call Activate at once. The task is
      // the default one even after a failure; Info() tells how the fetch ended.
      if (onComplete) onComplete(FetchTask{});
    });
  });
}

bool DesktopRemoteConfig::Activate() {
  if (!state_->fetched) return false;
  // Replaces the whole map, so keys missing from the new file disappear. The fetched copy stays,
  // and a repeated call succeeds again.
  state_->active = *state_->fetched;
  return true;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (auto& [key, value] : state_->active) keys.push_back(key);
  return keys;
}

std::optional<std::string> DesktopRemoteConfig::GetValue(const std::string& key) const {
  auto it = state_->active.find(key);
  if (it == state_->active.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> FakeRemoteConfig::GetValue(const std::string& key) const {
  // Checked before the lookup, so a scripted failure also hits keys that do not exist.
  if (throwOnRead) throw std::runtime_error("remote config read failed (scripted)");
  auto it = active.find(key);
  if (it == active.end()) return std::nullopt;
  return it->second;
}

int FakeRemoteConfig::Complete() {
  // Taking the list first lets a callback start another fetch, which then waits for the next call.
  // With two pending and one restarted, this returns 2 and PendingCount() is 1.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& done : pending) {
    // Set again for each callback, because an earlier one may have started a fetch and put the
    // status back to Pending.
    info = nextInfo;
    fetchedReady = nextInfo.lastFetchStatus == LastFetchStatus::Success;
    if (done) done(nextTask);
  }
  return static_cast<int>(pending.size());
}

}  // namespace services

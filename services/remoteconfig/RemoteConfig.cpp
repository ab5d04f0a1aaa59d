#include "services/remoteconfig/RemoteConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/log/Logger.h"
#include "engine/core/storage/FileSystem.h"

namespace services {

std::optional<std::map<std::string, std::string>> DesktopRemoteConfig::ParseValues(const std::string& text) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  std::map<std::string, std::string> values;
  for (auto& [key, value] : json.items()) {
    if (value.is_null()) continue;
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

void DesktopRemoteConfig::FetchAsync(double, std::function<void(const FetchTask&)> onComplete) {
  info_.lastFetchStatus = LastFetchStatus::Pending;
  std::optional<std::string> text;
  if (!path_.empty() && engine::FileSystem::Exists(path_)) text = engine::FileSystem::ReadText(path_);
  std::optional<std::map<std::string, std::string>> values;
  if (text) {
    values = ParseValues(*text);
    if (!values) engine::Log::Error("remote config (desktop): " + path_ + " is not one JSON object");
  } else {
    engine::Log::Info("remote config (desktop): no values file" + (path_.empty() ? std::string() : " at " + path_));
  }
  engine::MainThread::Post([this, values = std::move(values), onComplete = std::move(onComplete)] {
    if (values) {
      fetched_ = values;
      info_ = {LastFetchStatus::Success, FetchFailureReason::Unknown};
    } else {
      info_ = {LastFetchStatus::Failure, FetchFailureReason::Error};
    }
    if (onComplete) onComplete(FetchTask{});
  });
}

bool DesktopRemoteConfig::Activate() {
  if (!fetched_) return false;
  active_ = *fetched_;
  return true;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (auto& [key, value] : active_) keys.push_back(key);
  return keys;
}

std::optional<std::string> DesktopRemoteConfig::GetValue(const std::string& key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> FakeRemoteConfig::GetValue(const std::string& key) const {
  if (throwOnRead) throw std::runtime_error("remote config read failed (scripted)");
  auto it = active.find(key);
  if (it == active.end()) return std::nullopt;
  return it->second;
}

int FakeRemoteConfig::Complete() {
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& done : pending) {
    info = nextInfo;
    fetchedReady = nextInfo.lastFetchStatus == LastFetchStatus::Success;
    if (done) done(nextTask);
  }
  return static_cast<int>(pending.size());
}

}  // namespace services

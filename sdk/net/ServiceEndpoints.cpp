#include "sdk/net/ServiceEndpoints.h"

#include "engine/core/app/Application.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/core/world/World.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"

namespace zorvat {

namespace {
struct EndpointsHolder : engine::Service {
  std::optional<ServiceEndpoints> endpoints;
};

ServiceEndpoints Load() {
  const std::string& dir = engine::Application::PersistentDataPath();
  if (dir.empty()) return {};
  std::string path = engine::FileSystem::PathJoin(dir, ServiceEndpoints::kFileName);
  const engine::FileSystem::DataFileRead read = engine::FileSystem::ReadDataFile(path, ServiceEndpoints::kMaxFileBytes);
  if (read.status == engine::FileSystem::DataFileRead::Status::Missing) {
    Log::Warn("No " + std::string(ServiceEndpoints::kFileName) + " in the data folder; the SDK's services are off.",
              "ServiceEndpoints");
    return {};
  }
  std::string error = read.Reason();
  std::optional<ServiceEndpoints> parsed = read.Ok() ? ServiceEndpoints::Parse(read.Text(), &error) : std::nullopt;
  if (!parsed) {
    Log::Error(path + " is unreadable (" + error + "); the SDK's services are off.", "ServiceEndpoints");
    return {};
  }
  return *parsed;
}
}  // namespace

std::string ServiceEndpoints::GrpcTargetWithPort() const {
  if (grpcTarget.empty()) return {};
  size_t colon = grpcTarget.rfind(':');
  bool bracketed = grpcTarget.front() == '[';
  bool hasPort = colon != std::string::npos && (!bracketed || grpcTarget[colon - 1] == ']');
  return hasPort ? grpcTarget : grpcTarget + ":443";
}

std::optional<ServiceEndpoints> ServiceEndpoints::Parse(std::string_view text, std::string* error) {
  // The parser's own message could quote the text around the fault, and so the key: keep it out.
  std::string reason;
  std::optional<Json> doc = json::ParseJson(text, &reason, kMaxFileBytes);
  if (!doc || !doc->is_object()) {
    if (error) *error = doc ? "not a JSON object" : reason;
    return std::nullopt;
  }
  ServiceEndpoints e;
  json::Reader read{*doc};
  read("consent", e.consent);
  read("configuration", e.configuration);
  read("analytics", e.analytics);
  read("identity", e.identity);
  read("cross_promotion", e.crossPromotion);
  read("prediction", e.prediction);
  read("install", e.install);
  read("grpc_target", e.grpcTarget);
  read("privacy_site_host", e.privacySiteHost);
  read("ca_bundle_path", e.caBundlePath);
  read("cipher_key", e.cipherKey);
  read("download_stall_seconds", e.downloadStallSeconds);
  return e;
}

const ServiceEndpoints& ServiceEndpoints::Current() {
  auto& holder = engine::World::Current().Get<EndpointsHolder>();
  if (!holder.endpoints) holder.endpoints = Load();
  return *holder.endpoints;
}

void ServiceEndpoints::Set(ServiceEndpoints endpoints) {
  engine::World::Current().Get<EndpointsHolder>().endpoints = std::move(endpoints);
}

}  // namespace zorvat

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvat {

// Where the SDK's services live, and the secrets it shares with them. Read from
// "service_endpoints.json" in the data folder on first use; tests set it directly. The cipher key
// is never logged, shown or written back.
struct ServiceEndpoints {
  static constexpr const char* kFileName = "service_endpoints.json";
  // A few hundred bytes in use: a larger file is refused unread.
  static constexpr size_t kMaxFileBytes = 64 * 1024;

  // Base URLs per role, such as "https://config.example.com"; the request paths are appended.
  std::string consent;
  std::string configuration;
  std::string analytics;
  std::string identity;
  std::string crossPromotion;
  std::string prediction;
  std::string install;
  // host or host:port of the gRPC analytics service; port 443 unless given.
  std::string grpcTarget;
  std::string privacySiteHost;
  // PEM file of extra trusted certificates; empty: the system's store. Verification is always on.
  std::string caBundlePath;
  // The 32-character request cipher key.
  std::string cipherKey;
  // Overrides every request time-out when above 0 (tests).
  int requestTimeoutMilliseconds = 0;
  // A download that moves no byte for this long fails.
  int downloadStallSeconds = 60;

  // The gRPC target with ":443" added when it names no port.
  std::string GrpcTargetWithPort() const;

  // Reads the JSON text; absent (with the reason in `error`) when it is not a JSON object. Unknown
  // members are ignored, and members of the wrong type keep their defaults.
  static std::optional<ServiceEndpoints> Parse(std::string_view text, std::string* error = nullptr);

  // The current world's endpoints: loaded from the data folder once, or set by Set.
  static const ServiceEndpoints& Current();
  static void Set(ServiceEndpoints endpoints);
};

}  // namespace zorvat

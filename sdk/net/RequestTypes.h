#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvat {

// Every request the SDK sends to its own services; the value fixes address, time-out and wrapping.
enum class RequestType : int {
  GDPRGetConsent = 0,
  GDPRSetConsent = 1,
  GetGameConfig = 2,
  Analytics = 3,
  IdentityGeoLocation = 4,
  CrossPromo = 5,
  Stepback = 6,
  LtvRange = 7,
  D0Range = 8,
  ConversionValueConsume = 9,
  Ga = 10,
};

enum class HttpMethod : int { Get = 0, Post = 1 };

enum class SDKError : int {
  EncryptionError = 0,
  DecryptionError = 1,
  InvalidRequestURL = 2,
  JSONSerializationError = 3,
  JSONNoDataError = 4,
  Exception = 5,
  RequestError = 6,
};

struct HttpError {
  int StatusCode = 0;  // 0 when no response arrived
  std::string Message;
};

struct RequestError {
  std::optional<HttpError> Error;  // absent for failures found before sending
  zorvat::SDKError SDKError = zorvat::SDKError::RequestError;
};

using Headers = std::vector<std::pair<std::string, std::string>>;
using ErrorCallback = std::function<void(const RequestError&)>;

// The type's name, or its number for a value outside the table.
std::string RequestTypeName(RequestType type);
std::string HttpMethodName(HttpMethod method);
std::string SDKErrorName(SDKError error);

// Seconds: the table's value for the known types, 60 otherwise.
int RequestTimeoutSeconds(RequestType type);
// Whether the body travels as the multipart field "data" rather than raw.
bool IsFormRequest(RequestType type);

// The request addresses, made of the configured servers (ServiceEndpoints) and fixed paths.
struct HttpPaths {
  static constexpr const char* GDPRGetConsentPath = "/c";
  static constexpr const char* GDPRSetConsentPath = "/s";
  static constexpr const char* GameConfigPath = "/v1";
  static constexpr const char* AnalyticsPath = "/v3";
  static constexpr const char* StepbackPath = "/s/v3";
  static constexpr const char* LtvRangePath = "/v1/p";
  static constexpr const char* D0RangePath = "/v1/d";
  static constexpr const char* InitGAPath = "/v1";

  static std::string GDPRGetConsent();
  static std::string GDPRSetConsent();
  static std::string GameConfig();
  static std::string Analytics();
  static std::string GeoLocation();
  static std::string CrossPromo();
  static std::string Stepback();
  static std::string LtvRange();
  static std::string D0Range();
  static std::string InitGA();

  // Empty for ConversionValueConsume, for values outside the table and for an unconfigured server.
  // The two flags do not change the address.
  static std::string GetURL(RequestType type, bool debugMode, bool developmentMode);
};

}  // namespace zorvat

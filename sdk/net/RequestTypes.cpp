#include "sdk/net/RequestTypes.h"

#include "sdk/net/ServiceEndpoints.h"

namespace zorvat {

std::string RequestTypeName(RequestType type) {
  switch (type) {
    case RequestType::GDPRGetConsent: return "GDPRGetConsent";
    case RequestType::GDPRSetConsent: return "GDPRSetConsent";
    case RequestType::GetGameConfig: return "GetGameConfig";
    case RequestType::Analytics: return "Analytics";
    case RequestType::IdentityGeoLocation: return "IdentityGeoLocation";
    case RequestType::CrossPromo: return "CrossPromo";
    case RequestType::Stepback: return "Stepback";
    case RequestType::LtvRange: return "LtvRange";
    case RequestType::D0Range: return "D0Range";
    case RequestType::ConversionValueConsume: return "ConversionValueConsume";
    case RequestType::Ga: return "Ga";
  }
  return std::to_string(static_cast<int>(type));
}

std::string HttpMethodName(HttpMethod method) { return method == HttpMethod::Get ? "Get" : "Post"; }

std::string SDKErrorName(SDKError error) {
  switch (error) {
    case SDKError::EncryptionError: return "EncryptionError";
    case SDKError::DecryptionError: return "DecryptionError";
    case SDKError::InvalidRequestURL: return "InvalidRequestURL";
    case SDKError::JSONSerializationError: return "JSONSerializationError";
    case SDKError::JSONNoDataError: return "JSONNoDataError";
    case SDKError::Exception: return "Exception";
    case SDKError::RequestError: return "RequestError";
  }
  return std::to_string(static_cast<int>(error));
}

int RequestTimeoutSeconds(RequestType type) {
  switch (type) {
    case RequestType::GDPRGetConsent:
    case RequestType::GetGameConfig:
    case RequestType::IdentityGeoLocation:
    case RequestType::Stepback:
    case RequestType::Ga:
      return 5;
    default:
      return 60;
  }
}

bool IsFormRequest(RequestType type) {
  switch (type) {
    case RequestType::GetGameConfig:
    case RequestType::Analytics:
    case RequestType::Stepback:
    case RequestType::LtvRange:
    case RequestType::D0Range:
    case RequestType::ConversionValueConsume:
    case RequestType::Ga:
      return true;
    default:
      return false;
  }
}

namespace {
std::string Join(const std::string& base, const char* path) {
  if (base.empty()) return {};
  if (!base.empty() && base.back() == '/' && path[0] == '/') return base.substr(0, base.size() - 1) + path;
  return base + path;
}
const ServiceEndpoints& E() { return ServiceEndpoints::Current(); }
}  // namespace

std::string HttpPaths::GDPRGetConsent() { return Join(E().consent, GDPRGetConsentPath); }
std::string HttpPaths::GDPRSetConsent() { return Join(E().consent, GDPRSetConsentPath); }
std::string HttpPaths::GameConfig() { return Join(E().configuration, GameConfigPath); }
std::string HttpPaths::Analytics() { return Join(E().analytics, AnalyticsPath); }
std::string HttpPaths::GeoLocation() { return E().identity; }
std::string HttpPaths::CrossPromo() { return E().crossPromotion; }
std::string HttpPaths::Stepback() { return Join(E().configuration, StepbackPath); }
std::string HttpPaths::LtvRange() { return Join(E().prediction, LtvRangePath); }
std::string HttpPaths::D0Range() { return Join(E().prediction, D0RangePath); }
std::string HttpPaths::InitGA() { return Join(E().install, InitGAPath); }

std::string HttpPaths::GetURL(RequestType type, bool, bool) {
  switch (type) {
    case RequestType::GDPRGetConsent: return GDPRGetConsent();
    case RequestType::GDPRSetConsent: return GDPRSetConsent();
    case RequestType::GetGameConfig: return GameConfig();
    case RequestType::Analytics: return Analytics();
    case RequestType::IdentityGeoLocation: return GeoLocation();
    case RequestType::CrossPromo: return CrossPromo();
    case RequestType::Stepback: return Stepback();
    case RequestType::LtvRange: return LtvRange();
    case RequestType::D0Range: return D0Range();
    case RequestType::Ga: return InitGA();
    case RequestType::ConversionValueConsume: return {};
  }
  return {};
}

}  // namespace zorvat

#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/net/ServiceEndpoints.h"

namespace engine::testing {
class TestGame;
}

namespace zorvat::testing {

// One request as the peer saw it.
struct CapturedRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> headers;  // names in lower case
  bool multipart = false;
  bool hasDataField = false;
  std::string body;  // the raw body, or the multipart field "data"
  std::optional<std::string> decrypted;  // the body decrypted with the peer's key, when it decrypts

  std::string Header(const std::string& name) const;  // empty when absent
  bool HasHeader(const std::string& name) const;
};

// How the peer answers one request.
struct Reply {
  enum class Mangle { None, FlipByte, Truncate, NotBase64 };
  int status = 200;
  std::string body;      // plain text; encrypted with the peer's key when `encrypt`
  bool encrypt = true;
  Mangle mangle = Mangle::None;  // applied to the encrypted message
  int delayMilliseconds = 0;
  bool stall = false;  // never answers while the peer runs
  std::string contentType{};  // empty: "text/plain" when encrypted, else "application/json"
};

// The full paths of the SDK's requests on a peer whose endpoints come from `Endpoints()`.
struct PeerPaths {
  static constexpr const char* Configuration = "/configuration/v1";
  static constexpr const char* Stepback = "/configuration/s/v3";
  static constexpr const char* Install = "/install/v1";
  static constexpr const char* Analytics = "/analytics/v3";
  static constexpr const char* GetConsent = "/consent/c";
  static constexpr const char* SetConsent = "/consent/s";
  static constexpr const char* CrossPromotion = "/promo";
  static constexpr const char* LtvRange = "/prediction/v1/p";
  static constexpr const char* D0Range = "/prediction/v1/d";
  static constexpr const char* Files = "/files/";  // prefix of the plain file route
};

// A real HTTP server on 127.0.0.1 at an ephemeral port, plain or TLS, for the SDK's requests. Each
// role has a route prefix ("/configuration", "/install", ...), so roles that share a path stay
// apart. It encrypts and decrypts with its own OpenSSL code, not the SDK's.
class LoopbackPeer {
 public:
  struct Tls {
    std::string certificatePath;
    std::string keyPath;
  };
  using Responder = std::function<Reply(const CapturedRequest&)>;

  explicit LoopbackPeer(std::string key, std::optional<Tls> tls = std::nullopt);
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  int Port() const { return port_; }
  std::string Origin() const;  // "http://127.0.0.1:<port>"
  // Every role's base URL on this peer, the key, and a short time-out left unset.
  ServiceEndpoints Endpoints() const;

  // The answer for a full path ("/configuration/v1"); unscripted paths answer 404.
  void Route(const std::string& path, Reply reply);
  void Route(const std::string& path, Responder responder);

  // Unscripted paths answer `reply` instead of 404 (the failure tables: 500 or a stall everywhere).
  void RouteEverythingElse(Reply reply);

  // The roles, answered the way the services answer (encrypted unless the reply says otherwise).
  // Configuration: {"data": <dataJson>}.
  void ServeConfiguration(const std::string& dataJson = "{}");
  // Install registration: {"t": "<Unix ms>"}.
  void ServeInstall();
  // Analytics events: {"ok": true}.
  void ServeAnalytics();
  // Consent read answers `getAnswerJson` (a GetConsentResponse object); consent write acknowledges.
  void ServeConsent(const std::string& getAnswerJson, bool acknowledged = true);
  // Stepback: the StepbackConfig object as given.
  void ServeStepback(const std::string& configJson);
  // Cross-promotion: a JSON array of candidates as given.
  void ServeCrossPromotion(const std::string& arrayJson);
  // A plain (never encrypted) file under "/files/<name>"; returns its full URL.
  std::string ServeFile(const std::string& name, std::string bytes, std::string contentType = "video/mp4");

  // The paths of the requests in the order they arrived.
  std::vector<std::string> Paths() const;
  // The "event_type" of every analytics event that decrypted, in arrival order.
  std::vector<std::string> AnalyticsEventTypes() const;
  // How many requests arrived for `path`.
  size_t CountOf(const std::string& path) const;

  std::vector<CapturedRequest> Requests() const;
  size_t RequestCount() const;
  // "<milliseconds since start> <method> <path> -> <status>" per answered request.
  std::vector<std::string> Log() const;

  std::string Encrypt(const std::string& plain) const;
  std::optional<std::string> Decrypt(const std::string& base64) const;
  static std::string Mangled(const std::string& base64, Reply::Mangle mangle);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  bool tls_ = false;
};

// Accepts connections on 127.0.0.1, reads the request and closes without an answer.
class DroppingPeer {
 public:
  DroppingPeer();
  ~DroppingPeer();
  int Port() const { return port_; }
  int Accepted() const;

 private:
  int listener_ = -1;
  int port_ = 0;
  std::shared_ptr<std::atomic<int>> accepted_;
  std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on (connections are refused).
int UnusedPort();

// A self-signed certificate for 127.0.0.1 with its key, written as PEM files into `directory`.
LoopbackPeer::Tls MakeSelfSignedCertificate(const std::string& directory);

// Steps the game until `condition` holds, sleeping a little between frames, for at most
// `maxSeconds` of wall time. True when it held.
bool StepUntilReal(engine::testing::TestGame& game, const std::function<bool()>& condition, double maxSeconds = 15);

// A fresh temporary directory, removed by the destructor.
struct TempDir {
  TempDir();
  ~TempDir();
  std::string path;
};

}  // namespace zorvat::testing

/*
 * Runs an HTTP or HTTPS server on the loopback address, inside the test process, that records each
 * request it handles and answers from a table of scripted routes. The server's handler captures
 * and tries to decrypt the request, looks up a responder by path, then delays, stalls, encrypts or
 * corrupts the reply as scripted. Test threads script routes and read the records through one
 * mutex shared with the server threads. The rest supports such tests: a listener that hangs up
 * without answering, a port nobody listens on, a throwaway certificate, a loop that steps the game
 * in real time and a temporary directory.
 */
#include "sdk/net/testing/LoopbackPeer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/testing/TestGame.h"

namespace zorvat::testing {

namespace {
std::string Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, so bytes above 127 go through
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// --- the peer's own cipher: AES-256-GCM, nonce ‖ ciphertext ‖ tag, base64 through OpenSSL ---
std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
  // EVP_EncodeBlock writes a terminating NUL after the text, hence the extra byte, which the
  // resize drops. For 28 bytes the buffer has 4 * 10 + 1 = 41 characters and 40 remain.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(length);
  return out;
}

std::optional<std::vector<unsigned char>> DecodeBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
  int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as decoded zero bytes, so they are cut off by hand. For
  // "QQ==" it returns 3, fill is 2 and one byte is left.
  size_t fill = 0;
  if (!text.empty() && text.back() == '=') fill = text.size() > 1 && text[text.size() - 2] == '=' ? 2 : 1;
  out.resize(static_cast<size_t>(length) - fill);
  return out;
}

// Builds nonce, ciphertext and tag in one buffer. GCM ciphertext is as long as its plain text, so
// 5 bytes become 12 + 5 + 16 = 33, or 44 base64 characters. The cipher reads 32 key bytes. A new
// random nonce is drawn per call, so sealing the same text twice gives different messages, and
// tests should compare decrypted text instead.
std::string Seal(const std::string& key, const std::string& plain) {
  unsigned char nonce[12];
  RAND_bytes(nonce, sizeof nonce);
  std::vector<unsigned char> out(12 + plain.size() + 16);
  std::copy(nonce, nonce + 12, out.begin());
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int length = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce);
  EVP_EncryptUpdate(ctx, out.data() + 12, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                    static_cast<int>(plain.size()));
  // Adds no bytes in GCM mode but completes the tag, so it has to run before the tag is fetched.
  EVP_EncryptFinal_ex(ctx, out.data() + 12 + plain.size(), &length);
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, out.data() + 12 + plain.size());
  EVP_CIPHER_CTX_free(ctx);
  return EncodeBase64(out);
}

// Reverses Seal, and returns nullopt for bad base64, a key that isn't 32 bytes long, or a failed
// tag check. Exactly 28 bytes, nonce plus tag, is accepted as a sealed empty string.
std::optional<std::string> Open(const std::string& key, const std::string& base64) {
  auto bytes = DecodeBase64(base64);
  if (!bytes || bytes->size() < 28 || key.size() != 32) return std::nullopt;
  size_t n = bytes->size() - 28;
  std::string plain(n, '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int length = 0;
  EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), bytes->data());
  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length, bytes->data() + 12, static_cast<int>(n));
  // The expected tag must be set before EVP_DecryptFinal_ex, which does the comparison. Until that
  // succeeds, the text in plain is unauthenticated and must not be returned.
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, bytes->data() + 12 + n);
  unsigned char rest[16];
  bool ok = EVP_DecryptFinal_ex(ctx, rest, &length) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  return plain;
}

// Endpoints() picks the prefixes by row number, so reordering rows would give roles the wrong
// URLs. The paths in PeerPaths start with these prefixes and have to change along with them.
const char* kRoles[][2] = {{"consent", "/consent"},       {"configuration", "/configuration"},
                           {"analytics", "/analytics"},   {"identity", "/identity"},
                           {"crossPromotion", "/promo"},  {"prediction", "/prediction"},
                           {"install", "/install"}};
}  // namespace

// Names match in any letter case because Handle stores them in lower case. An absent header and
// one with an empty value both give an empty string; HasHeader tells them apart.
std::string CapturedRequest::Header(const std::string& name) const {
  auto it = headers.find(Lower(name));
  return it == headers.end() ? std::string() : it->second;
}

bool CapturedRequest::HasHeader(const std::string& name) const { return headers.count(Lower(name)) > 0; }

// State shared between the test's threads and the server's. The mutex guards stopping, routes,
// fallback, requests and log. The key is set before the server starts and not changed afterwards,
// so it is read without the lock.
struct LoopbackPeer::Impl {
  std::string key;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Responder> routes;
  Responder fallback;
  std::vector<CapturedRequest> requests;
  std::vector<std::string> log;

  // Runs on a server thread for each routed request. The request is recorded before its answer is
  // chosen, so a stalled request already shows up in Requests() while Log() has no entry for it.
  void Handle(const httplib::Request& req, httplib::Response& res) {
    CapturedRequest captured;
    captured.method = req.method;
    captured.path = req.path;
    for (auto& [name, value] : req.headers) captured.headers.emplace(Lower(name), value);
    captured.multipart = req.is_multipart_form_data();
    if (captured.multipart) {
      captured.hasDataField = req.has_file("data");
      captured.body = req.get_file_value("data").content;
    } else {
      captured.body = req.body;
    }
    // Decryption is tried on whatever body arrived; plain text simply leaves decrypted unset.
    if (!captured.body.empty()) captured.decrypted = Open(key, captured.body);

    // The responder is copied under the lock but called after its release. It may therefore call
    // the peer's own locking methods, such as Route or CountOf, without deadlocking, and replacing
    // the route meanwhile doesn't destroy the function being run.
    Responder responder;
    {
      std::lock_guard lock(mutex);
      requests.push_back(captured);
      auto it = routes.find(req.path);
      if (it != routes.end()) {
        responder = it->second;
      } else {
        responder = fallback;
      }
    }
    Reply reply;
    // Empty when neither a route nor a fallback exists. An empty Responder registered for a path
    // also ends here, even if a fallback is set.
    if (responder) {
      reply = responder(captured);
    } else {
      reply.status = 404;
      reply.encrypt = false;
      reply.body = "no route";
    }

    // Both waits below release the mutex while they sleep, so a stalled or delayed reply doesn't
    // block other requests or the test's queries.
    std::unique_lock lock(mutex);
    if (reply.stall) {
      stopped.wait(lock, [&] { return stopping; });
      return;
    }
    if (reply.delayMilliseconds > 0) {
      // Shutdown cuts the delay short, and the reply is then still filled in.
      stopped.wait_for(lock, std::chrono::milliseconds(reply.delayMilliseconds), [&] { return stopping; });
    }
    std::string body = reply.body;
    // An empty body is sent as it is, not as a sealed empty string, and mangling applies only to
    // sealed bodies.
    if (reply.encrypt && !body.empty()) body = Mangled(Seal(key, body), reply.mangle);
    res.status = reply.status;
    std::string type = reply.contentType;
    if (type.empty()) type = reply.encrypt ? "text/plain" : "application/json";
    res.set_content(body, type);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    log.push_back(std::to_string(ms) + " " + req.method + " " + req.path + " -> " + std::to_string(reply.status));
  }
};

LoopbackPeer::LoopbackPeer(std::string key, std::optional<Tls> tls) : impl_(std::make_unique<Impl>()), tls_(tls.has_value()) {
  impl_->key = std::move(key);
  if (tls) {
    impl_->server = std::make_unique<httplib::SSLServer>(tls->certificatePath.c_str(), tls->keyPath.c_str());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  // Captures the Impl pointer, not this. Impl lives on the heap until the destructor has joined
  // the server thread.
  auto handler = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); };
  // One request per connection: a kept-alive connection would hold a server thread at shutdown.
  impl_->server->set_keep_alive_max_count(1);
  // These catch-all patterns send GET, POST and PUT to Handle, which does its own lookup by path.
  // Routes can thus change while the server runs, and the methods share one answer per path.
  impl_->server->Get(".*", handler);
  impl_->server->Post(".*", handler);
  impl_->server->Put(".*", handler);
  // Binding happens here rather than on the thread, so the port is known and a failure can be
  // thrown to the caller.
  port_ = impl_->server->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback peer could not bind 127.0.0.1");
  impl_->thread = std::thread([impl = impl_.get()] { impl->server->listen_after_bind(); });
  // A stop before the accept loop runs would be lost, and the loop would never end.
  while (!impl_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Handlers must be released before the join: the server waits for its workers when it ends, and a
// stalled one would otherwise wait forever.
LoopbackPeer::~LoopbackPeer() {
  {
    // Setting the flag under the mutex keeps a handler from missing the notification between
    // testing the flag and going to sleep.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->stopped.notify_all();
  impl_->server->stop();
  impl_->thread.join();
}

std::string LoopbackPeer::Origin() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

ServiceEndpoints LoopbackPeer::Endpoints() const {
  ServiceEndpoints e;
  std::string origin = Origin();
  e.consent = origin + kRoles[0][1];
  e.configuration = origin + kRoles[1][1];
  e.analytics = origin + kRoles[2][1];
  e.identity = origin + kRoles[3][1];
  e.crossPromotion = origin + kRoles[4][1];
  e.prediction = origin + kRoles[5][1];
  e.install = origin + kRoles[6][1];
  e.cipherKey = impl_->key;
  return e;
}

void LoopbackPeer::Route(const std::string& path, Reply reply) {
  Route(path, [reply](const CapturedRequest&) { return reply; });
}

void LoopbackPeer::Route(const std::string& path, Responder responder) {
  std::lock_guard lock(impl_->mutex);
  // Replaces an earlier answer for the same path. A request that already copied its responder
  // finishes with the old one.
  impl_->routes[path] = std::move(responder);
}

void LoopbackPeer::RouteEverythingElse(Reply reply) {
  std::lock_guard lock(impl_->mutex);
  impl_->fallback = [reply](const CapturedRequest&) { return reply; };
}

void LoopbackPeer::ServeConfiguration(const std::string& dataJson) {
  // The JSON is pasted in unchecked, so "{}" becomes {"data":{}}. Reply's remaining fields keep
  // their defaults, which means the body is encrypted.
  Route(PeerPaths::Configuration, Reply{200, "{\"data\":" + dataJson + "}"});
}

void LoopbackPeer::ServeInstall() {
  // A responder rather than a fixed Reply, so the time is taken at each request and not when the
  // route is set.
  Route(PeerPaths::Install, [](const CapturedRequest&) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return Reply{200, "{\"t\":\"" + std::to_string(ms) + "\"}"};
  });
}

void LoopbackPeer::ServeAnalytics() { Route(PeerPaths::Analytics, Reply{200, R"({"ok":true})"}); }

void LoopbackPeer::ServeConsent(const std::string& getAnswerJson, bool acknowledged) {
  Route(PeerPaths::GetConsent, Reply{200, getAnswerJson});
  Route(PeerPaths::SetConsent, Reply{200, std::string(R"({"acknowledged":)") + (acknowledged ? "true" : "false") + "}"});
}

void LoopbackPeer::ServeStepback(const std::string& configJson) { Route(PeerPaths::Stepback, Reply{200, configJson}); }

void LoopbackPeer::ServeCrossPromotion(const std::string& arrayJson) {
  Route(PeerPaths::CrossPromotion, Reply{200, arrayJson});
}

// The name goes into both route and URL without escaping: "clip.mp4" is served at
// "/files/clip.mp4".
std::string LoopbackPeer::ServeFile(const std::string& name, std::string bytes, std::string contentType) {
  std::string path = std::string(PeerPaths::Files) + name;
  Reply reply;
  reply.body = std::move(bytes);
  reply.encrypt = false;
  reply.contentType = std::move(contentType);
  Route(path, std::move(reply));
  return Origin() + path;
}

std::vector<std::string> LoopbackPeer::Paths() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> out;
  for (const CapturedRequest& r : impl_->requests) out.push_back(r.path);
  return out;
}

std::vector<std::string> LoopbackPeer::AnalyticsEventTypes() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> out;
  for (const CapturedRequest& r : impl_->requests) {
    if (r.path != PeerPaths::Analytics || !r.decrypted) continue;
    // With exceptions turned off, malformed JSON gives a discarded value that is not an object, so
    // the event is skipped instead of throwing.
    nlohmann::json body = nlohmann::json::parse(*r.decrypted, nullptr, false);
    if (body.is_object() && body.contains("event_type") && body["event_type"].is_string()) out.push_back(body["event_type"]);
  }
  return out;
}

size_t LoopbackPeer::CountOf(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<size_t>(std::count_if(impl_->requests.begin(), impl_->requests.end(),
                                           [&](const CapturedRequest& r) { return r.path == path; }));
}

std::vector<CapturedRequest> LoopbackPeer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  // A copy, so the caller can go through it while server threads append more requests.
  return impl_->requests;
}

size_t LoopbackPeer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

std::vector<std::string> LoopbackPeer::Log() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->log;
}

std::string LoopbackPeer::Encrypt(const std::string& plain) const { return Seal(impl_->key, plain); }

std::optional<std::string> LoopbackPeer::Decrypt(const std::string& base64) const { return Open(impl_->key, base64); }

// Corrupts a sealed message so that each kind fails at a different stage of Open. Input that
// doesn't decode is returned unchanged by FlipByte and Truncate.
std::string LoopbackPeer::Mangled(const std::string& base64, Reply::Mangle mangle) {
  switch (mangle) {
    case Reply::Mangle::None: return base64;
    // Fails in DecodeBase64, as its 14 characters are not a multiple of four.
    case Reply::Mangle::NotBase64: return "%%not*base64%%";
    // Stays valid base64 of the same length but fails the tag check. In a 33-byte message the
    // changed byte is number 16, the last one of the ciphertext.
    case Reply::Mangle::FlipByte: {
      auto bytes = DecodeBase64(base64);
      if (!bytes || bytes->empty()) return base64;
      (*bytes)[bytes->size() / 2] ^= 0x01;
      return EncodeBase64(*bytes);
    }
    case Reply::Mangle::Truncate: {
      auto bytes = DecodeBase64(base64);
      if (!bytes) return base64;
      // 20 bytes is below the 28 that Open requires, so the message decodes as base64 and is then
      // rejected for its length.
      bytes->resize(std::min<size_t>(bytes->size(), 20));
      return EncodeBase64(*bytes);
    }
  }
  return base64;
}

// --- DroppingPeer ---

DroppingPeer::DroppingPeer() : accepted_(std::make_shared<std::atomic<int>>(0)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which lets the system choose a free one; getsockname then reads it back
  // into address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("the dropping peer could not listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // The thread gets copies of the descriptor and the shared counter, so it doesn't touch the
  // object itself.
  thread_ = std::thread([fd = listener_, accepted = accepted_] {
    for (;;) {
      int connection = ::accept(fd, nullptr, nullptr);
      // This is how the loop ends: accept fails once the destructor has shut the listener down.
      if (connection < 0) return;
      // Counted before reading, so a client that connects and sends nothing is included.
      ++*accepted;
      char buffer[4096];
      std::string seen;
      // Reads up to the blank line that ends the HTTP headers, or until the client closes or an
      // error occurs. A body is not waited for.
      while (seen.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        seen.append(buffer, static_cast<size_t>(n));
      }
      ::close(connection);
    }
  });
}

// Closing a descriptor need not wake a thread blocked in accept, so the listener is shut down
// first; the join relies on that.
DroppingPeer::~DroppingPeer() {
  ::shutdown(listener_, SHUT_RDWR);
  ::close(listener_);
  thread_.join();
}

int DroppingPeer::Accepted() const { return accepted_->load(); }

// Lets the system assign a port, notes its number and closes the socket without ever listening on
// it.
int UnusedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

// --- certificates ---

LoopbackPeer::Tls MakeSelfSignedCertificate(const std::string& directory) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("no key or certificate");
  // The version field counts from zero, so 2 means X.509 v3, the version that allows the
  // extensions added below.
  X509_set_version(cert, 2);
  unsigned char serial[8];
  RAND_bytes(serial, sizeof serial);
  // Clearing the top bit keeps the serial within eight bytes when encoded; a set bit would need a
  // leading zero byte to stay positive.
  serial[0] &= 0x7F;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert));
  BN_free(number);
  // Valid from an hour ago, which tolerates small clock differences, until 24 hours from now.
  // Create it per test run rather than storing it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  // Points into the certificate, so adding the entry edits the subject directly. Using the same
  // name as issuer makes the certificate self-issued.
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  // Clients that verify the host match an IP address against the alternative name. CA:TRUE and
  // keyCertSign let the same file act as the trusted root.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                            std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
  }
  // The signature covers the fields set above, so changes to them must come before this call.
  X509_sign(cert, key, EVP_sha256());

  // The names are fixed: a second call with the same directory overwrites the first pair.
  LoopbackPeer::Tls files{directory + "/peer-cert.pem", directory + "/peer-key.pem"};
  FILE* certFile = std::fopen(files.certificatePath.c_str(), "w");
  FILE* keyFile = std::fopen(files.keyPath.c_str(), "w");
  if (!certFile || !keyFile) throw std::runtime_error("cannot write the certificate files");
  PEM_write_X509(certFile, cert);
  // A null cipher writes the key unencrypted, so it loads without a password.
  PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(certFile);
  std::fclose(keyFile);
  X509_free(cert);
  EVP_PKEY_free(key);
  return files;
}

// The condition is tested before the deadline, so one that already holds returns true without a
// step, even with maxSeconds at 0. The pause between steps gives network threads time to run.
bool StepUntilReal(engine::testing::TestGame& game, const std::function<bool()>& condition, double maxSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TempDir::TempDir() {
  // mkdtemp creates the directory and replaces the X characters in place, which is why the pattern
  // is a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvat-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
  path = pattern;
}

TempDir::~TempDir() {
  // The error_code overload doesn't throw on file system errors, so a failed removal leaves files
  // behind instead of ending the test program from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace zorvat::testing

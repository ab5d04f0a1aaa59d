/*
 * Runs a scripted gRPC server inside the test process. Both RPC handlers turn their request into a
 * TrackerCall and pass it to Answer, which records it through Decide, carries out the scripted
 * reply and reports success through Delivered. Handlers run on gRPC's threads while the test reads
 * the results from its own, so the script, the call list and the delivered ids share one mutex.
 * The rest makes a throwaway certificate for TLS runs and points the client transport at a plain
 * peer.
 */
#include "sdk/analytics/testing/TrackerPeer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <thread>

#include "engine/core/world/World.h"
#include "sdk/analytics/ZorvatGRPC.h"

namespace zorvat::testing {

class TrackerPeer::Service final : public analyticspb::Tracker::Service {
 public:
  explicit Service(TrackerPeer& peer) : peer_(peer) {}

  grpc::Status Track(grpc::ServerContext* context, const analyticspb::Event* request,
                     analyticspb::EventResponse* response) override {
    TrackerCall call;
    call.method = "Track";
    call.eventIds.push_back(request->id());
    call.batchSize = 1;
    call.events.push_back(*request);
    return Answer(context, call, response);
  }

  grpc::Status TrackAll(grpc::ServerContext* context, const analyticspb::Events* request,
                        analyticspb::EventResponse* response) override {
    TrackerCall call;
    call.method = "TrackAll";
    for (const auto& event : request->events()) {
      call.eventIds.push_back(event.id());
      call.events.push_back(event);
    }
    call.batchSize = static_cast<size_t>(request->events_size());
    return Answer(context, call, response);
  }

 private:
  // Every call is recorded by Decide before its answer is known, but only one that reaches the end
  // counts as delivered. An Unavailable, Internal or cancelled call therefore shows up in Calls
  // and not in DeliveredIds.
  grpc::Status Answer(grpc::ServerContext* context, TrackerCall& call, analyticspb::EventResponse* response) {
    call.time = std::chrono::steady_clock::now();
    TrackerAnswer answer = peer_.Decide(call);
    switch (answer.kind) {
      case TrackerAnswer::Kind::Unavailable: return grpc::Status(grpc::StatusCode::UNAVAILABLE, "peer unavailable");
      case TrackerAnswer::Kind::Internal: return grpc::Status(grpc::StatusCode::INTERNAL, "peer failed");
      case TrackerAnswer::Kind::Sleep: {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.sleepMilliseconds);
        // Sleeps in 10 ms slices rather than once, so a client that gives up, or a Stop that
        // cancels the call, frees the handler soon. With a 500 ms sleep and a 200 ms client
        // deadline the handler ends shortly after 200 ms and the events stay undelivered.
        while (std::chrono::steady_clock::now() < until) {
          if (context->IsCancelled()) return grpc::Status(grpc::StatusCode::CANCELLED, "cancelled");
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Catches a cancellation that came during the last slice, or one already present when the
        // sleep is zero and the loop never runs.
        if (context->IsCancelled()) return grpc::Status(grpc::StatusCode::CANCELLED, "cancelled");
        break;
      }
      case TrackerAnswer::Kind::Ok: break;
    }
    response->set_success(true);
    peer_.Delivered(call);
    return grpc::Status::OK;
  }

  TrackerPeer& peer_;
};

TrackerPeer::TrackerPeer(std::string certificatePem, std::string keyPem)
    : certificate_(std::move(certificatePem)), key_(std::move(keyPem)), service_(std::make_unique<Service>(*this)) {
  // Started in the body, when all members exist, because a handler may use the mutex and the
  // script as soon as the port is open.
  Start();
}

TrackerPeer::~TrackerPeer() { Stop(); }

void TrackerPeer::Start() {
  if (server_) return;
  std::shared_ptr<grpc::ServerCredentials> credentials;
  if (certificate_.empty()) {
    credentials = grpc::InsecureServerCredentials();
  } else {
    grpc::SslServerCredentialsOptions options;
    options.pem_key_cert_pairs.push_back({key_, certificate_});
    credentials = grpc::SslServerCredentials(options);
  }
  grpc::ServerBuilder builder;
  int chosen = 0;
  // With port_ still 0 the system picks a free port, which chosen receives. Storing it makes a
  // later Start ask for the same one, so a Target handed out earlier stays valid across Stop and
  // Start.
  builder.AddListeningPort("127.0.0.1:" + std::to_string(port_), credentials, &chosen);
  builder.RegisterService(service_.get());
  server_ = builder.BuildAndStart();
  if (!server_ || chosen == 0) throw std::runtime_error("the Tracker peer could not listen");
  port_ = chosen;
}

void TrackerPeer::Stop() {
  if (!server_) return;
  // Running calls get 200 ms to finish and are then cancelled, which ends a Sleep answer early.
  // Wait returns only after the handlers are done, so none is left using this object when the
  // destructor goes on.
  server_->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(200));
  server_->Wait();
  server_.reset();
}

void TrackerPeer::SetScript(Script script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

void TrackerPeer::AnswerAll(TrackerAnswer answer) {
  SetScript([answer](const TrackerCall&, size_t) { return answer; });
}

TrackerAnswer TrackerPeer::Decide(TrackerCall call) {
  std::lock_guard lock(mutex_);
  // Taken before the push, so the first call has index 0. Calls are counted over the peer's whole
  // life, including across restarts.
  size_t index = calls_.size();
  calls_.push_back(call);
  // The script runs with the mutex held, so it must not call Calls, SetScript or any other locking
  // method of this peer. Without a script the default answer is Ok.
  return script_ ? script_(calls_.back(), index) : TrackerAnswer{};
}

void TrackerPeer::Delivered(const TrackerCall& call) {
  std::lock_guard lock(mutex_);
  // Ids are appended without a duplicate check: an event sent twice and accepted twice appears
  // twice.
  delivered_.insert(delivered_.end(), call.eventIds.begin(), call.eventIds.end());
}

std::vector<TrackerCall> TrackerPeer::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

size_t TrackerPeer::CallCount() const {
  std::lock_guard lock(mutex_);
  return calls_.size();
}

std::vector<std::string> TrackerPeer::DeliveredIds() const {
  std::lock_guard lock(mutex_);
  return delivered_;
}

PemPair MakeLoopbackCertificate() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  // X.509 versions count from zero, so 2 means version 3, which extensions require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from one hour ago, so a small clock difference does not reject it, until 24 hours from
  // now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same name, and the certificate is signed below with its own key.
  // Together with CA:TRUE this lets a client use it directly as its root.
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  const char* extensions[][2] = {{"subjectAltName", "DNS:localhost,IP:127.0.0.1"},
                                 {"basicConstraints", "critical,CA:TRUE"},
                                 {"keyUsage", "critical,digitalSignature,keyEncipherment,keyCertSign"}};
  for (auto& [extName, value] : extensions) {
    X509_EXTENSION* ext = X509V3_EXT_conf(nullptr, &context, extName, value);
    // X509_add_ext stores a copy, so the extension made here is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers the names, dates and extensions set above.
  X509_sign(cert, key, EVP_sha256());

  auto toText = [](BIO* bio) {
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    // The bytes belong to the BIO, so they are copied before it is freed.
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
  };
  BIO* certBio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(certBio, cert);
  BIO* keyBio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
  PemPair pair{toText(certBio), toText(keyBio)};
  X509_free(cert);
  EVP_PKEY_free(key);
  return pair;
}

std::vector<std::string> TrackerPeer::EventTypes() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  // Failed calls count too, so a retried event is listed once per attempt.
  for (const TrackerCall& call : calls_) {
    for (const analyticspb::Event& event : call.events) out.push_back(event.type());
  }
  return out;
}

void UsePlainTracker(const TrackerPeer& peer, ServiceEndpoints& endpoints) {
  // Only fills in the caller's endpoints; installing them is left to the caller. The transport
  // settings, in contrast, change at once in the current world, which must already exist.
  endpoints.grpcTarget = peer.Target();
  GrpcTransportSettings& settings = engine::World::Current().Get<GrpcTransportSettings>();
  settings.credentials = grpc::InsecureChannelCredentials();
  settings.deadline = std::chrono::milliseconds(1000);
  settings.retryWait = std::chrono::milliseconds(200);
}

}  // namespace zorvat::testing

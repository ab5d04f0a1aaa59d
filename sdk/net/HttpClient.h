#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/routine/Completion.h"
#include "engine/core/world/Subsystem.h"

namespace engine {
class MainThreadDispatcher;
}

namespace zorvat {

struct HttpTransfer {
  enum class BodyKind { None, Raw, FormData };

  std::string url;
  std::string method = "GET";  // "GET" or "POST"
  BodyKind bodyKind = BodyKind::None;
  std::string body;  // raw bytes, or the contents of the multipart field "data"
  std::vector<std::pair<std::string, std::string>> headers;
  long timeoutMilliseconds = 0;  // the whole transfer; 0: none
  long stallSeconds = 0;         // fail when no byte moves for this long; 0: never
  bool keepResponseBody = true;  // false: the response body is read and dropped
  std::string caBundlePath;      // extra trusted certificates; verification is always on
};

struct HttpResult {
  long statusCode = 0;  // 0 when no response arrived
  std::string error;    // the transport's error text; empty when none
  std::string body;
  bool hasBody = false;  // a download buffer was kept
};

// One transfer in flight: the result is filled and the completion set on the main thread.
struct HttpPending {
  engine::CompletionPtr completion;
  std::shared_ptr<HttpResult> result;
};

// HTTP on libcurl: one worker thread steps a multi handle; results go back through the main-thread
// dispatcher, so the main thread never blocks and every result lands in a later frame. Only http and
// https are allowed, redirects included. Made on the main thread (it takes the world's dispatcher).
class HttpClient : public engine::Service {
 public:
  HttpClient();
  ~HttpClient() override;

  static HttpClient& Current();

  HttpPending Start(HttpTransfer transfer);

 private:
  struct Job;
  void Run();
  void Deliver(Job& job);

  engine::MainThreadDispatcher& dispatcher_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Job>> incoming_;
  bool stopping_ = false;
  void* multi_ = nullptr;  // CURLM*
  std::thread worker_;
};

}  // namespace zorvat

#include "sdk/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/dispatch/MainThreadDispatcher.h"
#include "engine/core/world/World.h"

namespace zorvat {

namespace {
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

size_t DropBody(char*, size_t size, size_t count, void*) { return size * count; }
}  // namespace

struct HttpClient::Job {
  HttpTransfer transfer;
  HttpPending pending;
  HttpResult result;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Job() {
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
  }

  bool Prepare() {
    easy = curl_easy_init();
    if (!easy) return false;
    const HttpTransfer& t = transfer;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // Loopback never goes through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.caBundlePath.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, t.caBundlePath.c_str());
    if (t.timeoutMilliseconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.timeoutMilliseconds);
    if (t.stallSeconds > 0) {
      curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, t.stallSeconds);
    }
    result.hasBody = t.keepResponseBody;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, t.keepResponseBody ? &KeepBody : &DropBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &result.body);

    switch (t.bodyKind) {
      case HttpTransfer::BodyKind::None:
        if (t.method == "POST") {
          curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
          curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0});
        } else {
          curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        break;
      case HttpTransfer::BodyKind::Raw:
        // A known size: sent with Content-Length, never chunked.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        break;
      case HttpTransfer::BodyKind::FormData: {
        mime = curl_mime_init(easy);
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, "data");
        curl_mime_data(part, t.body.data(), t.body.size());
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
        break;
      }
    }
    if (t.bodyKind != HttpTransfer::BodyKind::None && t.method != "POST") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
    }
    for (auto& [name, value] : t.headers) {
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      headers = curl_slist_append(headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip before the body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return true;
  }

  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result.statusCode = status;
    if (code != CURLE_OK) result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
  }
};

HttpClient::HttpClient() : dispatcher_(engine::MainThread::Dispatcher()) {
  GlobalInit();
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Current() { return engine::World::Current().Get<HttpClient>(); }

HttpPending HttpClient::Start(HttpTransfer transfer) {
  auto job = std::make_unique<Job>();
  job->transfer = std::move(transfer);
  job->pending = {engine::MakeCompletion(), std::make_shared<HttpResult>()};
  HttpPending pending = job->pending;
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(job));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return pending;
}

void HttpClient::Deliver(Job& job) {
  // The result is handed over only on the main thread, where the worker routine reads it.
  dispatcher_.Post([pending = job.pending, result = std::move(job.result)]() mutable {
    *pending.result = std::move(result);
    pending.completion->Complete();
  });
}

void HttpClient::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::vector<std::unique_ptr<Job>> active;
  std::vector<std::unique_ptr<Job>> taken;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      taken.swap(incoming_);
    }
    for (auto& job : taken) {
      if (!job->Prepare()) {
        job->result.error = "the transfer could not be set up";
      } else if (curl_multi_add_handle(multi, job->easy) == CURLM_OK) {
        active.push_back(std::move(job));
        continue;
      } else {
        job->result.error = "the transfer could not be started";
      }
      Deliver(*job);
    }
    taken.clear();

    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, easy);
      auto it = std::find_if(active.begin(), active.end(), [easy](auto& job) { return job->easy == easy; });
      if (it == active.end()) continue;
      (*it)->Finish(code);
      Deliver(**it);
      active.erase(it);
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& job : active) curl_multi_remove_handle(multi, job->easy);
}

}  // namespace zorvat

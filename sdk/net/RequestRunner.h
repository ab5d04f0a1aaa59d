#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine/Routine.h"
#include "sdk/config/AutoSingletonMono.h"
#include "sdk/config/Json.h"
#include "sdk/net/RequestTypes.h"

namespace zorvat {

// The SDK's client of its own services: a record goes out as JSON, encrypted, raw or as the
// multipart field "data", with the agent header; the answer comes back decrypted and read into the
// response record, or as a RequestError. Failures found before sending are reported inside the call;
// everything else arrives on the main thread in a later frame. No queue, no retry, no limit.
class RequestRunner : public AutoSingletonMono<RequestRunner> {
 public:
  template <class T>
  using Success = std::function<void(const T&)>;
  // Reads the response text and hands the record on; throws when the text is not JSON.
  using TextSuccess = std::function<void(const std::string&)>;

  int RequestMethod = 1;

  void Awake() override;

  template <class TRequest, class TResponse>
  static void Post(RequestType type, const TRequest& data, bool inBackground, Success<TResponse> success,
                   ErrorCallback error, const Headers& headers = {}) {
    RequestRunner* runner = Instance();
    if (!runner) return NotRunning(error);
    runner->MakeRequest<TRequest, TResponse>(type, HttpMethod::Post, data, inBackground, std::move(success),
                                             std::move(error), headers);
  }
  template <class T>
  static void Get(RequestType type, Success<T> success, ErrorCallback error) {
    RequestRunner* runner = Instance();
    if (!runner) return NotRunning(error);
    runner->MakeRequest<std::string, T>(type, HttpMethod::Get, std::string(), false, std::move(success),
                                        std::move(error), {});
  }
  template <class T>
  static void Get(const std::string& url, RequestType type, Success<T> success, ErrorCallback error) {
    RequestRunner* runner = Instance();
    if (!runner) return NotRunning(error);
    runner->MakeRequest<std::string, T>(url, type, HttpMethod::Get, std::string(), false, std::move(success),
                                        std::move(error), {});
  }

  template <class TRequest, class TResponse>
  void MakeRequest(RequestType type, HttpMethod method, const TRequest& data, bool inBackground,
                   Success<TResponse> success, ErrorCallback error, const Headers& headers) {
    std::string url = ResolveUrl(type, error);
    if (url.empty()) return;
    MakeRequest<TRequest, TResponse>(url, type, method, data, inBackground, std::move(success), std::move(error),
                                     headers);
  }

  template <class TRequest, class TResponse>
  void MakeRequest(const std::string& url, RequestType type, HttpMethod method, const TRequest& data,
                   bool inBackground, Success<TResponse> success, ErrorCallback error, const Headers& headers) {
    std::function<std::string()> serialize;
    if constexpr (json::Record<TRequest>) {
      serialize = [&data] { return json::ToJsonText(data); };
    } else {
      serialize = [] { return std::string(); };
    }
    TextSuccess parsed;
    std::function<void()> empty;
    if (success) {
      parsed = [success](const std::string& text) { success(json::FromJsonText<TResponse>(text)); };
      empty = [success] { success(TResponse{}); };
    }
    Send(url, type, method, serialize, inBackground, std::move(parsed), std::move(empty), std::move(error), headers);
  }

  // The two workers: one exchange each, raw body or multipart field "data".
  engine::Routine InternalHttpWorker(std::string url, HttpMethod method, bool isEncrypted, int requestTimeout,
                                     std::string postData, TextSuccess successCallback, ErrorCallback errorCallback,
                                     Headers extraHeaders);
  engine::Routine InternalHttpWorkerForm(std::string url, HttpMethod method, bool isEncrypted, int requestTimeout,
                                         std::string postData, TextSuccess successCallback,
                                         ErrorCallback errorCallback, Headers extraHeaders);

  // A fire-and-forget tracking GET (http and https only); the outcome is only logged.
  void AttributionTrack(const std::string& url);
  // The download sequence, not started: `onComplete` with the bytes, or `onError`. It has no time-out
  // of its own, but a transfer that moves no byte for a while fails.
  engine::Routine DownloadFile(std::string url, std::function<void(std::vector<uint8_t>)> onComplete,
                               std::function<void()> onError);
  void Download(std::string url, std::function<void(std::vector<uint8_t>)> onComplete, std::function<void()> onError);

  // "bundle version platform gameId"
  static std::string AgentHeader();

 private:
  static std::string ResolveUrl(RequestType type, const ErrorCallback& error);
  static void NotRunning(const ErrorCallback& error);
  void Send(const std::string& url, RequestType type, HttpMethod method, const std::function<std::string()>& serialize,
            bool inBackground, TextSuccess success, std::function<void()> backgroundSuccess, ErrorCallback error,
            const Headers& headers);
  engine::Routine Exchange(const char* tag, bool form, std::string url, HttpMethod method, bool isEncrypted,
                           int requestTimeout, std::string postData, TextSuccess successCallback,
                           ErrorCallback errorCallback, Headers extraHeaders);
  engine::Routine Track(std::string url);
};

}  // namespace zorvat

#include "sdk/net/RequestRunner.h"

#include <openssl/rand.h>

#include <charconv>

#include "engine/core/app/Application.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Log.h"
#include "sdk/config/Settings.h"
#include "sdk/net/Crpyto.h"
#include "sdk/net/HttpClient.h"
#include "sdk/net/ServiceEndpoints.h"

namespace zorvat {

namespace {
constexpr const char* kMakeRequest = "MakeRequest";

// Bodies carry advertising, device and user ids, and the server can force the debug level: the
// log gets their length only.
std::string Length(const std::string& body) { return "[" + std::to_string(body.size()) + " characters]"; }

void Fail(const ErrorCallback& error, SDKError code, std::optional<HttpError> http = std::nullopt) {
  if (error) error(RequestError{std::move(http), code});
}

std::string NewGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  uint8_t bytes[16] = {};
  RAND_bytes(bytes, sizeof bytes);
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx
  std::string guid;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) guid += '-';
    guid += kHex[bytes[i] >> 4];
    guid += kHex[bytes[i] & 15];
  }
  return guid;
}

long TimeoutMilliseconds(int seconds) {
  int injected = ServiceEndpoints::Current().requestTimeoutMilliseconds;
  return injected > 0 ? injected : seconds * 1000L;
}

std::string InvariantNumber(double value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}
}  // namespace

void RequestRunner::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
}

std::string RequestRunner::AgentHeader() {
  return engine::Application::Identifier() + " " + engine::Application::Version() + " " +
         engine::Application::PlatformName() + " " + Settings::Instance().VeskGameId;
}

void RequestRunner::NotRunning(const ErrorCallback& error) {
  Log::Error("The application is not running; the request is dropped.", kMakeRequest);
  Fail(error, SDKError::RequestError);
}

std::string RequestRunner::ResolveUrl(RequestType type, const ErrorCallback& error) {
  const Settings& settings = Settings::Instance();
  std::string url = HttpPaths::GetURL(type, settings.DebugMode, settings.DevelopmentMode);
  if (url.empty()) {
    Log::Error("Empty URL. Something is seriously wrong!", kMakeRequest);
    Fail(error, SDKError::InvalidRequestURL);
  }
  return url;
}

void RequestRunner::Send(const std::string& url, RequestType type, HttpMethod method,
                         const std::function<std::string()>& serialize, bool inBackground, TextSuccess success,
                         std::function<void()> backgroundSuccess, ErrorCallback error, const Headers& headers) {
  const Settings& settings = Settings::Instance();
  Log::Debug("Preparing for request " + RequestTypeName(type) + ". Debug Mode: " + ToText(settings.DebugMode) +
                 " Dev Mode: " + ToText(settings.DevelopmentMode) + " Background: " + ToText(inBackground),
             kMakeRequest);

  // Debug and development builds talk plain JSON both ways: the services answer a plain body in
  // plain JSON, and decrypting that answer would fail every response.
  bool encrypted = !settings.DebugMode && !settings.DevelopmentMode;
  std::string body;
  if (method == HttpMethod::Post) {
    std::string json;
    try {
      json = serialize();
    } catch (const std::exception& e) {
      Log::Exception(e, kMakeRequest);
      Log::Error("JSON Serialization failed.", kMakeRequest);
      return Fail(error, SDKError::JSONSerializationError);
    }
    Log::Debug("Serialized data. Length: " + std::to_string(json.size()), kMakeRequest);
    Log::Debug(Length(json), kMakeRequest);
    if (json.empty()) {
      Log::Error("Empty JSON Data. Something is wrong!", kMakeRequest);
      return Fail(error, SDKError::JSONNoDataError);
    }
    if (encrypted) {
      body = Crpyto::Encrypt(json);
      if (body.empty()) {
        Log::Error("Empty encrypted data. Something is wrong!", kMakeRequest);
        return Fail(error, SDKError::EncryptionError);
      }
      Log::Debug(Length(body), kMakeRequest);
    } else {
      body = std::move(json);
    }
  }

  if (url.empty()) {
    Log::Error("Empty URL. Something is seriously wrong!", kMakeRequest);
    return Fail(error, SDKError::InvalidRequestURL);
  }
  int timeout = RequestTimeoutSeconds(type);

  if (inBackground) {
    DeviceUtils::StartZorvatService(url, body);
    if (backgroundSuccess) backgroundSuccess();
    return;
  }
  if (IsFormRequest(type)) {
    StartRoutine(InternalHttpWorkerForm(url, method, encrypted, timeout, std::move(body), std::move(success),
                                        std::move(error), headers));
  } else {
    StartRoutine(InternalHttpWorker(url, method, encrypted, timeout, std::move(body), std::move(success),
                                    std::move(error), headers));
  }
}

engine::Routine RequestRunner::InternalHttpWorker(std::string url, HttpMethod method, bool isEncrypted,
                                                  int requestTimeout, std::string postData,
                                                  TextSuccess successCallback, ErrorCallback errorCallback,
                                                  Headers extraHeaders) {
  return Exchange("InternalHttpWorker", false, std::move(url), method, isEncrypted, requestTimeout,
                  std::move(postData), std::move(successCallback), std::move(errorCallback), std::move(extraHeaders));
}

engine::Routine RequestRunner::InternalHttpWorkerForm(std::string url, HttpMethod method, bool isEncrypted,
                                                      int requestTimeout, std::string postData,
                                                      TextSuccess successCallback, ErrorCallback errorCallback,
                                                      Headers extraHeaders) {
  return Exchange("InternalHttpWorkerForm", true, std::move(url), method, isEncrypted, requestTimeout,
                  std::move(postData), std::move(successCallback), std::move(errorCallback), std::move(extraHeaders));
}

engine::Routine RequestRunner::Exchange(const char* tag, bool form, std::string url, HttpMethod method,
                                        bool isEncrypted, int requestTimeout, std::string postData,
                                        TextSuccess successCallback, ErrorCallback errorCallback,
                                        Headers extraHeaders) {
  std::string requestId = NewGuid();
  Log::Debug("Making " + HttpMethodName(method) + " request to " + url + ". Id: " + requestId +
                 " Timeout: " + std::to_string(requestTimeout),
             tag);

  HttpTransfer transfer;
  transfer.url = url;
  if (form) {
    // A form always goes out as a POST, with an empty field for a GET.
    transfer.method = "POST";
    transfer.bodyKind = HttpTransfer::BodyKind::FormData;
    transfer.body = std::move(postData);
  } else {
    if (method == HttpMethod::Post) {
      transfer.method = "POST";
      transfer.bodyKind = HttpTransfer::BodyKind::Raw;
      transfer.body = std::move(postData);
    }
    transfer.headers.emplace_back("Content-Type", isEncrypted ? "text/plain" : "application/json");
  }
  transfer.headers.emplace_back("X-Zorvat-Agent", AgentHeader());
  for (auto& header : extraHeaders) transfer.headers.push_back(header);
  transfer.timeoutMilliseconds = TimeoutMilliseconds(requestTimeout);
  transfer.caBundlePath = ServiceEndpoints::Current().caBundlePath;

  double startTime = engine::Time::TimeSinceStartPrecise();
  HttpPending pending = HttpClient::Current().Start(std::move(transfer));
  co_await engine::WaitFor(pending.completion);
  const HttpResult& result = *pending.result;

  Log::Debug("Request returned (" + requestId + ") in " +
                 InvariantNumber(engine::Time::TimeSinceStartPrecise() - startTime) + "s with response code " +
                 std::to_string(result.statusCode),
             tag);
  if (!result.hasBody || result.body.empty()) {
    Log::Debug("Request " + requestId + " did not receive any data!", tag);
  } else {
    Log::Debug("Received data size: " + std::to_string(result.body.size()), tag);
  }

  bool succeeded = result.error.empty() && result.statusCode == 200 && result.hasBody;
  if (!succeeded) {
    std::string message = result.body.empty() ? result.error : result.body;
    std::string logged = result.body.empty() ? result.error : Length(result.body);
    Log::Warn("Invoking request error callback for " + requestId + ". Message: " + logged, tag);
    Fail(errorCallback, SDKError::RequestError, HttpError{static_cast<int>(result.statusCode), message});
    co_return;
  }

  HttpError status{static_cast<int>(result.statusCode), ""};
  try {
    if (isEncrypted) {
      std::string text = Crpyto::Decrypt(result.body);
      Log::Debug("Decrypted request contents: " + Length(text), tag);
      if (text.empty()) {
        Fail(errorCallback, SDKError::DecryptionError, status);
        co_return;
      }
      if (successCallback) {
        Log::Debug("Invoking request success callback for " + requestId + ".", tag);
        successCallback(text);
      }
    } else {
      Log::Debug("Invoking request success callback for " + requestId + ".", tag);
      Log::Debug(Length(result.body), tag);
      if (successCallback) successCallback(result.body);
    }
  } catch (const std::exception& e) {
    Log::Exception(e, tag);
    Fail(errorCallback, SDKError::Exception, status);
  } catch (...) {
    Log::Error("The response handling threw an unknown exception.", tag);
    Fail(errorCallback, SDKError::Exception, status);
  }
}

void RequestRunner::AttributionTrack(const std::string& url) { StartRoutine(Track(url)); }

engine::Routine RequestRunner::Track(std::string url) {
  HttpTransfer transfer;
  transfer.url = std::move(url);
  transfer.keepResponseBody = false;
  transfer.timeoutMilliseconds = TimeoutMilliseconds(5);
  transfer.caBundlePath = ServiceEndpoints::Current().caBundlePath;
  HttpPending pending = HttpClient::Current().Start(std::move(transfer));
  co_await engine::WaitFor(pending.completion);
  const HttpResult& result = *pending.result;
  if (result.error.empty() && result.statusCode == 200) {
    Log::Debug("Attribution tracking succeeded.", "InternalAttributionTrack");
  } else {
    Log::Debug("Attribution tracking failed.", "InternalAttributionTrack");
    Log::Debug(result.error, "InternalAttributionTrack");
  }
}

engine::Routine RequestRunner::DownloadFile(std::string url, std::function<void(std::vector<uint8_t>)> onComplete,
                                            std::function<void()> onError) {
  Log::Debug("Downloading file from url " + url, "DownloadFile");
  HttpTransfer transfer;
  transfer.url = std::move(url);
  transfer.stallSeconds = ServiceEndpoints::Current().downloadStallSeconds;
  transfer.caBundlePath = ServiceEndpoints::Current().caBundlePath;
  HttpPending pending = HttpClient::Current().Start(std::move(transfer));
  co_await engine::WaitFor(pending.completion);
  const HttpResult& result = *pending.result;
  bool failed = !result.error.empty() || result.statusCode < 200 || result.statusCode >= 300;
  if (failed) {
    if (onError) onError();
  } else if (onComplete) {
    onComplete(std::vector<uint8_t>(result.body.begin(), result.body.end()));
  }
}

void RequestRunner::Download(std::string url, std::function<void(std::vector<uint8_t>)> onComplete,
                             std::function<void()> onError) {
  StartRoutine(DownloadFile(std::move(url), std::move(onComplete), std::move(onError)));
}

}  // namespace zorvat

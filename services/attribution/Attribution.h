#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

// What the install-attribution kit knows about where this install came from.
struct AttributionRecord {
  std::string adId;
  std::string network;
  std::string adGroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
};

// The kit's report on one tracked session or event.
struct AttributionReport {
  std::string message;
};

enum class AttributionKitEnvironment { Sandbox, Production };
enum class AttributionKitLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

struct AttributionConfig {
  std::string appToken;
  AttributionKitEnvironment environment = AttributionKitEnvironment::Sandbox;
  AttributionKitLogLevel logLevel = AttributionKitLogLevel::Error;
  bool launchDeferredDeeplink = true;
  bool eventBuffering = false;
  bool sendInBackground = false;
  // A null report means the kit passed none.
  std::function<void(const AttributionReport*)> onSessionSuccess;
  std::function<void(const AttributionReport*)> onSessionFailure;
  std::function<void(const AttributionReport*)> onEventSuccess;
  std::function<void(const AttributionReport*)> onEventFailure;
  std::function<void(const AttributionRecord&)> onAttributionChanged;
};

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  std::optional<double> revenue;
  std::string currency;
};

// The install-attribution kit. Handlers run on the main thread.
class AttributionKit {
 public:
  virtual ~AttributionKit() = default;
  virtual void Start(AttributionConfig config) = 0;
  virtual bool IsStarted() const = 0;
  virtual std::optional<AttributionRecord> GetAttribution() const = 0;
  virtual void TrackAdRevenue(const std::string& source, const std::string& impressionJson) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

// Logs what it is asked and reports every session and event as tracked, in a later frame.
class DesktopAttribution : public AttributionKit {
 public:
  void Start(AttributionConfig config) override;
  bool IsStarted() const override { return started_; }
  std::optional<AttributionRecord> GetAttribution() const override { return std::nullopt; }
  void TrackAdRevenue(const std::string& source, const std::string& impressionJson) override;
  void TrackEvent(const AttributionEvent& event) override;

 private:
  AttributionConfig config_;
  bool started_ = false;
};

// Records every call; the test drives the handlers through `config`.
class FakeAttribution : public AttributionKit {
 public:
  struct Revenue {
    std::string source;
    std::string impressionJson;
  };

  void Start(AttributionConfig c) override {
    config = std::move(c);
    started = true;
    ++starts;
  }
  bool IsStarted() const override { return started; }
  std::optional<AttributionRecord> GetAttribution() const override { return attribution; }
  void TrackAdRevenue(const std::string& source, const std::string& impressionJson) override {
    revenues.push_back({source, impressionJson});
  }
  void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }

  AttributionConfig config;
  bool started = false;
  int starts = 0;
  std::optional<AttributionRecord> attribution;
  std::vector<Revenue> revenues;
  std::vector<AttributionEvent> events;
};

}  // namespace services

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/events/EventParameter.h"
#include "sdk/analytics/events/EventRecords.h"
#include "sdk/config/Json.h"

namespace zorvat {

// The common record of every analytics event. An event is plain data: its type text, its kind (the
// class that built it, kept for the offline buffer) and its two maps rebuild it, so a stored event
// needs no class of its own.
class EventBase {
 public:
  // Text maps in the order their entries were appended.
  using TextMap = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kBaseType = "event_base";
  static constexpr const char* kBaseKind = "EventBase";

  // A new event: id, time, device and app records, and the analytics core's user record and
  // attribution when it has them.
  EventBase();
  virtual ~EventBase() = default;

  const std::string& EventType() const { return eventType_; }
  const std::string& Kind() const { return kind_; }

  // A key that is already present is skipped with a warning naming it, so the event can still be sent.
  void AppendData(const EventParameter& parameter);
  // Each typed extra as a parameter, in the given order.
  void AppendExtras(const ExtraParams& extras);
  // The value of a data key; empty when absent.
  std::string Data(const std::string& key) const;
  bool HasData(const std::string& key) const;

  // The twelve-key JSON form the HTTPS endpoint receives (absent texts as null).
  Json ToJson() const;
  // Reads the JSON form back without constructing anything new; absent when it is not an object
  // with a text "event_id".
  static std::optional<EventBase> FromJson(const Json& json, std::string kind = kBaseKind);

  TextMap EventData;
  TextMap UserProperties;
  std::string Id;
  int64_t Time = 0;
  std::optional<std::string> UserId;
  int64_t FirstEventTimestamp = 0;
  DeviceData Device;
  GeoLocation Location;
  AppInfo App;
  std::string Platform;
  UserAttribution Attribution;

 protected:
  EventBase(std::string eventType, std::string kind);
  void SetType(std::string eventType, std::string kind) {
    eventType_ = std::move(eventType);
    kind_ = std::move(kind);
  }

 private:
  struct Blank {};
  explicit EventBase(Blank) {}

  std::string eventType_ = kBaseType;
  std::string kind_ = kBaseKind;
};

// A random GUID in its 36-character hyphenated lower-case form.
std::string NewGuid();
inline constexpr const char* kZeroGuid = "00000000-0000-0000-0000-000000000000";

// An event's JSON form as a request record for the request runner.
struct EventPayload {
  Json body;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    for (auto it = self.body.begin(); it != self.body.end(); ++it) v(it.key(), it.value());
  }
};

// The analytics endpoint's answer; its value is not inspected.
struct PushBatchResponse {
  bool ok = false;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("ok", self.ok);
  }
};

}  // namespace zorvat

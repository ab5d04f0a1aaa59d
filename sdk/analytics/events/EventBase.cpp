/*
 * Builds the record that analytics events share and converts it to and from JSON. Construction
 * takes a snapshot: a new GUID, the clock, the device and app records, then the user record and
 * attribution if the analytics core has them. Data is added afterwards through AppendData, which
 * refuses a key already present, and ToJson writes the members in a fixed order. FromJson goes the
 * other way through the Blank constructor, so a stored event keeps its own id and time.
 */
#include "sdk/analytics/events/EventBase.h"

#include <openssl/rand.h>

#include <cstdio>

#include "engine/core/app/Application.h"
#include "engine/core/time/Time.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Log.h"
#include "sdk/config/ZorvatGameConfig.h"

namespace zorvat {

std::string NewGuid() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    // The generator never fails on a working system; fall back to the clock rather than repeat ids.
    uint64_t seed = static_cast<uint64_t>(engine::Time::UnixMilliseconds()) ^ reinterpret_cast<uintptr_t>(bytes);
    // Each step takes the top byte of the 64-bit state, because the low bits of this kind of
    // generator repeat after short periods.
    for (unsigned char& b : bytes) {
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      b = static_cast<unsigned char>(seed >> 56);
    }
  }
  // The high digit of byte 6 becomes the version: 0xAB turns into 0x4B. The top two bits of byte 8
  // become the variant 10, so 0xFF turns into 0xBF and the fourth group starts with 8, 9, a or b.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  // 32 hex digits, 4 hyphens and the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

DeviceData DeviceData::Current() {
  DeviceData data;
  data.DeviceModel = engine::Application::DeviceModel();
  data.OperatingSystem = DeviceDataUtil::OperatingSystem();
  data.OperatingSystemVersion = DeviceDataUtil::OsVersion();
  data.DeviceLanguage = engine::Application::SystemLanguage();
  data.DeviceId = DeviceDataUtil::DeviceId();
  data.IsWifi = NetworkUtils::IsConnectedViaWifi() ? "1" : "0";
  data.Carrier = DeviceUtils::GetCarrier();
  data.Locale = DeviceUtils::GetLocale();
  data.IsTablet = DeviceUtils::IsTablet() ? "1" : "0";
  return data;
}

AppInfo AppInfo::Current() {
  AppInfo info;
  info.Id = DeviceDataUtil::BundleId();
  info.AppVersion = DeviceDataUtil::AppVersion();
  info.EngineVersion = DeviceDataUtil::EngineVersion();
  info.SdkVersion = DeviceDataUtil::SDKVersion();
  info.VeskGameId = DeviceDataUtil::GameId();
  return info;
}

EventBase::EventBase() {
  Id = NewGuid();
  Time = engine::Time::UnixMilliseconds();
  Device = DeviceData::Current();
  App = AppInfo::Current();
  Platform = DeviceDataUtil::Platform();

  // Registered() may give null, and the core may have no user record yet. The event is then still
  // built, with no user id, a first timestamp of 0 and no user properties.
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  if (analytics && analytics->UserData) {
    const zorvat::UserData& user = *analytics->UserData;
    Location = user.Location;
    FirstEventTimestamp = user.FirstTouchTimestamp;
    UserId = user.UserId;
    UserProperties.emplace_back("session_id", std::to_string(analytics->GetSessionId()));
    UserProperties.emplace_back("session_number", std::to_string(user.AmountSession));
    // An absent identifier is written as an empty text, and is_lat is then "0", since an empty
    // optional never equals kZeroGuid.
    UserProperties.emplace_back("advertising_id", user.AdvertisingIdentifier.value_or(""));
    UserProperties.emplace_back("is_lat", user.AdvertisingIdentifier == kZeroGuid ? "1" : "0");
    UserProperties.emplace_back("timezone_offset",
                                EventParameter::FormatDouble(engine::Time::TimeZoneOffsetMinutes() * 60.0));
    UserProperties.emplace_back("free_diskspace", EventParameter::FormatDouble(DeviceUtils::GetFreeDiskspace()));
    UserProperties.emplace_back("total_diskspace", EventParameter::FormatDouble(DeviceUtils::GetTotalDiskspace()));
    UserProperties.emplace_back("push_notifications_status", DeviceUtils::HasUserAllowedPushNotifications() ? "1" : "0");
    UserProperties.emplace_back(
        "ad_interval_config_id",
        std::to_string(ZorvatGameConfig::Instance().GetIntValueWithOverride(
            ZorvatGameConfig::GlobalConfigKeys::AdIntervalConfigId, ZorvatGameConfig::OverrideConfigKeys::AdIntervalConfigId)));
  }
  // Checked apart from the user record, so attribution is copied even while there is no UserData.
  if (analytics && analytics->UserAttributionRecord) Attribution = *analytics->UserAttributionRecord;
}

// The delegated constructor fills the whole record first; SetType then replaces the default type
// and kind.
EventBase::EventBase(std::string eventType, std::string kind) : EventBase() {
  SetType(std::move(eventType), std::move(kind));
}

void EventBase::AppendData(const EventParameter& parameter) {
  if (HasData(parameter.Key)) {
    Log::Warn("Skipping duplicate data key " + parameter.Key + " of event " + eventType_, "AppendData");
    return;
  }
  EventData.emplace_back(parameter.Key, parameter.Value);
}

void EventBase::AppendExtras(const ExtraParams& extras) {
  for (const auto& [key, value] : extras) AppendData(EventParameter(key, ExtraText(value)));
}

// An absent key and a key stored with an empty value give the same result; HasData tells them
// apart.
std::string EventBase::Data(const std::string& key) const {
  for (const auto& [k, v] : EventData) {
    if (k == key) return v;
  }
  return {};
}

bool EventBase::HasData(const std::string& key) const {
  for (const auto& entry : EventData) {
    if (entry.first == key) return true;
  }
  return false;
}

namespace {
Json MapJson(const EventBase::TextMap& map) {
  Json out = Json::object();
  for (const auto& [key, value] : map) out[key] = value;
  return out;
}

// A null counts as an empty map. On false, the entries read so far remain in out, which is
// harmless because FromJson then drops the whole event.
bool ReadMap(const Json& in, EventBase::TextMap& out) {
  if (in.is_null()) return true;
  if (!in.is_object()) return false;
  for (auto it = in.begin(); it != in.end(); ++it) {
    if (!it.value().is_string()) return false;
    out.emplace_back(it.key(), it.value().get<std::string>());
  }
  return true;
}
}  // namespace

// The kind is not part of this form; EventBuffer::Write adds it as a separate member.
Json EventBase::ToJson() const {
  Json out = Json::object();
  out["event_data"] = MapJson(EventData);
  out["user_properties"] = MapJson(UserProperties);
  out["event_id"] = Id;
  out["event_timestamp"] = Time;
  out["event_type"] = eventType_;
  out["user_id"] = UserId ? Json(*UserId) : Json(nullptr);
  out["first_event_timestamp"] = FirstEventTimestamp;
  out["device"] = json::ToJson(Device);
  out["location"] = json::ToJson(Location);
  out["app_info"] = json::ToJson(App);
  out["platform"] = Platform;
  out["attribution"] = json::ToJson(Attribution);
  return out;
}

std::optional<EventBase> EventBase::FromJson(const Json& in, std::string kind) {
  if (!in.is_object()) return std::nullopt;
  auto id = in.find("event_id");
  if (id == in.end() || !id->is_string() || id->get<std::string>().empty()) return std::nullopt;
  // Blank avoids the default constructor, which would make a new id and append the current user's
  // properties ahead of the stored ones.
  EventBase event{Blank{}};
  event.kind_ = std::move(kind);
  event.Id = id->get<std::string>();
  // A missing map is accepted, but one holding a value that is not text rejects the event. After
  // the two maps no step returns absent.
  if (auto it = in.find("event_data"); it != in.end() && !ReadMap(*it, event.EventData)) return std::nullopt;
  if (auto it = in.find("user_properties"); it != in.end() && !ReadMap(*it, event.UserProperties)) return std::nullopt;
  json::Reader reader{in};
  reader("event_timestamp", event.Time);
  reader("event_type", event.eventType_);
  reader("user_id", event.UserId);
  reader("first_event_timestamp", event.FirstEventTimestamp);
  reader("device", event.Device);
  reader("location", event.Location);
  reader("app_info", event.App);
  reader("platform", event.Platform);
  reader("attribution", event.Attribution);
  return event;
}

}  // namespace zorvat

/*
 * Copies an SDK event field by field into its protobuf message and turns lists of such messages
 * into JSON text and back. Writing and reading mirror each other, so text from the writer can be
 * read again after a restart. A bad element costs itself and not its neighbours: the writer skips
 * it, the reader sets it aside for the caller.
 */
#include "sdk/analytics/grpc/EventMapping.h"

#include <google/protobuf/util/json_util.h>

namespace zorvat {

analyticspb::Event ToProto(const EventBase& e) {
  analyticspb::Event out;
  // The mutable accessor creates the submessage inside out, so it counts as present even if its
  // fields keep their defaults.
  analyticspb::InstallAttribution& attribution = *out.mutable_attribution();
  attribution.set_adgroup(e.Attribution.AdGroup.value_or(""));
  attribution.set_campaign(e.Attribution.Campaign.value_or(""));
  attribution.set_creative(e.Attribution.Creative.value_or(""));
  attribution.set_network(e.Attribution.Network.value_or(""));
  attribution.set_clicklabel(e.Attribution.ClickLabel.value_or(""));
  attribution.set_trackername(e.Attribution.TrackerName.value_or(""));
  attribution.set_trackertoken(e.Attribution.TrackerToken.value_or(""));
  attribution.set_adid(e.Attribution.AdId.value_or(""));

  analyticspb::Device& device = *out.mutable_device();
  device.set_carrier(e.Device.Carrier);
  device.set_language(e.Device.DeviceLanguage);
  device.set_locale(e.Device.Locale);
  device.set_model(e.Device.DeviceModel);
  device.set_istablet(e.Device.IsTablet);
  device.set_operatingsystem(e.Device.OperatingSystem);
  device.set_wifistate(e.Device.IsWifi);
  device.set_deviceid(e.Device.DeviceId);
  device.set_operatingsystemversion(e.Device.OperatingSystemVersion);

  analyticspb::AppInfo& app = *out.mutable_appinfo();
  app.set_appversion(e.App.AppVersion);
  app.set_id(e.App.Id);
  app.set_sdkversion(e.App.SdkVersion);
  app.set_engineversion(e.App.EngineVersion);
  app.set_gameid(e.App.VeskGameId);

  out.mutable_location()->set_country("");

  out.set_platform(e.Platform);
  out.set_timestamp(e.Time);
  out.set_type(e.EventType());
  out.set_id(e.Id);
  // The schema field is unsigned, so the conversion is modulo 2^64.
  out.set_firsteventtimestamp(static_cast<uint64_t>(e.FirstEventTimestamp));
  out.set_userid(e.UserId.value_or(""));
  for (const auto& [key, value] : e.EventData) (*out.mutable_eventdata())[key] = value;
  for (const auto& [key, value] : e.UserProperties) (*out.mutable_userproperties())[key] = value;
  return out;
}

std::string WriteProtoBuffer(const std::vector<analyticspb::Event>& events) {
  google::protobuf::util::JsonPrintOptions options;
  options.preserve_proto_field_names = true;
  std::string out = "[";
  for (size_t i = 0; i < events.size(); ++i) {
    std::string element;
    if (!google::protobuf::util::MessageToJsonString(events[i], &element, options).ok()) continue;
    // Tests the text, not i: if event 0 fails to convert, out is still "[" and event 1 gets no
    // leading comma.
    if (out.size() > 1) out += ",";
    out += element;
  }
  out += "]";
  return out;
}

std::optional<std::vector<analyticspb::Event>> ReadProtoBuffer(const std::string& text, std::string* rejected) {
  std::optional<Json> parsed = json::ParseJson(text);
  // An empty array passes and yields an empty vector, which callers can tell from nullopt;
  // rejected stays untouched on this return.
  if (!parsed || !parsed->is_array()) return std::nullopt;
  std::vector<analyticspb::Event> events;
  Json bad = Json::array();
  for (const Json& element : *parsed) {
    analyticspb::Event event;
    // The parser refuses unknown field names by default, so such an element is rejected, as is one
    // without an id.
    bool ok = element.is_object() &&
              google::protobuf::util::JsonStringToMessage(element.dump(), &event).ok() && !event.id().empty();
    if (ok) {
      events.push_back(std::move(event));
    } else {
      bad.push_back(element);
    }
  }
  if (rejected) *rejected = bad.empty() ? std::string() : bad.dump();
  return events;
}

}  // namespace zorvat

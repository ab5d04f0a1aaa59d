#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics.pb.h"
#include "sdk/analytics/events/EventBase.h"

namespace zorvat {

// An SDK event as the protobuf `Event` of the gRPC transport; absent texts become empty text, the
// location is always present and empty.
analyticspb::Event ToProto(const EventBase& event);

// The gRPC offline buffer: a JSON array of `Event` objects under their proto field names.
std::string WriteProtoBuffer(const std::vector<analyticspb::Event>& events);
// Absent when the text is not such an array; elements that do not read are left out and returned in
// `rejected` as JSON text.
std::optional<std::vector<analyticspb::Event>> ReadProtoBuffer(const std::string& text, std::string* rejected);

}  // namespace zorvat

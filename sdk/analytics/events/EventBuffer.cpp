/*
 * Turns a list of events into one JSON array of text and back. Write tags each element with the
 * event's kind, and Read uses that tag to decide whether EventBase::FromJson may rebuild it.
 * Whatever cannot be restored is handed to PreferencesStorage under the buffer's key.
 */
#include "sdk/analytics/events/EventBuffer.h"

#include "sdk/analytics/events/Events.h"
#include "sdk/config/PreferencesStorage.h"

namespace zorvat {

std::string EventBuffer::Write(const std::vector<EventBase>& events) {
  Json array = Json::array();
  for (const EventBase& event : events) {
    Json element = Json::object();
    element["$type"] = event.Kind();
    Json body = event.ToJson();
    for (auto it = body.begin(); it != body.end(); ++it) element[it.key()] = it.value();
    array.push_back(std::move(element));
  }
  // Texts that are not UTF-8 are replaced rather than losing the whole buffer.
  return array.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool EventBuffer::Read(const std::string& key, const std::string& text, std::vector<EventBase>& out) {
  // This first text serves input that parses but is not an array.
  std::string reason = "not a JSON array";
  std::optional<Json> parsed = json::ParseJson(text, &reason);
  if (!parsed || !parsed->is_array()) {
    PreferencesStorage::Instance().KeepUnreadable(key, text, reason);
    return false;
  }
  // Collected apart from out, which therefore stays unchanged on the early return above.
  std::vector<EventBase> events;
  Json rejected = Json::array();
  for (const Json& element : *parsed) {
    std::string kind;
    if (element.is_object()) {
      auto tag = element.find("$type");
      if (tag != element.end() && tag->is_string()) kind = tag->get<std::string>();
    }
    std::optional<EventBase> event;
    if (IsKnownEventKind(kind)) event = EventBase::FromJson(element, kind);
    if (event) {
      events.push_back(std::move(*event));
    } else {
      // Reached for an unknown kind and also for a known one that FromJson refuses, for example
      // for an empty event_id.
      rejected.push_back(element);
    }
  }
  if (!rejected.empty()) {
    PreferencesStorage::Instance().KeepUnreadable(key, rejected.dump(-1, ' ', false, Json::error_handler_t::replace),
                                                  std::to_string(rejected.size()) + " elements of unknown kind");
  }
  out = std::move(events);
  return true;
}

}  // namespace zorvat

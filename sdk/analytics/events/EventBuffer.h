#pragma once
#include <string>
#include <vector>

#include "sdk/analytics/events/EventBase.h"

namespace zorvat {

// The HTTP transport's offline buffer: a JSON array of event objects, each led by "$type", the kind
// of the class that built it, read back through the closed table of kinds.
struct EventBuffer {
  static std::string Write(const std::vector<EventBase>& events);
  // Reads the stored text of `key`: unreadable text, or elements of unknown kind, are logged and
  // kept aside under "<key>.Unreadable" before anything overwrites them. False when the whole text
  // is unreadable (the list is then left as it was).
  static bool Read(const std::string& key, const std::string& text, std::vector<EventBase>& out);
};

}  // namespace zorvat

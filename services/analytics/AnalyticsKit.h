#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event/Event.h"

namespace services {

// One event parameter of the analytics kit: a 64-bit integer, a double or a text.
struct KitParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

struct KitEvent {
  std::string name;
  std::vector<KitParameter> parameters;
};

// The analytics and crash-report kit with its push-messaging notices (raised on the main thread).
class AnalyticsKit {
 public:
  virtual ~AnalyticsKit() = default;
  virtual void LogEvent(std::string_view name, const std::vector<KitParameter>& parameters) = 0;

  engine::Event<const std::string&> TokenReceived;    // a push registration token
  engine::Event<const std::string&> MessageReceived;  // a push message's id
};

// Writes each event to the log.
class DesktopAnalyticsKit : public AnalyticsKit {
 public:
  void LogEvent(std::string_view name, const std::vector<KitParameter>& parameters) override;
};

class FakeAnalyticsKit : public AnalyticsKit {
 public:
  void LogEvent(std::string_view name, const std::vector<KitParameter>& parameters) override {
    events.push_back({std::string(name), parameters});
  }
  std::vector<KitEvent> events;
};

}  // namespace services

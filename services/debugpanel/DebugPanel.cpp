#include "services/debugpanel/DebugPanel.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/Component.h"

namespace services {

void DesktopDebugPanel::AddAction(std::string page, std::string name, std::function<void()> action) {
  // A second registration under the same name replaces the first, as a page rebuilt at start-up would.
  for (auto& existing : actions_) {
    if (existing.name == name) {
      existing = {std::move(page), std::move(name), std::move(action)};
      return;
    }
  }
  actions_.push_back({std::move(page), std::move(name), std::move(action)});
}

bool DesktopDebugPanel::Invoke(std::string_view name) {
  for (auto& action : actions_) {
    if (action.name == name) {
      if (action.run) action.run();
      return true;
    }
  }
  return false;
}

std::vector<std::string> DesktopDebugPanel::ActionNames() const {
  std::vector<std::string> names;
  for (auto& action : actions_) names.push_back(action.name);
  return names;
}

void DesktopDebugPanel::Assert(bool condition, std::string_view message, const engine::Component* context, bool) {
  if (condition) return;
  std::string where = context ? " (on '" + context->Name() + "')" : std::string();
  engine::Log::Error("assertion failed: " + std::string(message) + where);
}

}  // namespace services

#include "services/debugpanel/DebugPanel.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/Component.h"

namespace services {

void DesktopDebugPanel::AddAction(std::string page, std::string name, std::function<void()> action) {
  // A second registration under the same name on the same page replaces the first, as a page
  // rebuilt at start-up would; another page's action of that name stays.
  for (auto& existing : actions_) {
    if (existing.page == page && existing.name == name) {
      existing = {std::move(page), std::move(name), std::move(action)};
      return;
    }
  }
  actions_.push_back({std::move(page), std::move(name), std::move(action)});
}

bool DesktopDebugPanel::Invoke(std::string_view name) {
  for (auto& action : actions_) {
    if (action.name == name) {
      // A copy: the action may register actions, which can move the list.
      std::function<void()> run = action.run;
      if (run) run();
      return true;
    }
  }
  return false;
}

bool DesktopDebugPanel::Invoke(std::string_view page, std::string_view name) {
  for (auto& action : actions_) {
    if (action.page == page && action.name == name) {
      // A copy: the action may register actions, which can move the list.
      std::function<void()> run = action.run;
      if (run) run();
      return true;
    }
  }
  return false;
}

std::vector<std::string> DesktopDebugPanel::ActionNames(std::string_view page) const {
  std::vector<std::string> names;
  for (auto& action : actions_)
    if (action.page == page) names.push_back(action.name);
  return names;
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

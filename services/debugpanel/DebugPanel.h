#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace services {

// The debug options panel: pages of named parameterless actions, invoked by name, and an assertion
// utility that names the component a failed check came from. A name is unique within its page; two
// pages may offer the same name (the game's page and the SDK's both have "HideBanner").
class DebugPanel {
 public:
  virtual ~DebugPanel() = default;
  virtual void AddAction(std::string page, std::string name, std::function<void()> action) = 0;
  // Runs the first registered action of that name, on any page; false when none has it.
  virtual bool Invoke(std::string_view name) = 0;
  // Runs the action of that name on that page; false when the page has none.
  virtual bool Invoke(std::string_view page, std::string_view name) = 0;
  // Every action's name, in registration order.
  virtual std::vector<std::string> ActionNames() const = 0;
  // The names on one page, in registration order.
  virtual std::vector<std::string> ActionNames(std::string_view page) const = 0;
  // `editorOnly` checks matter only in development builds.
  virtual void Assert(bool condition, std::string_view message, const engine::Component* context, bool editorOnly) = 0;
};

// Keeps the registry in memory and logs failed checks as errors.
class DesktopDebugPanel : public DebugPanel {
 public:
  void AddAction(std::string page, std::string name, std::function<void()> action) override;
  bool Invoke(std::string_view name) override;
  bool Invoke(std::string_view page, std::string_view name) override;
  std::vector<std::string> ActionNames() const override;
  std::vector<std::string> ActionNames(std::string_view page) const override;
  void Assert(bool condition, std::string_view message, const engine::Component* context, bool editorOnly) override;

 protected:
  struct Action {
    std::string page;
    std::string name;
    std::function<void()> run;
  };
  std::vector<Action> actions_;
};

// The same registry; failed checks are recorded instead of logged.
class FakeDebugPanel : public DesktopDebugPanel {
 public:
  struct Failure {
    std::string message;
    const engine::Component* context;
    bool editorOnly;
  };
  void Assert(bool condition, std::string_view message, const engine::Component* context, bool editorOnly) override {
    if (!condition) failures.push_back({std::string(message), context, editorOnly});
  }
  std::vector<Failure> failures;
};

}  // namespace services

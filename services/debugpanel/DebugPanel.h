#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace services {

// The debug options panel: pages of named actions, invoked by name, and an assertion utility that
// names the component a failed check came from.
class DebugPanel {
 public:
  virtual ~DebugPanel() = default;
  virtual void AddAction(std::string page, std::string name, std::function<void()> action) = 0;
  // False when no action has the name.
  virtual bool Invoke(std::string_view name) = 0;
  virtual std::vector<std::string> ActionNames() const = 0;
  // `editorOnly` checks matter only in development builds.
  virtual void Assert(bool condition, std::string_view message, const engine::Component* context, bool editorOnly) = 0;
};

// Keeps the registry in memory and logs failed checks as errors.
class DesktopDebugPanel : public DebugPanel {
 public:
  void AddAction(std::string page, std::string name, std::function<void()> action) override;
  bool Invoke(std::string_view name) override;
  std::vector<std::string> ActionNames() const override;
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

#pragma once
#include <string>
#include <vector>

#include "engine/core/object/Component.h"

namespace engine::testing {

// A list of "<label>.<handler>" lines that TracedComponent appends to while a trace is open.
class HandlerTrace {
 public:
  HandlerTrace() : previous_(current_) { current_ = this; }
  ~HandlerTrace() { current_ = previous_; }
  HandlerTrace(const HandlerTrace&) = delete;
  HandlerTrace& operator=(const HandlerTrace&) = delete;

  static void Add(const std::string& line) {
    if (current_) current_->lines.push_back(line);
  }
  void Clear() { lines.clear(); }
  // The lines that end with `suffix`, e.g. ".Start".
  std::vector<std::string> EndingWith(const std::string& suffix) const;
  // Position of a line, or the size when absent.
  size_t IndexOf(const std::string& line) const;

  std::vector<std::string> lines;

 private:
  static inline HandlerTrace* current_ = nullptr;
  HandlerTrace* previous_;
};

// Logs each lifecycle handler into the open trace.
struct TracedComponent : Component {
  std::string label;
  explicit TracedComponent(std::string l = "?") : label(std::move(l)) {}
  void Awake() override { HandlerTrace::Add(label + ".Awake"); }
  void OnEnable() override { HandlerTrace::Add(label + ".OnEnable"); }
  void Start() override { HandlerTrace::Add(label + ".Start"); }
  void Update() override { HandlerTrace::Add(label + ".Update"); }
  void LateUpdate() override { HandlerTrace::Add(label + ".LateUpdate"); }
  void OnDisable() override { HandlerTrace::Add(label + ".OnDisable"); }
  void OnDestroy() override { HandlerTrace::Add(label + ".OnDestroy"); }
};

}  // namespace engine::testing

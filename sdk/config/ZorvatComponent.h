#pragma once
#include <string_view>

#include "engine/core/object/Component.h"

namespace zorvat {

// Base of the SDK's components: checks that report to the debug options panel with the component
// as context. The editor forms matter only in development builds.
class ZorvatComponent : public engine::Component {
 public:
  void EditorAssertNotNull(const void* value, std::string_view fieldName) const;
  void AssertNotNull(const void* value, std::string_view fieldName) const;
  void EditorAssert(bool condition, std::string_view message) const;
  void Assert(bool condition, std::string_view message) const;
};

}  // namespace zorvat

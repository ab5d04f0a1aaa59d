/*
 * Turns each check into one Assert call on the debug kit, with the component as context and a last
 * flag that is true for the editor forms and false for the others. The null checks build their
 * message from the field name first.
 */
#include "sdk/config/ZorvatComponent.h"

#include <string>

#include "services/Kits.h"

namespace zorvat {

namespace {
// The text is built on each call, even when the pointer is set.
std::string NullMessage(std::string_view fieldName) { return std::string(fieldName) + " is not set"; }
}  // namespace

void ZorvatComponent::EditorAssertNotNull(const void* value, std::string_view fieldName) const {
  services::Kits::Current().Debug().Assert(value != nullptr, NullMessage(fieldName), this, true);
}

void ZorvatComponent::AssertNotNull(const void* value, std::string_view fieldName) const {
  services::Kits::Current().Debug().Assert(value != nullptr, NullMessage(fieldName), this, false);
}

void ZorvatComponent::EditorAssert(bool condition, std::string_view message) const {
  services::Kits::Current().Debug().Assert(condition, message, this, true);
}

void ZorvatComponent::Assert(bool condition, std::string_view message) const {
  services::Kits::Current().Debug().Assert(condition, message, this, false);
}

}  // namespace zorvat

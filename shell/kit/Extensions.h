#pragma once
#include "template/util/ExtensionFunctions.h"

namespace engine {
class EventSystem;
}

namespace Basketball::Base {

struct Extensions {
  // Whether the first touch is over the user interface (false with no touch); the template's test.
  static bool IsPointerOverGameObjectMultiPlatform(const engine::EventSystem& eventSystem) {
    return ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(eventSystem);
  }
};

}  // namespace Basketball::Base

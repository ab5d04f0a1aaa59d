#pragma once
#include "engine/core/object/Component.h"

namespace PlayframeNamespace {

// The template's screen manager (Playframe::UI). For now only its type and place on the hub; the
// screens, panels and fades come with it later.
class UIModule : public engine::Component {};

}  // namespace PlayframeNamespace

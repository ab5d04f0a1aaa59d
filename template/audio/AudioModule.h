#pragma once
#include "engine/core/object/Component.h"

namespace PlayframeNamespace {

// The template's sound module (Playframe::Audio). For now only its type and place on the hub.
class AudioModule : public engine::Component {};

}  // namespace PlayframeNamespace
